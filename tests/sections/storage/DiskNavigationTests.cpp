// Listing and navigation: history, the child on the way, stale listings and rows, unreadable
// folders, refresh, coming on screen after removals, activating entries, titles and crumbs.
#include "app/sections/storage/DiskScreen.h"
#include "sections/storage/DiskFixture.h"

namespace lumora::app::testing {
namespace {

class Navigation : public DiskFixture {
  protected:
    Navigation() {
        tree["/a"] = {diskEntry("/a/b", Kind::folder, 0, 0)};
        tree["/a/b"] = {diskEntry("/a/b/c", Kind::folder, 0, 0),
                        diskEntry("/a/b/f", Kind::file, 10, 1)};
        tree["/a/b/c"] = {diskEntry("/a/b/c/x", Kind::file, 5, 0)};
        tree["/"] = {diskEntry("/a", Kind::folder, 0, 0)};
        tree["/home/u"] = {diskEntry("/home/u/doc", Kind::file, 5, 0)};
        for (auto& [path, entries] : tree) disk.set(path, entries);
    }
    void settle() {
        runUntil([this] { return !model().loading(); });
    }
};

TEST(ChildOnTheWay, IsTheTargetsChildLeadingToTheCurrentFolder) {
    struct Row {
        std::string target, current;
        std::optional<std::string> child;
    };
    for (const Row& row : std::vector<Row>{{"/a", "/a/b/c", "/a/b"},
                                           {"/", "/a/b", "/a"},
                                           {"/a/", "/a/b", "/a/b"},
                                           {"/a/b/c", "/a", std::nullopt},
                                           {"/a", "/a", std::nullopt},
                                           {"/a", "/ab/c", std::nullopt},
                                           {"/a", "/a//b", "/a/b"}}) {
        SCOPED_TRACE(row.target + " " + row.current);
        EXPECT_EQ(DiskModel::childOnTheWay(row.target, row.current), row.child);
    }
}

TEST_F(Navigation, HistoryMovesAndSelectsTheWayBack) {
    using Step = std::function<void(DiskModel&)>;
    struct Row {
        std::string name;
        Step step;
        std::string folder;
        DiskModel::Selection selection;
        std::vector<std::string> back, forward;
        int taps;
    };
    model().list("/a/b/c", std::nullopt, false);
    settle();
    const std::vector<Row> rows{
        {"up selects the folder left",
         [](DiskModel& m) { m.goUp(); },
         "/a/b",
         {"/a/b/c"},
         {"/a/b/c"},
         {},
         1},
        {"up again", [](DiskModel& m) { m.goUp(); }, "/a", {"/a/b"}, {"/a/b/c", "/a/b"}, {}, 1},
        {"back from /a to /a/b selects nothing below",
         [](DiskModel& m) { m.goBack(); },
         "/a/b",
         {},
         {"/a/b/c"},
         {"/a"},
         1},
        {"back to /a/b/c", [](DiskModel& m) { m.goBack(); }, "/a/b/c", {}, {}, {"/a", "/a/b"}, 1},
        {"back with nothing behind does nothing",
         [](DiskModel& m) { m.goBack(); },
         "/a/b/c",
         {},
         {},
         {"/a", "/a/b"},
         0},
        {"forward to /a/b selects the child on the way",
         [](DiskModel& m) { m.goForward(); },
         "/a/b",
         {"/a/b/c"},
         {"/a/b/c"},
         {"/a"},
         1},
        {"opening the folder shown does nothing",
         [](DiskModel& m) { m.open("/a/b"); },
         "/a/b",
         {"/a/b/c"},
         {"/a/b/c"},
         {"/a"},
         0},
        {"open clears forward",
         [](DiskModel& m) { m.open("/a"); },
         "/a",
         {},
         {"/a/b/c", "/a/b"},
         {},
         1},
        {"back from /a to /a/b/c... first /a/b",
         [](DiskModel& m) { m.goBack(); },
         "/a/b",
         {},
         {"/a/b/c"},
         {"/a"},
         1},
        {"up at the volume's root does nothing",
         [](DiskModel& m) {
             m.open("/");
             m.goUp();
         },
         "/",
         {},
         {"/a/b/c", "/a/b"},
         {},
         1},
        {"back from / to /a/b selects nothing",
         [](DiskModel& m) { m.goBack(); },
         "/a/b",
         {},
         {"/a/b/c"},
         {"/"},
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int before = count(SoundCue::tap);
        row.step(model());
        settle();
        EXPECT_EQ(model().folder(), row.folder);
        EXPECT_EQ(model().selection(), row.selection);
        EXPECT_EQ(model().backStack(), row.back);
        EXPECT_EQ(model().forwardStack(), row.forward);
        EXPECT_EQ(count(SoundCue::tap) - before, row.taps);
    }
}

TEST_F(Navigation, BackFromDeepToAncestorSelectsTheChildOnTheWay) {
    model().list("/a/b/c", std::nullopt, false);
    settle();
    model().open("/a");
    settle();
    model().goBack();
    settle();
    model().goBack();  // nothing: only one step was recorded
    model().goForward();
    settle();
    EXPECT_EQ(model().folder(), "/a");
    EXPECT_EQ(model().selection(), DiskModel::Selection{"/a/b"});
}

TEST_F(Navigation, OnlyTheLastOfQuickListingsIsApplied) {
    disk.hold("/a");
    disk.hold("/a/b");
    model().list("/a", std::nullopt, false);
    model().list("/a/b", std::nullopt, false);
    model().list("/a/b/c", std::nullopt, false);
    settle();
    EXPECT_EQ(paths(model().rows()), std::vector<std::string>{"/a/b/c/x"});
    // The earlier listings finish later and are dropped.
    disk.releaseAll();
    dispatcher.joinBackground();
    dispatcher.runMain();
    EXPECT_EQ(model().folder(), "/a/b/c");
    EXPECT_EQ(paths(model().rows()), std::vector<std::string>{"/a/b/c/x"});
    EXPECT_EQ(model().entries().size(), 1u);
    EXPECT_FALSE(model().loading());
}

// A folder on a mount that stopped answering is listed once however often the browser shows it
// again: each listing left hanging would hold one more thread. Other folders list meanwhile; when
// the listing answers, the folder, still shown, is listed once more, since what it read may
// predate what a later showing (a refresh after a change) wants to see.
TEST_F(Navigation, AFolderWhoseListingHangsIsListedOnceHoweverOftenItIsShown) {
    disk.hold("/a/b");
    model().list("/a/b", std::nullopt, false);
    for (int opened = 0; opened < 10; ++opened) {
        model().disappear();
        model().appear();
        model().refresh();
    }
    EXPECT_TRUE(model().loading());
    disk.awaitListings("/a/b", 1);
    EXPECT_EQ(disk.listings("/a/b"), 1);
    model().list("/a/b/c", std::nullopt, false);
    settle();
    EXPECT_EQ(paths(model().rows()), std::vector<std::string>{"/a/b/c/x"});
    model().list("/a/b", std::nullopt, false);
    EXPECT_TRUE(model().loading());
    disk.release("/a/b");
    settle();
    EXPECT_EQ(model().folder(), "/a/b");
    EXPECT_EQ(model().rows().size(), 2u);
    EXPECT_EQ(disk.listings("/a/b"), 2);
}

TEST_F(Navigation, RowsOfAnotherFolderGoAfterAMomentWhileTheListingRuns) {
    model().list("/a/b", std::nullopt, false);
    settle();
    // A slow listing of another folder: the old rows stay 0.15 s, then go.
    disk.hold("/a/b/c");
    model().list("/a/b/c", std::nullopt, false);
    clock->advance(0.1);
    EXPECT_EQ(model().rows().size(), 2u);
    EXPECT_FALSE(model().parentRow());  // the rows are not the folder's
    clock->advance(0.06);
    EXPECT_TRUE(model().rows().empty());
    disk.release("/a/b/c");
    settle();
    EXPECT_EQ(paths(model().rows()), std::vector<std::string>{"/a/b/c/x"});

    // Rows that lie inside the folder listed stay: its own on a refresh, a child's going up.
    disk.hold("/a/b/c");
    model().refresh();
    clock->advance(0.2);
    EXPECT_EQ(model().rows().size(), 1u);
    disk.release("/a/b/c");
    settle();
    disk.hold("/a/b");
    model().goUp();
    clock->advance(0.2);
    EXPECT_EQ(paths(model().rows()), std::vector<std::string>{"/a/b/c/x"});
    disk.release("/a/b");
    settle();
}

// The path bar's figures are the browsed folder's: while another folder's listing runs, it shows
// none rather than the folder left's; a refresh of the folder shown keeps them meanwhile.
TEST_F(Navigation, TheStatusLineSpeaksOnlyOfTheFolderShown) {
    DiskScreen screen;
    screen.setModel(&model());
    model().list("/a/b", std::nullopt, false);
    settle();
    const QString shown = screen.summary();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Объектов: 2 · "))) << shown.toStdString();
    disk.hold("/a/b/c");
    model().list("/a/b/c", std::nullopt, false);
    EXPECT_EQ(screen.summary(), QString());
    clock->advance(0.2);  // the rows of the folder left have gone
    EXPECT_EQ(screen.summary(), QString());
    disk.release("/a/b/c");
    settle();
    EXPECT_TRUE(screen.summary().startsWith(QStringLiteral("Объектов: 1 · ")))
        << screen.summary().toStdString();
    const QString own = screen.summary();
    disk.hold("/a/b/c");
    model().refresh();
    EXPECT_EQ(screen.summary(), own);
    disk.release("/a/b/c");
    settle();
}

TEST_F(Navigation, AnUnreadableFolderShowsNothingAndMeasuresNothing) {
    tree["/a/b"].push_back(diskEntry("/a/b/d", Kind::folder, 0, 2));
    disk.set("/a/b", tree["/a/b"]);
    appearAt("/a/b");
    ASSERT_TRUE(startedStream());
    disk.set("/locked", std::nullopt);
    model().open("/locked");
    settle();
    EXPECT_TRUE(model().unreadable());
    EXPECT_TRUE(model().entries().empty());
    EXPECT_TRUE(model().rows().empty());
    EXPECT_FALSE(model().resolvedFolder());
    const std::size_t streams = streamCount();
    clock->advance(1);
    EXPECT_EQ(streamCount(), streams);
    EXPECT_FALSE(model().measuring());
    // Leaving it resets the state.
    model().goBack();
    EXPECT_FALSE(model().unreadable());
    settle();
}

TEST_F(Navigation, RefreshKeepsTheSelectionOfWhatIsStillShown) {
    tree["/a/b"].push_back(diskEntry("/a/b/.h", Kind::file, 1, 2));
    tree["/a/b"].push_back(diskEntry("/a/b/gone", Kind::file, 1, 3));
    disk.set("/a/b", tree["/a/b"]);
    model().list("/a/b", std::nullopt, false);
    settle();
    model().setSelection({"/a/b/c", "/a/b/f", "/a/b/gone"});
    tree["/a/b"].pop_back();
    tree["/a/b"].push_back(diskEntry("/a/b/f2", Kind::file, 1, 3));
    // f becomes hidden: a file flag, hidden items not shown.
    tree["/a/b"][1].isHidden = true;
    disk.set("/a/b", tree["/a/b"]);
    model().refresh();
    EXPECT_EQ(model().selection(), (DiskModel::Selection{"/a/b/c", "/a/b/f", "/a/b/gone"}));
    settle();
    EXPECT_EQ(model().selection(), DiskModel::Selection{"/a/b/c"});
}

TEST_F(Navigation, ComingBackAfterAnotherSectionRemovedFilesForgetsSizes) {
    tree["/a/b"].push_back(diskEntry("/a/b/d", Kind::folder, 0, 2));
    appearAt("/a/b");
    auto stream = startedStream();
    ASSERT_TRUE(stream);
    feed(stream, {measured("/a/b/c", 100), measured("/a/b/d", 50)});
    stream->finish();
    runUntil([this] { return !model().measuring(); });
    ASSERT_TRUE(model().cache()["/a/b/c"]);

    // Own removal: the sizes stay.
    model().setSelection({"/a/b/f"});
    model().requestDeletion(model().selection().toSet());
    model().deleteItems();
    runUntil([this] { return model().entries().size() == 2; });
    model().disappear();
    model().appear();
    EXPECT_TRUE(model().cache()["/a/b/c"]);
    settle();

    // Another section's removal: every size is dropped and measured again.
    model().disappear();
    app().makeCleaner(engine::RemovalMode::trash, engine::RemovalScope::cleaning);
    const std::size_t streams = streamCount();
    model().appear();
    EXPECT_FALSE(model().cache()["/a/b/c"]);
    settle();
    ASSERT_TRUE(startedStream());
    EXPECT_EQ(streamCount(), streams + 1);
    EXPECT_EQ(lastStream()->paths, (std::vector<std::string>{"/a/b/c", "/a/b/d"}));
}

TEST_F(Navigation, ActivatingEntries) {
    model().list("/a/b", std::nullopt, false);
    settle();
    // A link to a folder opens the folder it points to.
    links["/a/b/link"] = "/a/b/c";
    directories.insert("/a/b/c");
    // Where a link leads is asked off the GUI thread.
    model().activate(diskEntry("/a/b/link", Kind::symlink, 1));
    EXPECT_EQ(model().folder(), "/a/b");
    runUntil([this] { return model().folder() == "/a/b/c"; });
    settle();
    // A link to a file, and a file, are revealed.
    links["/a/b/c/flink"] = "/a/b/c/x";
    model().activate(diskEntry("/a/b/c/flink", Kind::symlink, 1));
    runUntil([this] { return !reveals().empty(); });
    model().activate(diskEntry("/a/b/c/x", Kind::file, 1));
    EXPECT_EQ(reveals(), (std::vector<std::string>{"reveal /a/b/c/flink", "reveal /a/b/c/x"}));
    // Only ".." selected goes up; several entries are revealed together.
    model().openSelection({".."});
    settle();
    EXPECT_EQ(model().folder(), "/a/b");
    model().openSelection({"/a/b/c", "/a/b/f"});
    EXPECT_EQ(reveals().back(), "reveal /a/b/f /a/b/c");  // in row order
    model().reveal({});
    EXPECT_EQ(reveals().back(), "reveal /a/b");
}

// Where a link leads, answered once the folder it was opened from was left, moves nothing, even
// with that folder shown again; a link whose disk does not answer opens to say so.
TEST_F(Navigation, ALinksLateAnswerNeverMovesTheView) {
    model().list("/a/b", std::nullopt, false);
    settle();
    links["/a/b/link"] = "/a/b/c";
    directories.insert("/a/b/c");
    disk.hold("/a/b/link");
    model().activate(diskEntry("/a/b/link", Kind::symlink, 1));
    for (const char* folder : {"/a/b/c", "/a", "/", "/home/u", "/a/b/c", "/a/b"}) {
        model().open(folder);
        settle();
    }
    const std::vector<std::string> back = model().backStack();
    disk.release("/a/b/link");
    ASSERT_TRUE(dispatcher.awaitMain());  // the link's answer
    dispatcher.runMain();
    EXPECT_EQ(model().folder(), "/a/b");
    EXPECT_EQ(model().backStack(), back);
    EXPECT_TRUE(reveals().empty());

    notAnswering.insert("/a/b/link");
    model().activate(diskEntry("/a/b/link", Kind::symlink, 1));
    runUntil([this] { return model().folder() == "/a/b/link"; });
    settle();
    EXPECT_TRUE(model().notAnswering());
    EXPECT_EQ(model().backStack().back(), "/a/b");
}

TEST_F(Navigation, TitlesAndCrumbs) {
    EXPECT_EQ(model().title("/media/usb"), "USB");
    EXPECT_EQ(model().title("/"), "Диск");
    EXPECT_EQ(model().title("/home/u/.local/share/Trash/files"), "Корзина");
    EXPECT_EQ(model().title("/a/b/"), "b");
    model().list("/media/usb/x/y", std::nullopt, false);
    EXPECT_EQ(model().crumbRoot(), "/media/usb");
    EXPECT_EQ(model().crumbs(),
              (std::vector<std::string>{"/media/usb", "/media/usb/x", "/media/usb/x/y"}));
    settle();
}

TEST_F(Navigation, TestModeStaysInsideTheSandbox) {
    sandbox = Sandbox{"/sb/home", "/sb/root"};
    mounted = {diskVolume("/", "Диск", true), diskVolume("/media/usb", "USB")};
    EXPECT_EQ(model().folder(), "/sb/home");
    ASSERT_EQ(model().volumes().size(), 1u);
    EXPECT_EQ(model().volumes()[0].id(), "/sb/root");
    EXPECT_EQ(model().currentVolume()->id(), "/sb/root");
    EXPECT_TRUE(model().canOpen("/sb/home/x"));
    EXPECT_TRUE(model().canOpen("/sb/root"));
    EXPECT_FALSE(model().canOpen("/sb/homer"));
    EXPECT_FALSE(model().canOpen("/etc"));
    model().open("/etc");
    EXPECT_EQ(model().folder(), "/sb/home");
    EXPECT_EQ(model().crumbRoot(), "/sb/home");
    disk.set("/sb/root/Library", std::vector<DiskEntry>{});
    model().open("/sb/root/Library");
    EXPECT_EQ(model().crumbRoot(), "/sb/root");
    settle();
}

}  // namespace
}  // namespace lumora::app::testing
