/*
 * Drives the state behind the section background's cross-fade with hand-written times instead of a
 * clock. A test first makes a section appear or changes from one to another, then asks for the
 * opacity and stacking of each layer at a chosen moment. The current section is passed to these
 * queries along with the layer. At rest one layer shows; during a fade the new one lies at 2, the
 * previous at 1 and others at 0.
 */
#include "app/kit/theme/ThemeBackgroundState.h"

#include <gtest/gtest.h>

namespace lumora::app {
namespace {

using enum AppSection;

TEST(ThemeBackground, FirstDisplayShowsOnlyTheSectionWithoutFade) {
    ThemeBackgroundState state;
    state.appear(startup);
    EXPECT_EQ(state.shown(), startup);
    EXPECT_EQ(state.previous(), std::nullopt);
    for (AppSection layer : allSections) {
        EXPECT_EQ(state.opacity(layer, startup, 0), layer == startup ? 1 : 0);
    }
    EXPECT_FALSE(state.fading(0));
    EXPECT_EQ(state.zOrder(startup, startup), 2);
}

TEST(ThemeBackground, ANewSectionFadesInOverTheOldOneOnAnEaseInOut) {
    ThemeBackgroundState state;
    state.appear(junk);
    // The fade starts at 10 and lasts 0.8, so it is half done at 10.4 and complete at 10.8, where
    // fading is already false.
    state.change(junk, disk, 10);
    EXPECT_EQ(state.shown(), disk);
    EXPECT_EQ(state.previous(), junk);
    EXPECT_EQ(state.opacity(disk, disk, 10), 0);
    EXPECT_NEAR(state.opacity(disk, disk, 10.4), 0.5, 1e-6);  // symmetric curve: half at half
    EXPECT_LT(state.opacity(disk, disk, 10.1), 0.1);          // eases in
    EXPECT_EQ(state.opacity(disk, disk, 10.8), 1);
    EXPECT_EQ(state.opacity(junk, disk, 10.4), 1);  // stays fully opaque beneath
    EXPECT_EQ(state.zOrder(disk, disk), 2);
    EXPECT_EQ(state.zOrder(junk, disk), 1);
    EXPECT_EQ(state.zOrder(privacy, disk), 0);
    EXPECT_TRUE(state.fading(10.5));
    EXPECT_FALSE(state.fading(10.8));
}

TEST(ThemeBackground, ASecondChangeMidFadeDropsTheOldestLayerAtOnce) {
    ThemeBackgroundState state;
    state.appear(junk);
    state.change(junk, disk, 0);
    // Each layer keeps its own start time: disk began at 0 and is full at 0.8, while privacy
    // begins at 0.3 and is full at 1.1. Junk is no longer the previous section, so its opacity
    // falls to 0 at once.
    state.change(disk, privacy, 0.3);
    EXPECT_EQ(state.previous(), disk);
    EXPECT_EQ(state.shown(), privacy);
    EXPECT_EQ(state.opacity(junk, privacy, 0.3), 0);
    EXPECT_EQ(state.opacity(privacy, privacy, 0.3), 0);
    EXPECT_EQ(state.opacity(privacy, privacy, 1.1), 1);
    // The disk layer keeps fading in to full beneath the privacy layer.
    EXPECT_GT(state.opacity(disk, privacy, 0.3), 0);
    EXPECT_EQ(state.opacity(disk, privacy, 0.8), 1);
    EXPECT_EQ(state.zOrder(privacy, privacy), 2);
    EXPECT_EQ(state.zOrder(disk, privacy), 1);
}

TEST(ThemeBackground, AChangeBeforeFirstDisplayKeepsTheOldSectionUnderneath) {
    ThemeBackgroundState state;
    // No appear call comes first, so the previous section is taken from the first argument.
    state.change(settings, junk, 0);
    EXPECT_EQ(state.previous(), settings);
    EXPECT_EQ(state.shown(), junk);
}

}  // namespace
}  // namespace lumora::app
