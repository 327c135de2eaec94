/*
 * Maps a control's flags, such as hovered, pressed or enabled, to the opacity, scale, colour or
 * cursor it is drawn with. The free functions hold no state, so the same flags give the same look.
 * The ButtonStyle methods below forward to them, which keeps one set of numbers for C++ and QML.
 * The two glow functions are not forwarded and are reached from C++ alone.
 */
#include "app/kit/controls/ButtonStyle.h"

#include <cmath>

#include "app/kit/theme/Palette.h"

namespace lumora::app::buttons {

bool glassHover(bool hovering, bool enabled) {
    return hovering && enabled;
}
double hoverFillOpacity(bool glassHover) {
    return glassHover ? 1.0 : 0.8;
}
double pressScale(bool pressed) {
    return pressed ? 0.96 : 1.0;
}
bool showsBubbles(bool bubbly, bool reduceMotion) {
    return bubbly && !reduceMotion;
}

QColor primaryForeground(bool enabled) {
    return enabled ? colors::base() : colors::text(0.48);
}

QColor primaryFill(bool enabled, const QColor& accent) {
    return enabled ? accent : colors::white(0.1);
}

// A disabled button loses only the opacity: while animations run its scale still follows the
// phase.
Glow primaryGlow(bool phase, bool enabled, bool animationsLive) {
    if (!animationsLive) return {enabled ? 0.4 : 0.0, 1.0};
    const Glow glow = phase ? Glow{0.55, 1.04} : Glow{0.28, 0.94};
    return {enabled ? glow.opacity : 0.0, glow.scale};
}

// Rounds a glow to the steps that show. An opacity of 0.28 becomes 18/64 = 0.28125; a scale of
// 0.943 on 100 points at ratio 2 becomes 2 × 94 / 200 = 0.94.
Glow shownGlow(Glow glow, double width, double ratio) {
    constexpr double opacitySteps = 64;
    const double opacity = std::round(glow.opacity * opacitySteps) / opacitySteps;
    const double pixels = width * ratio;
    // Without a width there are no pixels to round to, and the division below would be by zero.
    if (pixels <= 0) return {opacity, glow.scale};
    // The width in an even number of device pixels: each edge moves by whole ones.
    const double scale = 2 * std::round(glow.scale * pixels / 2) / pixels;
    return {opacity, scale};
}

double hoverLabelOpacity(bool pressed, bool hovering, bool enabled) {
    // Pressed is tested first because a pressed control is usually hovered too and would otherwise
    // stop at 0.72.
    if (pressed && enabled) return 0.55;
    if (hovering && enabled) return 0.72;
    return 1.0;
}

double rowOpacity(bool pressed) {
    return pressed ? 0.85 : 1.0;
}

Qt::CursorShape linkCursor(bool enabled) {
    return enabled ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

}  // namespace lumora::app::buttons

namespace lumora::app {

QColor ButtonStyle::secondaryFill() {
    return colors::white(0.06);
}
QColor ButtonStyle::secondaryStroke() {
    return colors::white(0.075);
}
// The buttons:: prefix matters here and in the methods below: the bare name would find this method
// and call itself without end.
bool ButtonStyle::glassHover(bool hovering, bool enabled) {
    return buttons::glassHover(hovering, enabled);
}
double ButtonStyle::hoverFillOpacity(bool glassHover) {
    return buttons::hoverFillOpacity(glassHover);
}
double ButtonStyle::pressScale(bool pressed) {
    return buttons::pressScale(pressed);
}
bool ButtonStyle::showsBubbles(bool bubbly, bool reduceMotion) {
    return buttons::showsBubbles(bubbly, reduceMotion);
}
QColor ButtonStyle::primaryForeground(bool enabled) {
    return buttons::primaryForeground(enabled);
}
QColor ButtonStyle::primaryFill(bool enabled, const QColor& accent) {
    return buttons::primaryFill(enabled, accent);
}
double ButtonStyle::hoverLabelOpacity(bool pressed, bool hovering, bool enabled) {
    return buttons::hoverLabelOpacity(pressed, hovering, enabled);
}
double ButtonStyle::rowOpacity(bool pressed) {
    return buttons::rowOpacity(pressed);
}
// QML receives the cursor shape as a plain number.
int ButtonStyle::linkCursor(bool enabled) {
    return buttons::linkCursor(enabled);
}

}  // namespace lumora::app
