// The icon reads: a place's reads one after another on one thread, a read that never ends
// holding back no other place, and no more places read at once than the threads allow.
#include "app/kit/theme/IconReads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace lumora::app {
namespace {

// What the reads did, in order, and gates that hold a read until the test opens them.
struct Journal {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> ran;
    std::vector<std::string> opened;

    void note(const std::string& read) {
        std::lock_guard guard(lock);
        ran.push_back(read);
        changed.notify_all();
    }
    // Holds the calling read until `gate` is opened.
    void hold(const std::string& gate) {
        std::unique_lock guard(lock);
        changed.wait(guard,
                     [&] { return std::find(opened.begin(), opened.end(), gate) != opened.end(); });
    }
    void open(const std::string& gate) {
        std::lock_guard guard(lock);
        opened.push_back(gate);
        changed.notify_all();
    }
    bool awaitRan(const std::string& read) {
        std::unique_lock guard(lock);
        return changed.wait_for(guard, std::chrono::seconds(20), [&] {
            return std::find(ran.begin(), ran.end(), read) != ran.end();
        });
    }
    bool hasRun(const std::string& read) {
        std::lock_guard guard(lock);
        return std::find(ran.begin(), ran.end(), read) != ran.end();
    }
    std::vector<std::string> order() {
        std::lock_guard guard(lock);
        return ran;
    }
};

const std::vector<std::string> mounts = {"/", "/net/slow", "/net/slow/inner", "/media/usb"};

TEST(IconReads, APathsPlaceIsTheDeepestMountHoldingIt) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/net/slow/Apps/A.app", "/net/slow"},
        {"/net/slow", "/net/slow"},
        {"/net/slow/inner/x", "/net/slow/inner"},
        {"/net/slower/x", "/"},  // a name that begins like a mount point is not inside it
        {"/home/ann/Library", "/"},
        {"/media/usb/", "/media/usb"},
        {"generic:folder", ""},  // a name that is no path reads only the icon theme
        {"relative/x", ""},
    };
    for (const auto& [path, place] : cases)
        EXPECT_EQ(IconReads::placeOf(path, mounts), place) << path;
}

// A mount that stopped answering holds its own reads and nothing else: the other places' reads
// run while it hangs, its later reads wait, in the order asked, until it answers.
TEST(IconReads, AReadThatHangsHoldsBackOnlyItsOwnPlace) {
    auto journal = std::make_shared<Journal>();
    IconReads reads(4, [] { return mounts; });
    auto read = [journal](std::string name, bool held = false) {
        return [journal, name, held] {
            if (held) journal->hold(name);
            journal->note(name);
        };
    };
    reads.run("/net/slow/A.app", read("slow A", true));
    reads.run("/net/slow/B.app", read("slow B"));
    reads.run("/net/slow/C.app", read("slow C"));
    for (const auto& [path, name] :
         std::vector<std::pair<std::string, std::string>>{{"/home/ann/x.txt", "home"},
                                                          {"generic:folder", "name"},
                                                          {"/net/slow/inner/D.app", "inner"},
                                                          {"/media/usb/E.app", "usb"}}) {
        reads.run(path, read(name));
        EXPECT_TRUE(journal->awaitRan(name)) << name;
    }
    EXPECT_FALSE(journal->hasRun("slow B"));
    journal->open("slow A");
    ASSERT_TRUE(journal->awaitRan("slow C"));
    const std::vector<std::string> order = journal->order();
    const auto at = [&](const char* name) { return std::find(order.begin(), order.end(), name); };
    EXPECT_LT(at("slow A"), at("slow B"));
    EXPECT_LT(at("slow B"), at("slow C"));
}

// No more places are read at once than there are threads: a third place waits for one of two
// hanging ones, and goes on once it ends.
TEST(IconReads, NoMorePlacesAtOnceThanThreads) {
    auto journal = std::make_shared<Journal>();
    IconReads reads(2, [] { return mounts; });
    reads.run("/net/slow/A.app", [journal] {
        journal->note("slow started");
        journal->hold("slow");
        journal->note("slow");
    });
    reads.run("/media/usb/B.app", [journal] {
        journal->note("usb started");
        journal->hold("usb");
        journal->note("usb");
    });
    ASSERT_TRUE(journal->awaitRan("slow started"));
    ASSERT_TRUE(journal->awaitRan("usb started"));
    reads.run("/home/ann/x.txt", [journal] { journal->note("home"); });
    // Both threads are held: the home's read waits for one of them (a read that ran would be
    // noted before the gate opens, so its absence after the other places' reads is telling).
    journal->open("usb");
    ASSERT_TRUE(journal->awaitRan("home"));
    const std::vector<std::string> order = journal->order();
    const auto at = [&](const char* name) { return std::find(order.begin(), order.end(), name); };
    EXPECT_LT(at("usb"), at("home"));
    EXPECT_FALSE(journal->hasRun("slow"));
    journal->open("slow");
    EXPECT_TRUE(journal->awaitRan("slow"));
}

}  // namespace
}  // namespace lumora::app
