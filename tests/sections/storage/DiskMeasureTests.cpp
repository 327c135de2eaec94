// Background measurement: the delay after a listing, candidates in order, 0.25 s batches,
// stopping, the folder's own total, and selection sizes.
#include "sections/storage/DiskFixture.h"

namespace lumora::app::testing {
namespace {

class Measure : public DiskFixture {
  protected:
    Measure() {
        tree["/p"] = {diskEntry("/p/f", Kind::file, 10, 0), diskEntry("/p/.hd", Kind::folder, 0, 1),
                      diskEntry("/p/d1", Kind::folder, 0, 2),
                      diskEntry("/p/d2", Kind::folder, 0, 3)};
        tree["/q"] = {diskEntry("/q/e", Kind::folder, 0, 0)};
    }
};

TEST_F(Measure, StartsAfterTheDelayAndMergesInBatches) {
    appearAt("/p");
    clock->advance(DiskModel::measureDelay - 0.01);
    EXPECT_EQ(streamCount(), 0u);
    EXPECT_TRUE(model().measuring());
    clock->advance(0.01);
    auto stream = lastStream();
    ASSERT_TRUE(stream);
    // Visible folders first, hidden ones last, each in listing order.
    EXPECT_EQ(stream->paths, (std::vector<std::string>{"/p/d1", "/p/d2", "/p/.hd"}));

    const int epoch = model().sizeEpoch();
    feed(stream, {measured("/p/d1", 100, true, {{"/p/d1/x", {40, true}}}), measured("/p/d2", 7)});
    clock->advance(DiskModel::flushInterval - 0.01);
    EXPECT_EQ(model().sizeEpoch(), epoch);
    EXPECT_FALSE(model().cache()["/p/d1"]);
    clock->advance(0.01);
    EXPECT_EQ(model().sizeEpoch(), epoch + 1);  // one merge for the batch
    EXPECT_EQ(model().cache()["/p/d1/x"], (engine::DiskSize{40, true}));
    EXPECT_EQ(paths(model().rows()), (std::vector<std::string>{"/p/d1", "/p/f", "/p/d2"}));
    EXPECT_FALSE(model().cache()["/p"]);  // .hd is still pending

    // The last one, and the end of the stream: the folder's own total is now known.
    feed(stream, {measured("/p/.hd", 3, false)});
    stream->finish();
    runUntil([this] { return !model().measuring(); });
    EXPECT_EQ(model().total(), (engine::DiskSize{120, false}));
    EXPECT_EQ(model().cache()["/p"], (engine::DiskSize{120, false}));
    // The flush timer of the last batch finds nothing more.
    const int merged = model().sizeEpoch();
    clock->advance(1);
    EXPECT_EQ(model().sizeEpoch(), merged);
}

TEST_F(Measure, AFolderWhoseSubfoldersAreCachedStartsNothing) {
    appearAt("/p");
    auto stream = startedStream();
    ASSERT_TRUE(stream);
    feed(stream, {measured("/p/d1", 1), measured("/p/d2", 2), measured("/p/.hd", 3)});
    stream->finish();
    runUntil([this] { return !model().measuring(); });
    model().open("/q");
    runUntil([this] { return !model().loading(); });
    ASSERT_TRUE(startedStream());
    model().goBack();
    runUntil([this] { return !model().loading(); });
    const std::size_t streams = streamCount();
    clock->advance(1);
    EXPECT_EQ(streamCount(), streams);
    EXPECT_FALSE(model().measuring());
}

TEST_F(Measure, LeavingWithinTheDelayNeverWalksTheFolderLeft) {
    appearAt("/p");
    clock->advance(0.2);
    model().open("/q");
    runUntil([this] { return !model().loading(); });
    clock->advance(1);
    ASSERT_EQ(streamCount(), 1u);
    EXPECT_EQ(lastStream()->paths, std::vector<std::string>{"/q/e"});
}

TEST_F(Measure, LeavingTheSectionStopsAndMergesAndComingBackMeasuresTheRest) {
    appearAt("/p");
    auto stream = startedStream();
    ASSERT_TRUE(stream);
    feed(stream, {measured("/p/d1", 100), measured("/p/d2", 5)});
    const int epoch = model().sizeEpoch();
    model().disappear();
    EXPECT_TRUE(stream->wasCancelled());
    EXPECT_FALSE(model().measuring());
    // What arrived is merged at once, without waiting for the batch.
    EXPECT_EQ(model().sizeEpoch(), epoch + 1);
    EXPECT_EQ(model().cache()["/p/d2"], (engine::DiskSize{5, true}));
    clock->advance(DiskModel::flushInterval);
    EXPECT_EQ(model().sizeEpoch(), epoch + 1);
    model().appear();
    runUntil([this] { return !model().loading(); });
    auto again = startedStream();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->paths, std::vector<std::string>{"/p/.hd"});
}

TEST_F(Measure, SelectionSizes) {
    tree["/p"].push_back(diskEntry("/p/v", Kind::folder, 0, 4));
    tree["/p"].back().isVolume = true;
    appearAt("/p");
    auto stream = startedStream();
    ASSERT_TRUE(stream);
    feed(stream, {measured("/p/d1", 100, false)});
    clock->advance(DiskModel::flushInterval);
    struct Row {
        DiskModel::Selection paths;
        DiskModel::SelectionSize size;
    };
    for (const Row& row : std::vector<Row>{{{"/p/f", "/p/d1"}, {110, false}},
                                           {{"/p/f", "/p/d2"}, {10, true}},
                                           {{"/p/v", "/p/f"}, {10, false}},
                                           {{".."}, {0, false}},
                                           {{}, {0, false}}}) {
        SCOPED_TRACE(row.paths.size());
        EXPECT_EQ(model().selectionSize(row.paths), row.size);
    }
    model().setSelection({"/p/d2", "/p/f"});
    model().requestDeletion(model().selection().toSet());
    EXPECT_EQ(model().pendingSize(), (DiskModel::SelectionSize{10, true}));
    model().cancelConfirm();
}

// A large folder's rows are composed off the GUI thread one composition at a time: batches of
// sizes that come while one is out start none. Once it is back, its rows are shown if only sizes
// came since, so that the rows keep up with sizes that come faster than a folder is composed,
// and not if anything else changed; then one more composition is made from what is current.
TEST_F(Measure, ALargeFolderIsComposedOnceAtATimeWhileSizesCome) {
    struct Case {
        std::string name;
        std::function<void()> meanwhile;
        bool shown;  // the rows of the composition out once it is back
    };
    const std::vector<Case> cases{
        {"sizes only", [] {}, true},
        {"a new order",
         [this] {
             model().setSort({engine::DiskSort::Key::name, true});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string big = "/big" + std::to_string(&c - cases.data());
        std::vector<DiskEntry> entries;
        for (std::size_t i = 0; i < DiskModel::inlineComposition; ++i)
            entries.push_back(
                diskEntry(big + "/f" + std::to_string(i), Kind::file, std::int64_t(i), int(i)));
        for (int i = 0; i < 4; ++i)
            entries.push_back(diskEntry(big + "/d" + std::to_string(i), Kind::folder, 0, 4000 + i));
        tree[big] = entries;
        model().setSort(engine::DiskSort::byDefault());
        runUntil([this] { return model().compositionsOut() == 0; });
        appearAt(big);
        auto stream = startedStream();
        ASSERT_TRUE(stream);
        const std::string largestFile =
            big + "/f" + std::to_string(DiskModel::inlineComposition - 1);
        ASSERT_EQ(model().rows().front().entry.path, largestFile);
        const int before = model().compositions();

        dispatcher.holdBackground(true);
        for (int i = 0; i < 3; ++i) {
            const std::string folder = big + "/d" + std::to_string(i);
            feed(stream, {measured(folder, 1'000'000 * (3 - i))});
            clock->advance(DiskModel::flushInterval);
            ASSERT_EQ(model().cache()[folder], (engine::DiskSize{1'000'000 * (3 - i), true}));
            EXPECT_EQ(model().compositions(), before + 1);
            EXPECT_EQ(model().compositionsOut(), 1);
        }
        c.meanwhile();
        EXPECT_EQ(model().compositions(), before + 1);

        // The composition out comes back, with the first batch's sizes only, and the next one
        // is held.
        dispatcher.holdBackground(false);
        dispatcher.holdBackground(true);
        runUntil([&] { return model().compositions() > before + 1; });
        EXPECT_EQ(model().rows().front().entry.path, c.shown ? big + "/d0" : largestFile);
        EXPECT_EQ(model().compositions(), before + 2);
        EXPECT_EQ(model().compositionsOut(), 1);

        dispatcher.holdBackground(false);
        runUntil([this] { return model().compositionsOut() == 0; });
        EXPECT_EQ(model().compositions(), before + 2);
        EXPECT_EQ(
            model().rows(),
            DiskModel::compose(model().entries(), model().cache(), model().sort(), false).rows);
        stream->finish();
        runUntil([this] { return !model().measuring(); });
    }
}

// Rows shown while newer sizes are being composed carry a total older than the folder's: it is
// not kept as the folder's size (for its parent's row), however complete; the next one's is.
TEST_F(Measure, RowsShownBehindTheSizesLeaveTheFolderTotalUnknown) {
    const std::string big = "/big";
    std::vector<DiskEntry> entries;
    for (std::size_t i = 0; i < DiskModel::inlineComposition; ++i)
        entries.push_back(diskEntry(big + "/f" + std::to_string(i), Kind::file, 1, int(i)));
    entries.push_back(diskEntry(big + "/d0", Kind::folder, 0, 4000));
    entries.push_back(diskEntry(big + "/d1", Kind::folder, 0, 4001));
    tree[big] = entries;
    appearAt(big);
    auto stream = startedStream();
    ASSERT_TRUE(stream);
    const std::int64_t files = std::int64_t(DiskModel::inlineComposition);
    dispatcher.holdBackground(true);
    feed(stream, {measured(big + "/d0", 1000), measured(big + "/d1", 2000)});
    clock->advance(DiskModel::flushInterval);
    feed(stream, {measured(big + "/d0", 5000)});  // asked for while the first is out
    clock->advance(DiskModel::flushInterval);
    dispatcher.holdBackground(false);
    dispatcher.holdBackground(true);
    const int before = model().compositions();
    runUntil([&] { return model().compositions() > before; });
    ASSERT_EQ(model().total(), (engine::DiskSize{files + 3000, true}));  // the first one's rows
    EXPECT_FALSE(model().cache()[big]);
    dispatcher.holdBackground(false);
    runUntil([this] { return model().compositionsOut() == 0; });
    EXPECT_EQ(model().cache()[big], (engine::DiskSize{files + 7000, true}));
    stream->finish();
    runUntil([this] { return !model().measuring(); });
}

}  // namespace
}  // namespace lumora::app::testing
