// What the interface says of items that were gone before a removal came to them: no failure, and
// nothing freed, only counted apart ("Уже удалено ранее: 2"), after what the removal says of the
// rest when it says anything.
#pragma once

#include <QString>

#include <cstddef>

namespace lumora::app {

QString alreadyGoneText(std::size_t count);

// `text`, then " · " and the count of items gone already when there are any; the count alone
// when `text` is empty.
QString withAlreadyGone(const QString& text, std::size_t count);

}  // namespace lumora::app
