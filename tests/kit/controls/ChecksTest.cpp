#include "app/kit/controls/CheckMark.h"
#include "app/kit/controls/CheckState.h"
#include "app/kit/theme/Palette.h"

#include "app/kit/theme/Spring.h"
#include "support/WindowSettling.h"

#include <gtest/gtest.h>
#include <QTest>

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

// Where the glyph ends after each change, whether the change comes after the last one settled or
// in the middle of its fade: a ticked state always ends with its glyph fully shown.
TEST(CheckMark, TheGlyphOfATickedStateAlwaysEndsFullyShown) {
    struct Step {
        CheckState state;
        bool settle;  // wait for the animations to end before the next step
        const char* glyph;
    };
    const std::vector<Step> steps = {
        {CheckState::on, true, "checkmark"},   {CheckState::off, true, "checkmark"},
        {CheckState::on, true, "checkmark"},  // re-ticked after the glyph left
        {CheckState::off, false, "checkmark"}, {CheckState::on, true, "checkmark"},  // mid-fade
        {CheckState::mixed, true, "minus"},    {CheckState::off, true, "minus"},
        {CheckState::mixed, true, "minus"},    {CheckState::off, false, "minus"},
        {CheckState::mixed, true, "minus"},    {CheckState::off, false, "minus"},
        {CheckState::on, true, "checkmark"},   {CheckState::mixed, false, "minus"},
        {CheckState::on, true, "checkmark"},
    };
    CheckMark mark;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        mark.setCheckState(step.state);
        EXPECT_EQ(mark.glyph(), step.glyph) << "step " << i;
        if (!step.settle) {
            QTest::qWait(durationMs(themeBounce) / 3);  // part of the way
            continue;
        }
        const double end = step.state == CheckState::off ? 0 : 1;
        EXPECT_TRUE(testing::waitUntil([&] { return mark.glyphLevel() == end; }))
            << "step " << i << " glyph level " << mark.glyphLevel();
        EXPECT_EQ(mark.level(), end) << "step " << i;
    }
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
