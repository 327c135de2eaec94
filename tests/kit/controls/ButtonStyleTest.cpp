/*
 * Checks the rules that turn a button's state into colours, opacities, scales and a cursor. They
 * are functions of their arguments, so the tests need no window and no button. The primary
 * button's glow goes through two of them: one picks the glow to ease towards from the phase, the
 * other rounds the eased value to steps for showing.
 */
#include "app/kit/controls/ButtonStyle.h"
#include "app/kit/theme/Palette.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumora::app::buttons {
namespace {

TEST(ButtonStyle, PressableLabelHoverPressAndBubbles) {
    EXPECT_TRUE(glassHover(true, true));
    EXPECT_FALSE(glassHover(true, false));  // a disabled button never counts as hovered
    EXPECT_FALSE(glassHover(false, true));
    EXPECT_DOUBLE_EQ(hoverFillOpacity(true), 1.0);
    EXPECT_DOUBLE_EQ(hoverFillOpacity(false), 0.8);
    EXPECT_DOUBLE_EQ(pressScale(true), 0.96);
    EXPECT_DOUBLE_EQ(pressScale(false), 1.0);
    EXPECT_TRUE(showsBubbles(true, false));
    EXPECT_FALSE(showsBubbles(true, true));  // reduce motion: no bubbles
    EXPECT_FALSE(showsBubbles(false, false));
}

TEST(ButtonStyle, PrimaryColoursEnabledAndDisabled) {
    const QColor accent = Palette{AppSection::privacy}.accent();
    EXPECT_EQ(primaryForeground(true), QColor(11, 12, 16));
    // The colour and its alpha are compared apart: rgb() drops the alpha, and a fractional alpha
    // is stored rounded, so it needs a tolerance.
    EXPECT_EQ(primaryForeground(false).rgb(), QColor(243, 244, 246).rgb());
    EXPECT_NEAR(primaryForeground(false).alphaF(), 0.48, 1e-4);
    EXPECT_EQ(primaryFill(true, accent), accent);
    EXPECT_EQ(primaryFill(false, accent).rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(primaryFill(false, accent).alphaF(), 0.1, 1e-4);
}

TEST(ButtonStyle, PrimaryGlowBreathesOnlyWhileAnimationsAreLive) {
    struct Row {
        bool phase, enabled, live;
        Glow glow;
    };
    // While live, the phase picks one of two ends for both opacity and scale. Disabled, the
    // opacity is 0 but the scale still follows the phase. Not live, the phase has no effect: the
    // glow rests at 0.4 and scale 1.
    const Row rows[] = {
        {false, true, true, {0.28, 0.94}}, {true, true, true, {0.55, 1.04}},
        {false, false, true, {0, 0.94}},   {true, false, true, {0, 1.04}},
        {false, true, false, {0.4, 1}},    {true, true, false, {0.4, 1}},
        {true, false, false, {0, 1}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(primaryGlow(row.phase, row.enabled, row.live), row.glow)
            << row.phase << row.enabled << row.live;
    }
}

TEST(ButtonStyle, TheEasingGlowIsShownInStepsTooSmallToSee) {
    struct Row {
        Glow eased;
        double width, ratio;
        Glow shown;
    };
    // Opacity goes to the nearest 64th: 0.55 is 35.2 of them and shows as 35. The scale is rounded
    // per edge: 334 wide at 0.996, each side draws in by 0.67 px, which rounds to 1, so 332 px are
    // left. A width of 0 can't be divided by, so that scale comes back unchanged.
    const Row rows[] = {
        {{0.28, 0.94}, 300, 1, {18 / 64.0, 282 / 300.0}},  // 0.28 → 17.92/64; 282 px wide
        {{0.55, 1.04}, 300, 1, {35 / 64.0, 312 / 300.0}},
        {{0.4, 1}, 300, 2, {26 / 64.0, 1}},
        {{0.4, 0.9999}, 334, 1, {26 / 64.0, 1}},           // a hundredth of a pixel: as it was
        {{0.4, 0.996}, 334, 1, {26 / 64.0, 332 / 334.0}},  // an edge moves by a whole pixel
        {{0, 1.02}, 0, 1, {0, 1.02}},                      // not laid out yet
    };
    for (const Row& row : rows) {
        const Glow shown = shownGlow(row.eased, row.width, row.ratio);
        EXPECT_DOUBLE_EQ(shown.opacity, row.shown.opacity) << row.eased.opacity;
        EXPECT_DOUBLE_EQ(shown.scale, row.shown.scale) << row.eased.scale << " " << row.width;
        // Rounding to the nearest step moves the opacity by half a step at most; the tiny extra
        // allows for floating-point error.
        EXPECT_LE(std::abs(shown.opacity - row.eased.opacity), 0.5 / 64 + 1e-12);
        if (row.width > 0) {
            // How far rounding moved one edge, in device pixels. The button scales about its
            // middle, so half of the change in width falls on each side.
            const double edge = (shown.scale - row.eased.scale) * row.width * row.ratio / 2;
            EXPECT_LE(std::abs(edge), 0.5 + 1e-9) << row.eased.scale << " " << row.width;
        }
    }
}

TEST(ButtonStyle, HoverAndRowLabels) {
    struct Row {
        bool pressed, hovering, enabled;
        double opacity;
    };
    // A press wins over hovering: with both, the label is at 0.55, neither 0.72 nor the product of
    // the two.
    const Row rows[] = {
        {true, true, true, 0.55},  {true, false, true, 0.55}, {false, true, true, 0.72},
        {false, false, true, 1.0}, {false, true, false, 1.0},  // hovered, disabled: full
        {true, true, false, 1.0},                              // disabled ignores presses
    };
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(hoverLabelOpacity(row.pressed, row.hovering, row.enabled), row.opacity);
    }
    EXPECT_DOUBLE_EQ(rowOpacity(true), 0.85);
    EXPECT_DOUBLE_EQ(rowOpacity(false), 1.0);
    EXPECT_EQ(linkCursor(true), Qt::PointingHandCursor);
    EXPECT_EQ(linkCursor(false), Qt::ArrowCursor);
}

}  // namespace
}  // namespace lumora::app::buttons
