#include "app/kit/text/DateText.h"

#include <QTimeZone>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace lumora::app {
namespace {

// The locale's best pattern for a skeleton, made once per thread: the pattern generator is slow
// to make and the rows ask for a date each.
icu::SimpleDateFormat* formatFor(const QLocale& locale, const char* skeleton, const QString& zone) {
    using Key = std::tuple<QString, std::string, QString>;
    thread_local std::map<Key, std::unique_ptr<icu::SimpleDateFormat>> formats;
    Key key{locale.name(), skeleton, zone};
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
    if (!zone.isEmpty())
        format->adoptTimeZone(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.toStdString())));
    return (formats[key] = std::move(format)).get();
}

// None where ICU has no format for the locale.
std::optional<QString> formatted(UDate when, const QLocale& locale, const char* skeleton,
                                 const QString& zone) {
    icu::SimpleDateFormat* format = formatFor(locale, skeleton, zone);
    if (!format) return std::nullopt;
    icu::UnicodeString text;
    format->format(when, text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString formatted(const QDateTime& when, const QLocale& locale, const char* skeleton,
                  bool withTime) {
    // Local time is ICU's default zone; any other is named.
    const QString zone = when.timeSpec() == Qt::LocalTime ? QString()
                         : when.timeSpec() == Qt::UTC     ? QStringLiteral("UTC")
                                                          : QString::fromUtf8(when.timeZone().id());
    if (auto text = formatted(static_cast<UDate>(when.toMSecsSinceEpoch()), locale, skeleton, zone))
        return *text;
    return withTime ? locale.toString(when, QLocale::ShortFormat)
                    : locale.toString(when.date(), QLocale::ShortFormat);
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
    using Key = std::pair<qint64, QString>;
    thread_local std::map<Key, QString> texts;
    Key key{msecsSinceEpoch, locale.name()};
    if (auto found = texts.find(key); found != texts.end()) return found->second;
    std::optional<QString> text =
        formatted(static_cast<UDate>(msecsSinceEpoch), locale, "yMMMdjmm", QString());
    if (!text) return abbreviatedDateTime(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch), locale);
    if (texts.size() >= 4096) texts.clear();
    return texts.emplace(std::move(key), std::move(*text)).first->second;
}

}  // namespace lumora::app
