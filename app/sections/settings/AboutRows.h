// What the about tab's "Программа" card shows: the rules database always, then the downloaded
// database while a check has installed one for the next launch, then the newer rules while a
// check has reported a level this build cannot read. The database's subtitle counts its rules
// and applications as two counted phrases ("1 правило", "3 правила", "5 правил") joined by " · ".
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <vector>

namespace lumora::app::settings {

enum class AboutRow { database, pending, newer };

std::vector<AboutRow> aboutRows(bool pending, bool newerLevel);
QString databaseCounts(std::int64_t rules, std::int64_t apps, const QLocale& locale);

}  // namespace lumora::app::settings
