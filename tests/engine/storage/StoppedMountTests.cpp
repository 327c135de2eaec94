// A home holding a network mount whose server went away (`~/Remote`), and a link into it: the
// storage browser lists the home, the mount's row marked as not answering, and the large-file
// walk ends with what it found beside the mount; threads asleep in the mount stay bounded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/DiskBrowser.h"
#include "engine/walk/FastWalker.h"
#include "platform/MountResponsiveness.h"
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
        mount->stopAnswering(::gettid());
    }
    void TearDown() override { mount.reset(); }

    TempTree tree;
    std::string home;
    std::string zip;
    std::unique_ptr<StalledMount> mount;
};

TEST_F(HomeWithAStoppedMount, TheBrowserListsTheHomeWithTheMountMarked) {
    MountResponsiveness mounts({200ms, 2});
    for (int listing = 0; listing < 5; ++listing) {
        SCOPED_TRACE(listing);
        std::map<std::string, DiskEntry> entries;
        for (DiskEntry& e :
             engine::DiskBrowser::list(home, engine::DiskBrowser::isMountRoot, mounts))
            entries[e.name] = std::move(e);
        ASSERT_EQ(entries.size(), 4u);
        const DiskEntry& remote = entries["Remote"];
        EXPECT_TRUE(remote.notAnswering);
        EXPECT_TRUE(remote.isVolume);
        EXPECT_EQ(remote.kind, DiskEntry::Kind::folder);
        EXPECT_FALSE(remote.isMeasurable());
        EXPECT_FALSE(remote.listed.has_value());
        EXPECT_EQ(entries["Projects"].kind, DiskEntry::Kind::symlink);
        EXPECT_FALSE(entries["Projects"].notAnswering);
        EXPECT_EQ(entries["Downloads"].kind, DiskEntry::Kind::folder);
        EXPECT_TRUE(entries["notes.txt"].listed.has_value());
    }
    // The first listing's question sleeps in the mount; the later ones asked it nothing.
    EXPECT_EQ(mount->waiting(), 1) << mount->unansweredText();
    EXPECT_EQ(mounts.threadsOut(tree.path("home/Remote")), 1);
    EXPECT_EQ(mount->sparedAsked(), 0) << "the listing's own thread asked the mount";
    EXPECT_FALSE(mount->gaveUp());
}

TEST_F(HomeWithAStoppedMount, TheLargeFileWalkEndsWithWhatItFound) {
    for (const engine::WalkSpread& spread :
         {engine::WalkSpread{}, engine::WalkSpread{engine::BlockingWork::Lane::walk, 3}}) {
        engine::FastWalker::LargeFileWalk walk;
        walk.root = home;
        walk.volumeID = "/";
        walk.threshold = 100'000;
        engine::ScanState state;
        engine::CancellationFlag cancel;
        engine::FastWalker::walk(walk, cancel, state, spread);
        std::vector<std::string> found;
        for (const engine::LargeFile& f : state.values.load().files) found.push_back(f.url);
        EXPECT_EQ(found, std::vector<std::string>{zip});
        // The scan walks each of the home's entries on its own: the mount's too.
        walk.root = tree.path("home/Remote");
        engine::FastWalker::walk(walk, cancel, state, spread);
        EXPECT_EQ(state.values.load().files.size(), 1u);
    }
    EXPECT_LE(mount->waiting(), 1) << mount->unansweredText();
    EXPECT_EQ(mount->sparedAsked(), 0) << mount->unansweredText();
    EXPECT_FALSE(mount->gaveUp());
}

}  // namespace
