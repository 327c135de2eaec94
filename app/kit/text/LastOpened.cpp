#include "app/kit/text/LastOpened.h"

#include <QCoreApplication>

#include "platform/CalendarDays.h"

namespace lumora::app {
namespace {

// Looks the key up in the translation tables and puts the number in.
QString localized(const char* key, std::optional<long long> number = std::nullopt) {
    QString text = QCoreApplication::translate("LastOpened", key);
    if (number) text.replace(QStringLiteral("%lld"), QString::number(*number));
    return text;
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
    if (d <= 0) return localized("Открывался сегодня");
    if (d <= 29) return localized("Открывался %lld дн. назад", d);
    if (d <= 364) return localized("Открывался %lld мес. назад", d / 30);
    return localized("Открывался %lld г. назад", d / 365);
}

Caption lastOpenedTextFeminine(const std::optional<QDateTime>& date, const QDateTime& now) {
    if (!date) return {localized("Не открывалась никогда"), std::nullopt};
    const long long d = elapsedDays(*date, now);
    if (d <= 0) return {localized("Открывалась сегодня"), 0};
    if (d <= 29) return {localized("Открывалась %lld дн. назад", d), d};
    if (d <= 179) return {localized("Открывалась %lld мес. назад", d / 30), d};
    if (d <= 364) return {localized("Не открывалась %lld мес.", d / 30), d};
    return {localized("Не открывалась %lld г.", d / 365), d};
}

Caption lastOpenedCaption(const std::optional<QDateTime>& date, bool showsEstimate,
                          const QDateTime& now) {
    Caption caption = lastOpenedTextFeminine(date, now);
    if (showsEstimate && date) caption.text.prepend(QStringLiteral("≈ "));
    return caption;
}

}  // namespace lumora::app
