// The junk model's wait for running applications: their items held back, released when they
// are gone (once, whether the end of an application or the re-check notices it first), quit
// and force quit, left alone, and reopened at the end.
#include <filesystem>

#include "JunkFixture.h"

namespace lumora::app::testing {
namespace {

using engine::JunkCategoryID;
using Phase = JunkModel::Phase;

bool exists(const engine::JunkEntry& entry) {
    return std::filesystem::exists(entry.url);
}

// A free log, and the caches of two running applications: Acme (10 bytes) and Zeta (300).
class JunkWaiting : public JunkFixture {
  protected:
    // Each test starts after the first clean: the log is gone and both caches are held back. The
    // running applications must be in place before that clean, or nothing would be held.
    void SetUp() override {
        free = leaf("Library/Logs/free.log", 5);
        acme = leaf("Library/Caches/com.acme/c", 10, "com.acme");
        zeta = leaf("Library/Caches/com.zeta/c", 300, "com.zeta");
        // What their removal frees: what they hold on disk.
        freeBytes = lumora::testing::onDisk(free.url);
        // Sizes are read before the clean, while the files still exist, for comparison with the
        // report later. They can differ from the 10 and 300 bytes written.
        acmeBytes = lumora::testing::onDisk(acme.url);
        zetaBytes = lumora::testing::onDisk(zeta.url);
        workspace.running = {running("com.acme", "Acme"), running("com.zeta", "Zeta")};
        scan.result = {{JunkCategoryID::userCaches, {acme, zeta}},
                       {JunkCategoryID::userLogs, {free}}};
        scanToResults();
        cleanThrough();
        // Cues of the scan and the first clean are dropped, so the tests count only what sounds
        // while waiting.
        sound->cues.clear();
    }
    // Every application gets the same first value, 100; the tests tell them apart by bundle id.
    static platform::RunningApplication running(const std::string& id, const std::string& name) {
        return {100, "/Applications/" + name + ".app", id, name};
    }
    // This only changes who is running and tells the model nothing. A test must then call
    // applicationEnded or advance the clock for the model to notice.
    void quits(const std::string& id) {
        std::erase_if(workspace.running,
                      [&](const platform::RunningApplication& a) { return a.bundleID == id; });
    }
    // junk() can't be called on a const fixture, hence the cast; the list is only read.
    std::vector<std::string> waitingIDs() const {
        std::vector<std::string> ids;
        for (const JunkWaitingApp& app : const_cast<JunkWaiting*>(this)->junk().waitingApps())
            ids.push_back(app.id);
        return ids;
    }

    engine::JunkEntry free, acme, zeta;
    std::int64_t freeBytes = 0, acmeBytes = 0, zetaBytes = 0;
};

// Acme comes first in the scan result, but Zeta holds more (300 bytes against 10) and so leads the
// list.
TEST_F(JunkWaiting, RunningApplicationsHoldTheirItemsBackLargestFirst) {
    EXPECT_EQ(junk().currentPhase(), Phase::waitingForApps);
    EXPECT_EQ(waitingIDs(), (std::vector<std::string>{"com.zeta", "com.acme"}));
    const JunkWaitingApp& first = junk().waitingApps().front();
    EXPECT_EQ(first.name, "Zeta");
    EXPECT_EQ(first.appURL, "/Applications/Zeta.app");
    EXPECT_EQ(first.targets.size(), 1u);
    // Progress is already full although two applications wait: held items don't keep the bar back.
    EXPECT_EQ(junk().progress(), 1);
    EXPECT_TRUE(junk().hasWaitingApps());
    EXPECT_TRUE(junk().isObservingTerminations());
    EXPECT_TRUE(junk().isWaitingLoopRunning());
    EXPECT_FALSE(exists(free));
    EXPECT_TRUE(exists(acme));
    EXPECT_TRUE(exists(zeta));
    EXPECT_EQ(junk().report()->removedCount, 1);
}

TEST_F(JunkWaiting, AQuitApplicationIsCleanedOnceWhenTheSignalAndTheRecheckBothFire) {
    // The counter is compared with its value before the quit, so the first clean in SetUp doesn't
    // matter; a second clean for the same application would make it generation + 2.
    const int generation = model().removalGeneration();
    quits("com.acme");
    workspace.applicationEnded();               // the end of the application
    clock->advance(JunkModel::recheckSeconds);  // and the re-check
    EXPECT_EQ(waitingIDs(), std::vector<std::string>{"com.zeta"});
    // No report has been handled yet, so the clean is still counted as under way; runUntil below
    // lets it finish.
    EXPECT_EQ(junk().deferredCleaning(), 1);
    EXPECT_EQ(model().removalGeneration(), generation + 1);  // one deferred clean
    EXPECT_EQ(count(SoundCue::bubble), 1);
    // The path shown is the folder holding the removed item, not the file "c" itself.
    EXPECT_EQ(junk().currentPath(),
              mac.path(lumora::testing::MacTree::home, "Library/Caches/com.acme"));
    runUntil([&] { return junk().deferredCleaning() == 0; });
    EXPECT_FALSE(exists(acme));
    EXPECT_EQ(junk().report()->removedCount, 2);
    EXPECT_EQ(junk().currentPhase(), Phase::waitingForApps);  // Zeta still runs

    // This time no end of the application is signalled, so the re-check alone has to notice it.
    // With the last application gone, the model finishes by itself and stops observing and
    // re-checking.
    quits("com.zeta");
    clock->advance(JunkModel::recheckSeconds);
    runUntil([&] { return junk().currentPhase() == Phase::done; });
    EXPECT_EQ(junk().report()->removedCount, 3);
    EXPECT_EQ(junk().report()->removedBytes, freeBytes + acmeBytes + zetaBytes);
    EXPECT_FALSE(junk().isObservingTerminations());
    EXPECT_FALSE(junk().isWaitingLoopRunning());
    EXPECT_EQ(workspace.liveObservers(), 0u);
    EXPECT_EQ(cues().back(), SoundCue::success);
    // The user quit them: nothing is reopened.
    EXPECT_EQ(std::count_if(workspace.asked.begin(), workspace.asked.end(),
                            [](const std::string& a) { return a.starts_with("open "); }),
              0);
}

// The requests follow the waiting list's order, largest first, so Zeta is asked before Acme.
TEST_F(JunkWaiting, QuitMarksClosingThenStillOpenThenForceQuitsAndReopensOnce) {
    junk().quitWaitingApps();
    for (const JunkWaitingApp& app : junk().waitingApps()) EXPECT_TRUE(app.closing);
    junk().quitWaitingApps();  // nothing left to ask
    EXPECT_EQ(workspace.asked, (std::vector<std::string>{"quit /Applications/Zeta.app",
                                                         "quit /Applications/Acme.app"}));
    quits("com.acme");  // Acme quits; Zeta does not
    // Nothing signals Acme's end; passing this time is enough both to release it and to mark Zeta,
    // which was asked but still runs, as still open.
    clock->advance(JunkModel::stillOpenSeconds);
    runUntil([&] { return junk().deferredCleaning() == 0; });
    ASSERT_EQ(waitingIDs(), std::vector<std::string>{"com.zeta"});
    EXPECT_TRUE(junk().waitingApps()[0].stillOpen);

    junk().forceQuitStillOpen();
    EXPECT_EQ(workspace.asked.back(), "forceQuit /Applications/Zeta.app");
    EXPECT_EQ(junk().closedByUs().size(), 2u);  // force quit adds nothing new
    quits("com.zeta");
    clock->advance(JunkModel::recheckSeconds);
    runUntil([&] { return junk().currentPhase() == Phase::done; });
    // The opens are the last two requests, in the order the applications were first asked to quit;
    // the force quit in between neither moves Zeta nor opens it twice.
    EXPECT_EQ(
        std::vector<std::string>(workspace.asked.end() - 2, workspace.asked.end()),
        (std::vector<std::string>{"open /Applications/Zeta.app", "open /Applications/Acme.app"}));
    EXPECT_TRUE(junk().closedByUs().empty());
    EXPECT_EQ(count(SoundCue::checkOn), 3);
}

// What to reopen is decided against what runs at the end, not at the time of the quit. Both were
// closed by the section, but Acme is back before the last clean reports, so only Zeta is opened.
TEST_F(JunkWaiting, AnApplicationStartedAgainBeforeTheEndIsNotReopened) {
    junk().quitWaitingApps();
    quits("com.acme");
    quits("com.zeta");
    clock->advance(JunkModel::recheckSeconds);
    workspace.running = {running("com.acme", "Acme")};  // the user starts Acme again
    runUntil([&] { return junk().currentPhase() == Phase::done; });
    EXPECT_EQ(workspace.asked.back(), "open /Applications/Zeta.app");
    EXPECT_EQ(
        std::count(workspace.asked.begin(), workspace.asked.end(), "open /Applications/Acme.app"),
        0);
}

// Skipping and stopping must end the wait in the same way, so a member pointer runs both through
// the same checks.
TEST_F(JunkWaiting, LeavingTheRestKeepsTheirItemsAndListsThemInTheListsOrder) {
    struct Case {
        const char* name;
        void (JunkModel::*leave)();
    };
    for (const Case& c :
         {Case{"leave", &JunkModel::skipWaitingApps}, Case{"stop", &JunkModel::stop}}) {
        SCOPED_TRACE(c.name);
        // A new case for each way out: the fixture's own model is already waiting with other
        // applications, and the first way out ends its model in done.
        JunkCase t;
        std::vector<engine::JunkEntry> caches;
        for (const char* name : {"Zeta", "alpha", "Alpha"}) {
            std::string id = std::string("com.") + name;
            caches.push_back(t.leaf("Library/Caches/" + id, 10, id));
            t.workspace.running.push_back(running(id, name));
        }
        t.scan.result = {{JunkCategoryID::userCaches, caches}};
        t.scanToResults();
        t.cleanThrough();
        ASSERT_EQ(t.junk().currentPhase(), Phase::waitingForApps);
        (t.junk().*c.leave)();
        EXPECT_EQ(t.junk().currentPhase(), Phase::done);
        // All three hold 10 bytes and were added as Zeta, alpha, Alpha, so this order can come
        // only from sorting the names.
        EXPECT_EQ(t.junk().skippedForRunningApps(),
                  (std::vector<std::string>{"alpha", "Alpha", "Zeta"}));
        for (const engine::JunkEntry& cache : caches) EXPECT_TRUE(exists(cache));
        // Nothing but held caches was found, so no item was removed at all.
        EXPECT_EQ(t.junk().report()->removedCount, 0);
    }
}

// Zeta's clean is already under way when the user leaves. The phase stays at waiting until its
// report arrives, so its bytes are still counted and only Acme is listed as skipped.
TEST_F(JunkWaiting, LeavingWhileADeferredCleanRunsWaitsForItsReport) {
    quits("com.zeta");
    workspace.applicationEnded();
    ASSERT_EQ(junk().deferredCleaning(), 1);
    junk().skipWaitingApps();  // Acme stays
    EXPECT_EQ(junk().currentPhase(), Phase::waitingForApps);
    runUntil([&] { return junk().currentPhase() == Phase::done; });
    EXPECT_EQ(junk().report()->removedBytes, freeBytes + zetaBytes);
    EXPECT_EQ(junk().skippedForRunningApps(), std::vector<std::string>{"Acme"});
    EXPECT_TRUE(exists(acme));
}

TEST_F(JunkWaiting, TestModeNeverHoldsAnythingBack) {
    JunkCase t;
    // The sandbox is what switches test mode on. Acme is listed as running here too, and in SetUp
    // that holds the same cache back; here it is removed and the model goes straight to done.
    t.sandbox = Sandbox{t.mac.homeFolder(), t.mac.root()};
    engine::JunkEntry cache = t.leaf("Library/Caches/com.acme/c", 10, "com.acme");
    t.workspace.running = {running("com.acme", "Acme")};
    t.scan.result = {{JunkCategoryID::userCaches, {cache}}};
    t.scanToResults();
    t.cleanThrough();
    EXPECT_EQ(t.junk().currentPhase(), Phase::done);
    EXPECT_FALSE(exists(cache));
}

}  // namespace
}  // namespace lumora::app::testing
