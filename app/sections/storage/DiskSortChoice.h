// How the storage browser's sort changes: from the sort menu (a new key starts A to Z for names,
// largest or newest first otherwise; the direction is its own choice) and from a click on a
// column header of the table (the same column again reverses; another column starts as the menu
// would, names following the header's own order).
#pragma once

#include <QString>

#include <optional>

#include "engine/storage/DiskSort.h"

namespace lumora::app::storage {

using SortKey = engine::DiskSort::Key;

// "Имя", "Размер", "Изменён".
QString sortTitle(SortKey key);

// The sort after choosing a key in the menu; none when it is the current key.
std::optional<engine::DiskSort> sortFromMenu(engine::DiskSort current, SortKey key);
// The sort after choosing a direction in the menu.
engine::DiskSort sortWithDirection(engine::DiskSort current, bool ascending);

// The order a header click hands over: its column's key, forward unless the click reverses the
// column already sorted on.
struct HeaderOrder {
    SortKey key;
    bool forward;
};
HeaderOrder headerClick(engine::DiskSort current, SortKey column);
// The sort the table writes for an order handed over by its header.
engine::DiskSort sortFromHeader(engine::DiskSort current, HeaderOrder order);

}  // namespace lumora::app::storage
