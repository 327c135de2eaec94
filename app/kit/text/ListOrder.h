#pragma once
// Names a user reads, put in the order every list shows names (`platform::text::standardSortKey`:
// the interface language's letters, numbers by value, names the collator finds equal by their code
// points). One collation key per name, so that a long list's sort compares bytes. Any thread.
#include <QStringList>

namespace lumora::app {

void sortInListOrder(QStringList& names);

}  // namespace lumora::app
