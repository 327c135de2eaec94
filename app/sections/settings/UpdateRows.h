// What the updates section shows: automatic checks, automatic installs and the check-now row
// while there is an updater, the rules row while the rules service is configured, in that order
// (check, install, rules, check now); nothing at all, the section's title included, when
// neither holds. The check-now row's subtitle is the updater's last check as the day, the short
// month, the hour and the minute in the given locale and zone; none before its first check.
#pragma once

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace lumora::app::settings {

enum class UpdateRow { check, install, rules, checkNow };

std::vector<UpdateRow> updateRows(bool updaterAvailable, bool rulesConfigured);
QString lastCheckSubtitle(std::optional<double> lastCheck, const QLocale& locale,
                          const QTimeZone& zone);

}  // namespace lumora::app::settings
