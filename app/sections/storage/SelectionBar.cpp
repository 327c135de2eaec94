#include "app/sections/storage/SelectionBar.h"

#include <QCoreApplication>

#include "app/kit/text/Lumora.h"

namespace lumora::app::storage {
QString selectionCaption(std::int64_t count) {
    return Lumora::tr("Выбрано: %1").arg(count);
}

QString removeButtonTitle(engine::RemovalMode mode) {
    return mode == engine::RemovalMode::trash ? Lumora::tr("В Корзину") : Lumora::tr("Удалить");
}

SelectionNotice selectionNotice(bool canDelete, bool needsHelper) {
    if (canDelete) return SelectionNotice::none;
    return needsHelper ? SelectionNotice::needsHelper : SelectionNotice::protectedItems;
}

QString needsHelperText() {
    return Lumora::tr("Нужен помощник");
}

QString needsHelperToolTip() {
    return Lumora::tr(
        "Вне папки пользователя удаляет помощник с правами администратора. Установите его в "
        "Настройках.");
}

QString protectedText() {
    return Lumora::tr("Защищено от удаления");
}

}  // namespace lumora::app::storage
