// Dates in each interface language's own abbreviated words, with and without the time. The parts
// are checked, not the whole text: the spacing and punctuation between them are ICU's and change
// between its versions.
#include "app/kit/text/DateText.h"

#include <gtest/gtest.h>
#include <QTimeZone>

#include <stdlib.h>
#include <time.h>

#include <string>

namespace lumora::app {
namespace {

// The parts a date of 13 December 2026 shows in one locale.
struct DateParts {
    QLocale locale;
    QString month;      // the abbreviated month, in the locale's words
    QString fullMonth;  // what must not show in its place ("" where the locale has one form)
    QString time;       // 08:00 on the locale's clock, without seconds
    QString marker;     // the half of the day on a 12-hour clock, else ""
};

// Whether `text` shows the day, the month, the year and (with `time`) the time of `parts`, in
// that order, and nothing of the full month's name or of seconds.
::testing::AssertionResult shows(const QString& text, const QString& day, const DateParts& parts,
                                 bool withTime) {
    auto failure = [&](const char* what) {
        return ::testing::AssertionFailure() << what << " in \"" << text.toStdString() << "\"";
    };
    const qsizetype monthAt = text.indexOf(parts.month);
    const qsizetype yearAt = text.indexOf(QStringLiteral("2026"));
    if (!text.contains(day)) return failure("no day");
    if (monthAt < 0) return failure("no abbreviated month");
    if (!parts.fullMonth.isEmpty() && text.contains(parts.fullMonth)) return failure("full month");
    if (yearAt < 0) return failure("no year");
    const qsizetype timeAt = text.indexOf(parts.time);
    if (!withTime) return text.contains(':') ? failure("a time") : ::testing::AssertionSuccess();
    if (timeAt < 0) return failure("no time");
    if (timeAt < yearAt || timeAt < monthAt) return failure("the time before the date");
    if (text.contains(parts.time + QStringLiteral(":"))) return failure("seconds");
    if (!parts.marker.isEmpty() && !text.contains(parts.marker)) return failure("no AM");
    return ::testing::AssertionSuccess();
}

TEST(DateText, AbbreviatedDateAndShortenedTimeByLocale) {
    const QDateTime when(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC);
    const DateParts rows[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), "дек.", "декабр", "08:00", ""},
        {QLocale(QLocale::German, QLocale::Germany), "Dez.", "Dezember", "08:00", ""},
        {QLocale(QLocale::Turkish, QLocale::Turkey), "Ara", "Aralık", "08:00", ""},
        {QLocale(QLocale::Japanese, QLocale::Japan), "12月", "", "8:00", ""},
        {QLocale(QLocale::English, QLocale::UnitedStates), "Dec", "December", "8:00", "AM"},
    };
    for (const DateParts& row : rows) {
        SCOPED_TRACE(row.locale.name().toStdString());
        EXPECT_TRUE(shows(abbreviatedDate(when, row.locale), "13", row, false));
        EXPECT_TRUE(shows(abbreviatedDateTime(when, row.locale), "13", row, true));
    }
}

TEST(DateText, TheDefaultLocaleAndTheDatesOwnZone) {
    // The tests' default locale is Russian; the same moment reads as the zone's own day.
    const QDateTime late(QDate(2026, 12, 13), QTime(23, 30), Qt::UTC);
    const DateParts russian{QLocale(QLocale::Russian, QLocale::Russia), "дек.", "декабр", "23:30",
                            ""};
    EXPECT_TRUE(shows(abbreviatedDateTime(late), "13", russian, true));
    DateParts tokyo = russian;
    tokyo.time = QStringLiteral("08:30");
    EXPECT_TRUE(
        shows(abbreviatedDateTime(late.toTimeZone(QTimeZone("Asia/Tokyo"))), "14", tokyo, true));
}

TEST(DateText, AMomentInTheLocalZoneReadsAsItsLocalDateInEachLocaleAskedInTurn) {
    // Asked again after another locale, each reads in its own words: none is kept for another.
    const QDateTime when(QDate(2026, 12, 13), QTime(8, 0), Qt::LocalTime);
    const qint64 ms = when.toMSecsSinceEpoch();
    const QLocale locales[] = {QLocale(QLocale::Russian, QLocale::Russia),
                               QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::Russian, QLocale::Russia)};
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        EXPECT_EQ(abbreviatedLocalDateTime(ms, locale), abbreviatedDateTime(when, locale));
    }
    EXPECT_NE(abbreviatedLocalDateTime(ms, locales[0]), abbreviatedLocalDateTime(ms, locales[1]));
    EXPECT_NE(abbreviatedLocalDateTime(ms, locales[0]),
              abbreviatedLocalDateTime(ms + 60'000, locales[0]));
}

// The local zone changed while the program runs (TZ here; /etc/localtime is read the same way):
// the same moment then reads in the new zone's time, kept texts and local dates alike, never in
// the zone the program started in.
TEST(DateText, ALocalMomentReadsInTheZoneOfTheTimeItIsAsked) {
    struct ZoneSet {
        const bool had = ::getenv("TZ") != nullptr;
        const std::string before = had ? ::getenv("TZ") : "";
        // Nothing tells the C library, as nothing does when /etc/localtime is replaced: a row's
        // date asked first after the change must read the zone afresh itself.
        void set(const char* zone) { ::setenv("TZ", zone, 1); }
        ~ZoneSet() {
            if (had)
                ::setenv("TZ", before.c_str(), 1);
            else
                ::unsetenv("TZ");
            ::tzset();
        }
    } zones;
    const qint64 ms = QDateTime(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const struct {
        const char* zone;
        QString time;
    } rows[] = {{"UTC", "08:00"},
                {"Asia/Tokyo", "17:00"},
                {"America/New_York", "03:00"},
                {"Asia/Kolkata", "13:30"},
                {"UTC", "08:00"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.zone);
        zones.set(row.zone);
        const QString kept = abbreviatedLocalDateTime(ms, russian);
        EXPECT_TRUE(kept.contains(row.time)) << kept.toStdString();
        const QString local = abbreviatedDateTime(QDateTime::fromMSecsSinceEpoch(ms), russian);
        EXPECT_TRUE(local.contains(row.time)) << local.toStdString();
    }
}

}  // namespace
}  // namespace lumora::app
