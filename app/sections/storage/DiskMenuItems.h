// The storage browser's context menu, as items the view lays out: "Открыть" only for one folder
// or package, "Показать в папке" always (the browsed folder itself over empty space), and
// "Удалить", greyed out unless the clicked items may be removed.
#pragma once

#include <QString>

#include <cstddef>
#include <vector>

#include "engine/storage/DiskEntry.h"

namespace lumora::app::storage {

struct DiskMenuItem {
    enum class Action { open, reveal, remove, divider };
    Action action;
    QString title;  // empty for a divider
    bool enabled = true;
    bool destructive = false;
    QString shortcut;  // shown beside the title, empty when none
    bool operator==(const DiskMenuItem&) const = default;
};

// `entries` are the clicked rows' entries (the ".." row left out); `canDelete` answers for the
// clicked paths.
std::vector<DiskMenuItem> diskMenu(const std::vector<engine::DiskEntry>& entries, bool canDelete);
// The same for `count` clicked rows, `container` saying whether the only one is a folder or a
// package.
std::vector<DiskMenuItem> diskMenu(std::size_t count, bool container, bool canDelete);

}  // namespace lumora::app::storage
