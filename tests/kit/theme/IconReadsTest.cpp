// The icon reads: a read filed under the mount its path leads to, a place's reads one after
// another on one thread, a read that never ends holding back no other place, and no more places
// read at once than the threads allow.
#include "app/kit/theme/IconReads.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/MountPathWalk.h"
#include "platform/MountResponsiveness.h"
#include "support/StalledMount.h"
#include "support/TempTree.h"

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

// Where a path leads, by its text among `mounts`, save the few a test leads elsewhere or to a
// mount that does not answer (none).
IconReads::Place placesBy(std::map<std::string, std::optional<std::string>> leads = {}) {
    return [leads = std::move(leads)](const std::string& path) -> std::optional<std::string> {
        if (auto found = leads.find(path); found != leads.end()) return found->second;
        return platform::deepestMount(mounts, path);
    };
}

// Each read notes its name; an unreached one notes it with " unreached". A read is filed under
// the place its path leads to: one held there holds back the later reads of that place alone.
TEST(IconReads, AReadIsFiledUnderThePlaceItsPathLeadsTo) {
    auto journal = std::make_shared<Journal>();
    IconReads reads(
        4, placesBy({{"/home/ann/Projects", "/net/slow"}, {"/home/ann/Remote", std::nullopt}}));
    auto read = [journal](std::string name, bool held = false) {
        return [journal, name, held] {
            if (held) {
                journal->note(name + " holding");
                journal->hold(name);
            }
            journal->note(name);
        };
    };
    auto unreached = [journal](std::string name) {
        return [journal, name] { journal->note(name + " unreached"); };
    };
    reads.run("/home/ann/Projects", read("link", true), unreached("link"));
    // Paths are placed side by side: the held read is filed before the others are asked.
    ASSERT_TRUE(journal->awaitRan("link holding"));
    struct Case {
        std::string path;
        std::string name;
        bool heldBack;  // filed behind the held read
    };
    const std::vector<Case> cases = {
        {"/net/slow/A.app", "slow", true},   // the mount the link leads to
        {"/home/ann/x.txt", "home", false},  // the disk the link lies on
        {"generic:folder", "name", false},   // a name that is no path
        {"/media/usb/", "usb", false},
    };
    for (const Case& c : cases) reads.run(c.path, read(c.name), unreached(c.name));
    reads.run("/home/ann/Remote", read("remote"), unreached("remote"));
    EXPECT_TRUE(journal->awaitRan("remote unreached"));
    for (const Case& c : cases) {
        if (!c.heldBack) {
            EXPECT_TRUE(journal->awaitRan(c.name)) << c.name;
        }
    }
    EXPECT_FALSE(journal->hasRun("slow"));
    journal->open("link");
    EXPECT_TRUE(journal->awaitRan("slow"));
    EXPECT_FALSE(journal->hasRun("remote"));
    for (const Case& c : cases) EXPECT_FALSE(journal->hasRun(c.name + " unreached")) << c.name;
}

// Links on the home's disk into a mount that stopped answering, more of them than the mount's
// cap: the icon reads through them are not the home's to wait for, the home's next icon is read,
// and they hold no more threads asleep in the mount than its cap (and a probe).
TEST(IconReads, ReadsThroughLinksIntoAStoppedMountHoldBackNoReadOfTheHomesDisk) {
    lumora::testing::TempTree tree;
    tree.folder("home/Remote");
    tree.folder("home/Music");
    auto mount = std::make_unique<lumora::testing::StalledMount>(tree.path("home/Remote"));
    if (!mount->error().empty()) GTEST_SKIP() << mount->error();
    const int cap = platform::MountResponsiveness::Limits{}.threadsPerMount;
    std::vector<std::string> links;
    for (int i = 0; i < cap + 3; ++i) {
        links.push_back(tree.path("home/Projects " + std::to_string(i)));
        const std::string target = tree.path("home/Remote/alpha/" + std::to_string(i));
        ASSERT_EQ(::symlink(target.c_str(), links.back().c_str()), 0);
    }
    mount->stopAnswering(::gettid());
    {
        auto journal = std::make_shared<Journal>();
        IconReads reads;  // the program's own way of asking mounts
        auto statRead = [journal](std::string path, std::string name) {
            return [journal, path, name] {
                struct stat status {};
                ::stat(path.c_str(), &status);  // what an icon read asks first
                journal->note(name);
            };
        };
        for (const std::string& link : links)
            reads.run(link, statRead(link, link),
                      [journal, link] { journal->note(link + " unreached"); });
        reads.run(tree.path("home/Music"), statRead(tree.path("home/Music"), "home"));
        EXPECT_TRUE(journal->awaitRan("home"));
        for (const std::string& link : links) EXPECT_TRUE(journal->awaitRan(link + " unreached"));
        EXPECT_LE(mount->waiting(), cap + 1) << mount->unansweredText();
    }
    mount.reset();  // wakes what sleeps in it
}

// A mount that stopped answering holds its own reads and nothing else: the other places' reads
// run while it hangs, its later reads wait until it answers.
TEST(IconReads, AReadThatHangsHoldsBackOnlyItsOwnPlace) {
    auto journal = std::make_shared<Journal>();
    IconReads reads(4, placesBy());
    auto read = [journal](std::string name, bool held = false) {
        return [journal, name, held] {
            if (held) journal->note(name + " started");
            if (held) journal->hold(name);
            journal->note(name);
        };
    };
    reads.run("/net/slow/A.app", read("slow A", true));
    ASSERT_TRUE(journal->awaitRan("slow A started"));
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
    ASSERT_TRUE(journal->awaitRan("slow B"));
    ASSERT_TRUE(journal->awaitRan("slow C"));
    const std::vector<std::string> order = journal->order();
    const auto at = [&](const char* name) { return std::find(order.begin(), order.end(), name); };
    EXPECT_LT(at("slow A"), at("slow B"));
    EXPECT_LT(at("slow A"), at("slow C"));
}

// A place's reads run one at a time, in the order filed: with one thread placing, the order
// asked; with several, never two at once.
TEST(IconReads, APlacesReadsRunOneAtATimeInTheOrderFiled) {
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        auto journal = std::make_shared<Journal>();
        IconReads reads(threads, placesBy());
        reads.run("/net/slow/A.app", [journal] {
            journal->note("A started");
            journal->hold("A");
            journal->note("A");
        });
        ASSERT_TRUE(journal->awaitRan("A started"));
        const std::vector<std::string> names = {"B", "C", "D", "E", "F", "G"};
        for (const std::string& name : names)
            reads.run("/net/slow/" + name + ".app", [journal, name] {
                journal->note(name + " started");
                // Room for another read of the place to begin, were it let.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                journal->note(name);
            });
        journal->open("A");
        for (const std::string& name : names) ASSERT_TRUE(journal->awaitRan(name)) << name;
        std::vector<std::string> order = journal->order();
        // Each read ends before the next begins.
        for (std::size_t i = 0; i + 1 < order.size(); i += 2)
            EXPECT_EQ(order[i], order[i + 1] + " started") << i;
        if (threads > 1) continue;
        std::vector<std::string> ended;
        for (std::size_t i = 1; i < order.size(); i += 2) ended.push_back(order[i]);
        std::vector<std::string> asked = {"A"};
        asked.insert(asked.end(), names.begin(), names.end());
        EXPECT_EQ(ended, asked);
    }
}

// No more places are read at once than there are threads: a third place waits for one of two
// hanging ones, and goes on once it ends.
TEST(IconReads, NoMorePlacesAtOnceThanThreads) {
    auto journal = std::make_shared<Journal>();
    IconReads reads(2, placesBy());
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
