/*
 * Maps the selection's state to the words shown in the bar. The notice is chosen first as an enum
 * value and only then turned into text, so the choice does not depend on wording. Texts shared
 * with the disk rows come from their own helpers.
 */
#include "app/sections/storage/SelectionBar.h"

#include <QCoreApplication>

#include "app/kit/text/CountText.h"
#include "app/kit/text/Lumora.h"
#include "app/sections/storage/DiskRowPieces.h"

namespace lumora::app::storage {
QString selectionCaption(std::int64_t count) {
    return Lumora::tr("Выбрано: %1").arg(countText(count));
}

QString removeButtonTitle(engine::RemovalMode mode) {
    // Every mode other than trash gets the title for deleting.
    return mode == engine::RemovalMode::trash ? Lumora::tr("В Корзину") : Lumora::tr("Удалить");
}

// The order of the tests sets the priority: with canDelete false and both other flags true, the
// result is needsHelper. Protected items are what remains when no other reason applies.
SelectionNotice selectionNotice(bool canDelete, bool needsHelper, bool readOnly) {
    if (canDelete) return SelectionNotice::none;
    if (needsHelper) return SelectionNotice::needsHelper;
    return readOnly ? SelectionNotice::readOnly : SelectionNotice::protectedItems;
}

QString needsHelperText() {
    return Lumora::tr("Нужен помощник");
}

QString needsHelperToolTip() {
    return Lumora::tr(
        "Вне папки пользователя удаляет помощник с правами администратора. Установите его в "
        "Настройках.");
}

QString noticeText(SelectionNotice notice) {
    switch (notice) {
        case SelectionNotice::none:
            return {};
        case SelectionNotice::needsHelper:
            return needsHelperText();
        case SelectionNotice::readOnly:
            return readOnlyDiskText();
        case SelectionNotice::protectedItems:
            return lockToolTip(false);
    }
    // Reached only by a value outside the enumerators; it gives an empty text.
    return {};
}

}  // namespace lumora::app::storage
