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

// The part cut ends as a name may: in no space or dot (file systems kept for Windows refuse a name
// ending so) nor directional mark, whatever follows it.
TEST(TrashItemName, ACutEndsInNoSpaceDotOrMark) {
    const std::string rlm = "\u200F";
    struct Case {
        const char* what;
        std::string name;
        int number;
        std::size_t budget;
        std::string expected;
    } cases[] = {
        {"a space", repeated("word ", 60), 1, 245, repeated("word ", 48) + "word"},
        {"a dot", repeated("word.", 60), 1, 245, repeated("word.", 48) + "word"},
        {"a dot and a space", repeated("word. ", 50), 1, 240, repeated("word. ", 39) + "word"},
        {"a space before the number", repeated("word ", 60), 2, 247,
         repeated("word ", 48) + "word 2"},
        {"a space before the extension", repeated("word ", 60) + ".pdf", 1, 244,
         repeated("word ", 47) + "word.pdf"},
        {"a mark", repeated("x", 242) + rlm + repeated("y", 100), 1, 245, repeated("x", 242)},
        {"a space behind a mark", repeated("x", 241) + " " + rlm + repeated("y", 100), 1, 245,
         repeated("x", 241)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string cut = TrashItemName::numbered(c.name, c.number, c.budget);
        EXPECT_EQ(cut, c.expected);
        EXPECT_LE(cut.size(), c.budget);
    }
}

// A compound extension ("tar.gz") is kept whole, or, where too long to keep, cut before: never
// between its parts.
TEST(TrashItemName, KeepsACompoundExtensionWhole) {
    struct Case {
        const char* what;
        std::string name;
        int number;
        std::size_t budget;
        std::string expected;
    } cases[] = {
        {"tar.gz", repeated("a", 240) + ".tar.gz", 1, 245, repeated("a", 238) + ".tar.gz"},
        {"tar.xz numbered", repeated("a", 240) + ".tar.xz", 3, 245,
         repeated("a", 236) + " 3.tar.xz"},
        {"upper case", repeated("a", 240) + ".TAR.ZST", 1, 245, repeated("a", 237) + ".TAR.ZST"},
        {"a stem of dotted words", repeated("v1.", 90) + "tar.bz2", 1, 245,
         repeated("v1.", 78) + "v1.tar.bz2"},
        {"too long to keep: cut before", repeated("a", 50) + ".tar.bz2", 1, 32, repeated("a", 32)},
        {"no compound", repeated("a", 250) + ".old.gz", 1, 245, repeated("a", 242) + ".gz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TrashItemName::numbered(c.name, c.number, c.budget), c.expected);
    }
}

// An embedding, override or isolate the cut leaves open is dropped, so that what follows the cut
// (" 2.pdf") reads as written; what the cut part closes stays.
TEST(TrashItemName, LeavesNoDirectionalRunOpenOverWhatFollowsTheCut) {
    const std::string rlo = "\u202E", lre = "\u202A", pdf = "\u202C", rli = "\u2067",
                      pdi = "\u2069";
    struct Case {
        const char* what;
        std::string name;
        std::string expected;
    } cases[] = {
        {"an override", "abc" + rlo + repeated("x", 300) + pdf + ".pdf",
         "abc" + repeated("x", 233) + " 2.pdf"},
        {"an isolate", "abc" + rli + repeated("x", 300) + pdi + ".pdf",
         "abc" + repeated("x", 233) + " 2.pdf"},
        {"an embedding within an isolate",
         rli + "a" + lre + repeated("x", 300) + pdf + pdi + ".pdf",
         "a" + repeated("x", 232) + " 2.pdf"},
        {"a closed isolate before an open override",
         "a" + rli + "b" + pdi + rlo + repeated("x", 300) + pdf + ".pdf",
         "a" + rli + "b" + pdi + repeated("x", 228) + " 2.pdf"},
        {"a closer of nothing", "a" + pdf + pdi + repeated("x", 300) + ".pdf",
         "a" + pdf + pdi + repeated("x", 232) + " 2.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TrashItemName::numbered(c.name, 2, 245), c.expected);
    }
}

// A name as Windows takes it: what it forbids replaced or dropped, readable and the same each
// time; a name it takes, as it is.
TEST(TrashItemName, ANameIsMadeAsWindowsTakesOne) {
    struct Case {
        std::string name;
        std::string expected;
    } cases[] = {
        {"report ", "report"},
        {"final.", "final"},
        {"draft. . ", "draft"},
        {"...", "_"},
        {"a:b.txt", "a_b.txt"},
        {"a?b.txt", "a_b.txt"},
        {"x\"y", "x_y"},
        {"s*.txt", "s_.txt"},
        {"p|q", "p_q"},
        {"a<b>c\\d", "a_b_c_d"},
        {"tab\there\x7F"
         "del",
         "tab_here\x7F"
         "del"},
        {"con.txt", "con_.txt"},
        {"nul", "nul_"},
        {"CON", "CON_"},
        {"Prn.Log", "Prn_.Log"},
        {"lpt1.log", "lpt1_.log"},
        {"COM9", "COM9_"},
        {"aux.tar.gz", "aux_.tar.gz"},
        {"nul.", "nul_"},
        {"con:", "con_"},
        // Names Windows takes stay as they are.
        {"report.pdf", "report.pdf"},
        {"report .pdf", "report .pdf"},
        {"con .txt", "con .txt"},
        {"console.txt", "console.txt"},
        {"com0", "com0"},
        {"lpt10.log", "lpt10.log"},
        {".hidden", ".hidden"},
        {"名前 ﹖.txt", "名前 ﹖.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrashItemName::forWindows(c.name), c.expected);
    }
}

TEST(TrashItemName, BudgetsShrinkFromWhatFitsARecordUntilTooShortToSayAnything) {
    std::optional<std::size_t> budget = TrashItemName::shorter(std::nullopt);
    EXPECT_EQ(budget, 245u);  // 255 bytes with ".trashinfo"
    std::size_t tries = 0;
    while (budget) {
        // Never below 32 bytes: a name that needs less fails as too long.
        EXPECT_GE(*budget, 32u);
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
