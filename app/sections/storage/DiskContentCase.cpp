/*
 * Reduces the folder's state to one case, then derives from that case the placeholder's texts and
 * the name QML reads. The order of the tests in contentCase is the priority between states that
 * hold at once. Nothing is kept between calls.
 */
#include "app/sections/storage/DiskContentCase.h"

#include <QCoreApplication>

#include "app/kit/text/Lumora.h"

namespace lumora::app::storage {
DiskContentCase contentCase(const DiskContentInput& input) {
    // Tested first, so leftover rows or a running listing never hide the failure; notAnswering
    // counts only together with unreadable.
    if (input.unreadable)
        return input.notAnswering ? DiskContentCase::notAnswering : DiskContentCase::noAccess;
    // Rows already present stay visible during a reload, as the spinner needs both no rows and a
    // listing under way.
    if (input.rowsEmpty && input.loading) return DiskContentCase::spinner;
    if (!input.rowsEmpty)
        return input.largeRows ? DiskContentCase::largeRows : DiskContentCase::table;
    return DiskContentCase::empty;
}

Placeholder placeholder(DiskContentCase shown, std::int64_t hiddenCount) {
    switch (shown) {
        case DiskContentCase::noAccess:
            return {
                "lock", Lumora::tr("Нет доступа к этой папке"),
                Lumora::tr("Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое."),
                Lumora::tr("Открыть Настройки")};
        case DiskContentCase::notAnswering:
            return {"externaldrive", Lumora::tr("Диск не отвечает"), {}, {}};
        case DiskContentCase::empty:
            return {"folder",
                    Lumora::tr("Папка пуста"),
                    hiddenCount >= 1 ? Lumora::tr("Здесь только скрытые файлы.") : QString(),
                    {}};
        // The spinner and both row cases end here, as would a case added later without its own
        // texts.
        default:
            return {};
    }
}

QString contentCaseName(DiskContentCase shown) {
    switch (shown) {
        case DiskContentCase::noAccess:
            return QStringLiteral("noAccess");
        case DiskContentCase::notAnswering:
            return QStringLiteral("notAnswering");
        case DiskContentCase::spinner:
            return QStringLiteral("spinner");
        case DiskContentCase::largeRows:
            return QStringLiteral("largeRows");
        case DiskContentCase::table:
            return QStringLiteral("table");
        case DiskContentCase::empty:
            return QStringLiteral("empty");
    }
    // Reached only by a value outside the enumerators; having no default lets compilers warn about
    // an unnamed case.
    return {};
}

}  // namespace lumora::app::storage
