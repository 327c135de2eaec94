/*
 * Works out the next sort from the current one and the user's choice, holding no state. A header
 * click passes through `headerClick` and then `sortFromHeader`.
 */
#include "app/sections/storage/DiskSortChoice.h"

#include <QCoreApplication>

#include "app/kit/text/Lumora.h"

namespace lumora::app::storage {
QString sortTitle(SortKey key) {
    switch (key) {
        case SortKey::name:
            return Lumora::tr("Имя");
        case SortKey::size:
            return Lumora::tr("Размер");
        case SortKey::modified:
            return Lumora::tr("Изменён");
    }
    return {};
}

std::optional<engine::DiskSort> sortFromMenu(engine::DiskSort current, SortKey key) {
    if (current.key == key) return std::nullopt;
    return engine::DiskSort{key, key == SortKey::name};
}

engine::DiskSort sortWithDirection(engine::DiskSort current, bool ascending) {
    current.ascending = ascending;
    return current;
}

HeaderOrder headerClick(engine::DiskSort current, SortKey column) {
    if (column == current.key) return {column, !current.ascending};
    return {column, true};
}

engine::DiskSort sortFromHeader(engine::DiskSort current, HeaderOrder order) {
    // Sorted by size descending, a click on size hands over forward and gives ascending; a click
    // on modified also hands over forward, but as a new key other than name it starts descending.
    bool keepsOrder = order.key == SortKey::name || order.key == current.key;
    return engine::DiskSort{order.key, keepsOrder && order.forward};
}

}  // namespace lumora::app::storage
