/*
 * Chooses the rows of the updates section and words the time of the last check. The date text
 * comes from ICU, which picks the field order and the clock for the locale; a failure there ends
 * as an empty subtitle.
 */
#include "app/sections/settings/UpdateRows.h"

#include <QCoreApplication>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>
#include <string>

#include "app/kit/text/Lumora.h"

namespace lumora::app::settings {
namespace {

// Day of the month, abbreviated month, hour (the locale's clock) and minute; no year, weekday
// or seconds.
QString dayAndTime(double secondsSince1970, const QLocale& locale, const QTimeZone& zone) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale where(locale.name().toStdString().c_str());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(where, status));
    if (U_FAILURE(status)) return {};
    // The skeleton names fields, not their order: d is the day, MMM the short month, j the
    // locale's preferred hour form and m the minute.
    const icu::UnicodeString pattern =
        generator->getBestPattern(icu::UnicodeString::fromUTF8("dMMMjm"), status);
    icu::SimpleDateFormat format(pattern, where, status);
    // ICU calls do nothing once status holds a failure, so this check covers the pattern and the
    // format together.
    if (U_FAILURE(status)) return {};
    // The format takes ownership of the new zone, so it must not be deleted here.
    format.adoptTimeZone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.id().toStdString())));
    icu::UnicodeString text;
    // ICU counts milliseconds: 1.5 seconds becomes 1500.
    format.format(secondsSince1970 * 1000.0, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return QString::fromStdString(utf8);
}

}  // namespace

std::vector<UpdateRow> updateRows(bool updaterAvailable, bool rulesConfigured) {
    std::vector<UpdateRow> rows;
    // This assignment replaces the list, so it has to come before the appends.
    if (updaterAvailable) rows = {UpdateRow::check, UpdateRow::install};
    if (rulesConfigured) rows.push_back(UpdateRow::rules);
    if (updaterAvailable) rows.push_back(UpdateRow::checkNow);
    return rows;
}

QString lastCheckSubtitle(std::optional<double> lastCheck, const QLocale& locale,
                          const QTimeZone& zone) {
    if (!lastCheck) return {};
    const QString date = dayAndTime(*lastCheck, locale, zone);
    // Without this, a failed format would show the label with no date after it.
    if (date.isEmpty()) return {};
    return Lumora::tr("Последняя проверка: %1").arg(date);
}

}  // namespace lumora::app::settings
