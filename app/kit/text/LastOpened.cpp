/*
 * Turns a last-opened date into a Russian caption by counting whole days and choosing the wording
 * by thresholds. Both functions that take a date count through elapsedDays. The feminine path then
 * goes through lastOpenedCaption, which leaves the wording to feminine and may add the estimate
 * mark. Each branch relies on the earlier ones having returned, so the thresholds must stay in
 * ascending order.
 */
#include "app/kit/text/LastOpened.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

#include "app/kit/text/Lumora.h"
#include "platform/CalendarDays.h"

namespace lumora::app {
namespace {

// Counts of days reach the int that a counted text takes only after millions of years.
int count(long long n) {
    return static_cast<int>(std::min<long long>(n, std::numeric_limits<int>::max()));
}

// Divisions truncate: 179 days give 179 / 30 = 5 months, 180 give 6 under the "not opened"
// wording, 364 still give 12 months and 365 give 1 year. The caption carries the days themselves,
// not the months or years shown.
Caption feminine(std::optional<long long> days) {
    if (!days) return {Lumora::tr("Не открывалась никогда"), std::nullopt};
    const long long d = *days;
    if (d <= 0) return {Lumora::tr("Открывалась сегодня"), 0};
    if (d <= 29) return {Lumora::tr("Открывалась %n дн. назад", nullptr, count(d)), d};
    if (d <= 179) return {Lumora::tr("Открывалась %n мес. назад", nullptr, count(d / 30)), d};
    if (d <= 364) return {Lumora::tr("Не открывалась %n мес.", nullptr, count(d / 30)), d};
    return {Lumora::tr("Не открывалась %n г.", nullptr, count(d / 365)), d};
}

}  // namespace

long long elapsedDays(const QDateTime& then, const QDateTime& now) {
    if (then >= now) return 0;
    // Whole days of the calendar: the same wall-clock time must have come round.
    return platform::calendarDays(static_cast<double>(then.toMSecsSinceEpoch()) / 1000.0,
                                  static_cast<double>(now.toMSecsSinceEpoch()) / 1000.0);
}

QString lastOpenedTextMasculine(const std::optional<QDateTime>& date, const QDateTime& now) {
    if (!date) return {};
    const long long d = elapsedDays(*date, now);
    if (d <= 0) return Lumora::tr("Открывался сегодня");
    if (d <= 29) return Lumora::tr("Открывался %n дн. назад", nullptr, count(d));
    if (d <= 364) return Lumora::tr("Открывался %n мес. назад", nullptr, count(d / 30));
    return Lumora::tr("Открывался %n г. назад", nullptr, count(d / 365));
}

Caption lastOpenedTextFeminine(const std::optional<QDateTime>& date, const QDateTime& now) {
    return lastOpenedCaption(date ? std::optional(elapsedDays(*date, now)) : std::nullopt, false);
}

Caption lastOpenedCaption(std::optional<long long> days, bool showsEstimate) {
    Caption caption = feminine(days);
    // Without a date there is no figure to qualify, so the mark is left out.
    if (showsEstimate && days) caption.text.prepend(QStringLiteral("≈ "));
    return caption;
}

}  // namespace lumora::app
