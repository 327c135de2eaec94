// The words of each kind of removal failure, in the interface's language; the system's text only
// where no kind says more.
#include <gtest/gtest.h>

#include "app/shell/model/RemovalFailureText.h"

namespace lumora::app {
namespace {

using engine::FailureKind;

TEST(RemovalFailureText, EachKindInWordsOfItsOwn) {
    const std::string system = "open /Users/me/Library/Caches/a: No such file or directory";
    struct Case {
        FailureKind kind;
        const char* text;
    } cases[] = {
        {FailureKind::gone, "Уже удалено"},
        {FailureKind::noPermission, "Нет прав на удаление"},
        {FailureKind::inUse, "Используется"},
        {FailureKind::readOnly, "Диск только для чтения"},
        {FailureKind::protectedPath, "Защищено от удаления"},
        {FailureKind::needsHelper, "Нужен помощник для системных папок"},
        {FailureKind::notAllowed, "Нет разрешения администратора"},
        {FailureKind::unanswered, "Помощник не ответил вовремя; удаление, возможно, ещё идёт"},
        {FailureKind::changed, "Изменилось после составления списка"},
        {FailureKind::trashBusy, "Корзина была занята или изменилась: попробуйте ещё раз"},
        {FailureKind::noTrash, "Здесь нет Корзины: можно только удалить навсегда"},
        {FailureKind::notReadable, "Вам недоступно для чтения: можно только удалить навсегда"},
        // A failed system call's own words never show: they are the system's language.
        {FailureKind::nameTooLong, "Имя слишком длинное для этой файловой системы"},
        {FailureKind::nameRefused, "Имя не подходит для этой файловой системы"},
        {FailureKind::noSpace, "На диске не осталось места"},
        {FailureKind::diskError, "Ошибка чтения или записи диска"},
        {FailureKind::unreachable, "Диск не отвечает"},
        {FailureKind::helperBusy, "Помощник был занят и не успел проверить: попробуйте ещё раз"},
        {FailureKind::systemError, "Ошибка системы"},
        {FailureKind::other,
         "Ошибка системы: open /Users/me/Library/Caches/a: No such file or directory"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(removalFailureText({"/Users/me/Library/Caches/a", system, c.kind}),
                  QString::fromUtf8(c.text))
            << static_cast<int>(c.kind);
}

// A removal's summary counts its failures by their words: first those only a removal for good can
// take, which the section offers next, then the others, each in the order first met.
TEST(RemovalFailureText, FailuresAreCountedByTheirWordsThoseForGoodFirst) {
    using Failure = engine::CleanReport::Failure;
    const Failure busy{"/a", "busy", FailureKind::inUse};
    const Failure closed{"/b", "closed", FailureKind::notReadable};
    const Failure noTrash{"/c", "", FailureKind::noTrash};
    const Failure odd{"/d", "odd", FailureKind::other};
    const Failure odder{"/e", "odder", FailureKind::other};
    struct Case {
        std::vector<Failure> failures;
        std::vector<FailureCount> counts;
    } cases[] = {
        {{}, {}},
        {{busy}, {{1, "Используется"}}},
        {{busy, busy, busy}, {{3, "Используется"}}},
        {{busy, closed},
         {{1, "Вам недоступно для чтения: можно только удалить навсегда"}, {1, "Используется"}}},
        {{busy, noTrash, closed, busy, noTrash},
         {{2, "Здесь нет Корзины: можно только удалить навсегда"},
          {1, "Вам недоступно для чтения: можно только удалить навсегда"},
          {2, "Используется"}}},
        // The system's own words tell failures of no known kind apart.
        {{odd, odder, odd}, {{2, "Ошибка системы: odd"}, {1, "Ошибка системы: odder"}}},
    };
    for (const Case& c : cases) {
        const std::vector<FailureCount> counts = failureCounts(c.failures);
        ASSERT_EQ(counts.size(), c.counts.size());
        for (std::size_t i = 0; i < counts.size(); ++i) {
            EXPECT_EQ(counts[i].count, c.counts[i].count) << i;
            EXPECT_EQ(counts[i].words, c.counts[i].words) << i;
        }
    }
}

}  // namespace
}  // namespace lumora::app
