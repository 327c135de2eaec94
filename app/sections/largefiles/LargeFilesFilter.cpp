/*
 * Decides which found files a filter lets through, and gives each filter a name and a place in the
 * display order. One `Cutoffs` is made from a moment and handed to `matches` for each file, so a
 * whole list can be judged against the same three moments. `position` computes the index a filter
 * has in `allCases` without searching it, and `operator<` rests on that number, so a case added or
 * moved in one must be changed in the other.
 */
#include "app/sections/largefiles/LargeFilesFilter.h"

#include <QDateTime>

#include <cmath>

namespace lumora::app {
namespace {

// `days` calendar days before `now` in local time; a plain count of seconds where the calendar
// gives no date.
double daysBefore(double now, int days) {
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(std::llround(now * 1000));
    // QDateTime works in local time here, so going back by days keeps the clock time: a day of 23
    // or 25 hours still counts as one.
    const QDateTime earlier = moment.addDays(-days);
    if (!earlier.isValid()) return now - days * 86'400.0;
    return static_cast<double>(earlier.toMSecsSinceEpoch()) / 1000.0;
}

}  // namespace

LargeFilesFilter::Cutoffs::Cutoffs(double now)
    : yearAgo(daysBefore(now, 365)), monthAgo(daysBefore(now, 30)), weekAgo(daysBefore(now, 7)) {}

bool LargeFilesFilter::matches(const engine::LargeFile& file, const Cutoffs& cutoffs) const {
    switch (case_) {
        case Case::all:
            return true;
        case Case::kind:
            return file.kind == kind_;
        case Case::huge:
            // The size cases meet without gap or overlap: 1,000,000,000 bytes is huge, 999,999,999
            // and 100,000,000 are medium, 99,999,999 is small.
            return file.size >= hugeBytes;
        case Case::medium:
            return file.size >= mediumBytes && file.size < hugeBytes;
        case Case::small:
            return file.size < mediumBytes;
        case Case::olderThanYear:
            // A file with no known last opening counts as older than a year; the other two date
            // cases test `lastOpened` before reading it and leave such a file out.
            return !file.lastOpened || *file.lastOpened <= cutoffs.yearAgo;
        case Case::olderThanMonth:
            return file.lastOpened && *file.lastOpened > cutoffs.yearAgo &&
                   *file.lastOpened <= cutoffs.monthAgo;
        case Case::lastWeek:
            return file.lastOpened && *file.lastOpened > cutoffs.weekAgo;
    }
    return false;
}

std::string LargeFilesFilter::identifier() const {
    switch (case_) {
        case Case::all:
            return "all";
        case Case::kind:
            return std::string(engine::rawValue(kind_));
        case Case::huge:
            return "huge";
        case Case::medium:
            return "medium";
        case Case::small:
            return "small";
        case Case::olderThanYear:
            return "olderThanYear";
        case Case::olderThanMonth:
            return "olderThanMonth";
        case Case::lastWeek:
            return "lastWeek";
    }
    return "all";
}

int LargeFilesFilter::position() const {
    if (case_ == Case::all) return 0;
    // Matches `allCases` only while the values of `FileKind` run from 0 in the order listed there.
    if (case_ == Case::kind) return 1 + static_cast<int>(kind_);
    // `huge` is 2 in the enum and `lastWeek` is 7, so the sizes and dates take places 7 to 12,
    // after the six kinds.
    return static_cast<int>(case_) + 5;  // huge is 7
}

const std::array<LargeFilesFilter, 13>& LargeFilesFilter::allCases() {
    static const std::array<LargeFilesFilter, 13> cases{Case::all,
                                                        of(engine::FileKind::archive),
                                                        of(engine::FileKind::document),
                                                        of(engine::FileKind::image),
                                                        of(engine::FileKind::movie),
                                                        of(engine::FileKind::music),
                                                        of(engine::FileKind::other),
                                                        Case::huge,
                                                        Case::medium,
                                                        Case::small,
                                                        Case::olderThanYear,
                                                        Case::olderThanMonth,
                                                        Case::lastWeek};
    return cases;
}

}  // namespace lumora::app
