// The model on the real engine and a temporary tree: listing, measuring, moving a measured
// folder to the Trash and deleting it from there for good, and folders on a mount that stopped.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "app/sections/storage/DiskConfirmSheet.h"
#include "app/sections/storage/DiskRowPieces.h"
#include "app/sections/storage/DiskScreen.h"
#include "app/sections/storage/DiskSizeText.h"
#include "engine/storage/DiskBrowser.h"
#include "platform/MountResponsiveness.h"
#include "sections/storage/DiskFixture.h"
#include "support/FuseStick.h"
#include "support/StalledMount.h"
#include "support/SystemProbe.h"
#include "support/TempTree.h"

namespace lumora::app::testing {
namespace {

bool exists(const std::string& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

class OnTheEngine : public DiskFixture {
  protected:
    OnTheEngine() {
        realHome = tree.folder("home/u");
        dataHome = tree.folder("home/u/.local/share");
        tree.fileOfSize("home/u/Work/Measured/a.bin", 300'000);
        tree.fileOfSize("home/u/Work/Measured/deep/b.bin", 200'000);
        tree.fileOfSize("home/u/Work/note.txt", 5'000);
        // The cleaner finds the user's Trash through the user's data folder.
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    }
    ~OnTheEngine() override {
        finishBackgroundWork();
        ::unsetenv("XDG_DATA_HOME");
    }
    DiskModel& engineModel() {
        if (!model_) {
            ShellEnvironment env = environment();
            env.sections[AppSection::disk] = [this](AppModel& app) {
                DiskServices s = DiskServices::system();
                s.dataHome = dataHome;
                s.helperStatus = [] { return HelperStatus::of(HelperStatus::Kind::enabled); };
                s.watcher = watcher;
                s.ejector = ejector;
                return std::make_unique<DiskModel>(app, std::move(s));
            };
            model_ = std::make_unique<AppModel>(bundled, std::move(env));
            settleHelperRead();
        }
        return *diskModel(*model_);
    }
    void waitForSizes() {
        DiskModel& m = engineModel();
        runUntil([&] { return !m.loading(); });
        clock->advance(DiskModel::measureDelay);
        while (m.measuring()) {
            if (!dispatcher.awaitMain()) return ADD_FAILURE() << "the sizes never came";
            clock->advance(DiskModel::flushInterval);
        }
    }
    // The folder's size as a fresh walk finds it.
    static std::int64_t onDisk(const std::string& folder) {
        std::shared_ptr<DiskMeasuring> walk =
            DiskServices::system().measure({folder}, engine::DiskBrowser::recordDepth);
        std::optional<engine::DiskMeasurement> measured = walk->next();
        return measured ? measured->size.bytes : -1;
    }
    std::optional<engine::DiskRow> rowOf(const std::string& p) {
        for (const auto& r : engineModel().rows())
            if (r.entry.path == p) return r;
        return std::nullopt;
    }
    void remove(const std::string& p) {
        DiskModel& m = engineModel();
        m.setSelection({p});
        m.requestDeletion(m.selection().toSet());
        ASSERT_TRUE(m.confirming());
        const std::string before = app().toast() ? app().toast()->id : "";
        m.deleteItems();
        runUntil([&] { return app().toast() && app().toast()->id != before; });
    }

    lumora::testing::TempTree tree;
    std::string dataHome;
};

TEST_F(OnTheEngine, ListMeasureAndTrashAMeasuredFolderThenDeleteItFromTheTrash) {
    DiskModel& m = engineModel();
    const std::string home = tree.path("home/u"), work = tree.path("home/u/Work");
    const std::string measuredFolder = work + "/Measured";
    m.list(home, std::nullopt, false);
    runUntil([&] { return !m.loading(); });
    m.appear();
    waitForSizes();
    // The walk of Work recorded Measured: its listing needs no walk of its own.
    ASSERT_TRUE(m.cache()[work]);
    ASSERT_TRUE(m.cache()[measuredFolder]);
    const std::int64_t measuredBytes = m.cache()[measuredFolder]->bytes;
    EXPECT_GE(measuredBytes, 500'000);
    m.open(work);
    waitForSizes();
    ASSERT_TRUE(rowOf(measuredFolder));
    EXPECT_EQ(rowOf(measuredFolder)->bytes(), measuredBytes);
    EXPECT_TRUE(rowOf(work + "/note.txt"));
    const std::int64_t workBefore = m.total().bytes;

    remove(measuredFolder);
    EXPECT_EQ(app().toast()->text.rfind("Перемещено в Корзину · ", 0), 0u) << app().toast()->text;
    const std::string trash = dataHome + "/Trash";
    EXPECT_FALSE(exists(measuredFolder));
    EXPECT_TRUE(exists(trash + "/files/Measured/deep/b.bin"));
    EXPECT_TRUE(exists(trash + "/info/Measured.trashinfo"));
    EXPECT_FALSE(rowOf(measuredFolder));
    // The home holds its Trash: it lost nothing, and is measured again when shown.
    EXPECT_FALSE(m.cache()[home]);
    EXPECT_FALSE(m.cache()[trash]);
    EXPECT_EQ(m.total().bytes, workBefore - measuredBytes);

    // From the Trash place it is deleted for good, with its record. The places are looked at
    // off the GUI thread.
    runUntil([&] {
        return !m.locations().empty() &&
               m.locations().back().kind == engine::StoragePlace::Kind::trash;
    });
    ASSERT_FALSE(m.locations().empty());
    EXPECT_EQ(m.locations().back().kind, engine::StoragePlace::Kind::trash);
    EXPECT_EQ(m.locations().back().url, trash + "/files");
    m.open(trash + "/files");
    waitForSizes();
    EXPECT_EQ(m.title(m.folder()), "Корзина");
    remove(trash + "/files/Measured");
    EXPECT_EQ(app().toast()->text.rfind("Удалено · ", 0), 0u) << app().toast()->text;
    EXPECT_FALSE(exists(trash + "/files/Measured"));
    EXPECT_FALSE(exists(trash + "/info/Measured.trashinfo"));
    EXPECT_TRUE(m.rows().empty());
}

// A folder of hard links to one file, beside another file: removing them all frees the one file
// once, whatever the listing says of each name.
TEST_F(OnTheEngine, AFileWithSeveralNamesFreesItsSpaceOnce) {
    const std::string links = tree.folder("home/u/Links");
    const std::string original = tree.fileOfSize("home/u/Links/original.bin", 400'000);
    tree.fileOfSize("home/u/Links/other.txt", 30'000);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(::link(original.c_str(), (links + "/name" + std::to_string(i)).c_str()), 0);
    DiskModel& m = engineModel();
    m.list(links, std::nullopt, false);
    waitForSizes();
    ASSERT_EQ(m.rows().size(), 6u);
    const std::int64_t once = rowOf(original)->entry.size + rowOf(links + "/other.txt")->entry.size;
    ASSERT_GT(rowOf(original)->entry.size, 0);
    // The listing keeps each name's size, as du -l does.
    EXPECT_EQ(m.total().bytes,
              5 * rowOf(original)->entry.size + rowOf(links + "/other.txt")->entry.size);
    DiskScreen screen;
    screen.setModel(&m);
    screen.selectAll();
    runUntil([&] { return screen.removeEnabled(); });
    EXPECT_EQ(screen.selectionTotal(), storage::selectionSizeText(once, false));
    screen.removeSelection();
    ASSERT_TRUE(m.confirming());
    EXPECT_EQ(m.pendingSize().bytes, once);
    DiskConfirmSheet sheet;
    sheet.setModel(&m);
    EXPECT_TRUE(sheet.message().contains(" — " + storage::byteText(once) + " "))
        << sheet.message().toStdString();
}

// A stick's own Trash that takes a second folder holds more than it was measured with, and so
// does the stick: both are measured again and shown as a fresh walk finds them.
TEST_F(OnTheEngine, AVolumesTrashThatTookItemsIsMeasuredAgainWithTheFoldersAboveIt) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
    const std::string big = tree.folder("home/u/Big");
    lumora::testing::FuseStick stick(big, ::getuid(), ::getgid());
    if (!stick.error().empty()) GTEST_SKIP() << stick.error();
    tree.fileOfSize("home/u/Big/First/a.bin", 300'000);
    tree.fileOfSize("home/u/Big/Second/b.bin", 200'000);
    tree.fileOfSize("home/u/Big/Second/deep/c.bin", 100'000);
    tree.fileOfSize("home/u/Big/kept.bin", 40'000);
    const std::string trash = big + "/.Trash-" + std::to_string(::getuid());
    DiskModel& m = engineModel();
    m.list(big, std::nullopt, false);
    m.appear();
    waitForSizes();
    remove(big + "/First");
    ASSERT_TRUE(exists(trash + "/files/First/a.bin"));
    // Listed afresh, the stick shows its Trash, measured with the first folder in it.
    m.refresh();
    waitForSizes();
    ASSERT_TRUE(m.cache()[trash]);

    remove(big + "/Second");
    ASSERT_TRUE(exists(trash + "/files/Second/deep/c.bin"));
    waitForSizes();
    ASSERT_TRUE(m.cache()[trash]);
    EXPECT_EQ(m.cache()[trash]->bytes, onDisk(trash));
    EXPECT_GE(m.cache()[trash]->bytes, 600'000);
    // The stick's own total, as its listing shows it.
    ASSERT_TRUE(m.cache()[big]);
    EXPECT_EQ(m.cache()[big]->bytes, onDisk(big));
}

// Deleting a Trash's items for good takes their records too, which no subtraction of the items
// sees: the Trash, its records' folder and the folders above them show what a fresh walk finds.
TEST_F(OnTheEngine, ATrashWhoseItemsWereDeletedForGoodShowsItsRecordsFolderAndItselfAnew) {
    const std::string trash = dataHome + "/Trash";
    for (const char* name : {"a.bin", "b.bin"}) {
        tree.fileOfSize("home/u/.local/share/Trash/files/" + std::string(name), 200'000);
        // Records as large as many small ones, so their loss shows.
        tree.fileOfSize("home/u/.local/share/Trash/info/" + std::string(name) + ".trashinfo",
                        100'000);
    }
    DiskModel& m = engineModel();
    m.list(dataHome, std::nullopt, false);
    m.appear();
    waitForSizes();
    m.open(trash);
    waitForSizes();
    ASSERT_TRUE(rowOf(trash + "/info"));
    ASSERT_GE(rowOf(trash + "/info")->bytes(), 200'000);
    m.open(trash + "/files");
    waitForSizes();
    m.setSelection({trash + "/files/a.bin", trash + "/files/b.bin"});
    m.requestDeletion(m.selection().toSet());
    ASSERT_TRUE(m.confirming());
    m.deleteItems();
    runUntil([&] { return app().toast().has_value(); });
    ASSERT_TRUE(app().toast());
    EXPECT_EQ(app().toast()->text.rfind("Удалено · ", 0), 0u) << app().toast()->text;
    ASSERT_FALSE(exists(trash + "/info/a.bin.trashinfo"));

    m.goUp();
    waitForSizes();
    ASSERT_TRUE(rowOf(trash + "/info"));
    EXPECT_EQ(rowOf(trash + "/info")->bytes(), onDisk(trash + "/info"));
    ASSERT_TRUE(rowOf(trash + "/files"));
    EXPECT_EQ(rowOf(trash + "/files")->bytes(), onDisk(trash + "/files"));
    m.goUp();
    waitForSizes();
    ASSERT_TRUE(rowOf(trash));
    EXPECT_EQ(rowOf(trash)->bytes(), onDisk(trash));
    EXPECT_LT(rowOf(trash)->bytes(), 100'000);
}

// A home holding a mount whose server went away, and a link into it: the home is listed and
// measured, the mount's row says it does not answer, and listing the home again asks the mount
// nothing more.
TEST_F(OnTheEngine, AHomeHoldingAMountThatStoppedAnsweringIsListedAndMeasured) {
    const std::string home = tree.path("home/u");
    tree.folder("home/u/Remote");
    auto mount = std::make_unique<lumora::testing::StalledMount>(home + "/Remote");
    if (!mount->error().empty()) GTEST_SKIP() << mount->error();
    tree.link("home/u/Projects", home + "/Remote/alpha");
    mount->stopAnswering(::gettid());

    DiskModel& m = engineModel();
    for (int listing = 0; listing < 3; ++listing) {
        SCOPED_TRACE(listing);
        m.list(home, std::nullopt, false);
        runUntil([&] { return !m.loading(); });
        ASSERT_FALSE(m.loading());
        EXPECT_FALSE(m.unreadable());
        m.appear();
        waitForSizes();
        const std::optional<engine::DiskRow> remote = rowOf(home + "/Remote");
        ASSERT_TRUE(remote);
        EXPECT_TRUE(remote->entry.isVolume);
        EXPECT_EQ(storage::rowSizeText(*remote), "Диск не отвечает");
        EXPECT_EQ(storage::rowDateText(*remote), "");
        ASSERT_TRUE(rowOf(home + "/Work"));
        EXPECT_GE(rowOf(home + "/Work")->bytes(), 500'000);
        EXPECT_TRUE(rowOf(home + "/Projects"));
        m.disappear();
    }
    // What the mount may hold whatever the listings: the questions that met it before it was
    // marked, at most its cap of them at once, and a probe once its interval has passed; never
    // more with each listing.
    EXPECT_LE(mount->waiting(), platform::MountResponsiveness::Limits{}.threadsPerMount + 1)
        << mount->unansweredText();
    EXPECT_EQ(mount->sparedAsked(), 0) << mount->unansweredText();
    mount.reset();
}

// A folder on a mount that stopped answering, opened before anything asked the mount and after
// its row in the home was marked: the browser says the disk does not answer, neither asking for
// Full Disk Access nor spinning.
TEST_F(OnTheEngine, AFolderOnAMountThatStoppedAnsweringSaysTheDiskDoesNotAnswer) {
    const std::string home = tree.path("home/u");
    tree.folder("home/u/Remote");
    tree.folder("home/u/Share");
    auto remote = std::make_unique<lumora::testing::StalledMount>(home + "/Remote");
    if (!remote->error().empty()) GTEST_SKIP() << remote->error();
    auto share = std::make_unique<lumora::testing::StalledMount>(home + "/Share");
    ASSERT_TRUE(share->error().empty()) << share->error();
    remote->stopAnswering(::gettid());
    share->stopAnswering(::gettid());

    DiskModel& m = engineModel();
    DiskScreen screen;
    screen.setModel(&m);
    auto saysNotAnswering = [&](const std::string& folder) {
        SCOPED_TRACE(folder);
        m.open(folder);
        runUntil([&] { return !m.loading(); });
        EXPECT_FALSE(m.loading());
        EXPECT_TRUE(m.unreadable());
        EXPECT_TRUE(m.notAnswering());
        EXPECT_EQ(screen.content(), "notAnswering");
        EXPECT_EQ(screen.placeholder().title, "Диск не отвечает");
        EXPECT_EQ(screen.placeholder().buttonTitle, "");
    };
    // Opened first: nothing has marked the mount yet.
    saysNotAnswering(home + "/Share/alpha");
    // Its row seen first, marked as not answering, then opened.
    m.list(home, std::nullopt, false);
    runUntil([&] { return !m.loading(); });
    ASSERT_TRUE(rowOf(home + "/Remote"));
    ASSERT_EQ(storage::rowSizeText(*rowOf(home + "/Remote")), "Диск не отвечает");
    saysNotAnswering(home + "/Remote");
    // A folder that answers is shown again.
    m.open(home + "/Work");
    runUntil([&] { return !m.loading(); });
    EXPECT_FALSE(m.unreadable());
    EXPECT_FALSE(m.notAnswering());
    EXPECT_EQ(screen.content(), "table");

    EXPECT_EQ(remote->sparedAsked(), 0) << remote->unansweredText();
    EXPECT_EQ(share->sparedAsked(), 0) << share->unansweredText();
    remote.reset();
    share.reset();
}

// A link in the home into a mount that stopped answering, double-clicked: the browser opens it
// and says the disk does not answer, as the mount's own folder does, and Back goes home.
TEST_F(OnTheEngine, ALinkIntoAMountThatStoppedAnsweringOpensToSayTheDiskDoesNotAnswer) {
    const std::string home = tree.path("home/u");
    tree.folder("home/u/Remote");
    auto mount = std::make_unique<lumora::testing::StalledMount>(home + "/Remote");
    if (!mount->error().empty()) GTEST_SKIP() << mount->error();
    tree.link("home/u/Projects", home + "/Remote/alpha");
    mount->stopAnswering(::gettid());

    DiskModel& m = engineModel();
    DiskScreen screen;
    screen.setModel(&m);
    m.list(home, std::nullopt, false);
    runUntil([&] { return !m.loading(); });
    ASSERT_TRUE(rowOf(home + "/Projects"));
    ASSERT_EQ(rowOf(home + "/Projects")->entry.kind, engine::DiskEntry::Kind::symlink);
    screen.activateRow(QString::fromStdString(home + "/Projects"));
    runUntil([&] { return m.folder() == home + "/Projects" && !m.loading(); });
    EXPECT_TRUE(m.notAnswering());
    EXPECT_EQ(screen.content(), "notAnswering");
    EXPECT_EQ(screen.placeholder().title, "Диск не отвечает");
    EXPECT_EQ(m.backStack(), std::vector<std::string>{home});
    m.goBack();
    runUntil([&] { return !m.loading(); });
    EXPECT_EQ(m.folder(), home);
    EXPECT_EQ(screen.content(), "table");

    EXPECT_EQ(mount->sparedAsked(), 0) << mount->unansweredText();
    EXPECT_LE(mount->waiting(), platform::MountResponsiveness::Limits{}.threadsPerMount)
        << mount->unansweredText();
    mount.reset();
}

}  // namespace
}  // namespace lumora::app::testing
