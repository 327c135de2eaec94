#pragma once
// The one date formatter the views show dates of files and records with, in the locale's own
// words: the abbreviated date ("13 дек. 2026 г.", "Dec 13, 2026", "13. Dez. 2026"), alone or
// followed by the shortened time ("13 дек. 2026 г., 08:00"). The locale is the program's default
// (the interface language's) unless given; the time zone is the date's own.
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace lumora::app {

QString abbreviatedDate(const QDateTime& when, const QLocale& locale = QLocale());
QString abbreviatedDateTime(const QDateTime& when, const QLocale& locale = QLocale());
// The same for a moment in the local zone, given as milliseconds since 1970: it asks the system
// for nothing, where a local QDateTime looks up the zone at each conversion, so that a list can
// ask for a date per row each time its rows are drawn afresh.
QString abbreviatedLocalDateTime(qint64 msecsSinceEpoch, const QLocale& locale = QLocale());

}  // namespace lumora::app
