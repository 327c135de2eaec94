// The translations as the application loads them: every source text of every language looks up
// to its translation (the engine's through its own tables), the plural forms of Russian and
// Polish, and every character of every language drawn from a face that has it (the bundled
// Inter, with the CJK faces of the system as fall-back).
#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QLocale>
#include <QTextLayout>

#include "MacWords.h"
#include "TranslationFiles.h"
#include "app/kit/text/Lumora.h"
#include "app/kit/theme/Fonts.h"
#include "app/shell/window/InterfaceTranslations.h"
#include "engine/core/Localization.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
namespace Localization = lumora::engine::Localization;

// `form` with its count written in: "%Ln" as the interface language writes numbers.
QString withCount(QString form, int n) {
    return form.replace(QStringLiteral("%Ln"), QLocale().toString(n))
        .replace(QStringLiteral("%n"), QString::number(n));
}

TEST(Translations, EveryLanguageLooksEachSourceTextUpToItsTranslation) {
    for (const InterfaceLanguage& language : interfaceLanguages) {
        const QString code = qstring(language.code);
        const std::vector<TranslationEntry> entries = readTranslations(language);
        ASSERT_FALSE(entries.empty()) << code.toStdString();
        InterfaceTranslations translations(std::string(language.code));
        ASSERT_TRUE(translations.loaded()) << code.toStdString();
        EXPECT_EQ(Localization::language(), language.code);
        for (const TranslationEntry& e : entries) {
            const std::string where = (code + ": " + e.source).toStdString();
            const QByteArray source = e.source.toUtf8();
            const QByteArray comment = e.comment.toUtf8();
            if (e.context == QLatin1String("LumoraKit")) {
                EXPECT_EQ(qstring(Localization::text(source.toStdString())), e.forms.value(0))
                    << where;
            } else if (!e.numerus) {
                EXPECT_EQ(Lumora::tr(source.constData(),
                                     e.comment.isEmpty() ? nullptr : comment.constData()),
                          e.forms.value(0))
                    << where;
            } else {
                for (int n : {1, 2, 5}) {
                    QStringList expected;
                    for (const QString& form : e.forms) expected << withCount(form, n);
                    EXPECT_TRUE(expected.contains(Lumora::tr(source.constData(), nullptr, n)))
                        << where << " for " << n;
                }
            }
        }
    }
    InterfaceTranslations russian("ru");
    EXPECT_EQ(Localization::text("Корзина"), "Корзина");  // the source language has no table
}

TEST(Translations, AnUnknownLanguageRunsInRussian) {
    InterfaceTranslations translations("sv");
    EXPECT_EQ(translations.code(), "ru");
    EXPECT_EQ(Localization::language(), "ru");
    EXPECT_EQ(Lumora::tr("Готово"), "Готово");
}

TEST(Translations, RussianAndPolishPluralForms) {
    struct Case {
        const char* code;
        int n;
        const char* text;
    };
    const std::vector<Case> cases{
        {"ru", 0, "0 файлов удалено · 1\u00a0МБ"},
        {"ru", 1, "1 файл удалён · 1\u00a0МБ"},
        {"ru", 2, "2 файла удалено · 1\u00a0МБ"},
        {"ru", 5, "5 файлов удалено · 1\u00a0МБ"},
        {"ru", 11, "11 файлов удалено · 1\u00a0МБ"},
        {"ru", 21, "21 файл удалён · 1\u00a0МБ"},
        {"ru", 22, "22 файла удалено · 1\u00a0МБ"},
        {"ru", 300'000, "300\u00a0000 файлов удалено · 1\u00a0МБ"},
        {"pl", 0, "Usunięto 0 plików · 1\u00a0МБ"},
        {"pl", 1, "Usunięto 1 plik · 1\u00a0МБ"},
        {"pl", 2, "Usunięto 2 pliki · 1\u00a0МБ"},
        {"pl", 5, "Usunięto 5 plików · 1\u00a0МБ"},
        {"pl", 11, "Usunięto 11 plików · 1\u00a0МБ"},
        {"pl", 21, "Usunięto 21 plików · 1\u00a0МБ"},
        {"pl", 22, "Usunięto 22 pliki · 1\u00a0МБ"},
    };
    for (const Case& c : cases) {
        InterfaceTranslations translations(c.code);
        EXPECT_EQ(
            Lumora::tr("%Ln файл. удалено · %1", nullptr, c.n).arg(QStringLiteral("1\u00a0МБ")),
            QString::fromUtf8(c.text))
            << c.code << " " << c.n;
    }
}

// The characters of `text` that the font and its fall-backs draw as the missing glyph.
QString missingGlyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0)) return run.rawFont().familyName();
    return {};
}

TEST(Translations, NoCharacterRendersAsTheMissingGlyph) {
    fonts::registerBundled();
    const QFont font(fonts::system(), 13);
    // The probe does see a character no installed face has (one of the private use area).
    ASSERT_FALSE(missingGlyphs(QString(QChar(0xF8FF)), font).isEmpty());
    for (const InterfaceLanguage& language : interfaceLanguages) {
        for (const TranslationEntry& e : readTranslations(language)) {
            QStringList texts = e.forms;
            texts << e.source;
            for (const QString& text : texts) {
                const QString face = missingGlyphs(text, font);
                EXPECT_TRUE(face.isEmpty())
                    << qstring(language.code).toStdString() << ": " << text.toStdString() << " (in "
                    << face.toStdString() << ")";
            }
        }
    }
}

// The program runs on Linux: no text, in any language, speaks of a Mac, its tools or its System
// Settings, but those kept on purpose.
TEST(Translations, NoTextSpeaksOfAMacButThoseKept) {
    for (const InterfaceLanguage& language : interfaceLanguages) {
        for (const TranslationEntry& e : readTranslations(language)) {
            if (keptMacTexts().contains(e.source)) continue;
            QStringList texts = e.forms;
            texts << e.source;
            for (const QString& text : texts)
                EXPECT_FALSE(macWords().match(text).hasMatch())
                    << language.code << ": " << text.toStdString();
        }
    }
}

}  // namespace
