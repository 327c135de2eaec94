// Removal: routes and the helper, the confirmation, the Trash zone, what the cleaner is given,
// and what follows: cache arithmetic, pruned rows, the toast; and a stopped run.
#include <QSignalSpy>

#include <gmock/gmock.h>

#include "app/sections/storage/DiskConfirmSheet.h"
#include "app/sections/storage/DiskScreen.h"
#include "sections/storage/DiskFixture.h"

namespace lumora::app::testing {
namespace {

class Removal : public DiskFixture {
  public:
    Removal() {
        tree["/home/u"] = {diskEntry("/home/u/w", Kind::folder, 0, 0)};
        tree["/home/u/w"] = {diskEntry("/home/u/w/f", Kind::file, 10, 0),
                             diskEntry("/home/u/w/d", Kind::folder, 0, 1),
                             diskEntry("/home/u/w/u", Kind::folder, 0, 2)};
        tree["/media/ro"] = {diskEntry("/media/ro/f", Kind::file, 1, 0)};
        tree["/q"] = {};
        mounted.push_back(diskVolume("/media/ro", "RO", false, true));
    }
    void settle() {
        runUntil([this] { return !model().loading(); });
    }
    // /home/u measured (w: 500 bytes, its d: 100), then /home/u/w shown with u unmeasured.
    void measuredHome() {
        appearAt("/home/u");
        auto stream = startedStream();
        ASSERT_TRUE(stream);
        feed(stream, {measured("/home/u/w", 500, true, {{"/home/u/w/d", {100, true}}})});
        stream->finish();
        runUntil([this] { return !model().measuring(); });
        ASSERT_EQ(model().cache()["/home/u"], (engine::DiskSize{500, true}));
        model().open("/home/u/w");
        settle();
    }
    void remove(const DiskModel::Selection& paths) {
        model().setSelection(paths);
        model().requestDeletion(paths);
        ASSERT_TRUE(model().confirming());
        model().deleteItems();
        runUntil([this] { return app().toast().has_value(); });
    }
    std::string toastText() { return app().toast() ? app().toast()->text : ""; }
    // Confirms the pending removal and waits for its own toast.
    void confirmAndAwait() {
        const std::string before = app().toast() ? app().toast()->id : "";
        model().deleteItems();
        runUntil([&] { return app().toast() && app().toast()->id != before; });
    }
};

class RemovalCase : public Removal {
  public:
    void TestBody() override {}
};

TEST_F(Removal, RoutesDecideWhatMayBeRemoved) {
    using R = engine::DiskRemoval;
    using H = HelperStatus::Kind;
    struct Row {
        std::string name;
        std::string folder;
        std::optional<R> route;
        HelperStatus helper;
        bool testMode;
        bool canDelete, needsHelper;
        QString notice;  // what the selection bar says beside its button
    };
    const QString needsHelperNotice = "Нужен помощник";
    const std::vector<Row> rows{
        {"the user's own", "/home/u/w", R::user, HelperStatus::of(H::notInstalled), false, true,
         false, ""},
        {"protected", "/home/u/w", std::nullopt, HelperStatus::of(H::enabled), false, false, false,
         "Защищено от удаления"},
        {"privileged, helper enabled", "/home/u/w", R::privileged, HelperStatus::of(H::enabled),
         false, true, false, ""},
        {"privileged, helper outdated", "/home/u/w", R::privileged, HelperStatus::outdated("1"),
         false, true, false, ""},
        {"privileged, helper missing", "/home/u/w", R::privileged,
         HelperStatus::of(H::notInstalled), false, false, true, needsHelperNotice},
        {"privileged, helper awaiting approval", "/home/u/w", R::privileged,
         HelperStatus::of(H::needsApproval), false, false, true, needsHelperNotice},
        {"privileged, helper unavailable", "/home/u/w", R::privileged,
         HelperStatus::of(H::unavailable), false, false, true, needsHelperNotice},
        {"privileged in test mode", "/home/u/w", R::privileged, HelperStatus::of(H::notInstalled),
         true, true, false, ""},
        // The disk's own words, not that the item is protected.
        {"on a read-only volume", "/media/ro", R::user, HelperStatus::of(H::enabled), false, false,
         false, "Диск только для чтения"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RemovalCase t;
        if (row.testMode) {
            t.sandbox = Sandbox{"/home/u", "/sbroot"};
            t.tree["/sbroot"] = {};
        }
        t.helperStatus = row.helper;
        for (auto& [path, entries] : t.tree)
            for (auto& e : entries) t.routes[e.path] = row.route;
        t.appearAt(row.folder);
        const std::string first = t.model().rows().front().entry.path;
        // One protected entry blocks the whole selection.
        t.routes["/home/u/w/d"] = std::nullopt;
        EXPECT_EQ(t.model().canDelete({first}), row.canDelete);
        EXPECT_EQ(t.model().needsHelper({first}), row.needsHelper);
        DiskScreen screen;
        screen.setModel(&t.model());
        t.model().click(first, DiskClick::plain);
        EXPECT_EQ(screen.noticeText(), row.notice);
        EXPECT_EQ(screen.lockText(),
                  row.folder == "/media/ro" ? "Диск только для чтения" : "Защищено от удаления");
        if (row.folder == "/media/ro") {
            EXPECT_EQ(t.routeQuestions, 0);
        }
        if (row.folder == "/home/u/w") {
            EXPECT_FALSE(t.model().canDelete({first, "/home/u/w/d"}));
        }
        t.model().requestDeletion({first});
        EXPECT_EQ(t.model().confirming(), row.canDelete);
    }
}

// A folder is on the disk it leads to: a home reached through a link into a writable /var
// under a read-only root is the user's to clear, and a folder that leads into a read-only disk
// is locked whatever its path names. The mount that holds it says so itself, listed or not: a
// read-only tmpfs in the home is locked in the disk's words, with no route asked, and a writable
// one under a read-only root is the user's.
TEST_F(Removal, AFoldersLockIsTheDiskItLeadsTo) {
    struct Row {
        std::string name;
        std::vector<engine::Volume> mounted;
        std::optional<std::string> leadsTo;
        bool canDelete;
        QString lock;
        std::optional<bool> mountReadOnly = std::nullopt;  // as the folder's mount tells
    };
    const engine::Volume readOnlyRoot = diskVolume("/", "/", true, true);
    const std::vector<Row> rows{
        {"a home on its own disk",
         {readOnlyRoot, diskVolume("/home", "home")},
         std::nullopt,
         true,
         "Защищено от удаления"},
        {"a home linked into /var",
         {readOnlyRoot, diskVolume("/var", "var")},
         "/var/home/u/w",
         true,
         "Защищено от удаления"},
        {"a folder linked into a read-only disk",
         {diskVolume("/", "/", true), diskVolume("/media/ro", "RO", false, true)},
         "/media/ro/w",
         false,
         "Диск только для чтения"},
        {"a read-only mount no listed disk holds",
         {diskVolume("/", "/", true)},
         std::nullopt,
         false,
         "Диск только для чтения",
         true},
        {"a read-only mount reached through a link",
         {diskVolume("/", "/", true)},
         "/home/u/TR",
         false,
         "Диск только для чтения",
         true},
        {"a writable mount under a read-only root",
         {readOnlyRoot},
         std::nullopt,
         true,
         "Защищено от удаления",
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RemovalCase t;
        t.mounted = row.mounted;
        if (row.leadsTo) t.links["/home/u/w"] = *row.leadsTo;
        if (row.mountReadOnly)
            t.readOnlyMounts[row.leadsTo.value_or("/home/u/w")] = *row.mountReadOnly;
        t.appearAt("/home/u/w");
        EXPECT_EQ(t.model().onReadOnlyDisk(), !row.canDelete);
        EXPECT_EQ(t.model().canDelete({"/home/u/w/f"}), row.canDelete);
        // Root cannot write a read-only mount either: no route, so no helper.
        EXPECT_FALSE(t.model().needsHelper({"/home/u/w/f"}));
        if (!row.canDelete) {
            EXPECT_EQ(t.routeQuestions, 0);
        }
        DiskScreen screen;
        screen.setModel(&t.model());
        t.model().click("/home/u/w/f", DiskClick::plain);
        EXPECT_EQ(screen.lockText(), row.lock);
    }
}

TEST_F(Removal, RoutesAreAskedOncePerListing) {
    appearAt("/home/u/w");
    model().canDelete({"/home/u/w/f"});
    model().canDelete({"/home/u/w/f"});
    EXPECT_EQ(routeQuestions, 1);
    model().refresh();
    settle();
    model().canDelete({"/home/u/w/f"});
    EXPECT_EQ(routeQuestions, 2);
    EXPECT_FALSE(model().canDelete({}));
}

TEST_F(Removal, RemovingAMeasuredFolderLowersItsAncestors) {
    measuredHome();
    notDeletable = {"/home/u/w/d"};
    remove({"/home/u/w/d", "/home/u/w/f"});
    EXPECT_EQ(count(SoundCue::notice), 1);
    EXPECT_EQ(count(SoundCue::trash), 1);
    ASSERT_EQ(cleaned.size(), 1u);
    ASSERT_EQ(cleaned[0].size(), 2u);
    // Table order: d (100) before f (10).
    EXPECT_EQ(cleaned[0][0].url, "/home/u/w/d");
    EXPECT_EQ(cleaned[0][0].size, 100);
    EXPECT_TRUE(cleaned[0][0].needsPrivileges);  // the user's route, but not the user's rights
    EXPECT_FALSE(cleaned[0][1].needsPrivileges);
    EXPECT_EQ(cleanModes, std::vector<engine::RemovalMode>{engine::RemovalMode::trash});
    EXPECT_EQ(model().cache()["/home/u/w"], (engine::DiskSize{390, true}));
    // The home holds the Trash the items went to: its total is measured again.
    EXPECT_FALSE(model().cache()["/home/u"]);
    EXPECT_FALSE(model().cache()["/home/u/w/d"]);
    EXPECT_EQ(paths(model().rows()), std::vector<std::string>{"/home/u/w/u"});
    EXPECT_TRUE(model().selection().empty());
    EXPECT_FALSE(model().confirming());
    EXPECT_TRUE(model().pendingDeletion().empty());
    EXPECT_EQ(toastText(), "Перемещено в Корзину · 1\u00a0КБ");
    // The Trash button opens the Trash of the folder the items lay in.
    EXPECT_EQ(app().toast()->trashedFrom, std::vector<std::string>{"/home/u/w"});
    EXPECT_EQ(app().toast()->kind, ToastKind::done);
}

// Test mode deletes for good whatever the setting: the panel, the button and the toast say so,
// and no Trash is offered.
TEST_F(Removal, TestModeSaysItDeletesForGood) {
    sandbox = Sandbox{"/home/u", "/sbroot"};
    tree["/sbroot"] = {};
    ASSERT_EQ(app().otherRemoval(), engine::RemovalMode::trash);
    appearAt("/home/u/w");
    EXPECT_EQ(model().deletionMode(), engine::RemovalMode::deletion);
    model().setSelection({"/home/u/w/f"});
    model().requestDeletion({"/home/u/w/f"});
    ASSERT_TRUE(model().confirming());
    DiskConfirmSheet sheet;
    sheet.setModel(&model());
    EXPECT_EQ(sheet.confirmTitle(), "Удалить");
    model().deleteItems();
    runUntil([this] { return app().toast().has_value(); });
    EXPECT_EQ(cleanModes, std::vector<engine::RemovalMode>{engine::RemovalMode::deletion});
    EXPECT_EQ(toastText(), "Удалено · 1\u00a0КБ");
    EXPECT_FALSE(app().toast()->offersTrash());
}

TEST_F(Removal, AFailedRemovalIsAFailureAndOffersOnlyWhatWentToTheTrash) {
    measuredHome();
    cleanScript = [](const std::vector<engine::CleanTarget>& targets) {
        engine::CleanReport report;
        report.failures = {{targets[0].url, "Операция не позволена"}};
        return report;
    };
    remove({"/home/u/w/d"});
    ASSERT_TRUE(app().toast());
    EXPECT_EQ(app().toast()->kind, ToastKind::failure);
    EXPECT_FALSE(app().toast()->offersTrash());
}

TEST_F(Removal, RemovingAnUnmeasuredFolderForgetsItsAncestors) {
    measuredHome();
    remove({"/home/u/w/u"});
    EXPECT_EQ(cleaned[0][0].size, 0);
    EXPECT_FALSE(model().cache()["/home/u"]);
    // The folder's total is known again from what is left in it.
    EXPECT_EQ(model().cache()["/home/u/w"], (engine::DiskSize{110, true}));
    EXPECT_TRUE(model().cache()["/home/u/w/d"]);
    EXPECT_EQ(toastText(), "Перемещено в Корзину · —");
}

TEST_F(Removal, OnlyWhatTheCleanerRemovedCountsAsRemoved) {
    measuredHome();
    // A stopped run: d went, f was neither removed nor failed.
    cleanScript = [](const std::vector<engine::CleanTarget>& targets) {
        engine::CleanReport report;
        report.removed = {targets[0].url};
        report.removedBytes = targets[0].size;
        report.removedCount = 1;
        report.cancelled = true;
        return report;
    };
    remove({"/home/u/w/d", "/home/u/w/f"});
    EXPECT_EQ(paths(model().rows()), (std::vector<std::string>{"/home/u/w/f", "/home/u/w/u"}));
    EXPECT_EQ(model().selection(), DiskModel::Selection{"/home/u/w/f"});
    EXPECT_EQ(model().cache()["/home/u/w"], (engine::DiskSize{400, true}));
}

TEST_F(Removal, FailuresAreReportedAndStaySelected) {
    measuredHome();
    cleanScript = [](const std::vector<engine::CleanTarget>& targets) {
        engine::CleanReport report;
        report.removed = {targets[1].url};
        report.removedBytes = targets[1].size;
        report.failures = {{targets[0].url, "Операция не позволена"}};
        return report;
    };
    remove({"/home/u/w/d", "/home/u/w/f"});
    EXPECT_EQ(toastText(), "Не удалось удалить: 1 · Ошибка системы: Операция не позволена");
    EXPECT_EQ(model().selection(), DiskModel::Selection{"/home/u/w/d"});
    EXPECT_EQ(model().cache()["/home/u/w/d"], (engine::DiskSize{100, true}));
}

// The helper answers that the Trash cannot take an item (it is the system's own file system's,
// or its owner's rights keep it from the user): the toast says so in the interface language,
// and the confirm panel comes back at once offering that item, and only it, for good.
TEST_F(Removal, WhatOnlyARemovalForGoodCanTakeIsOfferedForThat) {
    struct Case {
        engine::FailureKind kind;
        std::string text;
        bool offered;
    } cases[] = {
        {engine::FailureKind::notReadable,
         "Не удалось удалить: 1 · Вам недоступно для чтения: можно только удалить навсегда", true},
        {engine::FailureKind::noTrash,
         "Не удалось удалить: 1 · Здесь нет Корзины: можно только удалить навсегда", true},
        {engine::FailureKind::noPermission, "Не удалось удалить: 1 · Нет прав на удаление", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RemovalCase t;
        t.measuredHome();
        DiskScreen screen;
        screen.setModel(&t.model());
        t.cleanScript = [&c, &t](const std::vector<engine::CleanTarget>& targets) {
            engine::CleanReport report;
            for (const engine::CleanTarget& target : targets)
                if (target.url == "/home/u/w/d" && t.cleaned.size() == 1)
                    report.failures.push_back({target.url, "the helper's own words", c.kind});
                else
                    report.removed.push_back(target.url);
            return report;
        };
        t.remove({"/home/u/w/d", "/home/u/w/f"});
        EXPECT_EQ(t.toastText(), c.text);
        EXPECT_EQ(t.model().confirming(), c.offered);
        if (!c.offered) continue;
        ASSERT_EQ(t.model().pendingDeletion().size(), 1u);
        EXPECT_EQ(t.model().pendingDeletion()[0].path, "/home/u/w/d");
        // Put off, the offer is what Delete opens again, and the selection bar names it.
        t.model().cancelConfirm();
        EXPECT_EQ(t.model().tableSelection(), DiskModel::Selection{"/home/u/w/d"});
        EXPECT_EQ(screen.removeTitle(), "Удалить");
        t.model().setSelection({"/home/u/w/d", "/home/u/w/u"});
        EXPECT_EQ(screen.removeTitle(), "В Корзину");
        t.model().setSelection({"/home/u/w/d"});
        EXPECT_EQ(screen.removeTitle(), "Удалить");
        t.model().requestDeletion(t.model().tableSelection());
        ASSERT_TRUE(t.model().confirming());
        EXPECT_EQ(t.model().pendingMode(), engine::RemovalMode::deletion);
        DiskConfirmSheet sheet;
        sheet.setModel(&t.model());
        EXPECT_EQ(sheet.title(), "Удалить «d» навсегда?");
        EXPECT_TRUE(sheet.message().endsWith(" будет удалено без возможности восстановления."))
            << sheet.message().toStdString();
        EXPECT_EQ(sheet.confirmTitle(), "Удалить");
        t.model().deleteItems();
        t.runUntil([&t, &c] { return t.toastText() != c.text; });
        EXPECT_EQ(t.cleanModes, (std::vector<engine::RemovalMode>{engine::RemovalMode::trash,
                                                                  engine::RemovalMode::deletion}));
        ASSERT_EQ(t.cleaned.size(), 2u);
        ASSERT_EQ(t.cleaned[1].size(), 1u);
        EXPECT_EQ(t.cleaned[1][0].url, "/home/u/w/d");
        EXPECT_EQ(t.toastText(), "Удалено · —");
        // Once gone, the item leaves the list, and nothing else was offered or deleted for good.
        EXPECT_FALSE(t.model().confirming());
        EXPECT_EQ(paths(t.model().rows()), std::vector<std::string>{"/home/u/w/u"});
    }
}

// The offer for good names its items in the order the panel before it named them, the table's
// (here by size: the measured folder before the file), not the order the folder was listed in.
TEST_F(Removal, TheOfferForGoodNamesItsItemsInTheOrderThePanelBeforeItDid) {
    measuredHome();
    ASSERT_EQ(paths(model().rows()),
              (std::vector<std::string>{"/home/u/w/d", "/home/u/w/f", "/home/u/w/u"}));
    cleanScript = [](const std::vector<engine::CleanTarget>& targets) {
        engine::CleanReport report;
        for (const engine::CleanTarget& target : targets)
            report.failures.push_back({target.url, "no Trash", engine::FailureKind::noTrash});
        return report;
    };
    DiskConfirmSheet sheet;
    sheet.setModel(&model());
    model().setSelection({"/home/u/w/f", "/home/u/w/d"});
    model().requestDeletion(model().tableSelection());
    ASSERT_TRUE(model().confirming());
    ASSERT_TRUE(sheet.message().startsWith("d, f — ")) << sheet.message().toStdString();
    confirmAndAwait();
    ASSERT_TRUE(model().confirming());
    EXPECT_EQ(sheet.title(), "Удалить объекты навсегда: 2?");
    EXPECT_TRUE(sheet.message().startsWith("d, f — ")) << sheet.message().toStdString();
}

// Where no Trash can be had for a folder's items (a disk mounted in the home whose top the user
// may not write), its listing knows it, and the first panel says so as the offer after a refused
// move would: the removal is for good from the start, in the same words.
TEST_F(Removal, WhereNoTrashCanBeHadTheFirstPanelSaysSo) {
    withoutTrash.insert("/home/u/w");
    measuredHome();
    DiskScreen screen;
    screen.setModel(&model());
    DiskConfirmSheet sheet;
    sheet.setModel(&model());
    model().setSelection({"/home/u/w/f"});
    EXPECT_EQ(screen.removeTitle(), "Удалить");
    model().requestDeletion(model().tableSelection());
    ASSERT_TRUE(model().confirming());
    EXPECT_EQ(sheet.title(), "Удалить «f» навсегда?");
    EXPECT_TRUE(
        sheet.message().endsWith(" будет удалено без возможности восстановления.\n"
                                 "Здесь нет Корзины: можно только удалить навсегда"))
        << sheet.message().toStdString();
    EXPECT_EQ(sheet.confirmTitle(), "Удалить");
    confirmAndAwait();
    EXPECT_EQ(cleanModes, std::vector<engine::RemovalMode>{engine::RemovalMode::deletion});
    // Elsewhere the Trash is promised as before.
    model().open("/home/u");
    settle();
    model().setSelection({"/home/u/w"});
    EXPECT_EQ(screen.removeTitle(), "В Корзину");
}

// A Shift range from the ".." row takes the rows down to the one clicked: the confirm panel names
// them in the table's order (here by size), not in the order the folder was listed or the paths
// sort in; the selection bar's Delete and the menu's alike.
TEST_F(Removal, ARangeFromTheParentRowIsNamedInTheTablesOrder) {
    tree["/home/u/w"] = {diskEntry("/home/u/w/a01.txt", Kind::file, 20, 0),
                         diskEntry("/home/u/w/a12.txt", Kind::file, 10, 0),
                         diskEntry("/home/u/w/a03.txt", Kind::file, 30, 0)};
    appearAt("/home/u/w");
    ASSERT_EQ(
        paths(model().rows()),
        (std::vector<std::string>{"/home/u/w/a03.txt", "/home/u/w/a01.txt", "/home/u/w/a12.txt"}));
    DiskConfirmSheet sheet;
    sheet.setModel(&model());
    for (const bool menu : {false, true}) {
        SCOPED_TRACE(menu ? "the menu" : "the selection bar");
        model().click(engine::DiskEntry::parentLink().path, DiskClick::plain);
        model().click("/home/u/w/a12.txt", DiskClick::range);
        ASSERT_EQ(model().selection().size(), 4u);
        if (menu)
            model().requestDeletion(model().selection().toSet());
        else
            model().requestSelectionDeletion();
        ASSERT_TRUE(model().confirming());
        EXPECT_TRUE(sheet.message().startsWith("a03.txt, a01.txt, a12.txt"))
            << sheet.message().toStdString();
        model().cancelConfirm();
        ASSERT_FALSE(model().confirming());
    }
}

TEST_F(Removal, WhatLiesInTheTrashIsDeletedForGood) {
    const std::string files = "/home/u/.local/share/Trash/files";
    tree[files] = {diskEntry(files + "/old", Kind::file, 2000, 0)};
    ASSERT_EQ(app().otherRemoval(), engine::RemovalMode::trash);
    appearAt(files);
    EXPECT_EQ(model().deletionMode(), engine::RemovalMode::deletion);
    remove({files + "/old"});
    EXPECT_EQ(model().pendingZone(), engine::StorageZone::trash);
    EXPECT_EQ(cleanModes, std::vector<engine::RemovalMode>{engine::RemovalMode::deletion});
    EXPECT_EQ(toastText(), "Удалено · 2\u00a0КБ");
}

TEST_F(Removal, LeavingBeforeTheEndKeepsTheNewFolderButUpdatesTheCache) {
    measuredHome();
    model().setSelection({"/home/u/w/d"});
    model().requestDeletion(model().selection().toSet());
    model().deleteItems();
    model().open("/q");
    runUntil([this] { return app().toast().has_value() && !model().loading(); });
    EXPECT_EQ(model().folder(), "/q");
    EXPECT_EQ(model().cache()["/home/u/w"], (engine::DiskSize{400, true}));
    model().goBack();
    settle();
    EXPECT_EQ(model().rows().size(), 3u);  // listed afresh: the fake disk still has d
}

TEST_F(Removal, TheConfirmPanelNamesEveryItemTheHelperWillRemove) {
    routes["/home/u/w/d"] = engine::DiskRemoval::privileged;
    notDeletable = {"/home/u/w/u"};  // the user's route, but not the user's rights
    appearAt("/home/u/w");
    const DiskModel::Selection all = {"/home/u/w/d", "/home/u/w/f", "/home/u/w/u"};
    model().setSelection(all);
    model().requestDeletion(all);
    ASSERT_TRUE(model().confirming());
    DiskConfirmSheet sheet;
    sheet.setModel(&model());
    runUntil([&] { return sheet.adminPaths().size() == 2; });  // the rights, judged
    QStringList named = sheet.adminPaths();
    named.sort();
    EXPECT_EQ(named, (QStringList{"/home/u/w/d", "/home/u/w/u"}));
    // What the panel named is what goes to the helper.
    model().deleteItems();
    runUntil([this] { return app().toast().has_value(); });
    ASSERT_EQ(cleaned.size(), 1u);
    for (const engine::CleanTarget& t : cleaned[0])
        EXPECT_EQ(t.needsPrivileges, named.contains(QString::fromStdString(t.url))) << t.url;
}

// A folder of the user's route that the user cannot empty (it holds root's folder) is the
// helper's for good: the panel names it once its rights are judged, off the GUI thread, since
// that reads the folder's inside; confirmed before the answer came, the removal judges it itself.
TEST_F(Removal, AFolderTheUserCannotEmptyIsNamedOnceJudgedOffTheGuiThread) {
    notEmptiable = {"/home/u/w/u"};
    app().setOtherRemoval(engine::RemovalMode::deletion);
    appearAt("/home/u/w");
    const DiskModel::Selection chosen = {"/home/u/w/u", "/home/u/w/f"};
    for (bool waits : {true, false}) {
        SCOPED_TRACE(waits ? "the answer came" : "confirmed before the answer");
        model().setSelection(chosen);
        model().requestDeletion(chosen);
        ASSERT_TRUE(model().confirming());
        DiskConfirmSheet sheet;
        sheet.setModel(&model());
        if (waits) {
            runUntil([&] { return !sheet.adminPaths().isEmpty(); });
            EXPECT_EQ(sheet.adminPaths(), QStringList{"/home/u/w/u"});
        }
        cleaned.clear();
        confirmAndAwait();
        ASSERT_EQ(cleaned.size(), 1u);
        for (const engine::CleanTarget& t : cleaned[0])
            EXPECT_EQ(t.needsPrivileges, t.url == "/home/u/w/u") << t.url;
        appearAt("/home/u/w");
    }
    std::lock_guard guard(rightsLock);
    ASSERT_FALSE(rightsAskedOn.empty());
    for (std::thread::id asked : rightsAskedOn) EXPECT_NE(asked, std::this_thread::get_id());
}

// A folder of the user's holding root's folder (a project after `sudo make`) is renamed whole
// into the Trash by the user: the panel names no administrator's item and the helper is not
// asked. Deleted for good it must be emptied, which only the helper can: named, and sent to it.
// An item the Trash could not take is judged again when offered for good.
TEST_F(Removal, AFolderTheUserCannotEmptyNeedsTheAdministratorOnlyForGood) {
    const std::string project = "/home/u/w/u";
    notEmptiable = {project};
    appearAt("/home/u/w");
    for (engine::RemovalMode mode : {engine::RemovalMode::trash, engine::RemovalMode::deletion}) {
        SCOPED_TRACE(engine::rawValue(mode));
        const bool forGood = mode == engine::RemovalMode::deletion;
        app().setOtherRemoval(mode);
        model().setSelection({project});
        model().requestDeletion({project});
        ASSERT_TRUE(model().confirming());
        dispatcher.joinBackground();  // the rights, judged
        dispatcher.runMain();
        DiskConfirmSheet sheet;
        sheet.setModel(&model());
        EXPECT_EQ(sheet.adminPaths(),
                  forGood ? QStringList{QString::fromStdString(project)} : QStringList{});
        cleaned.clear();
        cleanModes.clear();
        confirmAndAwait();
        ASSERT_EQ(cleaned.size(), 1u);
        ASSERT_EQ(cleaned[0].size(), 1u);
        EXPECT_EQ(cleaned[0][0].needsPrivileges, forGood);
        EXPECT_EQ(cleanModes, std::vector<engine::RemovalMode>{mode});
        appearAt("/home/u/w");
    }
    // Moved to the Trash as the user, it found none there: offered for good, it is the helper's.
    app().setOtherRemoval(engine::RemovalMode::trash);
    cleanScript = [](const std::vector<engine::CleanTarget>& targets) {
        engine::CleanReport report;
        for (const engine::CleanTarget& target : targets)
            report.failures.push_back({target.url, "no Trash", engine::FailureKind::noTrash});
        return report;
    };
    model().setSelection({project});
    model().requestDeletion({project});
    dispatcher.joinBackground();
    dispatcher.runMain();
    confirmAndAwait();
    ASSERT_TRUE(model().confirming());
    EXPECT_EQ(model().pendingMode(), engine::RemovalMode::deletion);
    DiskConfirmSheet offer;
    offer.setModel(&model());
    runUntil([&] { return !offer.adminPaths().isEmpty(); });
    EXPECT_EQ(offer.adminPaths(), QStringList{QString::fromStdString(project)});
}

// A folder whose judgement hangs (its mount stopped answering) is asked about once, however often
// the sheet opens or the folder is listed: each question left hanging would hold one more thread.
TEST_F(Removal, AJudgementUnderWayIsNotAskedAgain) {
    notDeletable = {"/home/u/w/u"};
    appearAt("/home/u/w");
    const DiskModel::Selection chosen = {"/home/u/w/u"};
    model().setSelection(chosen);
    holdRights(true);
    for (int opened = 0; opened < 3; ++opened) {
        model().requestDeletion(chosen);
        ASSERT_TRUE(model().confirming());
        model().cancelConfirm();
    }
    // Nor after the folder is listed again, where the answer still lands.
    model().refresh();
    settle();
    model().requestDeletion(chosen);
    ASSERT_TRUE(model().confirming());
    holdRights(false);
    runUntil([this] { return model().throughHelper(*model().entry("/home/u/w/u")); });
    dispatcher.joinBackground();
    dispatcher.runMain();
    EXPECT_EQ(rightsAsked(), 1u);
}

// A local failure reads in the interface's words of its kind, as the helper's do, never in the
// system call's English.
TEST_F(Removal, ALocalFailureReadsInTheInterfaceLanguage) {
    appearAt("/home/u/w");
    cleanScript = [](const std::vector<engine::CleanTarget>& targets) {
        engine::CleanReport report;
        report.failures = {
            {targets[0].url, "move rootdir: Permission denied", engine::FailureKind::noPermission}};
        return report;
    };
    remove({"/home/u/w/d"});
    EXPECT_EQ(toastText(), "Не удалось удалить: 1 · Нет прав на удаление");
}

// An item gone before the removal came to it is no failure and freed nothing: its row leaves,
// and the toast counts it apart.
TEST_F(Removal, AnItemGoneBeforehandLeavesTheListAndIsCountedApart) {
    measuredHome();
    struct Case {
        const char* name;
        std::string gone, removed;  // none removed: empty
        std::string toast;
    };
    for (const Case& c : {Case{"beside a removed one", "/home/u/w/u", "/home/u/w/f",
                               "Перемещено в Корзину · 1\u00a0КБ · Уже удалено ранее: 1"},
                          Case{"alone", "/home/u/w/d", "", "Уже удалено ранее: 1"}}) {
        SCOPED_TRACE(c.name);
        cleanScript = [&c](const std::vector<engine::CleanTarget>& targets) {
            engine::CleanReport report;
            for (const engine::CleanTarget& t : targets) {
                if (t.url == c.gone) report.alreadyGone.push_back(t.url);
                if (t.url != c.removed) continue;
                report.removed.push_back(t.url);
                report.removedBytes += t.size;
                ++report.removedCount;
            }
            return report;
        };
        DiskModel::Selection chosen{c.gone};
        if (!c.removed.empty()) chosen.insert(c.removed);
        model().setSelection(chosen);
        model().requestDeletion(chosen);
        confirmAndAwait();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(app().toast()->kind, ToastKind::done);
    }
    EXPECT_EQ(paths(model().rows()), std::vector<std::string>{});
    EXPECT_TRUE(model().selection().empty());
}

// A failure never hides what went with it: the toast says every count. A folder deleted for good
// that failed part-way says so and what it freed; it keeps its row, its ancestors lose what it
// freed, and it is measured again.
TEST_F(Removal, TheToastKeepsEveryCountAndAPartlyRemovedFolderIsMeasuredAgain) {
    using engine::FailureKind;
    struct Case {
        const char* name;
        bool removesFile;          // f (10 bytes) goes
        std::string gone;          // already gone, if any
        std::int64_t partlyFreed;  // d fails part-way having freed this; 0: fails whole
        std::string toast;
        std::optional<engine::DiskSize> parent;  // /home/u/w's total after
    } cases[] = {
        {"partly, beside a removed file", true, "", 60,
         "Удалено · 1\u00a0КБ · Удалено частично: 1 · 1\u00a0КБ · Не удалось удалить: 1 · Нет прав "
         "на "
         "удаление",
         engine::DiskSize{430, true}},
        {"partly, alone", false, "", 60,
         "Удалено частично: 1 · 1\u00a0КБ · Не удалось удалить: 1 · Нет прав на удаление",
         engine::DiskSize{440, true}},
        {"whole, beside a removed and a gone one", true, "/home/u/w/u", 0,
         "Удалено · 1\u00a0КБ · Уже удалено ранее: 1 · Не удалось удалить: 1 · Нет прав на "
         "удаление",
         engine::DiskSize{100, true}},  // known again from what is left in it: d
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemovalCase t;
        t.app().setOtherRemoval(engine::RemovalMode::deletion);
        t.measuredHome();
        t.cleanScript = [&c](const std::vector<engine::CleanTarget>& targets) {
            engine::CleanReport report;
            for (const engine::CleanTarget& target : targets) {
                if (target.url == c.gone) {
                    report.alreadyGone.push_back(target.url);
                } else if (target.url == "/home/u/w/d") {
                    report.failures.push_back({target.url, "remove x: Permission denied",
                                               FailureKind::noPermission, c.partlyFreed > 0,
                                               c.partlyFreed});
                    report.removedBytes += c.partlyFreed;
                } else if (c.removesFile) {
                    report.removed.push_back(target.url);
                    report.removedBytes += target.size;
                    ++report.removedCount;
                }
            }
            return report;
        };
        DiskModel::Selection chosen{"/home/u/w/d"};
        if (c.removesFile) chosen.insert("/home/u/w/f");
        if (!c.gone.empty()) chosen.insert(c.gone);
        const std::size_t streamsBefore = t.streamCount();
        t.remove(chosen);
        EXPECT_EQ(t.toastText(), c.toast);
        EXPECT_EQ(t.app().toast()->kind, ToastKind::failure);
        EXPECT_EQ(t.model().cache()["/home/u/w"], c.parent);
        EXPECT_TRUE(t.model().entry("/home/u/w/d"));
        if (c.partlyFreed == 0) {
            EXPECT_EQ(t.model().cache()["/home/u/w/d"], (engine::DiskSize{100, true}));
            continue;
        }
        // Measured again at once, while the view is shown.
        EXPECT_FALSE(t.model().cache()["/home/u/w/d"]);
        ASSERT_GT(t.streamCount(), streamsBefore);
        auto stream = t.lastStream();
        EXPECT_NE(std::find(stream->paths.begin(), stream->paths.end(), "/home/u/w/d"),
                  stream->paths.end());
        t.feed(stream, {measured("/home/u/w/d", 40)});
        stream->finish();
        t.runUntil([&t] { return !t.model().measuring(); });
        EXPECT_EQ(t.model().cache()["/home/u/w/d"], (engine::DiskSize{40, true}));
    }
}

TEST_F(Removal, ConfirmingTwiceAndCancelling) {
    appearAt("/home/u/w");
    model().requestDeletion({"/home/u/w/f"});
    model().requestDeletion({"/home/u/w/d"});
    EXPECT_EQ(count(SoundCue::notice), 1);
    ASSERT_EQ(model().pendingDeletion().size(), 1u);
    EXPECT_EQ(model().pendingDeletion()[0].path, "/home/u/w/f");
    model().cancelConfirm();
    EXPECT_FALSE(model().confirming());
    EXPECT_TRUE(model().pendingDeletion().empty());  // let go with the panel
    model().deleteItems();                           // nothing pending: nothing happens
    EXPECT_TRUE(cleaned.empty());
}

// Selecting every row of a wide folder: the table reports it at once, the routes the bar needs
// are worked out off the GUI thread in one go, and the bar and the confirm panel read what was
// tallied once per change, however often they are read.
TEST_F(Removal, SelectingAllIsTalliedOncePerChangeNotPerRead) {
    const int files = 1500;
    for (int i = 0; i < files; ++i)
        tree["/home/u/wide"].push_back(
            diskEntry("/home/u/wide/f" + std::to_string(i), Kind::file, 10, i));
    tree["/home/u/wide"].push_back(diskEntry("/home/u/wide/d", Kind::folder, 0, files));
    appearAt("/home/u/wide");
    DiskScreen screen;
    screen.setModel(&model());
    DiskConfirmSheet sheet;
    sheet.setModel(&model());
    auto readBar = [&screen] {
        for (int i = 0; i < 5; ++i) {
            (void)screen.selectionShown();
            (void)screen.selectionCaption();
            (void)screen.selectionTotal();
            (void)screen.removeTitle();
            (void)screen.removeEnabled();
            (void)screen.notice();
        }
    };
    auto readSheet = [&sheet] {
        for (int i = 0; i < 5; ++i) {
            (void)sheet.title();
            (void)sheet.message();
            (void)sheet.adminPaths();
            (void)sheet.measuring();
        }
    };
    QSignalSpy reports(&model().tableRowsModel(), &QAbstractItemModel::dataChanged);
    const int questions = routeQuestions;
    screen.selectAll();
    EXPECT_EQ(reports.count(), 1);
    EXPECT_EQ(screen.selectionCaption(), "Выбрано: 1\u00a0501");
    EXPECT_FALSE(screen.removeEnabled());  // until the routes come
    EXPECT_EQ(screen.notice(), "");
    runUntil([&] { return screen.removeEnabled(); });
    EXPECT_EQ(routeQuestions - questions, files + 1);
    int tallies = model().tallies();
    readBar();
    EXPECT_EQ(model().tallies(), tallies);

    // A size that arrives is tallied once.
    auto stream = startedStream();
    ASSERT_TRUE(stream);
    feed(stream, {measured("/home/u/wide/d", 5000)});
    clock->advance(DiskModel::flushInterval);
    EXPECT_EQ(screen.selectionTotal(), "20\u00a0КБ");
    readBar();
    EXPECT_EQ(model().tallies(), tallies + 1);

    screen.removeSelection();
    ASSERT_TRUE(model().confirming());
    EXPECT_EQ(sheet.title(), "Переместить в Корзину объекты: 1\u00a0501?");
    tallies = model().tallies();
    readSheet();
    readBar();
    EXPECT_EQ(model().tallies(), tallies);
    sheet.cancel();
    EXPECT_FALSE(model().confirming());
    readBar();
    readSheet();
    EXPECT_EQ(model().tallies(), tallies);
}

// A folder wider than the table composes at once: its selection, its tallies and the routes they
// need are made off the GUI thread.
class WideRemoval : public Removal {
  public:
    static constexpr int files = int(DiskModel::inlineTally) + 100;
    const std::string folder = "/home/u/wide";
    WideRemoval() {
        for (int i = 0; i < files; ++i)
            tree[folder].push_back(diskEntry(folder + "/f" + std::to_string(i), Kind::file, 10, i));
    }
    int selected() { return int(model().selectionCount()); }
};

class WideRemovalCase : public WideRemoval {
  public:
    void TestBody() override {}
};

// Select all takes the rows shown (not the hidden items the listing holds too), and its tally is
// made once, off the GUI thread: the bar waits for it, and the confirm of the same items reads it.
TEST_F(WideRemoval, SelectAllTakesTheRowsShownTalliedOnceOffTheGuiThreadForTheConfirmToo) {
    for (int i = 0; i < 3; ++i)
        tree[folder].push_back(
            diskEntry(folder + "/.h" + std::to_string(i), Kind::file, 10, files + i));
    appearAt(folder);
    ASSERT_FALSE(app().diskShowsHidden());
    DiskScreen screen;
    screen.setModel(&model());
    DiskConfirmSheet sheet;
    sheet.setModel(&model());
    screen.selectAll();
    runUntil([&] { return selected() > 0; });
    EXPECT_EQ(selected(), files);
    for (const std::string& p : model().selection())
        EXPECT_FALSE(p.starts_with(folder + "/.h")) << p;
    const int tallies = model().tallies();
    EXPECT_FALSE(screen.removeEnabled());  // until the tally comes
    EXPECT_EQ(model().tallies(), tallies);
    runUntil([&] { return screen.removeEnabled(); });
    EXPECT_EQ(model().tallies(), tallies + 1);
    EXPECT_FALSE(model().selectionTally().size.partial);
    EXPECT_EQ(model().selectionTally().size.bytes, std::int64_t(files) * 10);

    screen.removeSelection();
    runUntil([&] { return model().confirming(); });
    EXPECT_EQ(model().pendingDeletion().size(), std::size_t(files));
    EXPECT_EQ(sheet.title(), "Переместить в Корзину объекты: 3\u00a0100?");
    (void)sheet.message();
    (void)sheet.measuring();
    EXPECT_EQ(model().tallies(), tallies + 1);
}

// Delete pressed while the routes of a large selection are still being worked out, or before the
// selection itself has landed, opens the confirm once they are in.
TEST_F(WideRemoval, DeletePressedBeforeTheRoutesAreInOpensTheConfirmOnceTheyAre) {
    appearAt(folder);
    DiskScreen screen;
    screen.setModel(&model());
    for (bool landed : {false, true}) {
        SCOPED_TRACE(landed ? "the selection landed" : "the selection on its way");
        screen.selectAll();
        if (landed) runUntil([&] { return selected() == files; });
        EXPECT_FALSE(screen.removeEnabled());
        screen.removeSelection();
        EXPECT_FALSE(model().confirming());
        runUntil([&] { return model().confirming(); });
        EXPECT_EQ(model().pendingDeletion().size(), std::size_t(files));
        model().cancelConfirm();
        model().setSelection({});
    }
}

// Delete pressed right after select all acts on the selection the bar then shows, not on the row
// selected before, however removable that row was.
TEST_F(WideRemoval, DeleteRightAfterSelectAllWithARowSelectedConfirmsEveryRow) {
    appearAt(folder);
    DiskScreen screen;
    screen.setModel(&model());
    DiskConfirmSheet sheet;
    sheet.setModel(&model());
    model().click(folder + "/f0", DiskClick::plain);
    ASSERT_TRUE(screen.removeEnabled());
    screen.selectAll();
    screen.removeSelection();
    EXPECT_FALSE(model().confirming());
    runUntil([&] { return model().confirming(); });
    EXPECT_EQ(screen.selectionCaption(), "Выбрано: 3\u00a0100");
    EXPECT_EQ(model().pendingDeletion().size(), std::size_t(files));
    EXPECT_EQ(sheet.title(), "Переместить в Корзину объекты: 3\u00a0100?");
}

// A large selection is looked through off the GUI thread for what the listing no longer shows,
// after a refresh and when hidden items are hidden; Delete pressed meanwhile waits, and confirms
// what is left.
TEST_F(WideRemoval, ALargeSelectionKeepsWhatIsShownLookedThroughOffTheGuiThread) {
    const std::string gone = folder + "/f7", hiddenFile = folder + "/.h";
    tree[folder].push_back(diskEntry(hiddenFile, Kind::file, 10, files));
    struct Case {
        std::string name;
        std::function<void()> change;
        std::string dropped;
    };
    const std::vector<Case> cases{
        {"refreshed without an entry",
         [&] {
             std::vector<DiskEntry> left = tree[folder];
             std::erase_if(left, [&](const DiskEntry& e) { return e.path == gone; });
             disk.set(folder, left);
             model().refresh();
             runUntil([&] { return !model().loading(); });
         },
         gone},
        {"hidden items hidden", [&] { model().setShowsHidden(false); }, hiddenFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().setShowsHidden(true);
        appearAt(folder);
        DiskScreen screen;
        screen.setModel(&model());
        screen.selectAll();
        runUntil([&] { return selected() == files + 1; });
        c.change();
        EXPECT_TRUE(model().selection().contains(c.dropped));  // not looked through here
        screen.removeSelection();
        EXPECT_FALSE(model().confirming());
        runUntil([&] { return model().confirming(); });
        EXPECT_FALSE(model().selection().contains(c.dropped));
        EXPECT_EQ(selected(), files);
        EXPECT_EQ(model().pendingDeletion().size(), std::size_t(files));
        for (const DiskEntry& e : model().pendingDeletion()) EXPECT_NE(e.path, c.dropped);
        model().cancelConfirm();
    }
}

// The rights of a large removal, judged off the GUI thread, that land after Refresh read the
// folder again and found it changed, still answer for the items listed: the panel names the one
// the user may not remove, not the item gone, and the cleaner is given the helper for it alone.
// Kept afterwards, they answer a smaller confirm of the same items too.
TEST_F(WideRemoval, RightsJudgedAfterARefreshChangedTheListingServeWhatItStillLists) {
    const std::string kept = folder + "/f5", gone = folder + "/f7";
    notDeletable = {kept};
    appearAt(folder);
    DiskScreen screen;
    screen.setModel(&model());
    DiskConfirmSheet sheet;
    sheet.setModel(&model());
    screen.selectAll();
    runUntil([&] { return screen.removeEnabled(); });
    holdRights(true);
    screen.removeSelection();
    runUntil([&] { return model().confirming(); });
    ASSERT_EQ(model().pendingDeletion().size(), std::size_t(files));

    std::vector<DiskEntry> left = tree[folder];
    std::erase_if(left, [&](const DiskEntry& e) { return e.path == gone; });
    disk.set(folder, left);
    model().refresh();
    settle();
    ASSERT_EQ(model().entry(gone), nullptr);
    ASSERT_TRUE(model().confirming());
    holdRights(false);
    // The answer lands (asked on a detached thread, which no join waits for), then the panel's
    // tally is made again from it, off the GUI thread.
    runUntil([&] { return model().throughHelper(*model().entry(kept)); });
    auto settleWork = [&] {
        do {
            (void)model().pendingTally();
            dispatcher.joinBackground();
        } while (dispatcher.runMain() > 0);
    };
    settleWork();
    EXPECT_EQ(sheet.adminPaths(), QStringList{QString::fromStdString(kept)});
    EXPECT_EQ(model().pendingTally().unrouted, 1);  // the item gone is nobody's to remove
    EXPECT_TRUE(model().throughHelper(*model().entry(kept)));
    EXPECT_FALSE(model().throughHelper(*model().entry(folder + "/f0")));

    model().cancelConfirm();
    const DiskModel::Selection chosen = {kept, folder + "/f0"};
    model().setSelection(chosen);
    model().requestDeletion(chosen);
    ASSERT_TRUE(model().confirming());
    settleWork();
    EXPECT_EQ(sheet.adminPaths(), QStringList{QString::fromStdString(kept)});
    const std::size_t asked = rightsAsked();
    confirmAndAwait();
    EXPECT_EQ(rightsAsked(), asked);  // judged already, not asked again by the run
    ASSERT_EQ(cleaned.size(), 1u);
    ASSERT_EQ(cleaned[0].size(), 2u);
    for (const engine::CleanTarget& t : cleaned[0])
        EXPECT_EQ(t.needsPrivileges, t.url == kept) << t.url;
}

// What revealing every row of the wide folder asks of the file manager: one request, in row
// order.
std::string revealOfEveryRow(const DiskModel& model) {
    std::string line = "reveal";
    for (const engine::DiskRow& row : model.rows()) line += " " + row.entry.path;
    return line;
}

// A right-click on a row of a large selection offers what it offers over a few rows («Удалить»
// enabled as the bar's button is), without going through the selection: its «Показать в папке»
// and «Удалить» gather the rows off the GUI thread, the rows selected when the menu opened. A
// row outside the selection is acted on alone, at once.
TEST_F(WideRemoval, AMenuOverALargeSelectionGathersItsRowsOffTheGuiThread) {
    appearAt(folder);
    DiskScreen screen;
    screen.setModel(&model());
    const QString row = QString::fromStdString(folder + "/f7");
    auto selectAll = [&] {
        screen.selectAll();
        runUntil([&] { return screen.removeEnabled(); });
        ASSERT_EQ(selected(), files);
    };
    selectAll();
    const std::string everyRow = revealOfEveryRow(model());
    const int tallies = model().tallies();
    const DiskMenuChoices menu = screen.menuFor(row);
    EXPECT_FALSE(menu.open.shown);
    EXPECT_TRUE(menu.reveal.shown && menu.reveal.enabled);
    EXPECT_TRUE(menu.remove.shown && menu.remove.enabled);
    EXPECT_EQ(model().tallies(), tallies);
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "the selection changed under the menu" : "the selection kept");
        (void)screen.menuFor(row);
        if (changed) model().setSelection({});
        const std::size_t asked = reveals().size();
        screen.runMenu("reveal");
        EXPECT_EQ(reveals().size(), asked);
        runUntil([&] { return reveals().size() > asked; });
        EXPECT_EQ(reveals().back(), everyRow);
        selectAll();
    }
    (void)screen.menuFor(row);
    screen.runMenu("remove");
    EXPECT_FALSE(model().confirming());
    runUntil([&] { return model().confirming(); });
    EXPECT_EQ(model().pendingDeletion().size(), std::size_t(files));
    model().cancelConfirm();

    // A row left out of the selection.
    const std::string alone = folder + "/f3";
    model().click(alone, DiskClick::toggle);
    ASSERT_EQ(selected(), files - 1);
    const DiskMenuChoices single = screen.menuFor(QString::fromStdString(alone));
    EXPECT_FALSE(single.open.shown);
    EXPECT_TRUE(single.remove.enabled);
    screen.runMenu("reveal");
    EXPECT_EQ(reveals().back(), "reveal " + alone);
    (void)screen.menuFor(QString::fromStdString(alone));
    screen.runMenu("remove");
    ASSERT_TRUE(model().confirming());
    ASSERT_EQ(model().pendingDeletion().size(), 1u);
    EXPECT_EQ(model().pendingDeletion().front().path, alone);
}

// Enter on a large selection, or a double click on one of its rows, reveals its rows together,
// gathered off the GUI thread; a double click on a row outside it acts on that row alone.
TEST_F(WideRemoval, EnterOnALargeSelectionRevealsItsRowsGatheredOffTheGuiThread) {
    appearAt(folder);
    DiskScreen screen;
    screen.setModel(&model());
    screen.selectAll();
    runUntil([&] { return selected() == files; });
    const std::string everyRow = revealOfEveryRow(model());
    const std::vector<std::function<void()>> opens{
        [&] { screen.openSelection(); },
        [&] { screen.activateRow(QString::fromStdString(folder + "/f7")); }};
    for (const auto& open : opens) {
        const std::size_t asked = reveals().size();
        open();
        EXPECT_EQ(reveals().size(), asked);
        runUntil([&] { return reveals().size() > asked; });
        EXPECT_EQ(reveals().back(), everyRow);
    }
    const std::string alone = folder + "/f3";
    model().click(alone, DiskClick::toggle);
    screen.activateRow(QString::fromStdString(alone));
    EXPECT_EQ(reveals().back(), "reveal " + alone);
}

// «Отмена» on a large confirm lets its items go, and the panel, no longer shown, tallies nothing:
// the folders listed afterwards cost no route and no tally of the cancelled items.
TEST_F(WideRemoval, ACancelledConfirmLetsItsItemsGoAndLaterListingsTallyNothing) {
    appearAt(folder);
    DiskScreen screen;
    screen.setModel(&model());
    DiskConfirmSheet sheet;
    sheet.setModel(&model());
    QObject::connect(&sheet, &DiskConfirmSheet::changed, [&sheet] {
        (void)sheet.title();
        (void)sheet.message();
        (void)sheet.adminPaths();
        (void)sheet.measuring();
        (void)sheet.confirmTitle();
    });
    screen.selectAll();
    runUntil([&] { return screen.removeEnabled(); });
    screen.removeSelection();
    runUntil([&] { return model().confirming(); });
    sheet.cancel();
    EXPECT_TRUE(model().pendingDeletion().empty());
    EXPECT_EQ(sheet.message(), "");
    const int tallies = model().tallies();
    const int questions = routeQuestions;
    for (const std::string& shown : {std::string("/home/u/w"), folder}) {
        model().list(shown, std::nullopt, false);
        settle();
    }
    EXPECT_EQ(model().tallies(), tallies);
    EXPECT_EQ(routeQuestions, questions);
}

// A removal of thousands, prepared and ended off the GUI thread, ends as a removal of a few does:
// what went leaves the rows and the selection, what failed stays selected, what changed since it
// was listed stays listed but no longer selected, what only a removal for good takes is offered
// for that, and the toast counts them all.
TEST_F(WideRemoval, ALargeRemovalEndsAsARemovalOfAFewDoes) {
    const std::string failed = folder + "/f1", changed = folder + "/f2", gone = folder + "/f3",
                      forGood = folder + "/f4";
    cleanScript = [&](const std::vector<engine::CleanTarget>& targets) {
        engine::CleanReport report;
        for (const engine::CleanTarget& t : targets) {
            if (t.url == failed) {
                report.failures.push_back({t.url, "Операция не позволена"});
            } else if (t.url == forGood) {
                report.failures.push_back({t.url, "words", engine::FailureKind::noTrash});
            } else if (t.url == changed) {
                report.changed.push_back(t.url);
            } else if (t.url == gone) {
                report.alreadyGone.push_back(t.url);
            } else {
                report.removed.push_back(t.url);
                report.removedBytes += t.size;
                ++report.removedCount;
            }
        }
        return report;
    };
    for (const bool many : {false, true}) {
        SCOPED_TRACE(many ? "every row" : "a few rows");
        RemovalCase t;
        t.tree = tree;
        t.cleanScript = cleanScript;
        t.appearAt(folder);
        DiskScreen screen;
        screen.setModel(&t.model());
        std::set<std::string> chosen{folder + "/f0", failed, changed, gone, forGood};
        if (many) {
            screen.selectAll();
        } else {
            t.model().setSelection(chosen);
        }
        t.runUntil([&] { return screen.removeEnabled(); });
        if (many) chosen = t.model().tableSelection();
        // What the disk holds once the removal is done.
        std::vector<DiskEntry> left;
        for (const DiskEntry& e : tree[folder])
            if (!chosen.contains(e.path) || e.path == failed || e.path == changed ||
                e.path == forGood)
                left.push_back(e);
        t.disk.set(folder, left);
        screen.removeSelection();
        t.runUntil([&] { return t.model().confirming(); });
        t.model().deleteItems();
        t.runUntil([&] {
            return t.model().confirming() && t.model().selection().size() == 2 &&
                   t.model().rows().size() == left.size();
        });
        std::set<std::string> shown;
        for (const engine::DiskRow& r : t.model().rows()) shown.insert(r.entry.path);
        std::set<std::string> expected;
        for (const DiskEntry& e : left) expected.insert(e.path);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(t.model().tableSelection(), (DiskModel::Selection{failed, forGood}));
        ASSERT_EQ(t.model().pendingDeletion().size(), 1u);
        EXPECT_EQ(t.model().pendingDeletion()[0].path, forGood);
        EXPECT_THAT(t.toastText(), ::testing::StartsWith("Перемещено в Корзину · "));
        EXPECT_THAT(t.toastText(),
                    ::testing::EndsWith(
                        " · Уже удалено ранее: 1 · Изменилось после составления списка: 1 · Не "
                        "удалось удалить: 1 · Здесь нет Корзины: можно только удалить навсегда · "
                        "Не удалось удалить: 1 · Ошибка системы: Операция не позволена"));
    }
}

// The end of a large removal is worked out off the GUI thread from the listing, the selection
// and the sizes as they were; a listing read again meanwhile is not undone by it: the end is
// worked out anew from what is shown.
TEST_F(WideRemoval, ALargeRemovalsEndOutWhileTheFolderIsReadAgainIsWorkedOutAnew) {
    appearAt(folder);
    DiskScreen screen;
    screen.setModel(&model());
    screen.selectAll();
    runUntil([&] { return screen.removeEnabled(); });
    screen.removeSelection();
    runUntil([&] { return model().confirming(); });
    const std::string kept = folder + "/f9", fresh = folder + "/new";
    // Everything goes but one that failed; its end waits off the GUI thread.
    cleanScript = [&](const std::vector<engine::CleanTarget>& targets) {
        engine::CleanReport report;
        for (const engine::CleanTarget& t : targets)
            if (t.url == kept)
                report.failures.push_back({t.url, "Операция не позволена"});
            else
                report.removed.push_back(t.url);
        dispatcher.holdBackground(true);
        return report;
    };
    model().deleteItems();
    runUntil([&] { return app().toast().has_value(); });
    ASSERT_EQ(model().rows().size(), std::size_t(files));  // its end not taken yet
    // Meanwhile the folder is read again, and holds what is left and one new file.
    disk.set(folder, std::vector<DiskEntry>{diskEntry(kept, Kind::file, 10, 9),
                                            diskEntry(fresh, Kind::file, 10, files)});
    model().refresh();
    settle();
    dispatcher.holdBackground(false);
    do dispatcher.joinBackground();
    while (dispatcher.runMain() > 0);
    EXPECT_EQ(paths(model().rows()), (std::vector<std::string>{kept, fresh}));
    EXPECT_EQ(model().tableSelection(), DiskModel::Selection{kept});
}

// A large removal's end that comes back after the user went up is settled again from what is
// shown then; what only a removal for good takes is remembered all the same, so the item the
// Trash could not take is offered for good once the user is back, not to the Trash again.
TEST_F(WideRemoval, AnEndSettledAgainAfterLeavingRemembersWhatOnlyARemovalForGoodTakes) {
    const std::string moved = folder + "/f1", refused = folder + "/f9";
    appearAt(folder);
    DiskScreen screen;
    screen.setModel(&model());
    model().setSelection({moved, refused});
    runUntil([&] { return screen.removeEnabled(); });
    screen.removeSelection();
    runUntil([&] { return model().confirming(); });
    cleanScript = [&](const std::vector<engine::CleanTarget>& targets) {
        engine::CleanReport report;
        for (const engine::CleanTarget& t : targets)
            if (t.url == refused)
                report.failures.push_back({t.url, "words", engine::FailureKind::noTrash});
            else
                report.removed.push_back(t.url);
        dispatcher.holdBackground(true);  // the end waits off the GUI thread
        return report;
    };
    model().deleteItems();
    runUntil([&] { return app().toast().has_value(); });
    model().goUp();
    settle();
    model().disappear();  // nothing measured meanwhile
    dispatcher.holdBackground(false);
    do dispatcher.joinBackground();
    while (dispatcher.runMain() > 0);
    EXPECT_FALSE(model().confirming());  // not offered over another folder
    model().appear();
    model().open(folder);
    settle();
    model().setSelection({refused});
    runUntil([&] { return screen.removeEnabled(); });
    EXPECT_EQ(model().selectionMode(), engine::RemovalMode::deletion);
    EXPECT_EQ(screen.removeTitle(), "Удалить");
}

// A large removal's end that comes back after the folder, still shown, was read again smaller
// (files deleted from outside) is settled again at once; the item the Trash could not take is
// offered for good there and then.
TEST_F(WideRemoval, AnEndSettledAgainInItsFolderOffersWhatOnlyARemovalForGoodTakes) {
    const std::string moved = folder + "/f1", refused = folder + "/f9";
    appearAt(folder);
    model().disappear();  // nothing measured meanwhile
    model().requestDeletion({moved, refused});
    ASSERT_TRUE(model().confirming());
    cleanScript = [&](const std::vector<engine::CleanTarget>& targets) {
        engine::CleanReport report;
        for (const engine::CleanTarget& t : targets)
            if (t.url == refused)
                report.failures.push_back({t.url, "words", engine::FailureKind::noTrash});
            else
                report.removed.push_back(t.url);
        dispatcher.holdBackground(true);  // the end waits off the GUI thread
        return report;
    };
    model().deleteItems();
    runUntil([&] { return app().toast().has_value(); });
    // Read again with the moved file and a hundred others gone: few enough to settle at once.
    std::vector<DiskEntry> left;
    for (const DiskEntry& e : tree[folder])
        if (e.path != moved && !e.name.starts_with("f10")) left.push_back(e);
    ASSERT_LE(left.size(), DiskModel::inlineComposition);
    disk.set(folder, left);
    model().refresh();
    settle();
    EXPECT_FALSE(model().confirming());
    dispatcher.holdBackground(false);
    do dispatcher.joinBackground();
    while (dispatcher.runMain() > 0);
    ASSERT_TRUE(model().confirming());
    ASSERT_EQ(model().pendingDeletion().size(), 1u);
    EXPECT_EQ(model().pendingDeletion().front().path, refused);
    EXPECT_EQ(model().pendingMode(), engine::RemovalMode::deletion);
}

// Two large removals the Trash refused, the first one's end taken after the second's: what only
// a removal for good takes holds the items of both.
TEST_F(WideRemoval, AnEndTakenAfterAnotherRemembersWhatBothFoundOnlyARemovalForGoodTakes) {
    const std::string first = folder + "/f9", second = folder + "/f7";
    appearAt(folder);
    model().disappear();  // nothing measured meanwhile
    bool holdEnd = true;
    cleanScript = [&](const std::vector<engine::CleanTarget>& targets) {
        engine::CleanReport report;
        for (const engine::CleanTarget& t : targets)
            report.failures.push_back({t.url, "words", engine::FailureKind::noTrash});
        if (std::exchange(holdEnd, false)) dispatcher.holdBackground(true);
        return report;
    };
    model().requestDeletion({first});
    model().deleteItems();
    runUntil([&] { return app().toast().has_value(); });
    std::vector<std::function<void()>> firstEnd = dispatcher.takeHeld();
    dispatcher.holdBackground(false);
    model().requestDeletion({second});
    model().deleteItems();
    runUntil([&] { return model().confirming(); });  // the second end's offer
    EXPECT_EQ(model().pendingDeletion().front().path, second);
    model().cancelConfirm();
    for (auto& piece : firstEnd) dispatcher.background(std::move(piece));
    do dispatcher.joinBackground();
    while (dispatcher.runMain() > 0);
    EXPECT_TRUE(model().confirming());
    model().cancelConfirm();
    DiskScreen screen;
    screen.setModel(&model());
    for (const std::string& item : {first, second}) {
        SCOPED_TRACE(item);
        model().setSelection({item});
        runUntil([&] { return screen.removeEnabled(); });
        EXPECT_EQ(model().selectionMode(), engine::RemovalMode::deletion);
    }
}

// A large removal's end is worked out off the GUI thread from the selection and the sizes as
// they were, and taken only while they still are: a click or sizes forgotten meanwhile have it
// worked out anew; sizes measured meanwhile wait until it is taken.
TEST_F(WideRemoval, ALargeRemovalsEndIsTakenOnlyOverTheSelectionAndSizesItWasWorkedOutFrom) {
    const std::string sub = folder + "/sub", late = folder + "/late";
    const std::string kept = folder + "/f8", failed = folder + "/f9";
    struct Case {
        const char* name;
        std::function<void(WideRemovalCase&, const std::shared_ptr<FakeMeasuring>&)> meanwhile;
        DiskModel::Selection selection;
        std::optional<engine::DiskSize> sub, late;
    } cases[] = {
        {"a click meanwhile",
         [&](WideRemovalCase& t, auto&) { t.model().click(kept, DiskClick::plain); },
         {kept},
         engine::DiskSize{70, true},
         std::nullopt},
        {"a disk mounted in the folder gone meanwhile, its sizes forgotten",
         [&](WideRemovalCase& t, auto&) { t.model().volumeGone(sub); },
         {kept, failed, sub, late},
         std::nullopt,
         std::nullopt},
        {"sizes measured meanwhile",
         [&](WideRemovalCase& t, const std::shared_ptr<FakeMeasuring>& stream) {
             t.feed(stream, {measured(late, 30)});
             t.clock->advance(DiskModel::flushInterval);
             EXPECT_FALSE(t.model().cache()[late]) << "merged before the end was taken";
         },
         {kept, failed, sub, late},
         engine::DiskSize{70, true},
         engine::DiskSize{30, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WideRemovalCase t;
        t.tree[folder].push_back(diskEntry(sub, Kind::folder, 0, files));
        t.tree[folder].push_back(diskEntry(late, Kind::folder, 0, files + 1));
        t.appearAt(folder);
        auto stream = t.startedStream();
        ASSERT_TRUE(stream);
        t.feed(stream, {measured(sub, 70)});
        t.clock->advance(DiskModel::flushInterval);
        ASSERT_EQ(t.model().cache()[sub], (engine::DiskSize{70, true}));
        DiskScreen screen;
        screen.setModel(&t.model());
        screen.selectAll();
        t.runUntil([&] { return screen.removeEnabled(); });
        screen.removeSelection();
        t.runUntil([&] { return t.model().confirming(); });
        // Every file goes but two that fail, the folders stay; the end waits off the GUI thread.
        t.cleanScript = [&](const std::vector<engine::CleanTarget>& targets) {
            engine::CleanReport report;
            for (const engine::CleanTarget& target : targets)
                if (target.url == kept || target.url == failed)
                    report.failures.push_back({target.url, "Операция не позволена"});
                else if (target.url != sub && target.url != late)
                    report.removed.push_back(target.url);
            t.dispatcher.holdBackground(true);
            return report;
        };
        t.model().deleteItems();
        t.runUntil([&] { return t.app().toast().has_value(); });
        ASSERT_EQ(t.model().rows().size(), std::size_t(files + 2));  // its end not taken yet
        c.meanwhile(t, stream);
        stream->finish();
        t.dispatcher.holdBackground(false);
        do t.dispatcher.joinBackground();
        while (t.dispatcher.runMain() > 0);
        EXPECT_EQ(t.model().tableSelection(), c.selection);
        EXPECT_EQ(paths(t.model().rows()).size(), 4u);
        EXPECT_EQ(t.model().cache()[sub], c.sub);
        EXPECT_EQ(t.model().cache()[late], c.late);
    }
}

// A large removal confirmed after its folder was read again: the routes of its items, neither
// known nor learnt any more, are asked of the policy in one go, and the rights judged for none
// of them (the question still out) are judged by the run itself.
TEST_F(WideRemoval, ALargeRemovalRoutesAndJudgesWhatTheListingReadAgainNoLongerKnows) {
    const std::string locked = folder + "/f5";
    notDeletable.insert(locked);
    appearAt(folder);
    DiskScreen screen;
    screen.setModel(&model());
    screen.selectAll();
    runUntil([&] { return screen.removeEnabled(); });
    holdRights(true);  // the panel's question of rights stays out
    screen.removeSelection();
    runUntil([&] { return model().confirming(); });
    model().refresh();
    settle();
    ASSERT_TRUE(model().confirming());
    const int asked = routeQuestions;
    model().deleteItems();
    holdRights(false);
    runUntil([&] { return app().toast().has_value(); });
    EXPECT_GE(routeQuestions - asked, files);
    ASSERT_EQ(cleaned.size(), 1u);
    EXPECT_EQ(cleaned[0].size(), std::size_t(files));
    for (const engine::CleanTarget& target : cleaned[0])
        EXPECT_EQ(target.needsPrivileges, target.url == locked) << target.url;
}

// A large removal ends in the folder where it was confirmed, wherever the user was while its
// items were prepared: back there, what it took leaves the rows read meanwhile.
TEST_F(WideRemoval, ALargeRemovalEndsInTheFolderWhereItWasConfirmed) {
    const std::string failed = folder + "/f9";
    appearAt(folder);
    DiskScreen screen;
    screen.setModel(&model());
    screen.selectAll();
    runUntil([&] { return screen.removeEnabled(); });
    screen.removeSelection();
    runUntil([&] { return model().confirming(); });
    cleanScript = [&](const std::vector<engine::CleanTarget>& targets) {
        engine::CleanReport report;
        for (const engine::CleanTarget& t : targets)
            if (t.url == failed)
                report.failures.push_back({t.url, "Операция не позволена"});
            else
                report.removed.push_back(t.url);
        return report;
    };
    dispatcher.holdBackground(true);  // its items are prepared off the GUI thread, later
    model().deleteItems();
    model().goUp();
    settle();
    dispatcher.joinBackground();  // prepared; the move waits
    dispatcher.holdBackground(true);
    dispatcher.runMain();
    model().open(folder);  // read while the move is under way: every file still there
    settle();
    dispatcher.holdBackground(false);
    runUntil([&] { return app().toast().has_value(); });
    do dispatcher.joinBackground();
    while (dispatcher.runMain() > 0);
    EXPECT_EQ(paths(model().rows()), std::vector<std::string>{failed});
}

}  // namespace
}  // namespace lumora::app::testing
