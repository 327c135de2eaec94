// Software updates: the feed, the first launch of a build, and the relaunch held back while the
// application is busy.
#include <gtest/gtest.h>

#include "app/shell/updates/AppUpdates.h"
#include "shell/ShellFixture.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;

// Stands in for the update framework. The setters store the value and record the call, so a test
// can tell a value that was read from one that was passed on.
class FakeController : public UpdateController {
  public:
    // Set before the controller is handed over, it makes startUpdater() report this text; left
    // empty, the start succeeds.
    std::optional<std::string> failure;
    // Both defaults are the opposite of what AppUpdates answers without a controller, true for
    // checks and false for installs, so a test can see which source a value came from.
    bool checks = false, downloads = true;
    std::vector<std::string> calls;
    std::optional<std::string> startUpdater() override { return failure; }
    void checkForUpdates() override { calls.push_back("check"); }
    bool automaticallyChecks() const override { return checks; }
    void setAutomaticallyChecks(bool on) override {
        checks = on;
        calls.push_back(on ? "checks on" : "checks off");
    }
    bool automaticallyDownloads() const override { return downloads; }
    void setAutomaticallyDownloads(bool on) override {
        downloads = on;
        calls.push_back(on ? "downloads on" : "downloads off");
    }
    std::optional<double> lastUpdateCheckDate() const override { return std::nullopt; }
};

class AppUpdatesTest : public ShellFixture {
  protected:
    // Supplies both bundle entries that a feed needs and a framework that makes a FakeController.
    // Call it before the first model(), since the updates are set up with the model.
    void withFeed() {
        bundle.info["LRAPIURL"] = "https://api.example/";
        bundle.info["LRUpdatePublicKey"] = "key";
        updateFramework = [this](UpdaterDelegate&) {
            auto controller = std::make_unique<FakeController>();
            // The updates own the controller; `made` only looks at it and must not be used after
            // the model is gone.
            made = controller.get();
            return controller;
        };
    }
    FakeController* made = nullptr;
};

// A launch counts as the first of a new build only if another build was recorded before. The
// fixture's bundle is build 7: with nothing recorded the answer is no, with 7 it is no, with 6 it
// is yes.
TEST_F(AppUpdatesTest, TheFirstLaunchOfANewBuild) {
    struct Case {
        std::optional<std::string> recorded;
        bool first;
    };
    for (const Case& c : std::vector<Case>{{std::nullopt, false}, {"7", false}, {"6", true}}) {
        // Fresh settings for each case, because creating the model writes the current build into
        // them and would spoil the next case.
        MemorySettings stored;
        if (c.recorded) stored.set("launchedBuild", *c.recorded);
        ShellEnvironment env = environment();
        // The fixture's environment with its settings replaced; the hooks after the sandbox are
        // left empty because this test does not use them.
        AppModel app(bundled, ShellEnvironment{stored,
                                               env.clock,
                                               env.dispatcher,
                                               env.log,
                                               env.workspace,
                                               env.sound,
                                               env.helperService,
                                               env.helperCaller,
                                               env.bundle,
                                               env.realHome,
                                               env.sandbox,
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {}});
        EXPECT_EQ(app.updates().isFirstLaunchOfBuild(), c.first);
        // The record already says 7 while isFirstLaunchOfBuild() still answers for the old value,
        // so the answer is worked out before the record is overwritten.
        EXPECT_EQ(stored.string("launchedBuild"), "7");
    }
}

TEST_F(AppUpdatesTest, NoFeedOnThisSystemMeansUpdatesAreOff) {
    bundle.info["LRAPIURL"] = "https://api.example";  // but no public key
    AppUpdates& updates = model().updates();
    EXPECT_FALSE(updates.feedURL());
    EXPECT_FALSE(updates.controller());
    // What the switches answer when there is no controller to ask: checks on, installs off.
    EXPECT_TRUE(updates.automaticallyChecks());
    EXPECT_FALSE(updates.automaticallyInstalls());
    // The base address may end in a slash or not; both forms give a single slash before the path.
    EXPECT_EQ(AppUpdates::feedURLFor("https://api.example"), "https://api.example/v2/appcast.xml");
    EXPECT_EQ(AppUpdates::feedURLFor("https://api.example/"), "https://api.example/v2/appcast.xml");
}

TEST_F(AppUpdatesTest, AStartedUpdaterIsMirrored) {
    withFeed();
    AppUpdates& updates = model().updates();
    ASSERT_EQ(updates.controller(), made);
    EXPECT_EQ(updates.feedURLString(), "https://api.example/v2/appcast.xml");
    EXPECT_FALSE(updates.automaticallyChecks());
    EXPECT_TRUE(updates.automaticallyInstalls());
    updates.setAutomaticallyInstalls(true);  // unchanged, still passed on
    // Three calls for one change by the test: the two mirrored values, checks off and downloads
    // on, are handed to the controller as well, before the test's own call.
    EXPECT_EQ(made->calls,
              (std::vector<std::string>{"checks off", "downloads on", "downloads on"}));
    auto parameters = updates.feedParameters();
    // Guards the indexing of both parameters below.
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[1], (FeedParameter{"app", "", "Lumora", ""}));
    EXPECT_EQ(parameters[0].key, "os");
}

TEST_F(AppUpdatesTest, AnUpdaterThatDoesNotStartIsLoggedAndOff) {
    withFeed();
    // Replaces the framework that withFeed() installed but keeps its bundle entries, so the feed
    // is complete and the start itself is what fails. It has to happen before model() is called.
    updateFramework = [](UpdaterDelegate&) {
        auto controller = std::make_unique<FakeController>();
        controller->failure = "no feed";
        return controller;
    };
    EXPECT_FALSE(model().updates().controller());
    EXPECT_EQ(log.lines().back(), (LogLine{LogCategory::updates, LogLevel::error,
                                           "update framework did not start: no feed"}));
}

TEST_F(AppUpdatesTest, TheRelaunchWaitsUntilNoSectionIsBusyAndNoRemovalRuns) {
    AppModel& app = model();
    AppUpdates& updates = app.updates();
    int installs = 0;
    // False means that nothing is held back: the caller goes ahead itself.
    EXPECT_FALSE(updates.postponeRelaunch([&] { ++installs; }));  // idle: at once

    // Has the section made first, so that the lookup in `sections` below finds a real entry.
    app.sectionModel(AppSection::junk);
    sections[AppSection::junk]->setBusy(true);
    int older = 0, newer = 0;
    EXPECT_TRUE(updates.postponeRelaunch([&] { ++older; }));
    // A removal counts as running for as long as its cleaner lives. The optional lets the test end
    // it at a chosen moment with reset().
    std::optional<lumora::engine::Cleaner> cleaner = app.makeCleaner(
        lumora::engine::RemovalMode::deletion, lumora::engine::RemovalScope::cleaning);
    // Lets the wait look once while both the section and the removal hold it back.
    clock->advance(1);
    EXPECT_TRUE(updates.postponeRelaunch([&] { ++newer; }));  // replaces the continuation
    sections[AppSection::junk]->setBusy(false);
    clock->advance(3);  // a removal is still in flight
    EXPECT_EQ(newer, 0);
    cleaner.reset();
    // The end of the removal is reported through the main queue, so it has to run before the clock
    // gives the wait its next look.
    dispatcher.runMain();
    clock->advance(1);
    EXPECT_EQ(older, 0);
    EXPECT_EQ(newer, 1);
    // Further time must not run the continuation again, and no timer may be left behind once it
    // has run.
    clock->advance(5);
    EXPECT_EQ(newer, 1);
    EXPECT_EQ(clock->pending(), 0u);
    EXPECT_EQ(log.lines().back(),
              (LogLine{LogCategory::updates, LogLevel::info,
                       "update relaunch postponed: removal or scan in progress"}));
}

}  // namespace
