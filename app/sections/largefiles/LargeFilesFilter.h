// One way of narrowing the found large files: everything, one kind, a size bucket or a bucket of
// the last opening. Sizes are decimal (1 GB = 1,000,000,000 bytes). The date buckets neither
// overlap nor cover everything: a file last opened between a month and a week ago is in none.
//
// `Cutoffs` are the three moments the date buckets compare with, taken in calendar days of the
// local time from a moment (365, 30 and 7 days back), so a daylight-saving change does not move
// them by an hour. Filters order by their position in `allCases`, the display order.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/records/FileKind.h"
#include "engine/records/LargeFile.h"

namespace lumora::app {

class LargeFilesFilter {
  public:
    enum class Case { all, kind, huge, medium, small, olderThanYear, olderThanMonth, lastWeek };

    struct Cutoffs {
        double yearAgo = 0;  // seconds since 1970
        double monthAgo = 0;
        double weekAgo = 0;
        explicit Cutoffs(double now);
    };

    static constexpr std::int64_t hugeBytes = 1'000'000'000;
    static constexpr std::int64_t mediumBytes = 100'000'000;

    constexpr LargeFilesFilter() = default;
    constexpr LargeFilesFilter(Case c) : case_(c) {}  // NOLINT: a case is a filter
    static constexpr LargeFilesFilter of(engine::FileKind kind) {
        LargeFilesFilter f(Case::kind);
        f.kind_ = kind;
        return f;
    }

    Case kase() const { return case_; }
    engine::FileKind kind() const { return kind_; }
    bool matches(const engine::LargeFile& file, const Cutoffs& cutoffs) const;
    // "all", a kind's raw value, or the case's name: the suffix of accessibility identifiers.
    std::string identifier() const;
    // The position in `allCases`.
    int position() const;

    // The 13 filters in display order: all, the six kinds, the sizes, the dates.
    static const std::array<LargeFilesFilter, 13>& allCases();

    bool operator==(const LargeFilesFilter& other) const {
        return case_ == other.case_ && (case_ != Case::kind || kind_ == other.kind_);
    }
    bool operator<(const LargeFilesFilter& other) const { return position() < other.position(); }

  private:
    Case case_ = Case::all;
    engine::FileKind kind_ = engine::FileKind::other;  // only for `kind`
};

}  // namespace lumora::app
