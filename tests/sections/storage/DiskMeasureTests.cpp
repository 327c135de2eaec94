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

}  // namespace
}  // namespace lumora::app::testing
