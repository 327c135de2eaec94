// What the interface says of an item the cleaner could not remove: short words of the failure's
// kind in the interface language, a failed system call's too; for a failure of no known kind
// (one the helper or the cleaner words itself), words that say so with that text beside them.
#pragma once

#include <QString>

#include <vector>

#include "app/shell/model/RemovalCountsText.h"
#include "engine/removal/CleanReport.h"

namespace lumora::app {

QString removalFailureText(const engine::CleanReport::Failure& failure);
// The line a confirm panel gains where its items can only be deleted for good because no Trash
// can be had for them: the words a refused move's failure gives.
QString noTrashText();

// The failures of a removal counted by their words: first those that can only be deleted for
// good, which the section offers next, then the others, each in the order first met.
std::vector<FailureCount> failureCounts(const std::vector<engine::CleanReport::Failure>& failures);

}  // namespace lumora::app
