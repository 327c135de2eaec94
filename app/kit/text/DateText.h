#pragma once
// The one date formatter the views show dates of files and records with, in the locale's own
// words: the abbreviated date ("13 дек. 2026 г.", "Dec 13, 2026", "13. Dez. 2026"), alone or
// followed by the shortened time ("13 дек. 2026 г., 08:00"). The locale is the program's default
// (the interface language's) unless given; the time zone is the date's own, a local date's as
// the local zone is now.
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace lumora::app {

QString abbreviatedDate(const QDateTime& when, const QLocale& locale = QLocale());
QString abbreviatedDateTime(const QDateTime& when, const QLocale& locale = QLocale());
// The same for a moment in the local zone, given as milliseconds since 1970, so that a list can
// ask for a date per row each time its rows are drawn afresh: the texts are kept per thread by
// moment, locale and the local zone's offset at that moment, and the zone is read as QDateTime
// reads it at each local conversion (tzset, which looks at TZ and at /etc/localtime's inode and
// time, then the C library's own tables), never from ICU's default zone, which is read once: a
// zone changed while the program runs shows at the next row drawn.
QString abbreviatedLocalDateTime(qint64 msecsSinceEpoch, const QLocale& locale = QLocale());

}  // namespace lumora::app
