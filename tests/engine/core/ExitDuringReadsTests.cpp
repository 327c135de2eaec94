// Reads the program leaves running when it exits: a bundle read on a question thread asleep in a
// mount that stopped answering, and scans on the lanes past the window's grace. Each may go on
// while the exit handlers run (the mount answers again, the scan was only slow), and the tables
// it asks must outlive them: none is registered to be destroyed at exit, and a read that goes on
// after the handlers answers as one made before.
//
// Each test runs in a process of its own that makes the tables with a first read, starts the
// held one and exits; a handler registered before the first read runs after whatever exit
// destroys, lets the held read go on, waits for it (bounded) and ends the process with a failure
// when it answered otherwise or the reads registered anything for the exit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/apps/InstalledApp.h"
#include "engine/junk/JunkFixture.h"
#include "engine/junk/JunkScanEngine.h"
#include "engine/junk/LargeFilesScanner.h"
#include "engine/records/Volume.h"
#include "engine/storage/DiskEntry.h"
#include "platform/MountResponsiveness.h"
#include "support/ExitRegistrations.h"
#include "support/MacTree.h"
#include "support/StalledMount.h"
#include "support/TempTree.h"

namespace lumora::engine {
namespace {

using namespace std::chrono_literals;
using lumora::testing::exitRegistrations;
using lumora::testing::MacTree;
using lumora::testing::StalledMount;
using lumora::testing::TempTree;

// What the exit handler needs; made in the test's own process and never destroyed by the exit.
struct HeldReads {
    int registeredBefore = 0;
    std::atomic<bool> released{false};
    std::atomic<int> running{0};
    std::function<void()> release;  // lets the held reads go on
    // What the held reads answered wrongly, once they ended; empty when nothing.
    std::function<std::string()> faults;
    std::function<void()> cleanUp;  // once the held reads ended
};

HeldReads& held() {
    static auto& reads = *new HeldReads();
    return reads;
}

[[noreturn]] void fail(const std::string& text) {
    std::fputs((text + "\n").c_str(), stderr);
    std::_Exit(3);
}

// Waits for `condition`, bounded generously.
bool waitFor(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

void afterTheExitDestroyedWhatItDestroys() {
    HeldReads& reads = held();
    reads.released = true;
    if (reads.release) reads.release();
    if (!waitFor([&] { return reads.running.load() == 0; }))
        fail("the held reads did not end after the exit handlers");
    std::string faults = reads.faults();
    const int registered = exitRegistrations() - reads.registeredBefore;
    if (registered != 0)
        faults += std::to_string(registered) + " tables of the reads are destroyed at exit\n";
    if (reads.cleanUp) reads.cleanUp();
    if (!faults.empty()) fail(faults);
}

// Registers the handler before anything the reads make, so that it runs after exit destroyed
// what it would.
void handleTheExit() {
    std::atexit(afterTheExitDestroyedWhatItDestroys);
}

// From now on every registration for the exit is the reads'.
void readsBegin() {
    held().registeredBefore = exitRegistrations();
}

// Runs `read` on a thread of its own, left running at exit.
void leaveRunning(std::function<void()> read) {
    ++held().running;
    std::thread([read = std::move(read)] {
        read();
        --held().running;
    }).detach();
}

// A scan's progress report that holds the scan until the exit lets it go.
void holdUntilReleased() {
    if (!waitFor([] { return held().released.load(); })) fail("the scan was never let go");
}

std::string described(const std::optional<InstalledApp>& app) {
    if (!app) return "nothing";
    return app->name + " " + app->bundleID + " " + app->version + " " + app->vendor.value_or("-") +
           (app->isSystem ? " system" : "") + (app->lastUsed ? " used" : "");
}

[[noreturn]] void exitWhileABundleReadSleepsInAStoppedMount() {
    handleTheExit();
    auto* tree = new TempTree();
    MacTree served(tree->folder("served"), tree->folder("served-home"));
    served.app(MacTree::system, "alpha/Uzak.app")
        .id("com.acme.uzak")
        .version("2.1")
        .copyright("Copyright © 2019-2024 Acme Yazılım, Inc. All rights reserved.");
    auto* mount = new StalledMount(tree->folder("Remote"), served.root());
    if (!mount->error().empty()) fail("no mount: " + mount->error());
    readsBegin();
    // The first read, beside the mount, makes every table the read asks.
    const std::string outside = served.root() + "/alpha/Uzak.app";
    const std::string inside = tree->path("Remote/alpha/Uzak.app");
    const std::string expected = described(InstalledApp::read(outside, false));
    if (expected == "nothing") fail("the bundle cannot be read");

    mount->stopAnswering(::gettid());
    // The question waits for its answer as long as the test allows.
    auto* mounts = new platform::MountResponsiveness({.deadline = 600s});
    auto* answer = new std::string();
    leaveRunning(
        [=] { *answer = described(InstalledApp::read(inside, false, {.mounts = *mounts})); });
    held().release = [mount] { mount->answerTheWaiting(); };
    held().faults = [=] {
        return *answer == expected ? std::string()
                                   : "read in the mount: " + *answer + ", beside it: " + expected;
    };
    held().cleanUp = [=] {
        delete mount;
        delete tree;
    };
    // Once a question sleeps in the mount, the program quits.
    if (!waitFor([&] { return mount->waiting() > 0; })) fail("no question reached the mount");
    std::exit(0);
}

TEST(ExitDuringEngineReads, ABundleReadAsleepInAStoppedMountGoesOnAfterTheExitHandlers) {
    if (::geteuid() != 0 || ::access("/dev/fuse", R_OK | W_OK) != 0)
        GTEST_SKIP() << "mounting needs root and /dev/fuse";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWhileABundleReadSleepsInAStoppedMount(), ::testing::ExitedWithCode(0), "");
}

// A chosen folder of large files: a film, a package taken whole and a backup never entered.
Volume largeFilesFolder(const TempTree& tree) {
    const std::string big(200'000, 'x');
    tree.folder("Seçilen/Filmler");
    tree.file("Seçilen/Filmler/yaz.mov", big + big);  // sizes differ: the order is by size
    tree.folder("Seçilen/Proje.xcarchive/Products");
    tree.file("Seçilen/Proje.xcarchive/Products/uygulama.bin", big);
    tree.folder("Seçilen/Backups.backupdb/2024");
    tree.file("Seçilen/Backups.backupdb/2024/eski.bin", big);
    Volume folder;
    folder.url = tree.path("Seçilen") + "/";
    folder.name = "Seçilen";
    return folder;
}

// What large files shows of its findings; a folder's access time changes as the scans list it.
std::string described(const LargeFilesScanner::Findings& findings) {
    std::string text;
    for (const LargeFile& f : findings.files)
        text += f.url + " " + std::to_string(f.size) + (f.isPackage ? " package" : "") + "\n";
    for (const std::string& place : findings.notAnswering) text += "not answering: " + place + "\n";
    return text;
}

[[noreturn]] void exitWhileScansAreHeld() {
    handleTheExit();
    auto* fixture = new testing::JunkFixture();
    auto* tree = new TempTree();
    const Volume folder = largeFilesFolder(*tree);
    readsBegin();
    const ScanEnvironment env = fixture->environment();
    // The first scans make every table the scans ask.
    const JunkScanEngine junk(JunkScanEngine::defaultScanners(fixture->sources()));
    const LargeFilesScanner large(100'000);
    const auto junkFound = junk.scan(env, [](const auto&) {});
    const auto largeFound = large.scan({folder}, env, nullptr);
    if (junkFound.empty() || largeFound.files.size() != 2)
        fail("the first scans found:\n" + described(largeFound));
    const DiskEntry parent = DiskEntry::parentLink();

    auto* junkAgain = new std::vector<JunkCategory>();
    auto* largeAgain = new LargeFilesScanner::Findings();
    leaveRunning([=] {
        bool first = true;
        *junkAgain = junk.scan(env, [&first](const auto&) {
            if (std::exchange(first, false)) holdUntilReleased();
        });
    });
    leaveRunning([=] {
        bool first = true;
        *largeAgain = large.scan({folder}, env, [&first](const auto&) {
            if (std::exchange(first, false)) holdUntilReleased();
        });
    });
    // A listing's rows composed after the exit still tell the parent link from the entries.
    auto* parentAgain = new std::optional<DiskEntry>();
    leaveRunning([=] {
        holdUntilReleased();
        *parentAgain = DiskEntry::parentLink();
    });
    held().faults = [=] {
        std::string faults;
        if (*parentAgain != parent) faults += "the parent link changed\n";
        if (*junkAgain != junkFound) faults += "the junk scan found otherwise\n";
        if (described(*largeAgain) != described(largeFound))
            faults +=
                "large files found:\n" + described(*largeAgain) + "not:\n" + described(largeFound);
        return faults;
    };
    held().cleanUp = [=] {
        delete tree;
        delete fixture;
    };
    std::exit(0);
}

TEST(ExitDuringEngineReads, ScansHeldAtTheirStartGoOnAfterTheExitHandlers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWhileScansAreHeld(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lumora::engine
