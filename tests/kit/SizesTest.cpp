/*
 * Checks the texts made from byte counts and from the time since something was last opened. Most
 * tests run a table of inputs and exact expected strings, chosen on both sides of each point where
 * the rounding, unit or wording changes. Locales and the current moment are passed in, so the
 * results depend neither on the machine's language nor on the day of the run.
 */
#include "app/kit/text/ByteCountFormatter.h"
#include "app/kit/text/LastOpened.h"

#include <gtest/gtest.h>

namespace lumora::app {
namespace {

TEST(ByteCountFormatter, RussianFileStyleKilobytesToTerabytes) {
    const ByteCountFormatter formatter(QLocale(QLocale::Russian, QLocale::Russia));
    struct Row {
        std::int64_t bytes;
        const char* text;
    };
    // Units step by 1000. Zero is a word and 1 to 999 bytes show as 1 KB, never as 0. Kilobytes
    // are whole, megabytes keep one decimal, gigabytes and terabytes two, with trailing zeros
    // dropped: 50'000'000 gives 50, not 50,0. Halves round up, so 1499 gives 1, 1500 gives 2 and
    // 1'250'000 gives 1,3. A negative count picks its unit by magnitude and keeps its sign.
    const Row rows[] = {
        {0, "Ноль\u00a0КБ"},
        {1, "1\u00a0КБ"},
        {999, "1\u00a0КБ"},
        {1000, "1\u00a0КБ"},
        {1499, "1\u00a0КБ"},
        {1500, "2\u00a0КБ"},
        {999'499, "999\u00a0КБ"},
        {999'500, "1\u00a0МБ"},  // rounds to 1000\u00a0KB: the next unit
        {1'000'000, "1\u00a0МБ"},
        {1'250'000, "1,3\u00a0МБ"},
        {1'500'000, "1,5\u00a0МБ"},
        {12'340'000, "12,3\u00a0МБ"},
        {50'000'000, "50\u00a0МБ"},
        {1'234'567'890, "1,23\u00a0ГБ"},
        {2'000'000'000, "2\u00a0ГБ"},
        {2'500'000'000, "2,5\u00a0ГБ"},
        {1'000'000'000'000, "1\u00a0ТБ"},
        {3'456'000'000'000, "3,46\u00a0ТБ"},
        {5'000'000'000'000'000, "5\u00a0000\u00a0ТБ"},  // no petabytes
        {-1'500'000, "-1,5\u00a0МБ"},
    };
    for (const Row& row : rows) {
        // The table holds UTF-8 bytes, so they are decoded explicitly; the byte count in the
        // message tells which row failed.
        EXPECT_EQ(formatter.string(row.bytes), QString::fromUtf8(row.text)) << row.bytes;
    }
}

TEST(ByteCountFormatter, EnglishUnitsAndSeparators) {
    // The same counts as in the Russian table: the rounding stays, while the zero word, unit
    // names, decimal mark and digit grouping follow the locale.
    const ByteCountFormatter formatter(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(formatter.string(0), "Zero\u00a0KB");
    EXPECT_EQ(formatter.string(1'500'000), "1.5\u00a0MB");
    EXPECT_EQ(formatter.string(1'234'567'890), "1.23\u00a0GB");
    EXPECT_EQ(formatter.string(5'000'000'000'000'000), "5,000\u00a0TB");
}

// A number and its unit are joined by a no-break space, so that no line ends between them.
TEST(ByteCountFormatter, ANumberNeverPartsFromItsUnit) {
    const struct {
        QLocale::Language language;
        std::int64_t bytes;
        const char* text;
    } rows[] = {
        {QLocale::Russian, 409'600'000, "409,6\u00a0МБ"},
        {QLocale::Russian, 1'234'567'890, "1,23\u00a0ГБ"},
        {QLocale::Russian, 0, "Ноль\u00a0КБ"},
        {QLocale::German, 41'000'000, "41\u00a0MB"},
        {QLocale::German, 0, "Null\u00a0KB"},
        {QLocale::Japanese, 1'230'000'000, "1.23\u00a0GB"},
        {QLocale::Japanese, 0, "0\u00a0KB"},
    };
    for (const auto& row : rows) {
        const ByteCountFormatter formatter{QLocale(row.language)};
        EXPECT_EQ(formatter.string(row.bytes), QString::fromUtf8(row.text)) << row.bytes;
    }
}

// Zero is said in the interface language, never in English under another one.
TEST(ByteCountFormatter, ZeroReadsInEveryInterfaceLanguage) {
    const struct {
        QLocale::Language language;
        const char* text;
    } rows[] = {
        {QLocale::Russian, "Ноль\u00a0КБ"},  {QLocale::English, "Zero\u00a0KB"},
        {QLocale::German, "Null\u00a0KB"},   {QLocale::Spanish, "Cero\u00a0KB"},
        {QLocale::French, "Zéro\u00a0KB"},   {QLocale::Italian, "Zero\u00a0KB"},
        {QLocale::Polish, "Zero\u00a0KB"},   {QLocale::Portuguese, "Zero\u00a0KB"},
        {QLocale::Turkish, "Sıfır\u00a0KB"}, {QLocale::Japanese, "0\u00a0KB"},
        {QLocale::Korean, "0\u00a0KB"},      {QLocale::Chinese, "0\u00a0KB"},
    };
    for (const auto& row : rows) {
        // Each row formats the same 0 bytes, so the message names the language instead.
        EXPECT_EQ(ByteCountFormatter(QLocale(row.language)).string(0), QString::fromUtf8(row.text))
            << QLocale::languageToString(row.language).toStdString();
    }
}

TEST(ByteCountFormatter, SharedFormatterIsMadeOnce) {
    // Compares addresses, not contents: both calls must return the same object.
    EXPECT_EQ(&sizeFormatter(), &sizeFormatter());
}

// Holds one fixed moment, noon, as the reference for each test, so that offsets of hours and days
// land on known sides of a limit. The helper returns an optional to match the captions' date
// argument, where no value means no known opening.
class LastOpenedTest : public testing::Test {
  protected:
    const QDateTime now{QDate(2026, 6, 15), QTime(12, 0)};
    std::optional<QDateTime> daysAgo(int days) const { return now.addDays(-days); }
};

TEST_F(LastOpenedTest, WholeDaysElapsed) {
    // 23 hours before noon is already the previous calendar day, yet counts as 0: only full
    // 24-hour spans count. A moment 5 minutes ahead also gives 0, not a negative number.
    EXPECT_EQ(elapsedDays(now.addSecs(-23 * 3600), now), 0);
    EXPECT_EQ(elapsedDays(now.addSecs(-24 * 3600), now), 1);
    EXPECT_EQ(elapsedDays(now.addSecs(5 * 60), now), 0);
    EXPECT_EQ(elapsedDays(now.addDays(-400), now), 400);
}

TEST_F(LastOpenedTest, MasculineCaptionsForFiles) {
    struct Row {
        std::optional<QDateTime> date;
        const char* text;
    };
    // Up to 29 days are counted as days, 30 to 364 as months of 30 days, and from 365 as years of
    // 365 days, all rounded down: 364 / 30 gives 12 months and 800 / 365 gives 2 years. Without a
    // date the caption is empty.
    const Row rows[] = {
        {std::nullopt, ""},
        {now.addSecs(5 * 60), "Открывался сегодня"},
        {now.addSecs(-23 * 3600), "Открывался сегодня"},
        {daysAgo(1), "Открывался 1 дн. назад"},
        {daysAgo(29), "Открывался 29 дн. назад"},
        {daysAgo(30), "Открывался 1 мес. назад"},
        {daysAgo(364), "Открывался 12 мес. назад"},
        {daysAgo(365), "Открывался 1 г. назад"},
        {daysAgo(800), "Открывался 2 г. назад"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(lastOpenedTextMasculine(row.date, now), QString::fromUtf8(row.text)) << row.text;
    }
}

TEST_F(LastOpenedTest, FeminineCaptionsForApplicationsWithDayCounts) {
    struct Row {
        std::optional<QDateTime> date;
        const char* text;
        std::optional<long long> days;
    };
    // Unlike the masculine form, a missing date has a text of its own, with no day count. From 180
    // days the wording turns from how long ago it was opened to how long it has not been: 179 / 30
    // gives 5 months ago, 180 / 30 gives 6 months unopened. The count stays in raw days even when
    // the text speaks of months or years.
    const Row rows[] = {
        {std::nullopt, "Не открывалась никогда", std::nullopt},
        {now.addSecs(5 * 60), "Открывалась сегодня", 0},
        {daysAgo(3), "Открывалась 3 дн. назад", 3},
        {daysAgo(29), "Открывалась 29 дн. назад", 29},
        {daysAgo(30), "Открывалась 1 мес. назад", 30},
        {daysAgo(179), "Открывалась 5 мес. назад", 179},
        {daysAgo(180), "Не открывалась 6 мес.", 180},
        {daysAgo(364), "Не открывалась 12 мес.", 364},
        {daysAgo(365), "Не открывалась 1 г.", 365},
        {daysAgo(730), "Не открывалась 2 г.", 730},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(lastOpenedTextFeminine(row.date, now),
                  (Caption{QString::fromUtf8(row.text), row.days}))
            << row.text;
    }
}

// This form takes a day count instead of a date. The estimate flag changes the text but not the
// count, and without it 3 days must give the same caption as a date 3 days back. With no count
// there is nothing to estimate, so the prefix is left out even when the flag is set.
TEST_F(LastOpenedTest, EstimatesArePrefixedOnlyWithADate) {
    EXPECT_EQ(lastOpenedCaption(3, true).text, "≈ Открывалась 3 дн. назад");
    EXPECT_EQ(lastOpenedCaption(3, true).days, 3);
    EXPECT_EQ(lastOpenedCaption(3, false), lastOpenedTextFeminine(daysAgo(3), now));
    EXPECT_EQ(lastOpenedCaption(std::nullopt, true).text, "Не открывалась никогда");
    // A date ahead of the clock counts as today.
    EXPECT_EQ(lastOpenedCaption(-2, false), (Caption{"Открывалась сегодня", 0}));
}

}  // namespace
}  // namespace lumora::app
