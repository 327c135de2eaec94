#include "app/kit/controls/CheckMark.h"
#include "app/kit/controls/CheckState.h"
#include "app/kit/theme/Palette.h"

#include <gtest/gtest.h>

namespace lumora::app {
namespace {

TEST(CheckState, OrderIsOnMixedOff) {
    EXPECT_LT(static_cast<int>(CheckState::on), static_cast<int>(CheckState::mixed));
    EXPECT_LT(static_cast<int>(CheckState::mixed), static_cast<int>(CheckState::off));
}

TEST(CheckState, AccessibilityValues) {
    EXPECT_EQ(checks::accessibilityValue(CheckState::on), "выбрано");
    EXPECT_EQ(checks::accessibilityValue(CheckState::mixed), "частично");
    EXPECT_EQ(checks::accessibilityValue(CheckState::off), "не выбрано");
}

TEST(CheckMark, TickedStatesFillWithTheAccentOffIsAFaintRing) {
    const QColor accent = Palette{AppSection::largeFiles}.accent();
    for (CheckState state : {CheckState::on, CheckState::mixed}) {
        EXPECT_EQ(checks::fill(state, accent), accent);
        EXPECT_EQ(checks::stroke(state, accent), accent);
        EXPECT_NEAR(checks::shadow(state).alphaF(), 0.18, 1e-4);
    }
    EXPECT_EQ(checks::fill(CheckState::off, accent).alpha(), 0);
    EXPECT_EQ(checks::stroke(CheckState::off, accent).rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(checks::stroke(CheckState::off, accent).alphaF(), 0.34, 1e-4);
    EXPECT_EQ(checks::shadow(CheckState::off).alpha(), 0);
    EXPECT_EQ(checks::glyph(CheckState::on), "checkmark");
    EXPECT_EQ(checks::glyph(CheckState::mixed), "minus");
    EXPECT_TRUE(checks::glyph(CheckState::off).isEmpty());
}

TEST(CheckMark, OnToMixedSwapsTheGlyphAndKeepsTheFill) {
    CheckMark mark;
    mark.setCheckState(CheckState::on);
    mark.setLevel(1);  // as after the animation
    mark.setCheckState(CheckState::mixed);
    EXPECT_EQ(mark.glyph(), "minus");
    EXPECT_EQ(mark.glyphLevel(), 0);  // the new glyph grows in from nothing
    EXPECT_EQ(mark.level(), 1);       // still filled
}

}  // namespace
}  // namespace lumora::app
