#include "helper-protocol/TrashItemName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace TrashItemName = lumora::helper_protocol::TrashItemName;

namespace {

std::string repeated(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// A name is shortened only past its budget, at a whole character (a letter with its marks, never
// within a UTF-8 sequence), its extension kept where short and the number after the cut.
TEST(TrashItemName, ShortensPastItsBudgetAtAWholeCharacterKeepingTheExtension) {
    const std::string decomposed = "e\xCC\x81";  // "e" and a combining acute: one character
    struct Case {
        const char* what;
        std::string name;
        int number;
        std::optional<std::size_t> budget;
        std::string expected;
    } cases[] = {
        {"a short name", "report.pdf", 1, 245, "report.pdf"},
        {"a short name numbered", "report.pdf", 2, 245, "report 2.pdf"},
        {"no budget yet", repeated("a", 300), 1, std::nullopt, repeated("a", 300)},
        {"ASCII", repeated("a", 250) + ".pdf", 1, 245, repeated("a", 241) + ".pdf"},
        {"ASCII numbered", repeated("a", 250) + ".pdf", 12, 245, repeated("a", 238) + " 12.pdf"},
        {"Japanese", repeated("名", 84) + ".txt", 1, 245, repeated("名", 80) + ".txt"},
        {"Japanese, no extension", repeated("名", 85), 1, 245, repeated("名", 81)},
        {"a letter with its mark", repeated(decomposed, 100), 1, 245, repeated(decomposed, 81)},
        {"one character longer than the room", "a" + repeated("\xCC\x81", 200), 1, 245,
         "a" + repeated("\xCC\x81", 122)},
        {"an extension too long to keep", "a." + repeated("x", 300), 1, 245,
         "a." + repeated("x", 243)},
        {"a name that is no UTF-8", "\xFF" + repeated("a", 300), 1, 245,
         "\xFF" + repeated("a", 244)},
        {"a smaller budget", repeated("ж", 200) + ".txt", 3, 100, repeated("ж", 47) + " 3.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TrashItemName::numbered(c.name, c.number, c.budget), c.expected);
    }
}

TEST(TrashItemName, BudgetsShrinkFromWhatFitsARecordUntilTooShortToSayAnything) {
    std::optional<std::size_t> budget = TrashItemName::shorter(std::nullopt);
    EXPECT_EQ(budget, 245u);  // 255 bytes with ".trashinfo"
    std::size_t tries = 0;
    while (budget) {
        const std::optional<std::size_t> next = TrashItemName::shorter(budget);
        if (next) {
            EXPECT_LT(*next, *budget);
        }
        budget = next;
        ASSERT_LT(++tries, 20u);
    }
    EXPECT_GT(tries, 1u);
}

}  // namespace
