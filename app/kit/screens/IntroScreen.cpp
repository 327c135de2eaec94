/*
 * Works out where the intro's parts stand and when its features appear. The layout is a pure
 * calculation: fit first shares out the column's height, then sets its top, and placeArt adds the
 * art from the room left beside it. IntroStyle only packs QML's separate measurements into a
 * Space, so nothing is kept between calls.
 */
#include "app/kit/screens/IntroScreen.h"

#include <algorithm>

#include "app/kit/screens/ScreenMetrics.h"

namespace lumora::app {

namespace intro {
double featureDelay(int index) {
    return 0.12 + 0.08 * index;
}
bool startsOnPress(bool canStart) {
    return canStart;
}

namespace {
// The column's parts side by side, and the art in the room they leave.
void placeArt(const Space& space, IntroFit& fit) {
    const ScreenMetrics m;
    fit.artLeft = std::max(m.introColumnWidth, space.extraWidth) + m.introArtGap;
    // Both the width left over and the full height limit the art, so the smaller decides.
    const double room = std::min(space.width - fit.artLeft, space.height);
    fit.artSize = room < m.introArtLeast ? 0 : std::min(m.introArtSize, room);
}
}  // namespace

IntroFit fit(const Space& space) {
    const ScreenMetrics m;
    IntroFit fit;
    const double room = space.height - m.introTop;
    const double fixed = space.head + space.foot;
    fit.features = fixed + space.features + space.extra <= room;
    // With 200 points left beside the fixed parts, a 300-point view whose least height is 120 gets
    // 200; with 80 left it gets 120. The inner min keeps the lower bound from passing the upper
    // one, which std::clamp requires.
    fit.extraHeight =
        fit.features
            ? space.extra
            : std::clamp(room - fixed, std::min(space.extraLeast, space.extra), space.extra);
    const double column = fixed + (fit.features ? space.features : 0) + fit.extraHeight;
    // A column taller than the area would give a negative centred offset; the max holds it at the
    // top margin.
    fit.top = std::max(m.introTop, (space.height - column) / 2);
    placeArt(space, fit);
    return fit;
}
}  // namespace intro

namespace idleFloat {
double offset(bool raised) {
    return raised ? -9 : 0;
}
}  // namespace idleFloat

IntroFeature IntroFeature::make(const QString& symbol, const QString& title, const QString& text) {
    // Each call draws a new id, so two features with the same words still compare unequal.
    return {QUuid::createUuid(), symbol, title, text};
}

IntroFeature IntroStyle::feature(const QString& symbol, const QString& title, const QString& text) {
    return IntroFeature::make(symbol, title, text);
}

IntroFit IntroStyle::fit(double width, double height, double head, double features, double extra,
                         double extraLeast, double extraWidth, double foot) {
    return intro::fit({.width = width,
                       .height = height,
                       .head = head,
                       .features = features,
                       .extra = extra,
                       .extraLeast = extraLeast,
                       .extraWidth = extraWidth,
                       .foot = foot});
}

}  // namespace lumora::app
