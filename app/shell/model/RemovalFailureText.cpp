/*
 * Puts a removal's failures into words and gathers them into the counts that the toast text is
 * built from. The words are also the key for counting: failures that read the same are one entry,
 * whatever their kinds. A change of wording can therefore join or split entries.
 */
#include "app/shell/model/RemovalFailureText.h"

#include <QCoreApplication>

#include <algorithm>

#include "app/kit/text/Lumora.h"

namespace lumora::app {

QString removalFailureText(const engine::CleanReport::Failure& failure) {
    using Kind = engine::FailureKind;
    // There is no default, so a compiler that checks enum switches can point out a kind without
    // words. Only a kind that leaves the switch reaches the last line, the one place where the
    // failure's reason is shown.
    switch (failure.kind) {
        case Kind::gone:
            return Lumora::tr("Уже удалено");
        case Kind::noPermission:
            return Lumora::tr("Нет прав на удаление");
        case Kind::inUse:
            return Lumora::tr("Используется");
        case Kind::readOnly:
            return Lumora::tr("Диск только для чтения");
        case Kind::protectedPath:
            return Lumora::tr("Защищено от удаления");
        case Kind::needsHelper:
            return Lumora::tr("Нужен помощник для системных папок");
        case Kind::notAllowed:
            return Lumora::tr("Нет разрешения администратора");
        case Kind::unanswered:
            return Lumora::tr("Помощник не ответил вовремя; удаление, возможно, ещё идёт");
        case Kind::changed:
            return Lumora::tr("Изменилось после составления списка");
        case Kind::trashBusy:
            return Lumora::tr("Корзина была занята или изменилась: попробуйте ещё раз");
        case Kind::noTrash:
            return Lumora::tr("Здесь нет Корзины: можно только удалить навсегда");
        case Kind::notReadable:
            return Lumora::tr("Вам недоступно для чтения: можно только удалить навсегда");
        case Kind::nameTooLong:
            return Lumora::tr("Имя слишком длинное для этой файловой системы");
        case Kind::nameRefused:
            return Lumora::tr("Имя не подходит для этой файловой системы");
        case Kind::noSpace:
            return Lumora::tr("На диске не осталось места");
        case Kind::diskError:
            return Lumora::tr("Ошибка чтения или записи диска");
        case Kind::unreachable:
            return Lumora::tr("Диск не отвечает");
        case Kind::helperBusy:
            return Lumora::tr("Помощник был занят и не успел проверить: попробуйте ещё раз");
        case Kind::systemError:
            return Lumora::tr("Ошибка системы");
        case Kind::other:
            break;
    }
    return Lumora::tr("Ошибка системы: %1").arg(QString::fromStdString(failure.reason));
}

QString noTrashText() {
    // The other fields can stay empty because the words for this kind do not use them.
    return removalFailureText({{}, {}, engine::FailureKind::noTrash});
}

std::vector<FailureCount> failureCounts(const std::vector<engine::CleanReport::Failure>& failures) {
    std::vector<FailureCount> counts;
    // Two passes over the same list, each failure being taken in just one of them. For failures A,
    // B, A, where only B is for good, the result is B with 1, then A with 2.
    for (const bool forGood : {true, false})
        for (const engine::CleanReport::Failure& failure : failures) {
            if (engine::onlyForGood(failure.kind) != forGood) continue;
            const QString words = removalFailureText(failure);
            // Two failures of kind other stay apart when their reasons differ, and are counted
            // together when the reasons are equal.
            auto same = std::find_if(counts.begin(), counts.end(),
                                     [&words](const FailureCount& c) { return c.words == words; });
            if (same == counts.end())
                counts.push_back({1, words});
            else
                ++same->count;
        }
    return counts;
}

}  // namespace lumora::app
