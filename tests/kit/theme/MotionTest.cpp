/*
 * Checks the theme's motion rules as plain functions of their inputs: how strongly a row is
 * highlighted, which animation an appearing item gets, how far from its place it starts, and the
 * hidden and shown states of a blur transition. Expected animations are compared as whole values.
 * Their spring duration is taken from the spring's settling time, so the table follows the spring
 * if its constants change.
 */
#include "app/kit/theme/Motion.h"
#include "app/kit/theme/Spring.h"

#include <gtest/gtest.h>

namespace lumora::app::motion {
namespace {

TEST(HoverRow, SelectionWinsOverHover) {
    EXPECT_DOUBLE_EQ(rowHighlight(true, true), 0.075);
    EXPECT_DOUBLE_EQ(rowHighlight(true, false), 0.075);
    EXPECT_DOUBLE_EQ(rowHighlight(false, true), 0.04);
    EXPECT_DOUBLE_EQ(rowHighlight(false, false), 0);
}

TEST(AppearIn, StaggersNearAListChangeAndFadesQuicklyLater) {
    using enum Appear::Kind;
    const double settle = themeSpring.settlingTime();
    struct Row {
        const char* what;
        std::optional<double> sinceEpoch;
        double delay;
        bool reduceMotion;
        Appear appear;
    };
    // A missing sinceEpoch acts like a recent change: spring and full delay. At 0.45 the spring
    // still applies, while 2.0 gives easeOut with no delay and a length of 0.2. Reduced motion
    // zeroes the delay but keeps the curve.
    const Row rows[] = {
        {"outside a list", std::nullopt, 0.3, false, {spring, 0.3, settle}},
        {"right after a change", 0.1, 0.3, false, {spring, 0.3, settle}},
        {"at the edge of the window", 0.45, 0.2, false, {spring, 0.2, settle}},
        {"scrolled in later", 2.0, 0.3, false, {easeOut, 0, 0.2}},
        {"reduce motion drops the delay", 0.1, 0.3, true, {spring, 0, settle}},
        {"reduce motion outside a list", std::nullopt, 0.5, true, {spring, 0, settle}},
        {"later with reduce motion", 2.0, 0.3, true, {easeOut, 0, 0.2}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(appearAnimation(row.sinceEpoch, row.delay, row.reduceMotion), row.appear)
            << row.what;
    }
}

TEST(AppearIn, SlidesOnlyWithoutReduceMotion) {
    EXPECT_DOUBLE_EQ(appearStartOffset(8, false), 8);
    EXPECT_DOUBLE_EQ(appearStartOffset(8, true), 0);
}

TEST(BlurLift, HiddenStateIsFadedLoweredAndBlurred) {
    EXPECT_EQ(blurLift(true), (BlurLift{0, 12, 6}));
    EXPECT_EQ(blurLift(false), (BlurLift{1, 0, 0}));
}

}  // namespace
}  // namespace lumora::app::motion
