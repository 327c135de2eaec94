#include "app/sections/storage/DiskContentCase.h"

#include <QCoreApplication>

namespace lumora::app::storage {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Storage", text);
}

}  // namespace

DiskContentCase contentCase(const DiskContentInput& input) {
    if (input.unreadable) return DiskContentCase::noAccess;
    if (input.rowsEmpty && input.loading) return DiskContentCase::spinner;
    if (!input.rowsEmpty)
        return input.largeRows ? DiskContentCase::largeRows : DiskContentCase::table;
    return DiskContentCase::empty;
}

Placeholder placeholder(DiskContentCase shown, std::int64_t hiddenCount) {
    switch (shown) {
        case DiskContentCase::noAccess:
            return {"lock", tr("Нет доступа к этой папке"),
                    tr("Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое."),
                    tr("Открыть Настройки")};
        case DiskContentCase::empty:
            return {"folder",
                    tr("Папка пуста"),
                    hiddenCount >= 1 ? tr("Здесь только скрытые файлы.") : QString(),
                    {}};
        default:
            return {};
    }
}

QString contentCaseName(DiskContentCase shown) {
    switch (shown) {
        case DiskContentCase::noAccess:
            return QStringLiteral("noAccess");
        case DiskContentCase::spinner:
            return QStringLiteral("spinner");
        case DiskContentCase::largeRows:
            return QStringLiteral("largeRows");
        case DiskContentCase::table:
            return QStringLiteral("table");
        case DiskContentCase::empty:
            return QStringLiteral("empty");
    }
    return {};
}

}  // namespace lumora::app::storage
