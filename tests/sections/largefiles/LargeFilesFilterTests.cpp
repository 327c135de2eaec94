// Filters: the exact bounds of each bucket, the totals per filter, the shown list and the ticks.
#include <QDateTime>

#include "LargeFilesFixture.h"

namespace lumora::app::testing {
namespace {

using Case = LargeFilesFilter::Case;
using engine::FileKind;

// Builds a file record in memory only; nothing is made on disk. By default it is a movie that was
// never opened, so a bounds test sets just the value it is about. Ticks are kept by path, so tests
// that tick several files must give each its own `name`.
engine::LargeFile sized(std::int64_t size, std::optional<double> lastOpened = std::nullopt,
                        FileKind kind = FileKind::movie, const std::string& name = "f") {
    engine::LargeFile f;
    f.url = "/Users/al/" + name;
    f.size = size;
    f.kind = kind;
    f.lastOpened = lastOpened;
    return f;
}

// Each row sits on an edge or one byte beside it: 1'000'000'000 is already huge while 999'999'999
// is medium, and 100'000'000 is still medium while 99'999'999 is small. Checking all three filters
// per row shows that no size falls into two buckets.
TEST(LargeFilesFilterBounds, SizeBucketsAreDecimalAndDisjoint) {
    const LargeFilesFilter::Cutoffs cutoffs(1'700'000'000);
    struct Row {
        std::int64_t size;
        bool huge, medium, small;
    };
    for (const Row& row : std::vector<Row>{{1'000'000'000, true, false, false},
                                           {999'999'999, false, true, false},
                                           {100'000'000, false, true, false},
                                           {99'999'999, false, false, true},
                                           {50'000'000, false, false, true}}) {
        SCOPED_TRACE(row.size);
        const engine::LargeFile f = sized(row.size);
        EXPECT_EQ(LargeFilesFilter(Case::huge).matches(f, cutoffs), row.huge);
        EXPECT_EQ(LargeFilesFilter(Case::medium).matches(f, cutoffs), row.medium);
        EXPECT_EQ(LargeFilesFilter(Case::small).matches(f, cutoffs), row.small);
    }
}

// A file opened exactly at the year or month cutoff belongs to the older bucket, but one opened
// exactly a week ago is not in the last week. Files opened between the month and week cutoffs
// match none of the three, and one never opened counts as older than a year.
TEST(LargeFilesFilterBounds, DateBucketsCompareWithCalendarDaysBack) {
    const double now = 1'700'000'000;
    const LargeFilesFilter::Cutoffs c(now);
    // addDays keeps the local time of day, so a cutoff can differ from a multiple of 86'400
    // seconds. Thirty days back is 1'697'408'000 by plain subtraction, but 1'697'404'400 where the
    // clocks went back an hour in between.
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    EXPECT_EQ(c.monthAgo, static_cast<double>(moment.addDays(-30).toSecsSinceEpoch()));
    EXPECT_EQ(c.weekAgo, static_cast<double>(moment.addDays(-7).toSecsSinceEpoch()));
    EXPECT_EQ(c.yearAgo, static_cast<double>(moment.addDays(-365).toSecsSinceEpoch()));

    struct Row {
        const char* name;
        std::optional<double> opened;
        bool year, month, week;
    };
    for (const Row& row :
         std::vector<Row>{{"never opened", std::nullopt, true, false, false},
                          {"two years ago", now - 730 * 86'400.0, true, false, false},
                          {"exactly a year ago", c.yearAgo, true, false, false},
                          {"just after a year ago", c.yearAgo + 1, false, true, false},
                          {"exactly a month ago", c.monthAgo, false, true, false},
                          {"just after a month ago", c.monthAgo + 1, false, false, false},
                          {"exactly a week ago", c.weekAgo, false, false, false},
                          {"just after a week ago", c.weekAgo + 1, false, false, true},
                          {"now", now, false, false, true}}) {
        SCOPED_TRACE(row.name);
        const engine::LargeFile f = sized(60'000'000, row.opened);
        EXPECT_EQ(LargeFilesFilter(Case::olderThanYear).matches(f, c), row.year);
        EXPECT_EQ(LargeFilesFilter(Case::olderThanMonth).matches(f, c), row.month);
        EXPECT_EQ(LargeFilesFilter(Case::lastWeek).matches(f, c), row.week);
    }
}

TEST(LargeFilesFilterBounds, FiltersAreOrderedAndNamedForDisplay) {
    std::vector<std::string> names;
    for (const LargeFilesFilter& f : LargeFilesFilter::allCases()) names.push_back(f.identifier());
    EXPECT_EQ(names, (std::vector<std::string>{"all", "archive", "document", "image", "movie",
                                               "music", "other", "huge", "medium", "small",
                                               "olderThanYear", "olderThanMonth", "lastWeek"}));
    // The position must equal the index in allCases(): `all` first, then six kinds, three sizes
    // and three dates, 13 in total.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(LargeFilesFilter::allCases()[i].position(), i);
    EXPECT_NE(LargeFilesFilter::of(FileKind::movie), LargeFilesFilter::of(FileKind::music));
}

class Filters : public LargeFilesFixture {
  protected:
    // A scan whose quick pass brings these files.
    void found(std::vector<engine::LargeFile> files) {
        // Set before the scan starts, because the scripted pass copies this list when it runs.
        passes.quick = std::move(files);
        scanToResults();
        // Drops the cues played up to the results, so a test compares only those its own actions
        // cause.
        sound->cues.clear();
    }
};

TEST_F(Filters, TotalsPerFilterAddUpAndLeaveOutFiltersWithoutFiles) {
    // Read before found() moves the clock on by the minimum scan time. The ages of 3, 60 and 400
    // days lie far enough from the cutoffs for that not to matter.
    const double now = clock->now();
    found({sized(2'000'000'000, std::nullopt, FileKind::archive, "a"),
           sized(300'000'000, now - 3 * 86'400.0, FileKind::movie, "b"),
           sized(120'000'000, now - 60 * 86'400.0, FileKind::movie, "c"),
           sized(60'000'000, now - 400 * 86'400.0, FileKind::music, "d")});
    const auto& sizes = large().filterSizes();
    const std::int64_t all = sizes.at(Case::all);
    EXPECT_EQ(all, 2'480'000'000);
    std::int64_t kinds = 0;
    // A filter without files has no entry, and at() would throw for it, so the sum asks contains()
    // first.
    for (FileKind k : engine::allFileKinds)
        if (sizes.contains(LargeFilesFilter::of(k))) kinds += sizes.at(LargeFilesFilter::of(k));
    EXPECT_EQ(kinds, all);
    // Each size bucket has a file here: 2'000'000'000 + 420'000'000 + 60'000'000 = 2'480'000'000.
    EXPECT_EQ(sizes.at(Case::huge) + sizes.at(Case::medium) + sizes.at(Case::small), all);
    EXPECT_FALSE(sizes.contains(LargeFilesFilter::of(FileKind::image)));
    EXPECT_EQ(sizes.at(Case::olderThanYear), 2'060'000'000);  // never opened counts here
    EXPECT_EQ(sizes.at(Case::olderThanMonth), 120'000'000);
    EXPECT_EQ(sizes.at(Case::lastWeek), 300'000'000);
}

TEST_F(Filters, SelectingAFilterNarrowsTheListAndPlaysATapOnlyOnAChange) {
    found({sized(2'000'000'000, std::nullopt, FileKind::archive, "a"),
           sized(300'000'000, std::nullopt, FileKind::movie, "b"),
           sized(200'000'000, std::nullopt, FileKind::movie, "c")});
    large().select(LargeFilesFilter::of(FileKind::movie));
    // Stops the test on a wrong count, before shown()[0] could read past the end.
    ASSERT_EQ(large().shown().size(), 2u);
    EXPECT_EQ(large().shown()[0].name(), "b");
    EXPECT_EQ(large().shownBytes(), 500'000'000);
    // Choosing the current filter again must stay silent, hence the single tap below.
    large().select(LargeFilesFilter::of(FileKind::movie));
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::tap}));
}

TEST_F(Filters, HiddenTicksStayButAreNeitherCountedNorToggled) {
    found({sized(2'000'000'000, std::nullopt, FileKind::archive, "a"),
           sized(300'000'000, std::nullopt, FileKind::movie, "b")});
    large().toggle(large().shown()[0]);  // the archive
    large().select(LargeFilesFilter::of(FileKind::movie));
    EXPECT_TRUE(large().checkedFiles().empty());
    EXPECT_EQ(large().checkedBytes(), 0);

    // Acts on the shown list alone: the first call adds the movie to the hidden archive's tick,
    // the second removes only the movie. allChecked() likewise looks at the shown files.
    large().toggleAll();
    EXPECT_EQ(large().checked(), (std::set<std::string>{"/Users/al/a", "/Users/al/b"}));
    EXPECT_TRUE(large().allChecked());
    large().toggleAll();
    EXPECT_EQ(large().checked(), (std::set<std::string>{"/Users/al/a"}));

    // With the archive shown again its tick counts once more, though nothing ticked it anew.
    large().select(Case::all);
    ASSERT_EQ(large().checkedFiles().size(), 1u);
    EXPECT_EQ(large().checkedBytes(), 2'000'000'000);
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::checkOn, SoundCue::tap, SoundCue::checkOn,
                                             SoundCue::checkOff, SoundCue::tap}));
}

// With no files found, the scan still reaches its results. Toggling all then plays the ticking cue
// although no path is added.
TEST_F(Filters, ToggleAllOnAnEmptyListTicksNothing) {
    found({});
    large().toggleAll();
    EXPECT_TRUE(large().checked().empty());
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::checkOn}));
}

}  // namespace
}  // namespace lumora::app::testing
