/*
 * Words the confirm panel from one decision: whether the items go to the Trash. That flag picks
 * between a reversible and a permanent wording in the title, message and button, so callers pass
 * the same value to all three. The overloads taking every name reduce to those taking the first
 * names and a count.
 */
#include "app/sections/storage/DiskConfirmText.h"

#include <QCoreApplication>

#include "app/kit/text/CountText.h"
#include "app/kit/text/ElidedName.h"
#include "app/kit/text/ListText.h"
#include "app/kit/text/Lumora.h"
#include "app/sections/storage/DiskSizeText.h"

namespace lumora::app::storage {
namespace {

QString andMore(qsizetype count) {
    return Lumora::tr(" и ещё %1").arg(countText(count));
}

}  // namespace

// A missing zone compares unequal to the trash zone, so the mode alone decides then.
bool confirmToTrash(std::optional<engine::StorageZone> zone, engine::RemovalMode mode) {
    return zone != engine::StorageZone::trash && mode == engine::RemovalMode::trash;
}

QString confirmTitle(const QStringList& names, bool toTrash) {
    return confirmTitle(names, names.size(), toTrash);
}

QString confirmTitle(const QStringList& firstNames, qsizetype count, bool toTrash) {
    // A count of 1 needs at least one name, since front() on an empty list is undefined; a count
    // of 0 takes the plural wording.
    if (count == 1)
        return (toTrash ? Lumora::tr("Переместить «%1» в Корзину?")
                        : Lumora::tr("Удалить «%1» навсегда?"))
            .arg(elidedName(firstNames.front()));
    return (toTrash ? Lumora::tr("Переместить в Корзину объекты: %1?")
                    : Lumora::tr("Удалить объекты навсегда: %1?"))
        .arg(countText(count));
}

QString confirmMessage(const QStringList& names, std::int64_t bytes, bool toTrash) {
    return confirmMessage(names.mid(0, 3), names.size(), bytes, toTrash);
}

QString confirmMessage(const QStringList& firstNames, qsizetype count, std::int64_t bytes,
                       bool toTrash) {
    QStringList shown;
    for (const QString& name : firstNames.mid(0, 3)) shown.append(elidedName(name));
    QString listed = listText(shown);
    // The remainder comes from the count, not the list: 5 pending items give three names and "ещё
    // 2".
    if (count > 3) listed += andMore(count - 3);
    QString tail = toTrash ? Lumora::tr(
                                 " будет перемещено в Корзину. Пока Корзина не очищена, всё можно "
                                 "вернуть.")
                           : Lumora::tr(" будет удалено без возможности восстановления.");
    return listed + QStringLiteral(" — ") + byteText(bytes) + tail;
}

QString confirmButtonTitle(bool toTrash) {
    return toTrash ? Lumora::tr("В Корзину") : Lumora::tr("Удалить");
}

double iconRotation(int index, int count) {
    // Two icons tilt −7° and 0°; a lone one stays upright.
    return count > 1 ? (index - 1) * 7.0 : 0;
}

double iconDelay(int index) {
    return index * 0.07;
}

}  // namespace lumora::app::storage
