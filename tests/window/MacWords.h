// Words that speak of a Mac in an interface text, in every interface language: the Mac and its
// system, its tools and services, and its System Settings by their names in each language. The
// folders of the rules (/Library, ~/Library) are not among them: they are kept as written.
// Texts that keep such a word on purpose are listed by their source, each with the reason.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace lumora::app::testing {

inline const QRegularExpression& macWords() {
    static const QRegularExpression words(QStringLiteral(
        R"(\b(?:Mac(?:a|u|s|iem)?|macOS|Xcode|iCloud|Finder(?:ze)?|Apple|launchd|TCC)\b)"
        R"(|访达|苹果|[Сс]истемн[а-яё]* [Нн]астро[а-яё]*|Systemeinstellungen|System Settings)"
        R"(|Ajustes del Sistema|Réglages Système|Impostazioni di Sistema|システム設定|시스템 설정)"
        R"(|Ustawie[nń][a-ząćęłńóśźż]* systemow|Ajustes do Sistema|Sistem Ayarlar|系统设置)"));
    return words;
}

// The sources that may keep a Mac word.
inline const QStringList& keptMacTexts() {
    static const QStringList kept{
        // The toast that tells a user here that this system has no macOS System Settings ...
        QStringLiteral("На этом компьютере нет Системных настроек macOS — открывать нечего"),
        // ... and the control whose press brings it.
        QStringLiteral("Открыть в Системных настройках"),
        // Asked only where a Mac's privacy database or mail folder is there and unreadable.
        QStringLiteral("Без него Lumora не может проверить данные других программ, «Загрузки», "
                       "«Рабочий стол», «Документы» и iCloud Drive."),
        QStringLiteral("macOS хранит разрешения в защищённой базе. Включите Lumora в списке "
                       "«Полный доступ к диску» — раздел откроется сам."),
        // Said only of files inside iCloud Drive's own folder.
        QStringLiteral("Они удалятся и из iCloud Drive — на всех ваших устройствах."),
    };
    return kept;
}

}  // namespace lumora::app::testing
