/*
 * Builds the context menu as plain values: one overload reduces the entries to a count and a
 * container flag, the other picks the items from those alone.
 */
#include "app/sections/storage/DiskMenuItems.h"

#include <QCoreApplication>

#include "app/kit/text/Lumora.h"

namespace lumora::app::storage {
namespace {

using Action = DiskMenuItem::Action;

DiskMenuItem divider() {
    return {Action::divider, {}, true, false, {}};
}

}  // namespace

std::vector<DiskMenuItem> diskMenu(const std::vector<engine::DiskEntry>& entries, bool canDelete) {
    // The size is tested first, so `front()` is never called on an empty list.
    return diskMenu(entries.size(), entries.size() == 1 && entries.front().isContainer(),
                    canDelete);
}

std::vector<DiskMenuItem> diskMenu(std::size_t count, bool container, bool canDelete) {
    DiskMenuItem reveal{Action::reveal, Lumora::tr("Показать в папке"), true, false, {}};
    if (count == 0) return {reveal};
    std::vector<DiskMenuItem> items;
    // One container gives open, divider, reveal, divider, remove; three rows give reveal, divider,
    // remove, whatever `container` says.
    if (count == 1 && container) {
        items.push_back({Action::open, Lumora::tr("Открыть"), true, false, {}});
        items.push_back(divider());
    }
    items.push_back(reveal);
    items.push_back(divider());
    items.push_back(
        {Action::remove, Lumora::tr("Удалить"), canDelete, true, QStringLiteral("Ctrl+Del")});
    return items;
}

}  // namespace lumora::app::storage
