// What the interface says of items that were no longer what was listed when a removal came to
// them (another file, or a folder where a file was): left where they are, neither freed nor
// failed, only counted apart ("Изменилось после составления списка: 1"), after what the removal
// says of the rest when it says anything.
#pragma once

#include <QString>

#include <cstddef>

namespace lumora::app {

QString changedText(std::size_t count);

// `text`, then " · " and the count of changed items when there are any; the count alone when
// `text` is empty.
QString withChanged(const QString& text, std::size_t count);

}  // namespace lumora::app
