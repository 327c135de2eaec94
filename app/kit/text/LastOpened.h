#pragma once
// Russian captions saying when a file (masculine forms) or an application (feminine forms) was
// last opened. D is the number of whole days elapsed from the date to now in local time (23 hours
// ago is 0 days); months are D / 30 and years D / 365, truncated. Each caption is a counted
// interface text, "%n" standing for the number.
#include <QDateTime>
#include <QString>
#include <optional>

namespace lumora::app {

struct Caption {
    QString text;
    std::optional<long long> days;  // absent without a date; 0 for today or later
    bool operator==(const Caption&) const = default;
};

// Whole days elapsed from `then` to `now` (0 or less when `then` is not in the past).
long long elapsedDays(const QDateTime& then, const QDateTime& now);

QString lastOpenedTextMasculine(const std::optional<QDateTime>& date, const QDateTime& now);
Caption lastOpenedTextFeminine(const std::optional<QDateTime>& date, const QDateTime& now);
// The feminine caption for D already counted (none without a date, 0 or less for today),
// prefixed "≈ " when the date is an estimate and present.
Caption lastOpenedCaption(std::optional<long long> days, bool showsEstimate);

}  // namespace lumora::app
