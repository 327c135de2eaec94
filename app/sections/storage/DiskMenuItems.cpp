#include "app/sections/storage/DiskMenuItems.h"

#include <QCoreApplication>

namespace lumora::app::storage {
namespace {

using Action = DiskMenuItem::Action;

QString tr(const char* text) {
    return QCoreApplication::translate("Storage", text);
}

DiskMenuItem divider() {
    return {Action::divider, {}, true, false, {}};
}

}  // namespace

std::vector<DiskMenuItem> diskMenu(const std::vector<engine::DiskEntry>& entries, bool canDelete) {
    DiskMenuItem reveal{Action::reveal, tr("Показать в папке"), true, false, {}};
    if (entries.empty()) return {reveal};
    std::vector<DiskMenuItem> items;
    if (entries.size() == 1 && entries.front().isContainer()) {
        items.push_back({Action::open, tr("Открыть"), true, false, {}});
        items.push_back(divider());
    }
    items.push_back(reveal);
    items.push_back(divider());
    items.push_back({Action::remove, tr("Удалить"), canDelete, true, QStringLiteral("Ctrl+Del")});
    return items;
}

}  // namespace lumora::app::storage
