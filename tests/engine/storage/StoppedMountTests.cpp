// A home holding a network mount whose server went away (`~/Remote`), a link into it and a link
// to that link: the storage browser lists the home, the mount's row marked as not answering, and
// the large-file walk ends with what it found beside the mount; questions through the links
// leave the home's own disk answering; threads asleep in the mount stay bounded.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/storage/DiskBrowser.h"
#include "engine/walk/FastWalker.h"
#include "platform/MountResponsiveness.h"
#include "support/DeadMount.h"
#include "support/StalledMount.h"
#include "support/TempTree.h"

namespace {

namespace engine = lumora::engine;
using engine::DiskEntry;
using lumora::platform::MountResponsiveness;
using lumora::testing::StalledMount;
using lumora::testing::TempTree;
using namespace std::chrono_literals;

class HomeWithAStoppedMount : public ::testing::Test {
  protected:
    void SetUp() override {
        home = tree.folder("home");
        zip = tree.fileOfSize("home/Downloads/archive.zip", 200'000);
        tree.file("home/notes.txt", "x");
        tree.folder("home/Remote");
        mount = std::make_unique<StalledMount>(tree.path("home/Remote"));
        if (!mount->error().empty()) GTEST_SKIP() << mount->error();
        tree.link("home/Projects", tree.path("home/Remote/alpha"));
        tree.link("home/Work", tree.path("home/Projects"));
        mount->stopAnswering(::gettid());
    }
    void TearDown() override { mount.reset(); }

    // The large-file scan's walk of the startup volume from `root`, for files of 100 000 bytes
    // and more.
    static engine::FastWalker::LargeFileWalk largeFileWalk(const std::string& root) {
        engine::FastWalker::LargeFileWalk walk;
        walk.root = root;
        walk.volumeID = "/";
        walk.threshold = 100'000;
        return walk;
    }
    static std::vector<std::string> foundIn(const engine::ScanState& state) {
        std::vector<std::string> found;
        for (const engine::LargeFile& f : state.values.load().files) found.push_back(f.url);
        return found;
    }

    TempTree tree;
    std::string home;
    std::string zip;
    std::unique_ptr<StalledMount> mount;
};

TEST_F(HomeWithAStoppedMount, TheBrowserListsTheHomeWithTheMountMarked) {
    MountResponsiveness mounts({1000ms, 2});
    for (int listing = 0; listing < 5; ++listing) {
        SCOPED_TRACE(listing);
        std::map<std::string, DiskEntry> entries;
        for (DiskEntry& e :
             engine::DiskBrowser::list(home, engine::DiskBrowser::isMountRoot, mounts))
            entries[e.name] = std::move(e);
        ASSERT_EQ(entries.size(), 5u);
        const DiskEntry& remote = entries["Remote"];
        EXPECT_TRUE(remote.notAnswering);
        EXPECT_TRUE(remote.isVolume);
        EXPECT_EQ(remote.kind, DiskEntry::Kind::folder);
        EXPECT_FALSE(remote.isMeasurable());
        EXPECT_FALSE(remote.listed.has_value());
        EXPECT_EQ(entries["Projects"].kind, DiskEntry::Kind::symlink);
        EXPECT_FALSE(entries["Projects"].notAnswering);
        EXPECT_EQ(entries["Work"].kind, DiskEntry::Kind::symlink);
        EXPECT_FALSE(entries["Work"].notAnswering);
        EXPECT_EQ(entries["Downloads"].kind, DiskEntry::Kind::folder);
        EXPECT_TRUE(entries["notes.txt"].listed.has_value());
    }
    // The first listing's question sleeps in the mount; the later ones asked it nothing.
    EXPECT_EQ(mount->waiting(), 1) << mount->unansweredText();
    EXPECT_EQ(mounts.threadsOut(tree.path("home/Remote")), 1);
    EXPECT_EQ(mount->sparedAsked(), 0) << "the listing's own thread asked the mount";
    EXPECT_FALSE(mount->gaveUp());
}

// The mount's own folder or one inside it, opened before anything marked the mount and after:
// each listing is told the mount does not answer, and the listing's thread asks the mount nothing.
TEST_F(HomeWithAStoppedMount, AFolderOnTheMountIsToldNotAnswering) {
    MountResponsiveness mounts({200ms, 2});
    for (const char* folder : {"home/Remote", "home/Remote/alpha"})
        for (int listing = 0; listing < 2; ++listing) {
            SCOPED_TRACE(std::string(folder) + " " + std::to_string(listing));
            try {
                engine::DiskBrowser::list(tree.path(folder), engine::DiskBrowser::isMountRoot,
                                          mounts);
                ADD_FAILURE() << "listed";
            } catch (const std::system_error& e) {
                EXPECT_EQ(e.code(), std::errc::host_unreachable) << e.what();
            }
        }
    EXPECT_EQ(mount->sparedAsked(), 0) << "the listing's own thread asked the mount";
    EXPECT_EQ(mount->waiting(), 1) << mount->unansweredText();
    EXPECT_FALSE(mount->gaveUp());
}

TEST_F(HomeWithAStoppedMount, TheLargeFileWalkEndsWithWhatItFound) {
    for (const engine::WalkSpread& spread :
         {engine::WalkSpread{}, engine::WalkSpread{engine::BlockingWork::Lane::walk, 3}}) {
        engine::FastWalker::LargeFileWalk walk = largeFileWalk(home);
        engine::ScanState state;
        engine::CancellationFlag cancel;
        engine::FastWalker::walk(walk, cancel, state, spread);
        EXPECT_EQ(foundIn(state), std::vector<std::string>{zip});
        // The scan walks each of the home's entries on its own: the mount's too.
        walk.root = tree.path("home/Remote");
        engine::FastWalker::walk(walk, cancel, state, spread);
        EXPECT_EQ(state.values.load().files.size(), 1u);
    }
    EXPECT_LE(mount->waiting(), 1) << mount->unansweredText();
    EXPECT_EQ(mount->sparedAsked(), 0) << mount->unansweredText();
    EXPECT_FALSE(mount->gaveUp());
}

// Paths typed through the links, as the folder chooser asks them, sleep in the mount they
// reach: the home's own disk still answers, so the browser lists and measures the home and the
// large-file walk finds the file beside the mount.
TEST_F(HomeWithAStoppedMount, QuestionsThroughTheLinksLeaveTheHomeAnswering) {
    MountResponsiveness& mounts = MountResponsiveness::shared();  // the walks' own
    for (const char* typed : {"home/Work/2024", "home/Projects/2024", "home/Work"}) {
        SCOPED_TRACE(typed);
        const std::string path = tree.path(typed);
        EXPECT_FALSE(mounts.ask<bool>(path, [path] {
            struct stat st {};
            return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }));
    }
    EXPECT_FALSE(mounts.answering(tree.path("home/Remote/alpha")));
    EXPECT_TRUE(mounts.answering(home));

    std::vector<DiskEntry> entries;
    EXPECT_NO_THROW(entries = engine::DiskBrowser::list(home));
    EXPECT_EQ(entries.size(), 5u);

    std::unique_ptr<engine::DiskMeasurementStream> sizes = engine::DiskBrowser::measure({home});
    const std::optional<engine::DiskMeasurement> measured = sizes->next();
    ASSERT_TRUE(measured.has_value());
    EXPECT_GE(measured->size.bytes, 200'000);

    engine::ScanState state;
    engine::CancellationFlag cancel;
    engine::FastWalker::walk(largeFileWalk(home), cancel, state);
    EXPECT_EQ(foundIn(state), std::vector<std::string>{zip});

    EXPECT_LE(mount->waiting(), MountResponsiveness::Limits{}.threadsPerMount + 1)
        << mount->unansweredText();
    EXPECT_EQ(mount->sparedAsked(), 0) << mount->unansweredText();
}

// A mount whose server is back, what it was asked before lost, is asked again after a while:
// the browser then lists it as it is.
TEST_F(HomeWithAStoppedMount, TheMountComesBackOnceItAnswersAgain) {
    auto now = std::make_shared<std::atomic<std::chrono::steady_clock::duration>>(1h);
    MountResponsiveness mounts({1000ms, 2, 1000ms}, MountResponsiveness::tableMountPoints, [now] {
        return std::chrono::steady_clock::time_point(now->load());
    });
    auto remote = [&] {
        for (DiskEntry& e :
             engine::DiskBrowser::list(home, engine::DiskBrowser::isMountRoot, mounts))
            if (e.name == "Remote") return e;
        return DiskEntry{};
    };
    EXPECT_TRUE(remote().notAnswering);
    mount->answerAgain();
    EXPECT_TRUE(remote().notAnswering);  // not asked again yet
    now->store(now->load() + 1000ms);
    const DiskEntry back = remote();
    EXPECT_FALSE(back.notAnswering);
    EXPECT_TRUE(back.isVolume);
    EXPECT_TRUE(back.listed.has_value());
    EXPECT_EQ(mount->waiting(), 1) << mount->unansweredText();  // the first question, lost
}

// A mount whose server went away fails every question at once instead of holding it: the
// browser lists it as it lists one that stopped answering, and opening it or a folder on it says
// the disk does not answer.
TEST(HomeWithAMountWhoseServerWentAway, TheBrowserTellsItNotAnswering) {
    TempTree tree;
    const std::string home = tree.folder("home");
    tree.file("home/notes.txt", "x");
    tree.folder("home/Gone");
    lumora::testing::DeadMount gone(tree.path("home/Gone"));
    if (!gone.error().empty()) GTEST_SKIP() << gone.error();
    MountResponsiveness mounts({1000ms, 2});
    std::map<std::string, DiskEntry> entries;
    for (DiskEntry& e : engine::DiskBrowser::list(home, engine::DiskBrowser::isMountRoot, mounts))
        entries[e.name] = std::move(e);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries["Gone"].notAnswering);
    EXPECT_TRUE(entries["Gone"].isVolume);
    EXPECT_FALSE(entries["Gone"].isMeasurable());
    for (const char* folder : {"home/Gone", "home/Gone/alpha"}) {
        SCOPED_TRACE(folder);
        try {
            engine::DiskBrowser::list(tree.path(folder), engine::DiskBrowser::isMountRoot, mounts);
            ADD_FAILURE() << "listed";
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code(), std::errc::host_unreachable) << e.what();
        }
    }
}

}  // namespace
