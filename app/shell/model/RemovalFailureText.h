// What the interface says of an item the cleaner could not remove: short words of the failure's
// kind in the interface language; for a failure of no known kind, words that say so with the
// system's (or the helper's) own text beside them.
#pragma once

#include <QString>

#include "engine/removal/CleanReport.h"

namespace lumora::app {

QString removalFailureText(const engine::CleanReport::Failure& failure);

}  // namespace lumora::app
