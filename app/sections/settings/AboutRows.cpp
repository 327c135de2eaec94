/*
 * Builds what the about tab says about the rules database: which rows appear, and the subtitle
 * that counts rules and applications. databaseCounts hands each number and its noun forms to
 * counted, which asks ICU for the plural category, picks the matching form and translates it only
 * then. Nothing is kept between calls.
 */
#include "app/sections/settings/AboutRows.h"

#include <QCoreApplication>

#include <unicode/plurrule.h>

#include <memory>
#include <string>

#include "app/kit/text/Lumora.h"

namespace lumora::app::settings {
namespace {

// A noun's forms by the plural category of the count (CLDR: one, few, many, other).
struct Forms {
    const char* one;
    const char* few;
    const char* many;
    const char* other;
};

// The locale decides both the plural category and the digit grouping. With Russian rules 21 gives
// "one" (правило), 3 gives "few" (правила), and 5 or 11 give "many" (правил).
QString counted(std::int64_t count, const Forms& forms, const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale(locale.name().toStdString().c_str()), status));
    std::string category;
    // If ICU cannot build the rules, category stays empty and the choice below ends at the "other"
    // form, so a phrase still comes out.
    if (U_SUCCESS(status)) rules->select(static_cast<double>(count)).toUTF8String(category);
    const char* noun = category == "one"    ? forms.one
                       : category == "few"  ? forms.few
                       : category == "many" ? forms.many
                                            : forms.other;
    return QStringLiteral("%1 %2").arg(locale.toString(static_cast<qlonglong>(count)),
                                       Lumora::tr(noun));
}

}  // namespace

std::vector<AboutRow> aboutRows(bool pending, bool newerLevel) {
    std::vector<AboutRow> rows{AboutRow::database};
    if (pending) rows.push_back(AboutRow::pending);
    if (newerLevel) rows.push_back(AboutRow::newer);
    return rows;
}

QString databaseCounts(std::int64_t rules, std::int64_t apps, const QLocale& locale) {
    // QT_TRANSLATE_NOOP only marks the texts for extraction and leaves the literals unchanged; the
    // translation lookup happens in counted.
    static constexpr Forms ruleForms{
        QT_TRANSLATE_NOOP("Lumora", "правило"), QT_TRANSLATE_NOOP("Lumora", "правила"),
        QT_TRANSLATE_NOOP("Lumora", "правил"), QT_TRANSLATE_NOOP("Lumora", "правила")};
    static constexpr Forms appForms{
        QT_TRANSLATE_NOOP("Lumora", "программа"), QT_TRANSLATE_NOOP("Lumora", "программы"),
        QT_TRANSLATE_NOOP("Lumora", "программ"), QT_TRANSLATE_NOOP("Lumora", "программы")};
    return counted(rules, ruleForms, locale) + QStringLiteral(" · ") +
           counted(apps, appForms, locale);
}

}  // namespace lumora::app::settings
