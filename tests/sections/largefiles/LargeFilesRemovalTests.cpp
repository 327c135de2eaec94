// Removal: the confirmation, what is removed, the privileged count, the toast.
#include <QVariant>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <thread>

#include "LargeFilesFixture.h"
#include "app/sections/largefiles/LargeFilesConfirmSheet.h"
#include "app/sections/largefiles/LargeFilesPresentation.h"
#include "app/sections/largefiles/LargeFilesResultsScreen.h"
#include "platform/PathRules.h"

namespace lumora::app::testing {
namespace {

namespace fs = std::filesystem;

class Removal : public LargeFilesFixture {
  protected:
    void SetUp() override { sandbox = Sandbox{mac.homeFolder(), mac.root()}; }
    // Three files found and shown.
    void scanned() {
        passes.quick = {file("Movies/a.mov", 300'000'000, engine::FileKind::movie),
                        file("Music/b.wav", 200'000'000, engine::FileKind::music),
                        file("Movies/c.mov", 100'000'000, engine::FileKind::movie)};
        scanToResults();
        finishWalk();
        sound->cues.clear();
    }
    void tick(const std::string& name) {
        for (const engine::LargeFile& f : large().shown())
            if (f.name() == name) large().toggle(f);
    }
    bool exists(const std::string& relative) {
        return fs::exists(mac.path(lumora::testing::MacTree::home, relative));
    }
    std::int64_t onDisk(const std::string& relative) {
        return lumora::testing::onDisk(mac.path(lumora::testing::MacTree::home, relative));
    }
    void awaitRemoval() {
        runUntil([this] { return !large().deleting(); });
    }
};

TEST_F(Removal, ConfirmingRemovesTheTickedShownFilesOnlyAndReports) {
    scanned();
    tick("a.mov");
    tick("b.wav");
    large().select(LargeFilesFilter::of(engine::FileKind::movie));  // hides b.wav, still ticked
    sound->cues.clear();
    large().requestRemoval();
    EXPECT_TRUE(large().confirming());
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::notice}));
    // Test mode deletes for good, whatever the switch says: so does the panel.
    EXPECT_FALSE(large().deleteImmediately());
    LargeFilesConfirmSheet sheet;
    sheet.setModel(&large());
    EXPECT_EQ(sheet.title(), "Удалить файлы навсегда: 1?");
    EXPECT_EQ(sheet.confirmTitle(), "Удалить");
    // What goes is said as it was on disk, not as listed.
    const QString freed = largefiles::sizeText(onDisk("Movies/a.mov"));

    large().startRemoval();
    large().startRemoval();  // a second press finds the removal running
    EXPECT_FALSE(large().confirming());
    EXPECT_TRUE(large().deleting());
    EXPECT_EQ(model().removalGeneration(), 1);
    awaitRemoval();

    EXPECT_FALSE(exists("Movies/a.mov"));
    EXPECT_TRUE(exists("Music/b.wav"));
    EXPECT_TRUE(exists("Movies/c.mov"));
    EXPECT_EQ(model().removalGeneration(), 1);
    EXPECT_EQ(large().files().size(), 2u);
    EXPECT_EQ(large().checked(), (std::set<std::string>{mac.homeFolder() + "/Music/b.wav"}));
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::notice, SoundCue::trash}));
    ASSERT_TRUE(model().toast());
    // The toast says what was done, and offers no Trash that holds nothing.
    EXPECT_EQ(model().toast()->text, "1 файл. удалено · " + freed.toStdString());
    EXPECT_EQ(model().toast()->kind, ToastKind::done);
    EXPECT_FALSE(model().toast()->offersTrash());
}

TEST_F(Removal, WithoutConfirmationTheButtonRemovesAtOnce) {
    scanned();
    model().setConfirmBeforeDelete(false);
    tick("c.mov");
    sound->cues.clear();
    large().requestRemoval();
    EXPECT_FALSE(large().confirming());
    awaitRemoval();
    EXPECT_FALSE(exists("Movies/c.mov"));
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::trash}));
}

TEST_F(Removal, NothingTickedOrAlreadyConfirmingAsksNothing) {
    scanned();
    large().requestRemoval();
    EXPECT_FALSE(large().confirming());
    tick("a.mov");
    large().requestRemoval();
    sound->cues.clear();
    large().requestRemoval();
    EXPECT_TRUE(cues().empty());
}

TEST_F(Removal, CancellingPlaysTheFailureCueOnceWhicheverWayThePanelCloses) {
    scanned();
    tick("a.mov");
    large().requestRemoval();
    sound->cues.clear();
    large().cancelConfirm();
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::failure}));

    // The overlay plays its own cue and lowers the flag through the property, which adds none.
    large().requestRemoval();
    sound->cues.clear();
    large().setProperty("confirming", QVariant(false));
    EXPECT_FALSE(large().confirming());
    EXPECT_TRUE(cues().empty());
    EXPECT_TRUE(exists("Movies/a.mov"));
}

TEST_F(Removal, PrivilegedFilesAreCountedOnlyWhileTheHelperCannotTakeThem) {
    struct Row {
        bool testMode;
        FakeHelperService::State helper;
        int pending;
    };
    for (const Row& row : std::vector<Row>{{true, FakeHelperService::State::notRegistered, 0},
                                           {false, FakeHelperService::State::notRegistered, 1},
                                           {false, FakeHelperService::State::requiresApproval, 1},
                                           {false, FakeHelperService::State::enabled, 0}}) {
        SCOPED_TRACE(row.pending);
        LargeFilesCase t;
        if (row.testMode) t.sandbox = Sandbox{t.mac.homeFolder(), t.mac.root()};
        t.helperService->setState(row.helper);
        t.passes.quick = {t.file("locked.iso", 90'000'000), t.file("free.iso", 80'000'000)};
        t.notDeletable = {t.passes.quick[0].id()};
        t.scanToResults();
        t.large().toggleAll();
        t.large().requestRemoval();
        t.settleHelperRead();
        t.runUntil([&t] { return t.large().pendingHelperPaths().size() == 1; });
        EXPECT_EQ(t.large().pendingPrivileged(), row.pending);
        t.large().cancelConfirm();
        t.large().cancelScan();
    }
}

// A file on a mount that stops answering holds its rights' answer back: the panel is up at once,
// and its count of files for the helper follows when the answer comes.
TEST(LargeFilesRights, AreJudgedOffTheGuiThreadAndThePanelFollowsTheAnswer) {
    LargeFilesCase t;  // no test mode: the helper's files are counted
    t.helperService->setState(FakeHelperService::State::notRegistered);
    t.passes.quick = {t.file("locked.iso", 90'000'000), t.file("free.iso", 80'000'000)};
    t.notDeletable = {t.passes.quick[0].id()};
    t.scanToResults();
    t.large().toggleAll();
    t.rights->hold(true);
    t.large().requestRemoval();
    EXPECT_TRUE(t.large().confirming());
    ASSERT_TRUE(t.rights->awaitAsked(1));  // the folder's question, held at its first file
    t.settleHelperRead();
    EXPECT_EQ(t.large().pendingPrivileged(), 0);
    EXPECT_TRUE(t.large().pendingHelperPaths().empty());
    t.rights->hold(false);
    t.runUntil([&t] { return t.large().pendingPrivileged() == 1; });
    EXPECT_EQ(t.large().pendingHelperPaths(), std::vector<std::string>{t.passes.quick[0].id()});
    const std::vector<std::thread::id> threads = t.rights->askedOn();
    EXPECT_EQ(threads.size(), 2u);
    for (std::thread::id thread : threads) EXPECT_NE(thread, std::this_thread::get_id());
    t.large().cancelConfirm();
    t.large().cancelScan();
}

// A folder on a mount that stopped answering holds the thread that asks about its files: the
// panel shown again asks nothing more about them, and the answer, when it comes, serves the
// panel now shown.
TEST(LargeFilesRights, AFolderWhoseJudgementIsUnderWayIsNotAskedAgain) {
    LargeFilesCase t;  // no test mode: the helper's files are counted
    t.helperService->setState(FakeHelperService::State::notRegistered);
    t.passes.quick = {t.file("locked.iso", 90'000'000), t.file("free.iso", 80'000'000)};
    t.notDeletable = {t.passes.quick[0].id()};
    t.scanToResults();
    t.finishWalk();  // a held walk would hold the wait for the model's threads below
    t.large().toggleAll();
    t.rights->hold(true);
    t.large().requestRemoval();
    ASSERT_TRUE(t.rights->awaitAsked(1));
    t.settleHelperRead();
    t.large().cancelConfirm();
    t.large().requestRemoval();
    t.settleHelperRead();
    EXPECT_TRUE(t.large().confirming());

    t.rights->hold(false);
    t.settleFolders();  // every thread that asked has ended
    EXPECT_EQ(t.rights->askedOn().size(), 2u);
    EXPECT_EQ(t.large().pendingPrivileged(), 1);
    EXPECT_EQ(t.large().pendingHelperPaths(), std::vector<std::string>{t.passes.quick[0].id()});
    t.large().cancelConfirm();
    t.large().requestRemoval();  // both answered now: asked again
    ASSERT_TRUE(t.rights->awaitAsked(4));
    t.large().cancelConfirm();
    t.large().cancelScan();
}

// The rights of the ticked files are asked one question per mount, however many folders hold
// them, each off the GUI thread.
TEST(LargeFilesRights, AreAskedOneQuestionPerMountNotPerFolder) {
    LargeFilesCase t;  // no test mode: the helper's files are counted
    t.helperService->setState(FakeHelperService::State::notRegistered);
    const std::string stick = t.mac.path(lumora::testing::MacTree::home, "Stick");
    t.mountOf = [stick](const std::string& folder) {
        return platform::path::isAtOrInside(folder, stick) ? stick : std::string("/");
    };
    t.passes.quick = {t.file("Movies/a.mov", 500'000'000), t.file("Movies/b.mov", 400'000'000),
                      t.file("Music/c.wav", 300'000'000), t.file("Stick/d.iso", 200'000'000),
                      t.file("Stick/Deep/e.iso", 100'000'000)};
    const auto id = [&t](int i) { return t.passes.quick[static_cast<std::size_t>(i)].id(); };
    t.notDeletable = {id(2), id(4)};
    t.scanToResults();
    t.large().toggleAll();
    t.large().requestRemoval();
    t.runUntil([&t] { return t.large().pendingHelperPaths().size() == 2; });

    std::map<std::string, std::thread::id> askedBy = t.rights->askedBy();
    ASSERT_EQ(askedBy.size(), 5u);
    EXPECT_EQ(t.rights->askedOn().size(), 5u);  // each file once
    for (int i : {1, 2}) EXPECT_EQ(askedBy[id(i)], askedBy[id(0)]);
    EXPECT_EQ(askedBy[id(4)], askedBy[id(3)]);
    EXPECT_NE(askedBy[id(3)], askedBy[id(0)]);
    for (const auto& asked : askedBy) EXPECT_NE(asked.second, std::this_thread::get_id());
    std::vector<std::string> helperPaths = t.large().pendingHelperPaths();
    std::sort(helperPaths.begin(), helperPaths.end());
    EXPECT_EQ(helperPaths, (std::vector<std::string>{id(2), id(4)}));
    t.large().cancelConfirm();
    t.large().cancelScan();
}

// However the removal starts, the file the user's rights cannot remove goes to the helper.
TEST_F(Removal, TheFileOnlyTheHelperMayRemoveIsSentForItWhenEverTheRightsAreKnown) {
    enum class Start { afterTheAnswer, beforeTheAnswer, withoutConfirmation };
    for (Start start :
         {Start::afterTheAnswer, Start::beforeTheAnswer, Start::withoutConfirmation}) {
        SCOPED_TRACE(static_cast<int>(start));
        LargeFilesCase t;
        t.passes.quick = {t.file("locked.iso", 90'000'000), t.file("free.iso", 80'000'000)};
        const std::string locked = t.passes.quick[0].id();
        t.notDeletable = {locked};
        std::map<std::string, bool> sent;  // by path: sent with needsPrivileges
        t.cleanScript = [&](const std::vector<engine::CleanTarget>& targets) {
            engine::CleanReport report;
            for (const engine::CleanTarget& target : targets)
                sent[target.url] = target.needsPrivileges;
            return report;
        };
        t.scanToResults();
        t.large().toggleAll();
        if (start == Start::withoutConfirmation) t.model().setConfirmBeforeDelete(false);
        t.rights->hold(start == Start::beforeTheAnswer);
        t.large().requestRemoval();
        if (start == Start::afterTheAnswer)
            t.runUntil([&t] { return t.large().pendingHelperPaths().size() == 1; });
        if (start != Start::withoutConfirmation) t.large().startRemoval();
        t.rights->hold(false);
        t.runUntil([&t] { return !t.large().deleting(); });
        EXPECT_EQ(sent,
                  (std::map<std::string, bool>{{locked, true}, {t.passes.quick[1].id(), false}}));
        // An answer that comes once the removal began changes nothing.
        t.large().cancelScan();
        t.dispatcher.joinBackground();
        t.dispatcher.runMain();
        EXPECT_EQ(t.large().pendingHelperPaths().empty(), start != Start::afterTheAnswer);
    }
}

TEST_F(Removal, TheConfirmPanelNamesTheFilesTheHelperWillRemove) {
    struct Row {
        FakeHelperService::State helper;
        bool named;  // else the missing helper's warning says they stay
    };
    for (const Row& row : std::vector<Row>{{FakeHelperService::State::enabled, true},
                                           {FakeHelperService::State::notRegistered, false}}) {
        SCOPED_TRACE(row.named);
        LargeFilesCase t;
        t.helperService->setState(row.helper);
        t.passes.quick = {t.file("locked.iso", 90'000'000), t.file("free.iso", 80'000'000)};
        t.notDeletable = {t.passes.quick[0].id()};
        t.scanToResults();
        t.large().toggleAll();
        t.large().requestRemoval();
        t.settleHelperRead();
        t.runUntil([&t] { return t.large().pendingHelperPaths().size() == 1; });
        LargeFilesConfirmSheet sheet;
        sheet.setModel(&t.large());
        EXPECT_EQ(sheet.adminPaths(),
                  row.named ? QStringList{QString::fromStdString(t.passes.quick[0].id())}
                            : QStringList{});
        EXPECT_EQ(sheet.helperWarning().isEmpty(), row.named);
        t.large().cancelConfirm();
        t.large().cancelScan();
    }
}

// Where no Trash can be had for any ticked file (a disk mounted in the home whose top the user may
// not write), their mount says so off the GUI thread, asked once, and the first panel asks to
// delete for good in the words the offer after a refused move gives. With one file that may go to
// the Trash among them, the panel promises the Trash as before.
TEST_F(Removal, WhereNoTrashCanBeHadTheFirstPanelSaysSo) {
    for (const bool stickOnly : {true, false}) {
        SCOPED_TRACE(stickOnly ? "the stick's files" : "with a file of the home's");
        LargeFilesCase t;  // no test mode: the Trash is the setting's
        t.passes.quick = {t.file("stick/a.iso", 90'000'000), t.file("stick/in/b.iso", 80'000'000),
                          t.file("Movies/c.mov", 70'000'000)};
        const std::string stick = t.mac.path(lumora::testing::MacTree::home, "stick");
        t.withoutTrash = {stick, stick + "/in"};
        t.mountOf = [stick](const std::string& folder) {
            return folder.starts_with(stick) ? stick : std::string("/");
        };
        t.cleanScript = [](const std::vector<engine::CleanTarget>& targets) {
            engine::CleanReport report;
            for (const engine::CleanTarget& target : targets) report.removed.push_back(target.url);
            report.removedCount = static_cast<int>(report.removed.size());
            return report;
        };
        t.scanToResults();
        t.finishWalk();
        if (!stickOnly) t.large().toggleAll();
        for (const engine::LargeFile& f : t.large().shown())
            if (stickOnly && f.id().starts_with(stick)) t.large().toggle(f);
        t.large().requestRemoval();
        ASSERT_TRUE(t.large().confirming());
        t.settleFolders();
        t.settleFolders();
        LargeFilesConfirmSheet sheet;
        sheet.setModel(&t.large());
        {
            std::lock_guard guard(t.trashLock);
            EXPECT_EQ(std::count_if(t.trashAsked.begin(), t.trashAsked.end(),
                                    [&](const std::string& f) { return f.starts_with(stick); }),
                      1);
        }
        if (stickOnly) {
            EXPECT_EQ(sheet.title(), "Удалить файлы навсегда: 2?");
            EXPECT_TRUE(
                sheet.body().endsWith("будет удалено без возможности восстановления.\n"
                                      "Здесь нет Корзины: можно только удалить навсегда"))
                << sheet.body().toStdString();
            EXPECT_EQ(sheet.confirmTitle(), "Удалить");
        } else {
            EXPECT_EQ(sheet.title(), "Переместить в Корзину файлы: 3?");
            EXPECT_FALSE(sheet.body().contains("Здесь нет Корзины")) << sheet.body().toStdString();
            EXPECT_EQ(sheet.confirmTitle(), "В Корзину");
        }
        sheet.confirm();
        t.runUntil([&t] { return !t.large().deleting(); });
        std::lock_guard guard(t.cleanLock);
        EXPECT_EQ(t.cleanModes,
                  std::vector<engine::RemovalMode>{stickOnly ? engine::RemovalMode::deletion
                                                             : engine::RemovalMode::trash});
        // The switch stays as the user set it.
        EXPECT_FALSE(t.large().deleteImmediately());
    }
}

// A file on a read-only mount in the home (listed or not, the user's rights deny it) is nobody's
// to remove, root's neither: the panel names no administrator's route and warns of no missing
// helper, but says the disk is read-only; the removal gives it to neither the cleaner nor the
// helper, and its toast says why it stayed. So too without a panel, the run asking the mount.
TEST_F(Removal, AFileOnAReadOnlyMountIsNeitherTheHelpersNorTheCleaners) {
    struct Row {
        std::string name;
        FakeHelperService::State helper;
        bool panel;
    };
    for (const Row& row :
         std::vector<Row>{{"no helper", FakeHelperService::State::notRegistered, true},
                          {"the helper", FakeHelperService::State::enabled, true},
                          {"no panel", FakeHelperService::State::enabled, false}}) {
        SCOPED_TRACE(row.name);
        LargeFilesCase t;  // no test mode: the Trash is the setting's
        t.helperService->setState(row.helper);
        t.passes.quick = {t.file("TR/a.iso", 90'000'000), t.file("Movies/c.mov", 70'000'000)};
        const std::string mount = t.mac.path(lumora::testing::MacTree::home, "TR");
        const std::string locked = t.passes.quick[0].id();
        t.notDeletable = {locked};
        t.readOnlyFolders = {mount};
        t.mountOf = [mount](const std::string& folder) {
            return folder.starts_with(mount) ? mount : std::string("/");
        };
        std::vector<std::string> given;
        t.cleanScript = [&given](const std::vector<engine::CleanTarget>& targets) {
            engine::CleanReport report;
            for (const engine::CleanTarget& target : targets) {
                given.push_back(target.url);
                report.removed.push_back(target.url);
            }
            report.removedCount = static_cast<int>(report.removed.size());
            return report;
        };
        t.scanToResults();
        t.finishWalk();
        t.large().toggleAll();
        t.model().setConfirmBeforeDelete(row.panel);
        t.large().requestRemoval();
        if (row.panel) {
            ASSERT_TRUE(t.large().confirming());
            t.settleHelperRead();
            t.settleFolders();
            t.settleFolders();
            LargeFilesConfirmSheet sheet;
            sheet.setModel(&t.large());
            EXPECT_TRUE(t.large().pendingHelperPaths().empty());
            EXPECT_TRUE(sheet.helperWarning().isEmpty()) << sheet.helperWarning().toStdString();
            EXPECT_TRUE(sheet.adminPaths().isEmpty());
            EXPECT_TRUE(sheet.body().endsWith("\n" + largefiles::readOnlyNote(1)))
                << sheet.body().toStdString();
            sheet.confirm();
        }
        t.runUntil([&t] { return !t.large().deleting(); });
        {
            std::lock_guard guard(t.cleanLock);
            EXPECT_EQ(given, std::vector<std::string>{t.passes.quick[1].url});
        }
        ASSERT_TRUE(t.model().toast());
        EXPECT_TRUE(QString::fromStdString(t.model().toast()->text)
                        .contains("Не удалось удалить: 1 · Диск только для чтения"))
            << t.model().toast()->text;
        EXPECT_EQ(t.model().toast()->kind, ToastKind::failure);
        // Nothing is offered for good: that would fail the same way.
        EXPECT_FALSE(t.large().confirming());
        EXPECT_EQ(t.large().checked(), (std::set<std::string>{locked}));
    }
}

// The panel counts and sizes only the files that go: those of a read-only disk stay, and a last
// line says how many and why, beside the missing helper's warning where some need it (which the
// title still counts, as that warning says). A panel of read-only files only closes.
TEST_F(Removal, ThePanelCountsAndSizesOnlyWhatGoesAndSaysWhatStaysOnAReadOnlyDisk) {
    struct Row {
        std::string name;
        std::vector<std::string> ticked;  // of TR/a.iso (read-only), Movies/b.mov, Movies/c.mov
        bool helperNeededForB;
        int going;
        std::int64_t goingBytes;
        int readOnly;
        int helperWarned;
    };
    const std::vector<Row> rows{
        {"all going", {"b.mov", "c.mov"}, false, 2, 130'000'000, 0, 0},
        {"some read-only", {"a.iso", "c.mov"}, false, 1, 70'000'000, 1, 0},
        {"all read-only", {"a.iso"}, false, 0, 0, 1, 0},
        {"with helper-needed ones", {"a.iso", "b.mov", "c.mov"}, true, 2, 130'000'000, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LargeFilesCase t;  // no test mode: the Trash is the setting's
        t.helperService->setState(FakeHelperService::State::notRegistered);
        t.passes.quick = {t.file("TR/a.iso", 90'000'000), t.file("Movies/b.mov", 60'000'000),
                          t.file("Movies/c.mov", 70'000'000)};
        const std::string mount = t.mac.path(lumora::testing::MacTree::home, "TR");
        t.readOnlyFolders = {mount};
        t.mountOf = [mount](const std::string& folder) {
            return folder.starts_with(mount) ? mount : std::string("/");
        };
        std::set<std::string> locked{t.passes.quick[0].id()};
        if (row.helperNeededForB) locked.insert(t.passes.quick[1].id());
        t.notDeletable = locked;
        t.scanToResults();
        t.finishWalk();
        for (const engine::LargeFile& f : t.large().shown())
            if (std::find(row.ticked.begin(), row.ticked.end(), f.name()) != row.ticked.end())
                t.large().toggle(f);
        t.large().requestRemoval();
        ASSERT_TRUE(t.large().confirming());
        t.settleHelperRead();
        t.settleFolders();
        t.settleFolders();
        if (row.going == 0) {
            EXPECT_FALSE(t.large().confirming());
            ASSERT_TRUE(t.model().toast());
            EXPECT_EQ(t.model().toast()->text, "Не удалось удалить: 1 · Диск только для чтения");
            continue;
        }
        LargeFilesConfirmSheet sheet;
        sheet.setModel(&t.large());
        const bool forGood = t.large().removesForGood();
        EXPECT_EQ(sheet.title().toStdString(),
                  largefiles::confirmTitle(row.going, forGood).toStdString());
        QString body = largefiles::confirmBody(row.goingBytes, forGood);
        if (row.readOnly > 0) body += "\n" + largefiles::readOnlyNote(row.readOnly);
        EXPECT_EQ(sheet.body().toStdString(), body.toStdString());
        EXPECT_EQ(sheet.helperWarning().toStdString(),
                  largefiles::helperWarning(row.helperWarned).toStdString());
        t.large().cancelConfirm();
    }
}

// The words of the read-only disk's line: how many stay, and that they stay.
TEST(LargeFilesReadOnlyNote, SaysHowManyStayAndWhy) {
    EXPECT_EQ(largefiles::readOnlyNote(0), QString());
    EXPECT_EQ(largefiles::readOnlyNote(3),
              "С диска только для чтения не удалить файлов: 3. Они останутся на месте.");
}

// A panel whose every file lies on a read-only mount closes once their mounts say so, promising
// neither the Trash nor the administrator's route, and its toast says they stay; nothing runs.
TEST_F(Removal, APanelOfReadOnlyFilesOnlyClosesSayingTheyStay) {
    LargeFilesCase t;
    t.passes.quick = {t.file("TR/a.iso", 90'000'000), t.file("Movies/c.mov", 70'000'000)};
    const std::string mount = t.mac.path(lumora::testing::MacTree::home, "TR");
    const std::string locked = t.passes.quick[0].id();
    t.notDeletable = {locked};
    t.readOnlyFolders = {mount};
    t.mountOf = [mount](const std::string& folder) {
        return folder.starts_with(mount) ? mount : std::string("/");
    };
    bool cleaned = false;
    t.cleanScript = [&cleaned](const std::vector<engine::CleanTarget>&) {
        cleaned = true;
        return engine::CleanReport();
    };
    t.scanToResults();
    t.finishWalk();
    for (const engine::LargeFile& f : t.large().shown())
        if (f.id() == locked) t.large().toggle(f);
    t.large().requestRemoval();
    ASSERT_TRUE(t.large().confirming());
    t.settleHelperRead();
    t.settleFolders();
    t.settleFolders();
    EXPECT_FALSE(t.large().confirming());
    EXPECT_FALSE(t.large().deleting());
    ASSERT_TRUE(t.model().toast());
    EXPECT_EQ(t.model().toast()->text, "Не удалось удалить: 1 · Диск только для чтения");
    EXPECT_EQ(t.model().toast()->kind, ToastKind::failure);
    std::lock_guard guard(t.cleanLock);
    EXPECT_FALSE(cleaned);
    EXPECT_EQ(t.large().checked(), (std::set<std::string>{locked}));
}

// Moved to the Trash, one file goes, one the Trash cannot take (the helper's answer, or the
// user's own move on a volume without a Trash for them) and one fails otherwise: the toast counts
// each reason apart, both failed files stay ticked, and the one only a removal for good can take
// is offered for good at once, by a panel that names it, even with confirmation off. The switch
// stays as the user set it: taken or declined, the offer leaves the button saying the Trash and
// the next removal of another file going there.
TEST_F(Removal, AFileOnlyARemovalForGoodCanTakeIsOfferedForThat) {
    const std::pair<engine::FailureKind, std::string> cases[] = {
        {engine::FailureKind::notReadable,
         "1 файл. в Корзине · — · Не удалось удалить: 1 · Вам недоступно для чтения: можно только "
         "удалить навсегда · Не удалось удалить: 1 · Используется"},
        {engine::FailureKind::noTrash,
         "1 файл. в Корзине · — · Не удалось удалить: 1 · Здесь нет Корзины: можно только удалить "
         "навсегда · Не удалось удалить: 1 · Используется"},
    };
    for (const auto& oneCase : cases) {
        for (const bool taken : {true, false}) {
            // Named apart: a lambda below takes the kind, and a structured binding cannot be taken.
            const engine::FailureKind kind = oneCase.first;
            const std::string& text = oneCase.second;
            SCOPED_TRACE(text + (taken ? ", taken" : ", declined"));
            LargeFilesCase t;  // no test mode: the Trash is the setting's
            t.passes.quick = {t.file("gone.iso", 90'000'000), t.file("root.iso", 80'000'000),
                              t.file("busy.iso", 70'000'000)};
            const std::string root = t.passes.quick[1].id(), busy = t.passes.quick[2].id();
            std::vector<std::vector<std::string>> sent;  // each run's files
            t.cleanScript = [&](const std::vector<engine::CleanTarget>& targets) {
                engine::CleanReport report;
                const bool first = sent.empty();
                sent.emplace_back();
                for (const engine::CleanTarget& target : targets) {
                    sent.back().push_back(target.url);
                    if (first && target.url == root)
                        report.failures.push_back({root, "the helper's own words", kind});
                    else if (first && target.url == busy)
                        report.failures.push_back({busy, "busy", engine::FailureKind::inUse});
                    else
                        report.removed.push_back(target.url);
                }
                report.removedCount = static_cast<int>(report.removed.size());
                return report;
            };
            t.scanToResults();
            // The action bar's button as the view reads it: whenever the screen says it changed.
            LargeFilesResultsScreen screen;
            screen.setModel(&t.large());
            QString button = screen.buttonTitle();
            QObject::connect(&screen, &LargeFilesResultsScreen::changed,
                             [&] { button = screen.buttonTitle(); });
            t.model().setConfirmBeforeDelete(false);
            ASSERT_FALSE(t.large().deleteImmediately());
            t.large().toggleAll();
            t.large().requestRemoval();
            t.runUntil([&t] { return !t.large().deleting(); });
            ASSERT_TRUE(t.model().toast());
            EXPECT_EQ(t.model().toast()->text, text);
            // What failed stays ticked, the file not offered too.
            EXPECT_EQ(t.large().checked(), (std::set<std::string>{root, busy}));
            EXPECT_FALSE(t.large().deleteImmediately());
            ASSERT_TRUE(t.large().confirming());
            {
                LargeFilesConfirmSheet sheet;
                sheet.setModel(&t.large());
                EXPECT_EQ(sheet.title(), "Удалить «root.iso» навсегда?");
                EXPECT_EQ(sheet.body(),
                          "root.iso — 80\u00a0МБ будет удалено без возможности восстановления.");
                EXPECT_EQ(sheet.confirmTitle(), "Удалить");
                // Under the panel, the bar's button says what a removal does now.
                EXPECT_EQ(button.toStdString(), "Удалить");
                if (taken)
                    sheet.confirm();
                else
                    sheet.cancel();
            }
            t.runUntil([&t] { return !t.large().deleting(); });
            EXPECT_FALSE(t.large().deleteImmediately());
            EXPECT_EQ(largefiles::actionTitle(t.large().removesForGood()), "В Корзину");
            EXPECT_EQ(button.toStdString(), "В Корзину");
            // The next removal, of the file that was busy, goes to the Trash.
            for (const engine::LargeFile& f : t.large().shown())
                if (t.large().checked().contains(f.id()) != (f.id() == busy)) t.large().toggle(f);
            t.large().requestRemoval();
            t.runUntil([&t] { return !t.large().deleting(); });
            std::lock_guard guard(t.cleanLock);
            using Mode = engine::RemovalMode;
            const std::string gone = t.passes.quick[0].id();
            if (taken) {
                EXPECT_EQ(t.cleanModes,
                          (std::vector<Mode>{Mode::trash, Mode::deletion, Mode::trash}));
                EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{
                                    {gone, root, busy}, {root}, {busy}}));
            } else {
                EXPECT_EQ(t.cleanModes, (std::vector<Mode>{Mode::trash, Mode::trash}));
                EXPECT_EQ(sent,
                          (std::vector<std::vector<std::string>>{{gone, root, busy}, {busy}}));
            }
        }
    }
}

// A removal of more files than the GUI thread works on at once, to a Trash that refuses half of
// them ("no Trash") and fails or removes the others: its end works out the offer off the GUI
// thread (nothing is offered while the background is held back), then offers exactly the refused
// files, as listed, still ticked. A file unticked while the offer was worked out is left out of
// it. An offer that comes back after a new scan, or after the user asked for a panel of their
// own, shows nothing.
TEST(LargeFilesOffer, ALargeRemovalTheTrashRefusedIsOfferedOffTheGuiThreadUnlessOvertaken) {
    enum class Others { busy, removed };
    enum class Meanwhile { nothing, aFileUnticked, aNewScan, thePanelAskedFor };
    struct Row {
        Others others;
        Meanwhile meanwhile;
    };
    for (const Row& row : std::vector<Row>{{Others::busy, Meanwhile::nothing},
                                           {Others::removed, Meanwhile::nothing},
                                           {Others::busy, Meanwhile::aFileUnticked},
                                           {Others::busy, Meanwhile::aNewScan},
                                           {Others::busy, Meanwhile::thePanelAskedFor}}) {
        SCOPED_TRACE(static_cast<int>(row.others) * 10 + static_cast<int>(row.meanwhile));
        LargeFilesCase t;  // no test mode: the Trash is the setting's
        const int count = static_cast<int>(LargeFilesModel::inlineWork) + 1;
        std::set<std::string> refused, others;
        std::int64_t refusedBytes = 0;
        for (int i = 0; i < count; ++i) {
            engine::LargeFile f;
            f.url = t.mac.homeFolder() + "/Disk images/" + std::to_string(i) + ".iso";
            f.size = 60'000'000 + i;
            f.kind = engine::FileKind::archive;
            f.volumeID = "/";
            (i % 2 == 0 ? refused : others).insert(f.id());
            if (i % 2 == 0) refusedBytes += f.size;
            t.passes.quick.push_back(f);
        }
        t.cleanScript = [&](const std::vector<engine::CleanTarget>& targets) {
            engine::CleanReport report;
            for (const engine::CleanTarget& target : targets) {
                if (refused.contains(target.url))
                    report.failures.push_back(
                        {target.url, "no Trash", engine::FailureKind::noTrash});
                else if (row.others == Others::busy)
                    report.failures.push_back({target.url, "busy", engine::FailureKind::inUse});
                else
                    report.removed.push_back(target.url);
            }
            report.removedCount = static_cast<std::int64_t>(report.removed.size());
            return report;
        };
        // The quick pass shown once its time is out, whatever other timers are armed; then every
        // file listed.
        auto scan = [&t] {
            t.passes.holdDeep(true);
            t.large();
            t.settleVolumes();
            t.large().startScan();
            t.runUntil([&t] {
                if (t.clock->pending() > 0) t.clock->advance(LargeFilesModel::minimumQuickSeconds);
                return t.large().currentPhase() == LargeFilesModel::Phase::results;
            });
            t.finishWalk();
            t.runUntil([&t] { return !t.large().settling(); });
        };
        scan();
        t.large().toggleAll();
        t.runUntil([&t] { return !t.large().settling(); });
        t.large().requestRemoval();
        t.runUntil([&t] { return t.large().confirming(); });
        t.large().startRemoval();
        // The cleaner runs; what its end leaves for the background is held back.
        t.dispatcher.holdBackground(true);
        t.runUntil([&t] { return !t.large().deleting(); });
        EXPECT_FALSE(t.large().confirming());
        EXPECT_TRUE(t.large().offeredForGood().empty());

        std::string unticked;
        if (row.meanwhile == Meanwhile::aFileUnticked) {
            for (const engine::LargeFile& f : t.large().files())
                if (unticked.empty() && refused.contains(f.id())) {
                    unticked = f.id();
                    refusedBytes -= f.size;
                    t.large().toggle(f);
                }
            refused.erase(unticked);
            ASSERT_FALSE(t.large().checked().contains(unticked));
        }
        if (row.meanwhile == Meanwhile::aNewScan) {
            t.large().resetToIntro();
            t.dispatcher.holdBackground(false);
            scan();
        } else if (row.meanwhile == Meanwhile::thePanelAskedFor) {
            t.large().requestRemoval();
            t.dispatcher.holdBackground(false);
            t.runUntil([&t] { return t.large().confirming(); });
        } else {
            t.dispatcher.holdBackground(false);
            t.runUntil([&t] { return t.large().confirming(); });
        }
        // Whatever else was on its way has come.
        t.dispatcher.joinBackground();
        t.dispatcher.runMain();

        LargeFilesConfirmSheet sheet;
        sheet.setModel(&t.large());
        std::vector<std::string> offered;
        for (const engine::LargeFile& f : t.large().offeredForGood()) offered.push_back(f.id());
        if (row.meanwhile == Meanwhile::nothing || row.meanwhile == Meanwhile::aFileUnticked) {
            std::vector<std::string> listed;  // the refused files, in list order
            for (const engine::LargeFile& f : t.large().files())
                if (refused.contains(f.id())) listed.push_back(f.id());
            EXPECT_EQ(listed.size(), refused.size());
            EXPECT_EQ(offered, listed);
            EXPECT_EQ(t.large().offeredBytes(), refusedBytes);
            ASSERT_TRUE(t.large().confirming());
            EXPECT_EQ(sheet.title(),
                      largefiles::confirmTitle(static_cast<int>(refused.size()), true));
            // What failed stays ticked; what went leaves the list and the ticks.
            std::set<std::string> kept = refused;
            if (row.others == Others::busy) kept.insert(others.begin(), others.end());
            EXPECT_EQ(t.large().checked(), kept);
            EXPECT_EQ(t.large().files().size(), kept.size() + (unticked.empty() ? 0 : 1));
        } else {
            EXPECT_TRUE(offered.empty());
            // The user's own panel, of the ticked files the switch's way, or none after a scan.
            EXPECT_EQ(t.large().confirming(), row.meanwhile == Meanwhile::thePanelAskedFor);
            if (row.meanwhile == Meanwhile::thePanelAskedFor) {
                EXPECT_EQ(sheet.title(), largefiles::confirmTitle(count, false));
            }
        }
        t.large().cancelConfirm();
        t.large().cancelScan();
    }
}

// A package of the user's holding root's folder (the user cannot empty it) is renamed whole into
// the Trash by the user: the panel names no administrator's file and the helper is not asked.
// Deleted for good, it is the helper's, named on the panel.
TEST_F(Removal, APackageTheUserCannotEmptyNeedsTheAdministratorOnlyForGood) {
    for (const bool forGood : {false, true}) {
        SCOPED_TRACE(forGood ? "for good" : "to the Trash");
        LargeFilesCase t;  // no test mode: the Trash is the setting's
        t.helperService->setState(FakeHelperService::State::enabled);
        t.passes.quick = {t.file("Build.app", 90'000'000), t.file("free.iso", 80'000'000)};
        const std::string package = t.passes.quick[0].id();
        t.rights->forGoodOnly({package});
        std::map<std::string, bool> sent;  // by path: sent with needsPrivileges
        t.cleanScript = [&](const std::vector<engine::CleanTarget>& targets) {
            for (const engine::CleanTarget& target : targets)
                sent[target.url] = target.needsPrivileges;
            return engine::CleanReport{};
        };
        t.scanToResults();
        t.finishWalk();
        t.large().setDeleteImmediately(forGood);
        t.large().toggleAll();
        t.large().requestRemoval();
        t.settleHelperRead();
        ASSERT_TRUE(t.rights->awaitAsked(2));
        t.dispatcher.joinBackground();  // the rights, judged
        t.dispatcher.runMain();
        LargeFilesConfirmSheet sheet;
        sheet.setModel(&t.large());
        EXPECT_EQ(sheet.adminPaths(),
                  forGood ? QStringList{QString::fromStdString(package)} : QStringList{});
        t.large().startRemoval();
        t.runUntil([&t] { return !t.large().deleting(); });
        EXPECT_EQ(sent, (std::map<std::string, bool>{{package, forGood},
                                                     {t.passes.quick[1].id(), false}}));
        t.large().cancelScan();
    }
}

// A file removed outside the program after the scan is no failure: it leaves the list and its
// tick, freed nothing, and the toast counts it apart.
TEST_F(Removal, AFileRemovedBeforehandLeavesTheListAndIsCountedApart) {
    scanned();
    tick("a.mov");
    tick("b.wav");
    fs::remove(mac.path(lumora::testing::MacTree::home, "Music/b.wav"));
    const QString freed = largefiles::sizeText(onDisk("Movies/a.mov"));
    large().requestRemoval();
    large().startRemoval();
    awaitRemoval();
    EXPECT_FALSE(exists("Movies/a.mov"));
    ASSERT_EQ(large().files().size(), 1u);
    EXPECT_EQ(large().files()[0].name(), "c.mov");
    EXPECT_TRUE(large().checked().empty());
    ASSERT_TRUE(model().toast());
    EXPECT_EQ(model().toast()->text,
              "1 файл. удалено · " + freed.toStdString() + " · Уже удалено ранее: 1");
    EXPECT_EQ(model().toast()->kind, ToastKind::done);
}

// A ticked file replaced outside the program after the scan, by a folder of its name holding a
// document and a note or by another file, is not what was listed: nothing of it is removed, the
// toast counts it apart, and its row shows what is there now (none for a folder, the other
// file's size for a file), unticked. A file beside it that is still the one listed goes.
TEST_F(Removal, AFileReplacedSinceTheScanIsLeftAndCountedApart) {
    using lumora::testing::MacTree;
    for (bool byFolder : {true, false}) {
        SCOPED_TRACE(byFolder ? "by a folder" : "by another file");
        LargeFilesCase t;
        t.sandbox = Sandbox{t.mac.homeFolder(), t.mac.root()};
        t.passes.quick = {t.file("Documents/Report.iso", 150'000'000, engine::FileKind::archive),
                          t.file("Movies/a.mov", 300'000'000)};
        for (engine::LargeFile& f : t.passes.quick) f.listed = platform::ItemIdentity::at(f.url);
        const std::string report = t.passes.quick[0].url;
        t.scanToResults();
        t.finishWalk();
        t.large().toggleAll();
        if (byFolder) {
            fs::remove(report);
            t.mac.file(MacTree::home, "Documents/Report.iso/document.pdf", 4096)
                .file(MacTree::home, "Documents/Report.iso/note.txt", 16);
        } else {
            const std::string other = t.mac.file(MacTree::home, "Documents/other.iso", 8192)
                                          .path(MacTree::home, "Documents/other.iso");
            fs::rename(other, report);
        }
        const QString freed = largefiles::sizeText(lumora::testing::onDisk(t.passes.quick[1].url));
        t.large().requestRemoval();
        t.large().startRemoval();
        t.runUntil([&t] { return !t.large().deleting(); });
        EXPECT_TRUE(fs::exists(report));
        if (byFolder) {
            EXPECT_TRUE(fs::exists(report + "/document.pdf"));
        }
        EXPECT_FALSE(fs::exists(t.passes.quick[1].url));
        ASSERT_TRUE(t.model().toast());
        EXPECT_EQ(t.model().toast()->text, "1 файл. удалено · " + freed.toStdString() +
                                               " · Изменилось после составления списка: 1");
        EXPECT_EQ(t.model().toast()->kind, ToastKind::done);
        EXPECT_TRUE(t.large().checked().empty());
        if (byFolder) {
            EXPECT_TRUE(t.large().files().empty());
        } else {
            ASSERT_EQ(t.large().files().size(), 1u);
            EXPECT_EQ(t.large().files()[0].url, report);
            EXPECT_EQ(t.large().files()[0].listed, platform::ItemIdentity::at(report));
            EXPECT_LT(t.large().files()[0].size, 150'000'000);
        }
    }
}

// The rows as a view shows them: read once, then kept by the rows' signals alone, each change
// reading again the roles it names. A row's entry delay is its own from when it came, so it is
// left out.
class ShownRows {
  public:
    explicit ShownRows(LargeFilesRows& rows) : rows_(rows) {
        read();
        QObject::connect(&rows, &QAbstractItemModel::modelReset, &context_, [this] { read(); });
        QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, &context_,
                         [this](const QModelIndex&, int first, int last) {
                             shown_.erase(shown_.begin() + first, shown_.begin() + last + 1);
                         });
        QObject::connect(&rows, &QAbstractItemModel::rowsInserted, &context_,
                         [this](const QModelIndex&, int first, int last) {
                             for (int at = first; at <= last; ++at)
                                 shown_.insert(shown_.begin() + at, row(at));
                         });
        QObject::connect(
            &rows, &QAbstractItemModel::dataChanged, &context_,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                for (int at = from.row(); at <= to.row(); ++at)
                    reread(shown_[static_cast<std::size_t>(at)], row(at), roles);
            });
    }
    // Each row shown, in words: name, folder, size, last opening and tick.
    std::vector<std::string> shown() const { return described(shown_); }
    // The rows as they are now, alike.
    std::vector<std::string> now() const {
        std::vector<LargeFileRow> all;
        for (int at = 0; at < rows_.count(); ++at) all.push_back(row(at));
        return described(all);
    }

  private:
    // A view reads again only the roles it is told of; all of them when told of none.
    static void reread(LargeFileRow& shown, const LargeFileRow& now, const QList<int>& roles) {
        if (roles.isEmpty()) {
            shown = now;
            return;
        }
        for (int role : roles) {
            switch (role) {
                case LargeFilesRows::name:
                    shown.name = now.name;
                    break;
                case LargeFilesRows::folder:
                    shown.folder = now.folder;
                    break;
                case LargeFilesRows::icon:
                    shown.icon = now.icon;
                    break;
                case LargeFilesRows::lastOpened:
                    shown.lastOpened = now.lastOpened;
                    break;
                case LargeFilesRows::size:
                    shown.size = now.size;
                    break;
                case LargeFilesRows::checked:
                    shown.checked = now.checked;
                    break;
                default:  // the key, path and object id name the row: a row keeps them
                    break;
            }
        }
    }
    LargeFileRow row(int at) const {
        LargeFileRow r = rows_.row(at);
        r.appearDelay = 0;
        return r;
    }
    void read() {
        shown_.clear();
        for (int at = 0; at < rows_.count(); ++at) shown_.push_back(row(at));
    }
    static std::vector<std::string> described(const std::vector<LargeFileRow>& rows) {
        std::vector<std::string> all;
        for (const LargeFileRow& r : rows)
            all.push_back(QStringList{r.key, r.objectId, r.name, r.folder, r.icon, r.size,
                                      r.lastOpened, r.checked ? "ticked" : "unticked"}
                              .join(" | ")
                              .toStdString());
        return all;
    }

    LargeFilesRows& rows_;
    QObject context_;
    std::vector<LargeFileRow> shown_;
};

// Two ticked files found changed since the scan, one now a folder and one another file, beside
// one that goes: the folder's row leaves, and the other's row shows the file there now, its size
// and its last opening, where the view shows it.
TEST_F(Removal, TheRowOfAFileFoundChangedShowsWhatIsThereNow) {
    using lumora::testing::MacTree;
    passes.quick = {file("Movies/a.mov", 300'000'000), file("Movies/b.iso", 200'000'000),
                    file("Movies/c.iso", 100'000'000), file("Movies/d.iso", 90'000'000)};
    for (engine::LargeFile& f : passes.quick) f.listed = platform::ItemIdentity::at(f.url);
    scanToResults();
    finishWalk();
    LargeFilesResultsScreen screen;
    screen.setModel(&large());
    ShownRows rows(*screen.rows());
    tick("a.mov");
    tick("c.iso");
    tick("d.iso");
    fs::remove(passes.quick[0].url);
    mac.file(MacTree::home, "Movies/a.mov/inside.txt", 16);
    const std::string other =
        mac.file(MacTree::home, "Movies/other.iso", 65'536).path(MacTree::home, "Movies/other.iso");
    fs::rename(other, passes.quick[2].url);
    large().requestRemoval();
    large().startRemoval();
    awaitRemoval();
    ASSERT_EQ(large().files().size(), 2u);
    EXPECT_EQ(large().files()[1].name(), "c.iso");
    EXPECT_LT(large().files()[1].size, 1'000'000);
    const std::vector<std::string> now = rows.now();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_NE(now[1].find(largefiles::sizeText(large().files()[1].size).toStdString()),
              std::string::npos)
        << now[1];
    EXPECT_EQ(rows.shown(), now);
}

// A ticked file found changed since the scan, now a small file, takes its place in the list's
// order by the size it has now, where the view shows it too.
TEST_F(Removal, ARowFoundChangedTakesItsPlaceBySize) {
    using lumora::testing::MacTree;
    passes.quick = {file("Movies/a.mov", 300'000'000), file("Movies/b.iso", 200'000'000),
                    file("Movies/c.iso", 100'000'000)};
    for (engine::LargeFile& f : passes.quick) f.listed = platform::ItemIdentity::at(f.url);
    scanToResults();
    finishWalk();
    LargeFilesResultsScreen screen;
    screen.setModel(&large());
    ShownRows rows(*screen.rows());
    tick("a.mov");
    const std::string other =
        mac.file(MacTree::home, "Movies/other.mov", 65'536).path(MacTree::home, "Movies/other.mov");
    fs::rename(other, passes.quick[0].url);
    large().requestRemoval();
    large().startRemoval();
    awaitRemoval();
    std::vector<std::string> names;
    for (const engine::LargeFile& f : large().shown()) names.push_back(f.name());
    EXPECT_EQ(names, (std::vector<std::string>{"b.iso", "c.iso", "a.mov"}));
    EXPECT_EQ(rows.shown(), rows.now());
}

TEST(LargeFilesToast, EachOutcomeHasItsTextAndTrashButton) {
    using largefiles::removalToast;
    engine::CleanReport moved;
    moved.removedCount = 2;
    moved.removedBytes = 1'500'000'000;
    engine::CleanReport empty;
    empty.removedCount = 1;
    engine::CleanReport failed;
    failed.failures = {{"/x/a", "remove a: Permission denied", engine::FailureKind::noPermission},
                       {"/x/b", "Занято"}};
    engine::CleanReport partly = failed;
    partly.removedCount = 1;
    engine::CleanReport twice;
    twice.failures = {failed.failures[0], failed.failures[0]};
    twice.failures[1].path = "/x/b";
    // The failure that can only be deleted for good is said first, wherever it stands.
    engine::CleanReport forGoodOnly = failed;
    forGoodOnly.failures[1].kind = engine::FailureKind::noTrash;
    engine::CleanReport strange;
    strange.failures = {{"/x/c", "remove c: Input/output error"}};
    engine::CleanReport gone;
    gone.alreadyGone = {"/x/d"};
    engine::CleanReport changed;
    changed.changed = {"/x/g"};
    engine::CleanReport goneAndChanged = changed;
    goneAndChanged.alreadyGone = {"/x/d"};
    engine::CleanReport someGone = moved;
    someGone.alreadyGone = {"/x/d", "/x/e"};
    // A failure keeps what went beside it, and what was gone already.
    engine::CleanReport mixed = someGone;
    mixed.failures = {failed.failures[0]};
    // What was listed as a file and deleted for good as a folder failed part-way: it freed 52 MB.
    engine::CleanReport halfway;
    halfway.failures = {{"/x/f", "remove f/g: Permission denied", engine::FailureKind::noPermission,
                         true, 52'000'000}};
    halfway.removedBytes = 52'000'000;
    engine::CleanReport halfwayAndMore = halfway;
    halfwayAndMore.removedCount = 1;
    halfwayAndMore.removedBytes += 300'000'000;
    halfwayAndMore.alreadyGone = {"/x/d"};
    // A count written as the language groups its digits.
    engine::CleanReport many;
    many.removedCount = 300'000;
    struct Row {
        engine::CleanReport report;
        bool trash;
        QString text;
        bool offersTrash;  // only what went to the Trash
        ToastKind kind;
    };
    const ToastKind done = ToastKind::done, failure = ToastKind::failure,
                    information = ToastKind::information;
    for (
        const Row& row : std::vector<Row>{
            {moved, true, "2 файл. в Корзине · 1,5\u00a0ГБ", true, done},
            {moved, false, "2 файл. удалено · 1,5\u00a0ГБ", false, done},
            {empty, false, "1 файл. удалено · —", false, done},
            {many, true, "300\u00a0000 файл. в Корзине · —", true, done},
            {many, false, "300\u00a0000 файл. удалено · —", false, done},
            // Each failure's words with their own count.
            {failed, true,
             "Не удалось удалить: 1 · Нет прав на удаление · Не удалось удалить: 1 · Ошибка "
             "системы: Занято",
             false, failure},
            {partly, true,
             "1 файл. в Корзине · — · Не удалось удалить: 1 · Нет прав на удаление · Не удалось "
             "удалить: 1 · Ошибка системы: Занято",
             true, failure},
            {partly, false,
             "1 файл. удалено · — · Не удалось удалить: 1 · Нет прав на удаление · Не удалось "
             "удалить: 1 · Ошибка системы: Занято",
             false, failure},
            {twice, false, "Не удалось удалить: 2 · Нет прав на удаление", false, failure},
            {mixed, true,
             "2 файл. в Корзине · 1,5\u00a0ГБ · Уже удалено ранее: 2 · Не удалось удалить: 1 · Нет "
             "прав на удаление",
             true, failure},
            {halfway, false,
             "Удалено частично: 1 · 52\u00a0МБ · Не удалось удалить: 1 · Нет прав на удаление",
             false, failure},
            {halfwayAndMore, false,
             "1 файл. удалено · 300\u00a0МБ · Удалено частично: 1 · 52\u00a0МБ · Уже удалено "
             "ранее: 1 · Не "
             "удалось удалить: 1 · Нет прав на удаление",
             false, failure},
            {strange, false, "Не удалось удалить: 1 · Ошибка системы: remove c: Input/output error",
             false, failure},
            {forGoodOnly, true,
             "Не удалось удалить: 1 · Здесь нет Корзины: можно только удалить навсегда · Не "
             "удалось удалить: 1 · Нет прав на удаление",
             false, failure},
            {gone, true, "Уже удалено ранее: 1", false, done},
            // Nothing removed, since it had changed: no mark of something done.
            {changed, true, "Изменилось после составления списка: 1", false, information},
            {goneAndChanged, true, "Уже удалено ранее: 1 · Изменилось после составления списка: 1",
             false, information},
            {someGone, true, "2 файл. в Корзине · 1,5\u00a0ГБ · Уже удалено ранее: 2", true,
             done}}) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(removalToast(row.report, row.trash),
                  (largefiles::RemovalToast{row.text, row.offersTrash, row.kind}));
    }
}

// Ticking every file and reading the bar and the panel: what they say is tallied as the ticks
// change, never as it is read.
TEST_F(Removal, TicksAreTalliedOncePerChangeNotPerRead) {
    scanned();
    LargeFilesResultsScreen results;
    results.setModel(&large());
    LargeFilesConfirmSheet sheet;
    sheet.setModel(&large());
    auto read = [&] {
        for (int i = 0; i < 5; ++i) {
            (void)results.caption();
            (void)results.total();
            (void)results.actionEnabled();
            (void)results.toggleAllTitle();
            (void)sheet.title();
            (void)sheet.body();
        }
    };
    const int before = large().tickTallies();
    results.toggleAll();  // every file: known without a pass over the list
    read();
    EXPECT_EQ(large().tickTallies(), before);
    EXPECT_EQ(results.caption(), "Выбрано файлов: 3");
    EXPECT_EQ(results.total(), largefiles::sizeText(600'000'000));
    EXPECT_EQ(results.toggleAllTitle(), "Снять все");
    tick("b.wav");  // one file: counted by its own size, without a pass over the list
    read();
    EXPECT_EQ(large().tickTallies(), before);
    EXPECT_EQ(results.total(), largefiles::sizeText(400'000'000));
    EXPECT_EQ(results.toggleAllTitle(), "Выбрать все");
    results.toggleAll();
    results.toggleAll();
    read();
    EXPECT_EQ(large().tickTallies(), before);
    EXPECT_EQ(results.caption(), "Ничего не выбрано");
}

// Two names of one file (hard links) found as two large files: removing both frees the file once.
TEST_F(Removal, AFileWithSeveralNamesFreesItsSpaceOnce) {
    engine::LargeFile a = file("Movies/a.mov", 300'000'000);
    engine::LargeFile b = a;
    b.url = mac.path(lumora::testing::MacTree::home, "Movies/a again.mov");
    ASSERT_EQ(::link(a.url.c_str(), b.url.c_str()), 0);
    engine::LargeFile c = file("Music/b.wav", 200'000'000, engine::FileKind::music);
    for (engine::LargeFile* f : {&a, &b, &c}) f->listed = platform::ItemIdentity::at(f->url);
    passes.quick = {a, b, c};
    scanToResults();
    finishWalk();
    LargeFilesResultsScreen results;
    results.setModel(&large());
    results.toggleAll();
    EXPECT_EQ(results.caption(), "Выбрано файлов: 3");
    EXPECT_EQ(results.total(), largefiles::sizeText(500'000'000));
    large().requestRemoval();
    ASSERT_TRUE(large().confirming());
    LargeFilesConfirmSheet sheet;
    sheet.setModel(&large());
    EXPECT_EQ(sheet.body(), largefiles::confirmBody(500'000'000, large().removesForGood()));
    large().cancelConfirm();
    tick("a.mov");  // one name stays: the file's bytes still count with the other
    EXPECT_EQ(results.total(), largefiles::sizeText(500'000'000));
}

}  // namespace
}  // namespace lumora::app::testing
