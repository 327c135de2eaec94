// The list's order, and a list too large for the GUI thread: filtered, ticked whole, tallied and
// gathered for the confirm off it, with the rows, counts and texts those give, and a click made
// before such a result comes winning over it.
#include "LargeFilesFixture.h"
#include "app/sections/largefiles/LargeFilesConfirmSheet.h"
#include "app/sections/largefiles/LargeFilesOrder.h"
#include "app/sections/largefiles/LargeFilesPresentation.h"
#include "app/sections/largefiles/LargeFilesResultsScreen.h"
#include "support/ListedNames.h"

namespace lumora::app::testing {
namespace {

using engine::FileKind;

engine::LargeFile listed(const std::string& name, std::int64_t size,
                         FileKind kind = FileKind::movie) {
    engine::LargeFile f;
    f.url = "/Users/al/" + name;
    f.size = size;
    f.kind = kind;
    f.volumeID = "/";
    return f;
}

std::vector<std::string> shownNames(const LargeFilesModel& model) {
    std::vector<std::string> names;
    for (const engine::LargeFile& file : model.shown()) names.push_back(file.name());
    return names;
}

class LargeList : public LargeFilesFixture {
  protected:
    // A scan whose quick pass brings these files, its list applied.
    void found(std::vector<engine::LargeFile> files) {
        passes.quick = std::move(files);
        scanToResults();
        settle();
        sound->cues.clear();
    }
    // The model's work off the GUI thread done and applied.
    void settle() {
        runUntil([this] { return !large().settling(); });
    }
    // More files than the GUI thread works on, in either kind: a movie of 100 MB, then music of
    // 200 MB in turn.
    static std::vector<engine::LargeFile> many() {
        std::vector<engine::LargeFile> files;
        for (int i = 0; i < 2 * half; ++i)
            files.push_back(i % 2 == 0 ? listed("m" + std::to_string(i) + ".mov", 100'000'000)
                                       : listed("s" + std::to_string(i) + ".mp3", 200'000'000,
                                                FileKind::music));
        return files;
    }
    static constexpr int half = static_cast<int>(LargeFilesModel::inlineWork) + 1;
};

// Files of one size are listed by name as the other lists show names, whatever order the disk
// gave them in: the user's language's letters, numbers by value, whatever their width.
TEST_F(LargeList, FilesOfOneSizeAreListedByName) {
    const std::vector<std::string> onDisk{
        "Rapor 10.pdf", "写真 2.jpg",    "Şule.mov",     "Rapor ２.pdf", "あさひ.mov",
        "Çanta 2.zip",  "カメラ 10.mov", "Çanta 10.zip", "Zil.mov",      "写真 10.jpg",
        "カメラ 2.mov", "Dolap.mov",     "Sarı.mov"};
    const std::vector<std::string> ordered{
        "Çanta 2.zip",   "Çanta 10.zip", "Dolap.mov",  "Rapor ２.pdf", "Rapor 10.pdf",
        "Sarı.mov",      "Şule.mov",     "Zil.mov",    "あさひ.mov",   "カメラ 2.mov",
        "カメラ 10.mov", "写真 2.jpg",   "写真 10.jpg"};
    std::vector<engine::LargeFile> files{listed("big.mov", 900'000'000)};
    for (const std::string& name : onDisk) files.push_back(listed(name, 70'000'000));
    files.push_back(listed("small.mov", 60'000'000));
    found(files);
    std::vector<std::string> expected{"big.mov"};
    expected.insert(expected.end(), ordered.begin(), ordered.end());
    expected.push_back("small.mov");
    EXPECT_EQ(shownNames(large()), expected);
    // The walk's files join in the same order.
    passes.deep = {listed("Rapor 3.pdf", 70'000'000), listed("Ağaç.mov", 70'000'000)};
    finishWalk();
    settle();
    expected.insert(expected.begin() + 1, "Ağaç.mov");
    expected.insert(std::find(expected.begin(), expected.end(), "Rapor 10.pdf"), "Rapor 3.pdf");
    EXPECT_EQ(shownNames(large()), expected);
}

// Files of one size whose names the collator finds equal («Uyg 2» and «Uyg ２») stand as in
// every other list, by their code points, whichever the disk gave first.
TEST(LargeFilesOrder, FilesOfOneSizeStandAsInEveryOtherList) {
    std::vector<std::string> found = lumora::testing::namesAsFound();
    for (const lumora::testing::ListedNames& c : lumora::testing::listedNames()) {
        SCOPED_TRACE(c.locale);
        lumora::testing::SortLanguage language(c.locale);
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<engine::LargeFile> files;
            for (const std::string& name : found) files.push_back(listed(name, 70'000'000));
            largefiles::orderForList(files);
            std::vector<std::string> names;
            for (const engine::LargeFile& file : files) names.push_back(file.name());
            EXPECT_EQ(names, c.ordered);
            std::reverse(found.begin(), found.end());
        }
    }
}

TEST_F(LargeList, AFilterChangeOfALargeListGivesItsRowsAndTotals) {
    found(many());
    LargeFilesResultsScreen results;
    results.setModel(&large());
    ASSERT_EQ(results.rows()->count(), 2 * half);
    EXPECT_EQ(large().filterSizes().at(LargeFilesFilter::of(FileKind::music)),
              std::int64_t{half} * 200'000'000);

    large().select(LargeFilesFilter::of(FileKind::movie));
    settle();
    EXPECT_EQ(results.rows()->count(), half);
    EXPECT_EQ(results.rows()->row(0).name, "m0.mov");
    EXPECT_EQ(large().shownBytes(), std::int64_t{half} * 100'000'000);
    EXPECT_EQ(
        results.summary(),
        largefiles::summary(half, std::int64_t{half} * 100'000'000,
                            largefiles::scopeText(large().volumes(), large().selectedVolumes())));

    // The later of two filters chosen before either list came is the one shown.
    large().select(LargeFilesFilter::of(FileKind::music));
    large().select(LargeFilesFilter::Case::huge);
    large().select(LargeFilesFilter::of(FileKind::music));
    settle();
    EXPECT_EQ(large().filter(), LargeFilesFilter::of(FileKind::music));
    ASSERT_EQ(results.rows()->count(), half);
    EXPECT_EQ(results.rows()->row(0).name, "s1.mp3");
    EXPECT_EQ(results.title(), largefiles::filterTitle(LargeFilesFilter::of(FileKind::music)));
}

TEST_F(LargeList, TickingALargeListWholeCountsEveryShownFileAndKeepsHiddenTicks) {
    found(many());
    LargeFilesResultsScreen results;
    results.setModel(&large());
    results.toggleRow("/Users/al/m0.mov");  // hidden by the filter below
    large().select(LargeFilesFilter::of(FileKind::music));
    settle();
    EXPECT_EQ(results.caption(), largefiles::caption(0));

    results.toggleAll();
    settle();
    EXPECT_EQ(results.caption(), largefiles::caption(half));
    EXPECT_EQ(results.total(), largefiles::sizeText(std::int64_t{half} * 200'000'000));
    EXPECT_TRUE(results.rows()->row(half - 1).checked);
    EXPECT_EQ(results.toggleAllTitle(), "Снять все");
    EXPECT_EQ(large().checked().size(), static_cast<std::size_t>(half) + 1);

    results.toggleAll();
    settle();
    EXPECT_EQ(results.caption(), largefiles::caption(0));
    EXPECT_FALSE(results.rows()->row(0).checked);
    EXPECT_EQ(large().checked(), (std::set<std::string>{"/Users/al/m0.mov"}));

    // Back to every file: the hidden tick is counted again.
    large().select(LargeFilesFilter());
    settle();
    EXPECT_EQ(results.caption(), largefiles::caption(1));
    EXPECT_EQ(results.total(), largefiles::sizeText(100'000'000));
}

// A click made while a list, a ticking or the confirm's files are still being made wins: the
// result made from what was there before it is not applied.
TEST_F(LargeList, AClickBeforeALargeResultComesWins) {
    found(many());
    LargeFilesResultsScreen results;
    results.setModel(&large());
    LargeFilesConfirmSheet sheet;
    sheet.setModel(&large());

    results.toggleAll();
    results.toggleRow("/Users/al/m2.mov");
    settle();
    EXPECT_EQ(large().checked(), (std::set<std::string>{"/Users/al/m2.mov"}));
    EXPECT_EQ(results.caption(), largefiles::caption(1));

    // A tick made while the filter's list is made is counted in it.
    large().select(LargeFilesFilter::of(FileKind::movie));
    results.toggleRow("/Users/al/m4.mov");
    settle();
    EXPECT_EQ(results.caption(), largefiles::caption(2));
    EXPECT_EQ(results.total(), largefiles::sizeText(200'000'000));

    results.toggleAll();
    settle();
    results.remove();
    results.toggleRow("/Users/al/m4.mov");
    settle();
    EXPECT_FALSE(large().confirming());

    results.remove();
    settle();
    ASSERT_TRUE(large().confirming());
    EXPECT_EQ(sheet.title(), largefiles::confirmTitle(half - 1, large().removesForGood()));
    EXPECT_EQ(sheet.body(), largefiles::confirmBody(std::int64_t{half - 1} * 100'000'000,
                                                    large().removesForGood()));
    EXPECT_EQ(cues().back(), SoundCue::notice);
    sheet.cancel();
}

// A scan whose quick pass found few files lists them on the GUI thread; the large list they
// replace is let go on the background threads, not freed in that step.
TEST_F(LargeList, AListMadeOnTheGuiThreadLetsTheLargeListItReplacesGoOffIt) {
    found(many());
    finishWalk();
    settle();
    std::weak_ptr<const std::vector<engine::LargeFile>> earlier = large().shownList();
    ASSERT_EQ(earlier.lock()->size(), std::size_t(2 * half));

    large().resetToIntro();
    settleVolumes();
    passes.quick = {listed("few.mov", 100'000'000)};
    passes.holdDeep(true);
    const std::size_t idle = clock->pending();
    large().startScan();
    runUntil([&] { return clock->pending() > idle; });
    dispatcher.holdBackground(true);
    clock->advance(LargeFilesModel::minimumQuickSeconds);
    dispatcher.runMain();
    EXPECT_EQ(shownNames(large()), std::vector<std::string>{"few.mov"});
    EXPECT_FALSE(earlier.expired());  // still held by the work left for the background
    dispatcher.holdBackground(false);
    passes.holdDeep(false);
    dispatcher.joinBackground();
    EXPECT_TRUE(earlier.expired());
}

// A walk that ends with more files than the GUI thread lists, after a quick pass that found
// none: until they are listed, the results show the walk's progress, never "no files here".
TEST_F(LargeList, AnEndedWalksLargeListShowsItsProgressUntilItIsListed) {
    found({});
    LargeFilesResultsScreen results;
    results.setModel(&large());
    EXPECT_EQ(results.content(), "walking");
    passes.deep = many();
    dispatcher.holdBackground(true);
    finishWalk();
    EXPECT_TRUE(large().shown().empty());
    EXPECT_EQ(results.content(), "walking");
    dispatcher.holdBackground(false);
    settle();
    EXPECT_EQ(results.content(), "list");
    EXPECT_EQ(results.rows()->count(), 2 * half);
}

// The files removed are those gathered for the panel: every ticked shown file, and no other.
TEST_F(LargeList, ConfirmingALargeTickedListRemovesEveryTickedShownFile) {
    cleanScript = [](const std::vector<engine::CleanTarget>& targets) {
        engine::CleanReport report;
        for (const engine::CleanTarget& t : targets) report.removed.push_back(t.url);
        return report;
    };
    found(many());
    large().select(LargeFilesFilter::of(FileKind::music));
    settle();
    large().toggleAll();
    settle();
    large().requestRemoval();
    settle();
    ASSERT_TRUE(large().confirming());
    large().startRemoval();
    runUntil([this] { return !large().deleting() && !large().settling(); });
    EXPECT_EQ(large().files().size(), static_cast<std::size_t>(half));
    EXPECT_TRUE(large().shown().empty());
    EXPECT_TRUE(large().checked().empty());
    large().select(LargeFilesFilter());
    settle();
    EXPECT_EQ(large().shown().front().name(), "m0.mov");
}

}  // namespace
}  // namespace lumora::app::testing
