#include "app/kit/text/DateText.h"

#include <QTimeZone>

#include <time.h>

#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include <unicode/dtptngen.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace lumora::app {
namespace {

// The zone a date is told in: one ICU names, or a fixed offset from UTC (the local zone's at
// that moment). ICU's own default zone is never used: it is read once, and the local zone may
// change while the program runs.
struct Zone {
    QString id;  // empty: the fixed offset
    int offsetSeconds = 0;
};

// The locale's best pattern for a skeleton, made once per thread and zone: the pattern generator
// is slow to make and the rows ask for a date each.
icu::SimpleDateFormat* formatFor(const QLocale& locale, const char* skeleton, const Zone& zone) {
    using Key = std::tuple<QString, std::string, QString, int>;
    thread_local std::map<Key, std::unique_ptr<icu::SimpleDateFormat>> formats;
    Key key{locale.name(), skeleton, zone.id, zone.offsetSeconds};
    if (auto found = formats.find(key); found != formats.end()) return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toStdString().c_str());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icuLocale, status));
    if (U_FAILURE(status)) return nullptr;
    const icu::UnicodeString pattern =
        generator->getBestPattern(icu::UnicodeString(skeleton, -1, US_INV), status);
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, icuLocale, status);
    if (U_FAILURE(status)) return nullptr;
    if (zone.id.isEmpty())
        format->adoptTimeZone(
            new icu::SimpleTimeZone(zone.offsetSeconds * 1000, icu::UnicodeString(u"local")));
    else
        format->adoptTimeZone(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.id.toStdString())));
    return (formats[key] = std::move(format)).get();
}

// None where ICU has no format for the locale.
std::optional<QString> formatted(UDate when, const QLocale& locale, const char* skeleton,
                                 const Zone& zone) {
    icu::SimpleDateFormat* format = formatFor(locale, skeleton, zone);
    if (!format) return std::nullopt;
    icu::UnicodeString text;
    format->format(when, text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString formatted(const QDateTime& when, const QLocale& locale, const char* skeleton,
                  bool withTime) {
    // Local time is told by its offset there, as Qt reads the local zone now; any other zone is
    // named.
    const Zone zone = when.timeSpec() == Qt::LocalTime ? Zone{{}, when.offsetFromUtc()}
                      : when.timeSpec() == Qt::UTC     ? Zone{QStringLiteral("UTC")}
                                                   : Zone{QString::fromUtf8(when.timeZone().id())};
    if (auto text = formatted(static_cast<UDate>(when.toMSecsSinceEpoch()), locale, skeleton, zone))
        return *text;
    return withTime ? locale.toString(when, QLocale::ShortFormat)
                    : locale.toString(when.date(), QLocale::ShortFormat);
}

// The local zone's offset from UTC at a moment, as the C library knows the zone now: tzset first,
// as QDateTime does at each local conversion, so that TZ or /etc/localtime changed while the
// program runs is seen (unchanged, that is one look at the file's inode and time).
int localOffsetSeconds(qint64 msecsSinceEpoch) {
    const qint64 seconds = msecsSinceEpoch / 1000 - (msecsSinceEpoch % 1000 < 0 ? 1 : 0);
    const std::time_t moment = static_cast<std::time_t>(seconds);
    ::tzset();
    std::tm local{};
    if (!::localtime_r(&moment, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

QString abbreviatedDate(const QDateTime& when, const QLocale& locale) {
    return formatted(when, locale, "yMMMd", false);
}

QString abbreviatedDateTime(const QDateTime& when, const QLocale& locale) {
    return formatted(when, locale, "yMMMdjmm", true);
}

QString abbreviatedLocalDateTime(qint64 msecsSinceEpoch, const QLocale& locale) {
    // Kept per thread, a few thousand at most: a list shows the same few dates again and again.
    // What a moment reads as depends on the zone's offset then, so that is part of the key.
    const int offset = localOffsetSeconds(msecsSinceEpoch);
    using Key = std::tuple<qint64, QString, int>;
    thread_local std::map<Key, QString> texts;
    Key key{msecsSinceEpoch, locale.name(), offset};
    if (auto found = texts.find(key); found != texts.end()) return found->second;
    std::optional<QString> text =
        formatted(static_cast<UDate>(msecsSinceEpoch), locale, "yMMMdjmm", Zone{{}, offset});
    if (!text) return abbreviatedDateTime(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch), locale);
    if (texts.size() >= 4096) texts.clear();
    return texts.emplace(std::move(key), std::move(*text)).first->second;
}

}  // namespace lumora::app
