// Dates in each interface language's own abbreviated words, with and without the time.
#include "app/kit/text/DateText.h"

#include <gtest/gtest.h>
#include <QTimeZone>

namespace lumora::app {
namespace {

TEST(DateText, AbbreviatedDateAndShortenedTimeByLocale) {
    const QDateTime when(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC);
    struct Row {
        QLocale locale;
        const char* date;
        const char* dateTime;
    };
    const Row rows[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), "13 дек. 2026\u202fг.",
         "13 дек. 2026\u202fг., 08:00"},
        {QLocale(QLocale::German, QLocale::Germany), "13. Dez. 2026", "13. Dez. 2026, 08:00"},
        {QLocale(QLocale::Turkish, QLocale::Turkey), "13 Ara 2026", "13 Ara 2026 08:00"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "2026年12月13日", "2026年12月13日 8:00"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "Dec 13, 2026",
         "Dec 13, 2026, 8:00\u202fAM"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale.name().toStdString());
        EXPECT_EQ(abbreviatedDate(when, row.locale).toStdString(), row.date);
        EXPECT_EQ(abbreviatedDateTime(when, row.locale).toStdString(), row.dateTime);
    }
}

TEST(DateText, TheDefaultLocaleAndTheDatesOwnZone) {
    // The tests' default locale is Russian; the same moment reads as the zone's own day.
    const QDateTime late(QDate(2026, 12, 13), QTime(23, 30), Qt::UTC);
    EXPECT_EQ(abbreviatedDateTime(late).toStdString(), "13 дек. 2026\u202fг., 23:30");
    EXPECT_EQ(abbreviatedDateTime(late.toTimeZone(QTimeZone("Asia/Tokyo"))).toStdString(),
              "14 дек. 2026\u202fг., 08:30");
}

}  // namespace
}  // namespace lumora::app
