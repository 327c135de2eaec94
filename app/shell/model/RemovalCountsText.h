// What a removal's toast says of its counts: each that holds, in one order, joined by " · ":
// what was removed (the section's own words with their size), what was partly removed and what
// that freed, what was gone already, what had changed since it was listed, and what failed, a
// count for each failure's words. A failure never hides what went with it, nor another failure.
// And the mark the toast shows for them: a failure's where anything failed, something to know
// where nothing was removed because what was listed had changed, else something done.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/shell/model/Toast.h"

namespace lumora::app {

// Failures said in the same words, and how many.
struct FailureCount {
    std::size_t count = 0;
    QString words;
    bool operator==(const FailureCount&) const = default;
};

struct RemovalCounts {
    QString removed;                // the section's words for what was removed; empty for none
    std::size_t partlyRemoved = 0;  // failed part-way, having freed something
    std::int64_t partlyFreed = 0;   // bytes
    std::size_t alreadyGone = 0;
    std::size_t changed = 0;  // no longer what was listed: left where they are
    // Every failure, the partly removed ones too, counted by its words, in the order said.
    std::vector<FailureCount> failures;
};

QString removalCountsText(const RemovalCounts& counts);
ToastKind removalToastKind(const RemovalCounts& counts);

// "Удалено частично: 2 · 40 МБ": the count, and what it freed when it freed anything.
QString partlyRemovedText(std::size_t count, std::int64_t freed);

}  // namespace lumora::app
