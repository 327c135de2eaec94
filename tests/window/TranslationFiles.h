// The translation files as the tests read them: every entry of every lumora_<file>.ts of the
// source tree, with its context, source, disambiguation and translated forms.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <string_view>
#include <vector>

#include "app/shell/model/InterfaceLanguages.h"

namespace lumora::app::testing {

// Turns one language's XML translation file into a flat list: tsPath names the file, and
// readTranslations streams it once, carrying the current context and a half-built entry until the
// message's end tag stores it.
struct TranslationEntry {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QStringList forms;  // one, or one per plural form
};

inline QString tsPath(const InterfaceLanguage& language) {
    return QStringLiteral(LUMORA_TRANSLATIONS_DIR "/lumora_%1.ts")
        .arg(QString::fromUtf8(language.file.data(), static_cast<qsizetype>(language.file.size())));
}

// A file that cannot be opened gives an empty list; malformed XML ends the loop early and keeps
// the entries stored before the error.
inline std::vector<TranslationEntry> readTranslations(const InterfaceLanguage& language) {
    std::vector<TranslationEntry> entries;
    QFile file(tsPath(language));
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    QString context;
    TranslationEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) entries.push_back(entry);
        if (!xml.isStartElement()) continue;
        const QString name = xml.name().toString();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Replacing the whole entry keeps the previous message's comment and forms from
            // leaking into this one.
            entry = {
                context, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes"), {}};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (name == QLatin1String("translation") && !entry.numerus) {
            entry.forms = {xml.readElementText()};
        } else if (name == QLatin1String("numerusform")) {
            entry.forms.push_back(xml.readElementText());
        }
    }
    return entries;
}

inline QString qstring(std::string_view text) {
    // The size is passed because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace lumora::app::testing
