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
        {FailureKind::noTrash, "Здесь нет Корзины: можно только удалить навсегда"},
        {FailureKind::notReadable, "Вам недоступно для чтения: можно только удалить навсегда"},
        // A failed system call's own words never show: they are the system's language.
        {FailureKind::nameTooLong, "Имя слишком длинное для этой файловой системы"},
        {FailureKind::noSpace, "На диске не осталось места"},
        {FailureKind::diskError, "Ошибка чтения или записи диска"},
        {FailureKind::unreachable, "Диск не отвечает"},
        {FailureKind::systemError, "Ошибка системы"},
        {FailureKind::other,
         "Ошибка системы: open /Users/me/Library/Caches/a: No such file or directory"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(removalFailureText({"/Users/me/Library/Caches/a", system, c.kind}),
                  QString::fromUtf8(c.text))
            << static_cast<int>(c.kind);
}

// A removal's summary names the failure the section offers to act on next: the first that only a
// removal for good can take, else the first of all.
TEST(RemovalFailureText, TheNamedFailureIsOneOnlyARemovalForGoodCanTakeWhereThereIsOne) {
    using Failure = engine::CleanReport::Failure;
    const Failure busy{"/a", "busy", FailureKind::inUse};
    const Failure closed{"/b", "closed", FailureKind::notReadable};
    EXPECT_EQ(namedFailureText({}), QString());
    EXPECT_EQ(namedFailureText({busy}), "Используется");
    EXPECT_EQ(namedFailureText({busy, closed}),
              "Вам недоступно для чтения: можно только удалить навсегда");
}

}  // namespace
}  // namespace lumora::app
