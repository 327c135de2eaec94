// The privacy model's revoke flow: the request and confirmation guards, the runners by mode
// and helper status, and what every outcome leaves on screen; and the two runners of the
// application.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "PrivacyFixture.h"
#include "app/sections/privacy/PrivacyRunners.h"
#include "support/TempTree.h"

namespace lumora::app::testing {
namespace {

using engine::TCCStore;

// Drives revokes through the privacy model with a fake engine, launcher, helper and sound, then
// calls the sandbox and helper runners directly. A revoke passes from a request to a pending item,
// on confirmation into the set of resets in flight, and out again with either a failure notice or
// a success toast. The fixture's fakes record each call, so the tests can check what was run and
// in which order. State that steers a revoke, such as the helper's status and the prepared
// answers, is set before the confirmation.
std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PrivacyResetTest : public PrivacyFixture {
  protected:
    // One item per store: a revoke of `camera` goes to the user runner, one of `screen` to the
    // system runner. The members below are already initialised when SetUp runs, so they can be
    // used here.
    void SetUp() override { engine->setGroups({groupOf({camera}), groupOf({screen})}); }
    // Confirms a revoke of `item` and runs GUI work until it is over.
    void revoke(const engine::PrivacyItem& item) {
        // A refused request never puts the id into resetting(), so the wait would end at once with
        // nothing revoked. Callers therefore pass a revocable item that is not in flight.
        privacy().requestReset(item);
        privacy().confirmReset();
        runUntil([&] { return !privacy().resetting().contains(item.id()); });
    }
    engine::PrivacyItem camera = itemOf("Camera", "com.zoom.us", "Zoom");
    engine::PrivacyItem screen =
        itemOf("ScreenCapture", "com.obsproject.obs-studio", "OBS", TCCStore::system);
};

TEST_F(PrivacyResetTest, RequestAsksForConfirmationOnlyForARevocableIdleItem) {
    PrivacyModel& m = privacy();
    // An Apple client is turned down at the request: no confirmation opens and no cue plays.
    engine::PrivacyItem apple = itemOf("Camera", "com.apple.FaceTime", "FaceTime");
    m.requestReset(apple);
    EXPECT_FALSE(m.confirming());
    EXPECT_TRUE(sound->cues.empty());

    m.requestReset(camera);
    EXPECT_TRUE(m.confirming());
    EXPECT_EQ(m.pending(), camera);
    EXPECT_EQ(sound->cues, std::vector{SoundCue::notice});

    // Cancel keeps the pending item until another request replaces it.
    m.cancelConfirm();
    EXPECT_FALSE(m.confirming());
    EXPECT_EQ(m.pending(), camera);
    m.confirmReset();  // not confirming: nothing
    EXPECT_TRUE(m.resetting().empty());
    m.requestReset(screen);
    EXPECT_EQ(m.pending(), screen);

    // In flight: a second request is ignored.
    launcher->answer(std::nullopt);
    // `screen` is in the system store, so it is the helper's answer that ends this revoke, not the
    // launcher's.
    enableHelper();
    helperAnswer = "slow";
    m.confirmReset();
    // The outcome is delivered by GUI work, which runs only in runUntil below, so the reset is
    // still in flight during these checks.
    EXPECT_TRUE(m.resetting().contains(screen.id()));
    EXPECT_FALSE(m.pending());
    EXPECT_FALSE(m.confirming());
    // Counted after the confirmation, so that only a cue from the second request could change it.
    const std::size_t cues = sound->cues.size();
    m.requestReset(screen);
    EXPECT_FALSE(m.confirming());
    EXPECT_EQ(sound->cues.size(), cues);
    runUntil([&] { return m.resetting().empty(); });
}

TEST_F(PrivacyResetTest, RunnersFollowTheModeAndTheHelperStatus) {
    using State = HelperService::State;
    // In none of these states can the helper be used, so there is no system runner. The same model
    // is asked again after each change, which shows that the status is looked up per call and not
    // kept from construction.
    for (State state : {State::notRegistered, State::requiresApproval, State::notFound}) {
        setHelperState(state);
        PrivacyModel::Runners runners = privacy().makeRunners();
        EXPECT_TRUE(std::dynamic_pointer_cast<const engine::TCCUtilRunner>(runners.user));
        EXPECT_FALSE(runners.system);
        // Only an item of the system store needs the helper; the user store is served by tccutil
        // itself.
        EXPECT_TRUE(privacy().helperMissing(screen));
        EXPECT_FALSE(privacy().helperMissing(camera));
    }
    enableHelper();
    PrivacyModel::Runners runners = privacy().makeRunners();
    EXPECT_TRUE(std::dynamic_pointer_cast<const HelperTCCRunner>(runners.system));
    EXPECT_FALSE(privacy().helperMissing(screen));
}

TEST_F(PrivacyResetTest, TestModeRunnersLogBesideTheSandboxRoot) {
    // Set before the first privacy() call of the test, so the model is built in test mode.
    sandbox = Sandbox{"/sandbox/home", "/sandbox/root"};
    PrivacyModel::Runners runners = privacy().makeRunners();
    auto user = std::dynamic_pointer_cast<const SandboxTCCRunner>(runners.user);
    auto system = std::dynamic_pointer_cast<const SandboxTCCRunner>(runners.system);
    ASSERT_TRUE(user && system);
    EXPECT_EQ(user->log(), "/sandbox/root/tccutil-calls.log");
    // Both runners write to one log and differ only in the store they name, so the log keeps the
    // order of revokes across the stores.
    EXPECT_EQ(system->log(), user->log());
    EXPECT_EQ(user->store(), TCCStore::user);
    EXPECT_EQ(system->store(), TCCStore::system);
    // In test mode a sandbox runner stands for the helper, so a system item can be revoked without
    // one.
    EXPECT_FALSE(privacy().helperMissing(screen));
}

TEST_F(PrivacyResetTest, EveryOutcomeEndsWithItsCueAndNoticeOrToast) {
    using Result = engine::ProcessLaunching::Result;
    // An empty `tool` means the process could not be started. An empty `helperAnswer` means the
    // helper succeeded, and a text is its reason for failing. `holds` is the engine's reply after
    // the reset: true for still granted, false for gone, empty when the store cannot be read.
    struct Case {
        const char* name;
        bool system;
        bool helper;
        std::optional<Result> tool;
        std::optional<std::string> helperAnswer;
        std::optional<bool> holds;
        std::optional<std::string> notice;  // none: success with the toast
    };
    // A failing tool's output becomes the notice, so status 1 shows "No such bundle identifier",
    // while status 2 with no output falls back to the general text. In "no helper" the tool would
    // succeed, yet the revoke fails, since a system item is not passed to tccutil instead. An
    // unreadable store afterwards counts as success; only a definite "still held" turns a clean
    // exit into a failure.
    const Case cases[] = {
        {"tool missing", false, false, std::nullopt, {}, false, "Не удалось запустить tccutil"},
        {"non-zero with output",
         false,
         false,
         Result{1, "No such bundle identifier"},
         {},
         false,
         "No such bundle identifier"},
        {"non-zero silent", false, false, Result{2, ""}, {}, false, "tccutil завершился с ошибкой"},
        {"helper time-out", true, true, std::nullopt, "Помощник не отвечает", false,
         "Помощник не отвечает"},
        {"helper refusal", true, true, std::nullopt, "Reset is not allowed", false,
         "Reset is not allowed"},
        {"no helper",
         true,
         false,
         Result{0, ""},
         {},
         false,
         "Нужен помощник для системных разрешений"},
        {"still held",
         false,
         false,
         Result{0, ""},
         {},
         true,
         "Система не отозвала это разрешение — оно осталось в силе."},
        {"store unreadable afterwards", false, false, Result{0, ""}, {}, std::nullopt, {}},
        {"revoked", false, false, Result{0, ""}, {}, false, {}},
        {"revoked by the helper", true, true, std::nullopt, std::nullopt, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh models for each case, so that a notice or toast left by the case before cannot
        // satisfy the checks.
        privacy_.reset();
        model_.reset();
        sound->cues.clear();
        setHelperState(c.helper ? HelperService::State::enabled
                                : HelperService::State::notRegistered);
        launcher->answer(c.tool);
        helperAnswer = c.helperAnswer;
        engine->setHolds(c.holds);
        scanToList();
        // Cleared again because the scan plays cues of its own, one of which would otherwise pass
        // the non-empty check below.
        sound->cues.clear();
        const engine::PrivacyItem& item = c.system ? screen : camera;
        revoke(item);
        PrivacyModel& m = privacy();
        EXPECT_TRUE(m.resetting().empty());
        ASSERT_FALSE(sound->cues.empty());
        if (c.notice) {
            EXPECT_EQ(sound->cues.back(), SoundCue::failure);
            ASSERT_TRUE(m.notice());
            EXPECT_EQ(m.notice()->text, *c.notice);
            EXPECT_EQ(m.notice()->category, item.service.category);
        } else {
            EXPECT_EQ(sound->cues.back(), SoundCue::success);
            EXPECT_FALSE(m.notice());
            ASSERT_TRUE(model().toast());
            EXPECT_EQ(model().toast()->text,
                      "Доступ запрещён: " + item.client.name + " · " + item.service.category.title);
        }
    }
    // The tool is run with the policy's arguments.
    EXPECT_EQ(launcher->runs().front(), "/usr/bin/tccutil reset Camera com.zoom.us");
    EXPECT_EQ(helperCalls.front(), "ScreenCapture com.obsproject.obs-studio");
}

TEST_F(PrivacyResetTest, ARealRevokeChecksTheStoreThenReloads) {
    scanToList();
    // Changed after the scan, so the list can lose the camera group only through a reload that
    // follows the revoke.
    engine->setGroups({groupOf({screen})});
    revoke(camera);
    const std::vector<std::string> calls = engine->calls();
    ASSERT_GE(calls.size(), 2u);
    // The order matters: the store is asked about the item first, and the list is read again after
    // that. The last two calls are compared because the scan has already recorded its own.
    EXPECT_EQ(calls[calls.size() - 2], "stillHolds " + camera.id());
    EXPECT_EQ(calls.back(), "scan");
    ASSERT_EQ(privacy().groups().size(), 1u);
}

TEST_F(PrivacyResetTest, ARevokeMeetingARunningReloadGetsTheFollowUpPass) {
    scanToList();
    PrivacyModel& m = privacy();
    m.reload();  // started before the revoke; its read may miss it
    m.requestReset(camera);
    m.confirmReset();
    // The running reload may have read the old groups already. Only a further pass is sure to see
    // this change, so the wait covers both the reset and the reloading.
    engine->setGroups({groupOf({screen})});
    runUntil([&] { return m.resetting().empty() && !m.reloading(); });
    ASSERT_EQ(m.groups().size(), 1u);
    EXPECT_EQ(m.groups()[0].id(), "screenRecording");
}

TEST_F(PrivacyResetTest, ARevokeWhileBackAtTheIntroStillShowsTheToast) {
    scanToList();
    PrivacyModel& m = privacy();
    m.requestReset(camera);
    m.confirmReset();
    // Leaving the list does not cancel a revoke in flight: it still ends and reports its success.
    m.resetToIntro();
    runUntil([&] { return m.resetting().empty(); });
    EXPECT_TRUE(model().toast());
    // The first scan is recorded as separate reads and a build, so a "scan" entry would mean a
    // reload, which has no list to refresh at the intro.
    for (const std::string& call : engine->calls()) EXPECT_NE(call, "scan");
}

TEST_F(PrivacyResetTest, TestModeRevokeRecordsALineAndHidesThePermissionForTheRun) {
    lumora::testing::TempTree tree;
    sandbox = Sandbox{tree.folder("home"), tree.folder("root")};
    // The file only has to exist for test mode to grant access; the entries and groups still come
    // from the fake engine.
    tree.file("home/Library/Application Support/com.apple.TCC/TCC.db");
    scanToList();
    PrivacyModel& m = privacy();
    revoke(screen);
    revoke(camera);
    EXPECT_EQ(contents(tree.path("root/tccutil-calls.log")),
              "system: tccutil reset ScreenCapture com.obsproject.obs-studio\n"
              "user: tccutil reset Camera com.zoom.us\n");
    EXPECT_TRUE(m.groups().empty());
    // The engine goes on returning both groups, since no store was changed. The list is empty
    // because the model filters out the ids it holds here, which is also why the reload below
    // brings nothing back.
    EXPECT_EQ(m.simulated(), (std::set<std::string>{camera.id(), screen.id()}));
    EXPECT_EQ(sound->cues.back(), SoundCue::success);
    EXPECT_TRUE(launcher->runs().empty());
    EXPECT_TRUE(helperCalls.empty());
    // The simulated revoke leaves the store as it was, so the model must not ask whether the
    // permission is still held.
    for (const std::string& call : engine->calls()) {
        EXPECT_EQ(call.find("stillHolds"), std::string::npos);
    }
    // A later scan or reload does not bring them back.
    m.reload();
    runUntil([&] { return !m.reloading(); });
    EXPECT_TRUE(m.groups().empty());
}

TEST(SandboxTCCRunnerTest, AppendsOneLineEachAndRefusesWhatThePolicyRefuses) {
    lumora::testing::TempTree tree;
    const std::string log = tree.path("tccutil-calls.log");
    // Two runners on one path, so keeping lines whole must work across objects and not just within
    // one.
    SandboxTCCRunner user(log, TCCStore::user);
    SandboxTCCRunner system(log, TCCStore::system);
    // Many resets meeting before the file exists all keep their line.
    std::vector<std::thread> threads;
    // Odd numbers go to the user runner and even ones to the system runner: 1 gives "user: … app1"
    // and 0 gives "system: … app0".
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            (i % 2 ? user : system).reset("Camera", "com.example.app" + std::to_string(i));
        });
    for (auto& t : threads) t.join();
    std::istringstream lines(contents(log));
    // Each thread writes a different bundle id, so a lost or overwritten line leaves fewer than
    // eight distinct entries.
    std::set<std::string> seen;
    for (std::string line; std::getline(lines, line);) seen.insert(line);
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_TRUE(seen.contains("user: tccutil reset Camera com.example.app1"));
    EXPECT_TRUE(seen.contains("system: tccutil reset Camera com.example.app0"));

    struct Refused {
        const char* service;
        const char* bundleID;
    };
    // An unknown service, a malformed bundle id and an Apple client are all refused with the same
    // text.
    for (const Refused& r :
         {Refused{"NoSuchService", "com.example.app"}, Refused{"Camera", "not a bundle id"},
          Refused{"Camera", "com.apple.Safari"}}) {
        SCOPED_TRACE(r.bundleID);
        EXPECT_EQ(user.reset(r.service, r.bundleID),
                  engine::TCCResetOutcome::failed("Это разрешение Lumora изменить не может"));
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST(SandboxTCCRunnerTest, ALinkInTheLogsPlaceIsNotFollowedAndTheResetStillSucceeds) {
    lumora::testing::TempTree tree;
    const std::string target = tree.file("elsewhere", "");
    std::filesystem::create_symlink(target, tree.path("tccutil-calls.log"));
    SandboxTCCRunner runner(tree.path("tccutil-calls.log"), TCCStore::user);
    // Failing to write the log is not a failed reset; the empty target shows that nothing was
    // written through the link.
    EXPECT_EQ(runner.reset("Camera", "com.zoom.us"), engine::TCCResetOutcome::reset());
    EXPECT_EQ(contents(target), "");
}

TEST(HelperTCCRunnerTest, SendsOnlyWhatThePolicyAllowsAndAnswersTheHelpersText) {
    std::vector<std::string> sent;
    std::optional<std::string> answer;
    // The callback reads `answer` by reference, so assigning it later changes the next reply. No
    // text means the reset succeeded; a text is passed on unchanged as the failure.
    HelperTCCRunner runner([&](const std::string& service, const std::string& bundleID) {
        sent.push_back(service + " " + bundleID);
        return answer;
    });
    EXPECT_EQ(runner.reset("Camera", "com.apple.Safari").kind(),
              engine::TCCResetOutcome::Kind::failed);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(runner.reset("Camera", "com.zoom.us"), engine::TCCResetOutcome::reset());
    answer = "Помощник не отвечает";
    EXPECT_EQ(runner.reset("Camera", "com.zoom.us"),
              engine::TCCResetOutcome::failed("Помощник не отвечает"));
    // Two sends for three resets: the refused one never reached the callback, while the one that
    // failed did.
    EXPECT_EQ(sent.size(), 2u);
}

}  // namespace
}  // namespace lumora::app::testing
