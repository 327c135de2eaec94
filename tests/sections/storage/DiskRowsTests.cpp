// Rows: composition, the inline and background compositions by generation, the ".." row,
// hidden items, selection and its clicks, and the table's list model updated in place.
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "sections/storage/DiskFixture.h"

namespace lumora::app::testing {
namespace {

// The last argument of each entry is its place in name order, which need not follow the spelling:
// v has 5 and u has 6, so v sorts before u, and .hd with 7 comes after everything. The expected
// orders in the tests rest on these ranks.
std::vector<DiskEntry> sample() {
    std::vector<DiskEntry> e{
        diskEntry("/p/f", Kind::file, 10, 3),    diskEntry("/p/d1", Kind::folder, 0, 1),
        diskEntry("/p/d2", Kind::package, 0, 2), diskEntry("/p/u", Kind::folder, 0, 6),
        diskEntry("/p/v", Kind::folder, 0, 5),   diskEntry("/p/s", Kind::folder, 0, 4),
        diskEntry("/p/.h", Kind::file, 5, 0),    diskEntry("/p/.hd", Kind::folder, 0, 7)};
    // Marked by position: entry 4 is v and entry 5 is s. An entry put in ahead of them would move
    // the marks to others.
    e[4].isVolume = true;
    e[5].isSpecial = true;
    return e;
}

// Gives sizes to d1, d2 and v only. The false on d2 marks a size not read completely, which is
// enough to make a whole composition incomplete. The folders u, s and .hd are left without a size.
engine::DiskSizeCache sampleCache() {
    engine::DiskSizeCache cache;
    cache.set("/p/d1", engine::DiskSize{100, true});
    cache.set("/p/d2", engine::DiskSize{50, false});
    cache.set("/p/v", engine::DiskSize{9999, true});  // a volume's is never used
    return cache;
}

// Keeps the order of the rows, so comparing the result checks order and membership at once.
std::vector<std::string> names(const std::vector<engine::DiskRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.entry.name);
    return out;
}

// Composes the same entries and cache under five pairs of order and filter. Rows without a size go
// after the sized ones in both directions of a size sort, and among themselves by name rank: s
// (4), v (5), u (6), then .hd (7) when hidden items are shown. Sorting by name takes no notice of
// sizes, so descending simply reverses the ranks.
TEST(Compose, SizesTotalsAndOrder) {
    using Key = engine::DiskSort::Key;
    struct Row {
        std::string name;
        // The second value of the sort is true for ascending.
        engine::DiskSort sort;
        bool showsHidden;
        std::vector<std::string> order;
    };
    const std::vector<Row> rows{
        {"largest first, unsized last by name",
         {Key::size, false},
         false,
         {"d1", "d2", "f", "s", "v", "u"}},
        {"smallest first, unsized still last",
         {Key::size, true},
         false,
         {"f", "d2", "d1", "s", "v", "u"}},
        {"hidden shown", {Key::size, false}, true, {"d1", "d2", "f", ".h", "s", "v", "u", ".hd"}},
        {"by name", {Key::name, true}, true, {".h", "d1", "d2", "f", "s", "v", "u", ".hd"}},
        {"by name descending", {Key::name, false}, false, {"u", "v", "s", "f", "d2", "d1"}},
    };
    // The checks after the order are the same for all five rows, since neither the sort nor the
    // filter may change the counts. The total is f 10, d1 100, d2 50 and .h 5, so 165; the 9999
    // held for v must not appear in it.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DiskModel::Composition c =
            DiskModel::compose(sample(), sampleCache(), row.sort, row.showsHidden);
        EXPECT_EQ(names(c.rows), row.order);
        // Hidden entries count whether shown or not.
        EXPECT_EQ(c.total, 10 + 100 + 50 + 5);
        EXPECT_FALSE(c.complete);  // d2 was not read completely
        EXPECT_EQ(c.hidden, 2);
        // Four entries have no size to show, but only two are pending: v is a volume and s is
        // special, so no size is awaited for them.
        EXPECT_EQ(c.pending, 2);  // u and .hd
    }
    DiskModel::Composition c =
        DiskModel::compose(sample(), sampleCache(), engine::DiskSort::byDefault(), true);
    // Looking up a name that has no row would also give an empty size here. That v, s and u do
    // have rows is shown by the orders checked above.
    std::map<std::string, std::optional<engine::DiskSize>> sizes;
    for (const auto& r : c.rows) sizes[r.entry.name] = r.size;
    EXPECT_EQ(sizes["f"], (engine::DiskSize{10, true}));
    EXPECT_EQ(sizes["d2"], (engine::DiskSize{50, false}));
    EXPECT_EQ(sizes["v"], std::nullopt);
    EXPECT_EQ(sizes["s"], std::nullopt);
    EXPECT_EQ(sizes["u"], std::nullopt);
}

class Rows : public DiskFixture {
  protected:
    // File i has i bytes and name rank i, so largest first and by name ascending are exact
    // opposites. The first row alone then tells which order is shown: for 3001 files, f3000 by
    // size and f0 by name. The entries go to both the tree and the disk, so the two agree.
    void big(const std::string& folder, int count) {
        std::vector<DiskEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back(diskEntry(folder + "/f" + std::to_string(i), Kind::file, i, i));
        tree[folder] = entries;
        disk.set(folder, entries);
    }
    // Waits only for the listing. A composition may still be out afterwards, so a test that needs
    // the final rows calls composeAll() as well.
    void settle() {
        runUntil([this] { return !model().loading(); });
    }
    // Runs the compositions off the GUI thread and what they queue until none is out: one asked
    // for while another was out is made once that one is back.
    void composeAll() {
        // The order inside matters: the background work must end before what it queued for the
        // main thread can be run, and running that may start the next composition. The body runs
        // once even when nothing is out.
        do {
            dispatcher.joinBackground();
            dispatcher.runMain();
        } while (model().compositionsOut() > 0);
    }
};

// A folder's listing is composed against the table shown when it was asked; a composition older
// by sizes alone shown meanwhile makes that plan one of another table. The listing's rows are
// then brought in by what changed from the table shown: a view told only of the changes reads
// what the model holds, row by row.
TEST_F(Rows, AListingPlannedAgainstATableShownNoMoreIsAppliedToTheOneShown) {
    // With d still unsized the rows start as a 50, b 40, e 30, d. Once d has 100 it moves to the
    // front, and c with 45 later lands between a and b, which gives d, a, c, b, e.
    const std::string folder = "/hid", sub = folder + "/d";
    std::vector<DiskEntry> entries{
        diskEntry(folder + "/a", Kind::file, 50, 0), diskEntry(folder + "/b", Kind::file, 40, 1),
        diskEntry(sub, Kind::folder, 0, 2), diskEntry(folder + "/e", Kind::file, 30, 3)};
    // Hidden entries enough to compose the folder off the GUI thread, none of them shown.
    for (int i = 0; i < int(DiskModel::inlineComposition); ++i)
        entries.push_back(diskEntry(folder + "/.h" + std::to_string(i), Kind::file, 1, 10 + i));
    tree[folder] = entries;
    appearAt(folder);
    composeAll();
    auto stream = startedStream();
    ASSERT_TRUE(stream);
    // What a view reads, kept up by the model's reports alone.
    DiskRowsModel& m = model().tableRowsModel();
    // Reads the path and the bytes together, so a row at the right place with an old size also
    // counts as a difference.
    auto read = [&m](int row) {
        const QModelIndex at = m.index(row);
        return std::pair(m.data(at, DiskRowsModel::pathRole).toString().toStdString(),
                         m.data(at, DiskRowsModel::bytesRole).toLongLong());
    };
    std::vector<std::pair<std::string, qlonglong>> view;
    auto readAll = [&] {
        view.clear();
        for (int i = 0; i < m.rowCount(); ++i) view.push_back(read(i));
    };
    // The copy must match the model before the first report comes, since each later report only
    // changes it from there.
    readAll();
    // Resets and layout changes name no rows that could be patched one by one, so both read the
    // whole table again.
    QObject::connect(&m, &QAbstractItemModel::modelReset, readAll);
    QObject::connect(&m, &QAbstractItemModel::layoutChanged, readAll);
    QObject::connect(&m, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) {
                         // Qt gives the last row inclusively, while erase wants the place after
                         // it, hence the added one. Rows 2 to 3 removed means erasing from 2 up to
                         // 4.
                         view.erase(view.begin() + first, view.begin() + last + 1);
                     });
    QObject::connect(&m, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) {
                         // Going upwards keeps every insertion place valid: each new row lengthens
                         // the copy by one before the next index is used. The model already holds
                         // the new rows when this signal comes, so they can be read at once.
                         for (int i = first; i <= last; ++i) view.insert(view.begin() + i, read(i));
                     });
    QObject::connect(&m, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         for (int i = from.row(); i <= to.row(); ++i)
                             view[std::size_t(i)] = read(i);
                     });

    // The subfolder's size comes: its composition waits off the GUI thread.
    dispatcher.holdBackground(true);
    feed(stream, {measured(sub, 100)});
    stream->finish();
    // Moves the clock on by the flush interval, so that the measured size is taken up and a
    // composition with it is asked for.
    clock->advance(DiskModel::flushInterval);
    // Meanwhile the folder is read again, with a file created from outside, against the table
    // shown now; its listing waits.
    entries.push_back(diskEntry(folder + "/c", Kind::file, 45, 4));
    disk.set(folder, entries);
    // Held before refresh(), so the listing is asked against the old table but cannot land until
    // the test releases it.
    disk.hold(folder);
    model().refresh();
    // The composition with the size is shown; then the listing lands.
    dispatcher.holdBackground(false);
    runUntil([&] { return model().compositionsOut() == 0; });
    // Proves the order of events the test depends on: d stands first with 100 bytes against 50 for
    // a, so the table has already changed when the listing is let go.
    ASSERT_EQ(model().rows().front().entry.path, sub);
    disk.release(folder);
    settle();
    composeAll();
    // The four visible entries and the new c. The hidden ones add no row, however many there are.
    ASSERT_EQ(model().rows().size(), 5u);
    // Read afresh from the model and compared with the copy that was kept by reports alone. A
    // report that was missing, extra or had wrong rows would leave the two different.
    std::vector<std::pair<std::string, qlonglong>> held;
    for (int i = 0; i < m.rowCount(); ++i) held.push_back(read(i));
    EXPECT_EQ(view, held);
}

// The two counts stand on either side of the limit: 3000 is the last that composes at once, 3001
// the first that goes to the background. Both must have their rows as soon as the listing has
// settled.
TEST_F(Rows, UpTo3000EntriesComposeAtOnceAboveInTheBackground) {
    for (int count : {3000, 3001}) {
        SCOPED_TRACE(count);
        const std::string folder = "/big" + std::to_string(count);
        big(folder, count);
        model().list(folder, std::nullopt, false);
        settle();  // the listing applied, and a composition begun
        if (count == 3000) {
            EXPECT_EQ(model().rows().size(), 3000u);
            EXPECT_EQ(model().rowsFolder(), folder);
        } else {
            // Composed off the GUI thread with the listing, the rows land with it.
            EXPECT_EQ(model().rows().size(), 3001u);
            EXPECT_EQ(model().rowsFolder(), folder);
            EXPECT_EQ(model().itemCount(), 3001);
            // A new order is composed off the GUI thread too.
            model().setSort({engine::DiskSort::Key::name, true});
            EXPECT_EQ(model().rows().front().entry.name, "f3000");
            ASSERT_TRUE(dispatcher.awaitMain());
            EXPECT_EQ(model().rows().front().entry.name, "f0");
        }
    }
}

TEST_F(Rows, OfTwoQuickSortsOnlyTheSecondIsApplied) {
    big("/big", 3001);
    model().list("/big", std::nullopt, false);
    settle();
    ASSERT_EQ(model().rows().size(), 3001u);
    // Set up after the listing has settled, so that the rows it brought are not counted.
    QSignalSpy changes(&model(), &DiskModel::rowsChanged);
    // This order would also put f3000 first, just as the size order does, so the first row could
    // not show that it had been applied. The count of one change is what rules it out.
    model().setSort({engine::DiskSort::Key::name, false});
    model().setSort({engine::DiskSort::Key::name, true});
    model().setSort({engine::DiskSort::Key::name, true});  // the same value: nothing
    composeAll();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model().rows().front().entry.name, "f0");
}

// Leaves a folder while its composition is still out. The result belongs to /big, so it must
// neither change the rows still on show nor pass for the rows of /a.
TEST_F(Rows, ALargeCompositionOfTheFolderLeftNeverLandsInTheNewOne) {
    big("/big", 3001);
    tree["/a"] = {diskEntry("/a/x", Kind::file, 1)};
    disk.set("/a", tree["/a"]);
    model().list("/big", std::nullopt, false);
    settle();
    ASSERT_EQ(model().rows().size(), 3001u);
    model().setSort({engine::DiskSort::Key::name, true});  // composing in the background
    // Keeps the listing of /a back, so that the composition of /big has to arrive while neither
    // folder is settled.
    disk.hold("/a");
    model().list("/a", std::nullopt, false);
    ASSERT_TRUE(dispatcher.awaitMain());  // the composition of /big arrives
    EXPECT_NE(model().rowsFolder(), "/a");
    EXPECT_FALSE(model().parentRow());
    // By name ascending the first row would be f0. That f3000 is still there shows the late result
    // was dropped.
    EXPECT_EQ(model().rows().front().entry.name, "f3000");  // not applied: still by size
    disk.release("/a");
    settle();
    EXPECT_EQ(paths(model().rows()), std::vector<std::string>{"/a/x"});
    EXPECT_EQ(model().rowsFolder(), "/a");
}

// However a large folder's rows come (with its listing, or composed again for a new order, a
// filter or sizes that changed while it was listed), they are the full composition's, the table
// finds every row where it stands, and the selection stays.
TEST_F(Rows, LargeFolderRowsAreTheFullCompositionsWhateverChangedMeanwhile) {
    using Key = engine::DiskSort::Key;
    big("/big", 3001);
    // Two files are replaced, not added, so the folder stays at 3001 entries, above the limit for
    // composing at once, and has one hidden item and one subfolder.
    tree["/big"][5] = diskEntry("/big/.hidden", Kind::file, 5, 5);
    tree["/big"][9] = diskEntry("/big/sub", Kind::folder, 0, 9);
    disk.set("/big", tree["/big"]);
    disk.set("/big/sub", std::vector<DiskEntry>{});
    // The yardstick: a composition made directly from the entries, cache, order and filter the
    // model has at that moment. However the model came to its rows, they must equal these.
    auto full = [&] {
        return DiskModel::compose(model().entries(), model().cache(), model().sort(),
                                  model().app().diskShowsHidden())
            .rows;
    };
    auto expectTheFullComposition = [&] {
        EXPECT_EQ(model().rows(), full());
        const DiskRowsModel& table = model().tableRowsModel();
        // Positions in the table count the ".." row when there is one, while positions in rows()
        // do not, so the row at 0 stands at 1 below a parent row.
        const int offset = model().parentRow() ? 1 : 0;
        // Checks every 97th row, 31 of them in a folder of this size, which reaches across the
        // table without a lookup for each row.
        for (std::size_t i = 0; i < model().rows().size(); i += 97)
            EXPECT_EQ(table.indexOf(model().rows()[i].entry.path),
                      ViewRow{static_cast<int>(i) + offset});
        EXPECT_EQ(table.indexOf("/big/.hidden").has_value(), model().app().diskShowsHidden());
    };
    struct Case {
        std::string name;
        // Run after the listing has been asked for and before it is let go, so that what the
        // listing was composed for no longer holds when it lands.
        std::function<void()> meanwhile;
    };
    const std::vector<Case> cases{
        {"nothing", [] {}},
        {"a new order",
         [&] {
             model().setSort({Key::name, true});
         }},
        {"hidden items shown", [&] { model().setShowsHidden(true); }},
        {"a size forgotten (a volume there went)", [&] { model().volumeGone("/big/sub"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model, and an earlier one may have left another order or hidden
        // items shown. Each starts again from the same state.
        model().setSort(engine::DiskSort::byDefault());
        model().setShowsHidden(false);
        // The empty subfolder, listed, leaves its size in the cache.
        model().list("/big/sub", std::nullopt, false);
        settle();
        // The last case forgets this size, which would change nothing if it were not in the cache
        // beforehand.
        ASSERT_TRUE(model().cache()["/big/sub"]);
        disk.hold("/big");
        // The second argument is the path to select once the folder is listed. It must survive
        // whatever the case changes in between.
        model().list("/big", "/big/f7", false);
        c.meanwhile();
        disk.release("/big");
        settle();
        composeAll();
        expectTheFullComposition();
        EXPECT_EQ(model().selection(), DiskModel::Selection{"/big/f7"});

        model().setSelection({"/big/f7", "/big/f2999"});
        // Two orders in a row with no wait between them: the second is asked for while the first
        // is still being composed, and only its rows may be left at the end.
        model().setSort({Key::modified, false});
        model().setSort({Key::name, false});
        composeAll();
        expectTheFullComposition();
        EXPECT_EQ(model().selection(), (DiskModel::Selection{"/big/f7", "/big/f2999"}));
        EXPECT_EQ(model().tableSelection(), model().selection());
    }
}

// The ".." row belongs to the table and not to rows(): it leads with rank -1, below every real
// rank, and makes the count 7 with the six visible entries of the sample.
TEST_F(Rows, TheParentRowAndTheTable) {
    tree["/p"] = sample();
    disk.set("/p", sample());
    model().list("/p", std::nullopt, false);
    settle();
    ASSERT_TRUE(model().parentRow());
    EXPECT_EQ(model().tableRows().front().entry.nameRank, -1);
    EXPECT_EQ(model().tableRowsModel().count(), 7);
    // Asks for ".." to be selected on purpose. It must not come through to what the table shows as
    // selected.
    model().setSelection({"..", "/p/f"});
    EXPECT_EQ(model().tableSelection(), DiskModel::Selection{"/p/f"});
    // Selected paths that are not in the listing are left out, ".." among them.
    EXPECT_EQ(model().selectedEntries(DiskModel::Selection{"..", "/p/f", "/p/.h"}).size(), 2u);
    // An empty selection gives no entries; it does not stand for the whole folder.
    EXPECT_EQ(model().selectedEntries(DiskModel::Selection{}).size(), 0u);
    // No ".." at a volume's root.
    tree["/"] = {diskEntry("/p", Kind::folder)};
    disk.set("/", tree["/"]);
    model().list("/", std::nullopt, false);
    settle();
    EXPECT_FALSE(model().parentRow());
    // The file selected in /p must not be carried into the table of another folder.
    EXPECT_EQ(model().tableSelection(), DiskModel::Selection{});
}

// A file system may name an entry twice (readdir promises nothing on FUSE, sshfs or NFS): each
// path is one row, sized once, the first naming standing; in a folder composed at once and in
// one composed off the GUI thread.
TEST_F(Rows, AnEntryNamedTwiceIsOneRowSizedOnce) {
    // A folder of each kind, one composed at once and one in the background. Two entries are added
    // to each count below, so the disk really names 6 and 3003.
    for (int count : {4, 3001}) {
        SCOPED_TRACE(count);
        const std::string folder = "/twice" + std::to_string(count);
        std::vector<DiskEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back(diskEntry(folder + "/f" + std::to_string(i), Kind::file, 1, i));
        // Repeats f0 right beside itself. That moves f1 to place 2, which is the one copied next
        // and put at the very end, so a repeat is tried both near and far from its first naming.
        entries.insert(entries.begin() + 1, entries[0]);
        DiskEntry later = entries[2];
        // A size of its own tells which naming was kept. Each file has 1 byte, so the total equals
        // the count; taking the later one instead would add 999, and taking both 1000.
        later.size = 1000;
        entries.push_back(later);
        disk.set(folder, entries);
        model().list(folder, std::nullopt, false);
        settle();
        ASSERT_EQ(model().rows().size(), std::size_t(count));
        EXPECT_EQ(model().itemCount(), count);
        EXPECT_EQ(model().total().bytes, count);
        const std::vector<std::string> shown = paths(model().rows());
        // A set drops repeats, so its size equals the count only if no path is shown twice.
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), std::size_t(count));
        const DiskRowsModel& table = model().tableRowsModel();
        ASSERT_EQ(table.count(), count + 1);  // ".." leads
        for (int row = 0; row < count; ++row)
            EXPECT_EQ(table.indexOf(shown[std::size_t(row)]), ViewRow{row + 1});
    }
}

// Hiding takes out of the selection the paths whose rows go, here .h, but leaves a path that is
// not in this folder alone. Showing the hidden items again does not select .h anew.
TEST_F(Rows, HidingHiddenItemsDropsThemFromTheSelection) {
    tree["/p"] = sample();
    disk.set("/p", sample());
    model().list("/p", std::nullopt, false);
    settle();
    model().setShowsHidden(true);
    EXPECT_TRUE(app().diskShowsHidden());
    EXPECT_EQ(model().rows().size(), 8u);
    EXPECT_EQ(model().hiddenCount(), 2);
    model().setSelection({"/p/.h", "/p/f", "/elsewhere"});
    model().setShowsHidden(false);
    EXPECT_EQ(model().selection(), (DiskModel::Selection{"/p/f", "/elsewhere"}));
    EXPECT_EQ(model().rows().size(), 6u);
    // The count of items takes in the hidden ones, so it stays at 8 while the rows fall to 6.
    EXPECT_EQ(model().itemCount(), 8);
    model().setShowsHidden(true);
    EXPECT_EQ(model().selection(), (DiskModel::Selection{"/p/f", "/elsewhere"}));
}

// A state is the set of selected paths and the anchor from which a range is drawn. Plain and ctrl
// clicks move the anchor to the row clicked, even when ctrl takes that row out; the shift clicks
// keep it, and set it only when there was none.
TEST(DiskSelectionClicks, PlainCtrlShiftAndTheirMix) {
    const std::vector<std::string> order{"a", "b", "c", "d", "e"};
    using S = std::set<std::string>;
    struct Row {
        std::string name;
        DiskSelectionState before;
        std::string path;
        DiskClick kind;
        DiskSelectionState after;
    };
    // Shift replaces the selection, and ctrl+shift adds to it: from anchor c, shift on a drops e
    // and leaves a, b, c, while from anchor a, ctrl+shift on b keeps e. A range to a path that is
    // not in the table selects nothing but keeps its anchor.
    const std::vector<Row> rows{
        {"plain", {{"a", "b"}, "a"}, "c", DiskClick::plain, {{"c"}, "c"}},
        {"ctrl adds", {{"a"}, "a"}, "c", DiskClick::toggle, {{"a", "c"}, "c"}},
        {"ctrl removes", {{"a", "c"}, "a"}, "c", DiskClick::toggle, {{"a"}, "c"}},
        {"shift down", {{"b"}, "b"}, "d", DiskClick::range, {{"b", "c", "d"}, "b"}},
        {"shift up replaces", {{"b", "e"}, "c"}, "a", DiskClick::range, {{"a", "b", "c"}, "c"}},
        {"shift without anchor", {{}, std::nullopt}, "d", DiskClick::range, {{"d"}, "d"}},
        {"ctrl+shift adds a range", {{"e"}, "a"}, "b", DiskClick::addRange, {{"a", "b", "e"}, "a"}},
        {"a row not in the table", {{"a"}, "a"}, "zz", DiskClick::range, {S{}, "a"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(clicked(row.before, order, row.path, row.kind), row.after);
    }
    EXPECT_EQ(clickKind(Qt::ControlModifier), DiskClick::toggle);
    EXPECT_EQ(clickKind(Qt::ShiftModifier), DiskClick::range);
    EXPECT_EQ(clickKind(Qt::ShiftModifier | Qt::ControlModifier), DiskClick::addRange);
    EXPECT_EQ(clickKind(Qt::NoModifier), DiskClick::plain);
}

// A selection changed after a large select all: the shared set with the paths added and taken
// since reads as one set, in path order; a copy shares the set and changes on its own.
TEST(SelectedPathsOverASharedSet, ReadAsOneSetInPathOrder) {
    using S = std::set<std::string>;
    // Each case changes a copy of this one, which is compared with its first three paths again at
    // the end. A change that reached the shared set would show there.
    const SelectedPaths all = S{"b", "d", "f"};
    struct Row {
        std::string name;
        std::function<void(SelectedPaths&)> change;
        S after;
    };
    const std::vector<Row> rows{
        {"unchanged", [](SelectedPaths&) {}, {"b", "d", "f"}},
        {"added before, between and after",
         [](SelectedPaths& s) {
             for (const char* p : {"a", "c", "g"}) EXPECT_TRUE(s.insert(p));
         },
         {"a", "b", "c", "d", "f", "g"}},
        {"taken first and last",
         [](SelectedPaths& s) {
             for (const char* p : {"b", "f"}) EXPECT_TRUE(s.erase(p));
         },
         {"d"}},
        {"taken and added back",
         [](SelectedPaths& s) {
             s.erase("d");
             // The insert returns true because the path was out at that moment, although the
             // shared set still has it.
             EXPECT_TRUE(s.insert("d"));
         },
         {"b", "d", "f"}},
        {"added and taken again",
         [](SelectedPaths& s) {
             s.insert("c");
             EXPECT_TRUE(s.erase("c"));
         },
         {"b", "d", "f"}},
        {"every one taken",
         [](SelectedPaths& s) {
             for (const char* p : {"d", "b", "f"}) s.erase(p);
         },
         {}},
        {"what is so already",
         [](SelectedPaths& s) {
             // The return values tell whether anything changed: adding what is there and taking
             // what is not, or is already gone, both give false.
             EXPECT_FALSE(s.insert("b"));
             EXPECT_FALSE(s.erase("z"));
             s.erase("d");
             EXPECT_FALSE(s.erase("d"));
         },
         {"b", "f"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SelectedPaths s = all;
        row.change(s);
        EXPECT_EQ(s, row.after);
        // Size, the full set and single lookups are checked apart from equality, since each has to
        // take account of the paths added and taken. The letters tried include e, which is in none
        // of the sets.
        EXPECT_EQ(s.size(), row.after.size());
        EXPECT_EQ(s.toSet(), row.after);
        for (const char* p : {"a", "b", "c", "d", "e", "f", "g"})
            EXPECT_EQ(s.contains(p), row.after.contains(p)) << p;
    }
    EXPECT_EQ(all, (S{"b", "d", "f"}));
    SelectedPaths copy = all;
    // A copy still shares everything, so this holds without comparing paths. The first change to
    // the copy ends it.
    EXPECT_TRUE(copy.sameAs(all));
    copy.insert("a");
    EXPECT_FALSE(copy.sameAs(all));
    // Equal paths held apart are equal, though not known so without a look at each.
    const SelectedPaths apart = S{"b", "d", "f"};
    // False here means only that the two are not known to be the same; the full comparison below
    // finds them equal. It must not be read as a difference.
    EXPECT_FALSE(apart.sameAs(all));
    EXPECT_EQ(apart, all);
    EXPECT_TRUE(SelectedPaths().empty());
}

TEST(DiskSelectionKeys, UpDownHomeEndAndShift) {
    const std::vector<std::string> order{"a", "b", "c", "d", "e"};
    // Gives -1 for a path not in the table, which is how a cursor whose row has gone is treated as
    // no cursor at all.
    auto positionOf = [&order](const std::string& p) {
        auto found = std::find(order.begin(), order.end(), p);
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    };
    // Does not check its index, so stepped() has to keep within the count it is given. The rows
    // that step past either end depend on that.
    auto pathAt = [&order](int i) { return order[static_cast<std::size_t>(i)]; };
    using S = std::set<std::string>;
    struct Row {
        std::string name;
        DiskSelectionState before;
        // Kept apart from the anchor: while a range is extended the cursor moves and the anchor
        // stays.
        std::optional<std::string> cursor;
        DiskStep step;
        bool extend;
        DiskSelectionState after;
        std::string reached;
    };
    // Without a cursor, down starts at the first row and up at the last. With extend, the
    // selection becomes the rows from the anchor to the new cursor: anchor b and cursor d stepping
    // up gives b and c, so d drops out. Without an anchor the old cursor becomes it, or the row
    // reached if there is no cursor either.
    const std::vector<Row> rows{
        {"down", {{"b"}, "b"}, "b", DiskStep::down, false, {{"c"}, "c"}, "c"},
        {"up", {{"b"}, "b"}, "b", DiskStep::up, false, {{"a"}, "a"}, "a"},
        {"down at the end stays", {{"e"}, "e"}, "e", DiskStep::down, false, {{"e"}, "e"}, "e"},
        {"up at the top stays", {{"a"}, "a"}, "a", DiskStep::up, false, {{"a"}, "a"}, "a"},
        {"down without a cursor", {}, std::nullopt, DiskStep::down, false, {{"a"}, "a"}, "a"},
        {"up without a cursor", {}, std::nullopt, DiskStep::up, false, {{"e"}, "e"}, "e"},
        {"a cursor gone from the table", {}, "zz", DiskStep::down, false, {{"a"}, "a"}, "a"},
        {"home", {{"c"}, "c"}, "c", DiskStep::first, false, {{"a"}, "a"}, "a"},
        {"end", {{"c"}, "c"}, "c", DiskStep::last, false, {{"e"}, "e"}, "e"},
        {"shift down from the anchor",
         {{"b"}, "b"},
         "b",
         DiskStep::down,
         true,
         {{"b", "c"}, "b"},
         "c"},
        {"shift up shrinks the range",
         {{"b", "c", "d"}, "b"},
         "d",
         DiskStep::up,
         true,
         {{"b", "c"}, "b"},
         "c"},
        {"shift up past the anchor",
         {{"b", "c"}, "c"},
         "b",
         DiskStep::up,
         true,
         {{"a", "b", "c"}, "c"},
         "a"},
        {"shift end", {{"b"}, "b"}, "b", DiskStep::last, true, {{"b", "c", "d", "e"}, "b"}, "e"},
        {"shift without an anchor starts at the cursor",
         {S{}, std::nullopt},
         "c",
         DiskStep::down,
         true,
         {{"c", "d"}, "c"},
         "d"},
        {"shift without anything",
         {S{}, std::nullopt},
         std::nullopt,
         DiskStep::first,
         true,
         {{"a"}, "a"},
         "a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DiskStepped next = stepped(row.before, row.cursor, static_cast<int>(order.size()),
                                   positionOf, pathAt, row.step, row.extend);
        EXPECT_EQ(next.state, row.after);
        EXPECT_EQ(next.cursor, row.reached);
    }
    // With a count of 0 there is no row to go to, so the selection and anchor come back unchanged
    // and the cursor is an empty path, even though the lookups passed in would still find "a".
    DiskStepped none = stepped({{"a"}, "a"}, "a", 0, positionOf, pathAt, DiskStep::down, false);
    EXPECT_EQ(none.state, (DiskSelectionState{{"a"}, "a"}));
    EXPECT_EQ(none.cursor, "");
}

TEST_F(Rows, ClicksAndSelectAllOnTheTable) {
    tree["/p"] = sample();
    disk.set("/p", sample());
    model().list("/p", std::nullopt, false);
    settle();
    // The table: "..", f (the one sized), then d1, d2, s, v, u by name.
    model().click("/p/f", DiskClick::plain);
    // The range follows the rows as shown, not the names: f is row 1, d1 row 2 and d2 row 3, so
    // all three are taken.
    model().click("/p/d2", DiskClick::range);
    EXPECT_EQ(model().selection(), (DiskModel::Selection{"/p/d1", "/p/d2", "/p/f"}));
    model().selectAll();
    EXPECT_EQ(model().selection().size(), 6u);  // every row, not "..", not hidden entries
    const DiskRowsModel& table = model().tableRowsModel();
    // Row 0 is "..", which select all leaves out; row 1 is the first real entry.
    EXPECT_FALSE(table.data(table.index(0), DiskRowsModel::selectedRole).toBool());
    EXPECT_TRUE(table.data(table.index(1), DiskRowsModel::selectedRole).toBool());
}

// Select all pressed in a large folder while a Refresh's listing has landed and its rows wait
// for a composition (of a new order): whichever of the selection and the rows lands first, the
// selection ends as the rows then listed, without the entry deleted from outside and not empty.
TEST_F(Rows, SelectAllWhileARefreshsRowsWaitEndsAsTheRowsThenListed) {
    // Goes on until a round finds nothing queued for the main thread. It does not ask how many
    // compositions are out, so the work of a selection is carried to its end as well.
    auto drain = [this] {
        do dispatcher.joinBackground();
        while (dispatcher.runMain() > 0);
    };
    // Gives held work back to the dispatcher. Each piece is moved out, so a list can be handed
    // over only once.
    auto hand = [this](std::vector<std::function<void()>>& work) {
        for (auto& piece : work) dispatcher.background(std::move(piece));
    };
    for (const bool selectionFirst : {true, false}) {
        SCOPED_TRACE(selectionFirst ? "the selection lands first" : "the rows land first");
        const std::string folder = selectionFirst ? "/first" : "/later";
        // One entry is deleted below, which leaves 3013, so the folder is above the limit for
        // composing at once both before and after.
        big(folder, 3014);
        model().setSort(engine::DiskSort::byDefault());
        model().list(folder, std::nullopt, false);
        settle();
        composeAll();
        ASSERT_EQ(model().rows().size(), 3014u);
        std::vector<DiskEntry> left = tree[folder];
        left.erase(left.begin() + 5);
        disk.set(folder, left);
        disk.hold(folder);
        // The hold comes first, so the listing is still being read when the order changes. Its
        // rows were asked for in the old order and have to be composed again when it lands.
        model().refresh();
        // A new order while the listing is read: its rows are composed again once it lands.
        model().setSort({engine::DiskSort::Key::name, true});
        // Lets the composition for the new order finish before work is held, so that what is held
        // afterwards comes from the listing alone.
        runUntil([this] { return model().compositionsOut() == 0; });
        dispatcher.holdBackground(true);
        disk.release(folder);
        settle();
        // The state under test: the entries already lack the deleted file, while the rows on show
        // still have it.
        ASSERT_EQ(model().entries().size(), 3013u);
        ASSERT_EQ(model().rows().size(), 3014u);
        // Taken before selectAll() is called, so that the two kinds of work end up in separate
        // lists and can be let go in either order.
        std::vector<std::function<void()>> composition = dispatcher.takeHeld();
        model().selectAll();
        std::vector<std::function<void()>> selection = dispatcher.takeHeld();
        dispatcher.holdBackground(false);
        hand(selectionFirst ? selection : composition);
        drain();
        // With the selection first the composition has not been handed over yet, so the old 3014
        // rows must still stand. The other way round they have already gone down to 3013.
        EXPECT_EQ(model().rows().size(), selectionFirst ? 3014u : 3013u);
        hand(selectionFirst ? composition : selection);
        drain();
        ASSERT_EQ(model().rows().size(), 3013u);
        const std::vector<std::string> shown = paths(model().rows());
        EXPECT_EQ(model().selection(), DiskModel::Selection(shown.begin(), shown.end()));
        EXPECT_EQ(model().selectionCount(), 3013);
    }
}

// A negative size means none is known, while 0 is a real size. The model gives -1 as the bytes of
// a row without a size, so the two stay apart.
engine::DiskRow row(const std::string& path, std::int64_t bytes = -1) {
    engine::DiskRow r{diskEntry(path, Kind::folder), std::nullopt};
    if (bytes >= 0) r.size = engine::DiskSize{bytes, true};
    return r;
}

std::vector<std::string> tablePaths(const DiskRowsModel& m) {
    std::vector<std::string> out;
    for (int i = 0; i < m.count(); ++i) out.push_back(m.pathAt(i).toStdString());
    return out;
}

// The positions are worked out from the shared rows and not from the argument, which has been
// moved from by then. The table starts without a parent row, and a test that wants one sets it
// afterwards.
DiskTable table(std::vector<engine::DiskRow> rows, std::string folder = "/f") {
    auto shared = std::make_shared<const DiskTable::Rows>(std::move(rows));
    return DiskTable{shared, DiskTable::positionsOf(*shared), std::move(folder), false};
}

// With gaps only the even ones of the 40 rows are there. Going from those to all 40 would take 20
// separate insertions of one row each, which is the case where a reset is expected instead.
std::vector<engine::DiskRow> scattered(bool withGaps) {
    std::vector<engine::DiskRow> rows;
    for (int i = 0; i < 40; ++i)
        if (!withGaps || i % 2 == 0) rows.push_back(row("r" + std::to_string(100 + i)));
    return rows;
}

TEST(DiskRowsModelUpdate, ChangesInPlaceWithinAFolder) {
    struct Row {
        std::string name;
        DiskTable before, after;
        // How many signals of each kind the change from before to after must send.
        int resets, removes, inserts, layouts, changes;
    };
    // Rows that leave or come are counted by run: putting a before b, and c and d after it, makes
    // two insertions. A change of order is one layout change, also after a removal. Another folder
    // resets the model even when the rows are equal, and so does a table with no row in common.
    const std::vector<Row> rows{
        {"a size arrives", table({row("a"), row("b")}), table({row("a", 5), row("b")}), 0, 0, 0, 0,
         1},
        {"sizes reorder", table({row("a", 1), row("b", 2)}), table({row("b", 2), row("a", 1)}), 0,
         0, 0, 1, 0},
        {"one pruned", table({row("a"), row("b"), row("c")}), table({row("a"), row("c")}), 0, 1, 0,
         0, 0},
        {"new ones around one", table({row("b")}), table({row("a"), row("b"), row("c"), row("d")}),
         0, 0, 2, 0, 0},
        {"pruned and reordered", table({row("a", 1), row("b", 2), row("c", 3)}),
         table({row("c", 3), row("a", 1)}), 0, 1, 0, 1, 0},
        {"nothing changes", table({row("a"), row("b")}), table({row("a"), row("b")}), 0, 0, 0, 0,
         0},
        {"another folder", table({row("a"), row("b")}), table({row("a"), row("b")}, "/g"), 1, 0, 0,
         0, 0},
        {"nothing stays", table({row("a"), row("b")}), table({row("x"), row("y")}), 1, 0, 0, 0, 0},
        {"too scattered", table(scattered(true)), table(scattered(false)), 1, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        DiskRowsModel m;
        m.update(r.before);
        // The spies start after the first update, which fills the model, so they count only the
        // change under test.
        QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
        QSignalSpy removes(&m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserts(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy layouts(&m, &QAbstractItemModel::layoutChanged);
        QSignalSpy changes(&m, &QAbstractItemModel::dataChanged);
        // The first row moves in some cases: when a comes in before b, this index must go from 0
        // to 1 and still name b. A reset makes it invalid, hence the condition further down.
        const QPersistentModelIndex kept = m.index(0);
        const std::string keptPath = m.pathAt(0).toStdString();
        m.update(r.after);
        EXPECT_EQ(tablePaths(m), paths(*r.after.rows));
        EXPECT_EQ(resets.count(), r.resets);
        EXPECT_EQ(removes.count(), r.removes);
        EXPECT_EQ(inserts.count(), r.inserts);
        EXPECT_EQ(layouts.count(), r.layouts);
        EXPECT_EQ(changes.count(), r.changes);
        // A persistent index follows its row while the model is not reset.
        if (r.resets == 0 && kept.isValid()) {
            EXPECT_EQ(m.pathAt(kept.row()).toStdString(), keptPath);
        }
        for (int i = 0; i < m.count(); ++i) {
            EXPECT_EQ(m.data(m.index(i), DiskRowsModel::bytesRole).toLongLong(),
                      (*r.after.rows)[std::size_t(i)].bytes());
            EXPECT_EQ(m.indexOf((*r.after.rows)[std::size_t(i)].entry.path), ViewRow{i});
        }
    }
}

// A change of rows planned where the tables were made is reported run by run: after each report
// the view reads the rows it was told of (those removed gone, those not yet inserted absent),
// at every position and by path, and the item models' own checker finds nothing amiss.
TEST(DiskRowsModelUpdate, AChangeOfRowsIsReportedRunByRunAsPlanned) {
    // Makes one row for each letter, named by it. The letter given as sized gets 9 bytes, and the
    // default of 0 matches none.
    auto rowsOf = [](const std::string& names, char sized = 0) {
        std::vector<engine::DiskRow> out;
        for (char c : names) out.push_back(row(std::string(1, c), c == sized ? 9 : -1));
        return out;
    };
    struct Case {
        std::string name, before, after;
        bool parent = false;
        char sized = 0;  // a row of `after` with a new size
        int removes, inserts, layouts, changes;
    };
    // The first case loses bc and fg, two runs; the second gains ab, de and g, three. From abcdef
    // to fxdcb, a and e leave, the remaining bcdf becomes fdcb in one layout change, and x comes
    // in.
    const std::vector<Case> cases{
        {"runs leave", "abcdefgh", "adeh", false, 0, 2, 0, 0, 0},
        {"runs come", "cf", "abcdefg", false, 0, 0, 3, 0, 0},
        {"leave and come, with the parent row", "abcdef", "xbcyzf", true, 0, 2, 2, 0, 0},
        {"those staying take a new order", "abcdef", "fxdcb", false, 0, 2, 1, 1, 0},
        {"those staying take new values", "abcdef", "bcxdf", true, 'd', 2, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiskTable before = table(rowsOf(c.before)), after = table(rowsOf(c.after, c.sized));
        before.parentRow = after.parentRow = c.parent;
        DiskRowsModel m;
        m.update(before);
        // Planned against the table the model holds now, which is the one the plan will be applied
        // to. The kind must be a change of rows, or the reports would not come run by run.
        const DiskTableChange change = DiskTableChange::between(m.table(), after);
        ASSERT_EQ(change.kind, DiskTableChange::Kind::rows);

        QStringList complaints;
        QAbstractItemModelTester checker(&m,
                                         QAbstractItemModelTester::FailureReportingMode::Warning);
        // A message handler is a plain function pointer, so its lambda cannot capture anything. A
        // static pointer is how it reaches the list of this case.
        static QStringList* heard = nullptr;
        heard = &complaints;
        // In warning mode the checker reports through Qt's messages and does not stop the test, so
        // they are collected here. The former handler is put back right after apply(), because the
        // list it writes to lives only as long as this case.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { heard->append(text); });
        // What the view reads after each report, and where each row it reads stands.
        std::vector<std::vector<std::string>> seen;
        // Runs inside the signals, where the change is only partly done, and asks for every row by
        // position and by path. The two must agree even then.
        auto look = [&] {
            seen.push_back(tablePaths(m));
            for (int i = 0; i < m.count(); ++i)
                EXPECT_EQ(m.indexOf(m.pathAt(i).toStdString()), ViewRow{i});
        };
        QSignalSpy removes(&m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserts(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy layouts(&m, &QAbstractItemModel::layoutChanged);
        QSignalSpy changes(&m, &QAbstractItemModel::dataChanged);
        for (auto signal : {&QAbstractItemModel::rowsRemoved, &QAbstractItemModel::rowsInserted})
            QObject::connect(&m, signal, look);
        // The model changes step by step within this call, and look() runs after each removal and
        // insertion.
        m.apply(after, change);
        qInstallMessageHandler(previous);
        EXPECT_EQ(complaints, QStringList());
        std::vector<std::string> expected = paths(*after.rows);
        if (c.parent) expected.insert(expected.begin(), "..");
        EXPECT_EQ(tablePaths(m), expected);
        EXPECT_EQ(removes.count(), c.removes);
        EXPECT_EQ(inserts.count(), c.inserts);
        EXPECT_EQ(layouts.count(), c.layouts);
        EXPECT_EQ(changes.count(), c.changes);
        // Each report took away or brought in its run, and nothing else.
        std::vector<std::string> shown = paths(*before.rows);
        if (c.parent) shown.insert(shown.begin(), "..");
        // Compares each reading with the one before it, starting from the table before the change.
        // A report that left the number of rows as it was would fail. The smaller size is taken
        // from the larger, since an unsigned difference would wrap round.
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const std::size_t fewer = shown.size() > seen[i].size() ? shown.size() - seen[i].size()
                                                                    : seen[i].size() - shown.size();
            EXPECT_GT(fewer, 0u) << i;
            shown = seen[i];
        }
        if (!seen.empty()) {
            // Nothing is left to do after the last run: the final order must be in place by then,
            // so rows that stay are reordered before the last insertion and not after it.
            EXPECT_EQ(seen.back(), expected);
        }
        for (int i = 0; i < m.count(); ++i)
            EXPECT_EQ(m.indexOf(m.pathAt(i).toStdString()), ViewRow{i});
        // Row d stays in four of the cases and gets a new size in one. There it must read 9, and
        // in the others still -1.
        if (c.after.find('d') != std::string::npos) {
            const std::optional<ViewRow> d = m.indexOf("d");
            ASSERT_TRUE(d);
            EXPECT_EQ(m.data(m.index(d->value), DiskRowsModel::bytesRole).toLongLong(),
                      c.sized == 'd' ? 9 : -1);
        }
    }
}

TEST(DiskRowsModelUpdate, TheParentRowLeadsAndSelectionReportsOnlyItsChanges) {
    DiskRowsModel m;
    DiskTable t = table({row("a"), row("b")});
    t.parentRow = true;
    m.update(t);
    EXPECT_EQ(tablePaths(m), (std::vector<std::string>{"..", "a", "b"}));
    EXPECT_EQ(m.indexOf("b"), ViewRow{2});
    m.setSelected({"a"});
    // Set up after the first selection, so that only the change from a to b is counted.
    QSignalSpy changes(&m, &QAbstractItemModel::dataChanged);
    // The path "gone" has no row, so it must be taken without a report. The two rows that do
    // change are reported one by one, although they are next to each other.
    m.setSelected({"b", "gone"});
    EXPECT_EQ(changes.count(), 2);  // a off, b on
    EXPECT_FALSE(m.data(m.index(1), DiskRowsModel::selectedRole).toBool());
    EXPECT_TRUE(m.data(m.index(2), DiskRowsModel::selectedRole).toBool());
}

}  // namespace
}  // namespace lumora::app::testing
