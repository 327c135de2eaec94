// What the interface says of an item the cleaner could not remove: short words of the failure's
// kind in the interface language, a failed system call's too; for a failure of no known kind
// (one the helper or the cleaner words itself), words that say so with that text beside them.
#pragma once

#include <QString>

#include <vector>

#include "engine/removal/CleanReport.h"

namespace lumora::app {

QString removalFailureText(const engine::CleanReport::Failure& failure);

// The words of the one failure a removal's summary names: the first that can only be deleted for
// good, where the section offers that next, else the first of all. Empty for none.
QString namedFailureText(const std::vector<engine::CleanReport::Failure>& failures);

}  // namespace lumora::app
