// The root view's decisions: onboarding or the main layout, the background, the waiting panel,
// the section models made for the confirmation layer and whether animations run.
#include <gtest/gtest.h>

#include <algorithm>

#include <QSignalSpy>

#include "app/shell/window/RootModel.h"
#include "shell/ShellFixture.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;

class RootModelTest : public ShellFixture {
  protected:
    RootModel& root() {
        if (!root_) root_ = std::make_unique<RootModel>(model(), false);
        return *root_;
    }
    std::unique_ptr<RootModel> root_;
};

TEST_F(RootModelTest, OnboardingShowsTheJunkBackgroundWhateverTheSection) {
    RootModel& r = root();
    ASSERT_TRUE(r.showOnboarding());
    model().select(AppSection::privacy);
    EXPECT_EQ(r.section(), "privacy");  // the palette follows the section
    EXPECT_EQ(r.backgroundSection(), "junk");
    model().finishOnboarding();
    EXPECT_FALSE(r.showOnboarding());
    EXPECT_EQ(r.backgroundSection(), "privacy");
}

TEST_F(RootModelTest, TheWaitingPanelShowsOnlyOverTheJunkSectionWhileItWaits) {
    struct Case {
        bool onboarding;
        AppSection section;
        const char* phase;
        bool listed;
        bool waiting, panel;
    };
    const std::vector<Case> cases = {
        {false, AppSection::junk, "waitingForApps", true, true, true},
        {false, AppSection::junk, "waitingForApps", false, false, false},
        {false, AppSection::junk, "cleaning", true, false, false},
        {false, AppSection::disk, "waitingForApps", true, true, false},
        {true, AppSection::junk, "waitingForApps", true, true, false},
    };
    for (const Case& c : cases) {
        root_.reset();
        model_.reset();
        settings.set("onboarded", !c.onboarding);
        RootModel& r = root();
        FakeSection& junk = *sections.at(AppSection::junk);
        junk.setPhase(c.phase);
        junk.setWaitingApps(c.listed);
        model().select(c.section);
        EXPECT_EQ(r.junkWaiting(), c.waiting) << c.phase;
        EXPECT_EQ(r.showsWaitingPanel(), c.panel) << rawValue(c.section) << " " << c.phase;
    }
}

// The confirmation layer watches their requests from the first frame: the storage browser's
// model, which nothing else asks for at launch, included.
TEST_F(RootModelTest, TheConfirmingSectionsModelsAreMadeWithTheRootModel) {
    model();
    ASSERT_TRUE(made.empty());
    root();
    for (AppSection section : RootModel::confirmingSections) {
        EXPECT_EQ(std::count(made.begin(), made.end(), section), 1) << rawValue(section);
    }
}

TEST_F(RootModelTest, AnimationsRunWhileActiveAndMotionIsNotReduced) {
    RootModel& r = root();
    QSignalSpy changes(&r, &RootModel::changed);
    EXPECT_TRUE(r.animationsLive());
    model().applicationResignedActive();
    EXPECT_FALSE(r.animationsLive());
    r.setReduceMotion(true);
    model().applicationBecameActive();
    EXPECT_FALSE(r.animationsLive());
    r.setReduceMotion(false);
    EXPECT_TRUE(r.animationsLive());
    EXPECT_EQ(changes.count(), 4);  // each of the four steps changed what the window shows
}

TEST_F(RootModelTest, ASectionWithoutAViewShowsNothing) {
    RootModel& r = root();
    for (AppSection section : allSections) {
        model().select(section);
        EXPECT_TRUE(r.sectionView().isEmpty()) << rawValue(section);
    }
}

}  // namespace
