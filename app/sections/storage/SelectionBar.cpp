#include "app/sections/storage/SelectionBar.h"

#include <QCoreApplication>

namespace lumora::app::storage {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Storage", text);
}

}  // namespace

QString selectionCaption(std::int64_t count) {
    return tr("Выбрано: %1").arg(count);
}

QString removeButtonTitle(engine::RemovalMode mode) {
    return mode == engine::RemovalMode::trash ? tr("В Корзину") : tr("Удалить");
}

SelectionNotice selectionNotice(bool canDelete, bool needsHelper) {
    if (canDelete) return SelectionNotice::none;
    return needsHelper ? SelectionNotice::needsHelper : SelectionNotice::protectedItems;
}

QString needsHelperText() {
    return tr("Нужен помощник");
}

QString needsHelperToolTip() {
    return tr(
        "Вне папки пользователя удаляет помощник с правами администратора. Установите его в "
        "Настройках.");
}

QString protectedText() {
    return tr("Защищено от удаления");
}

}  // namespace lumora::app::storage
