/*
 * Applies one interface language to the process: Qt's default locale, the engine's language, the
 * sort order and two translators, all from a single table entry. The destructor takes back only
 * the translators.
 */
#include "app/shell/window/InterfaceTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "app/shell/model/InterfaceLanguages.h"
#include "engine/core/Localization.h"
#include "platform/LocalizedText.h"

namespace lumora::app {
namespace {

QString qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

InterfaceTranslations::InterfaceTranslations(const std::string& code) {
    const InterfaceLanguage* language = findInterfaceLanguage(code);
    // An unknown code becomes "ru", whose entry is used without a null test and so must stay in
    // the table.
    if (!language) language = findInterfaceLanguage("ru");
    code_ = std::string(language->code);
    const QLocale locale(qstring(language->qtLocale));
    QLocale::setDefault(locale);
    engine::Localization::setLanguage(code_);
    // Every list the user reads, the engine's included, follows the interface language's letters.
    platform::text::setSortLanguage(language->qtLocale);
    loaded_ = application_.load(QStringLiteral(":/i18n/lumora_%1.qm").arg(qstring(language->file)));
    if (loaded_) QCoreApplication::installTranslator(&application_);
    // Qt asks the translator installed last first, so its own texts come before the application's.
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

InterfaceTranslations::~InterfaceTranslations() {
    // Removing a translator that was not installed does nothing.
    QCoreApplication::removeTranslator(&application_);
    QCoreApplication::removeTranslator(&qt_);
}

}  // namespace lumora::app
