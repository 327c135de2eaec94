/*
 * Checks the kit's symbols, fonts and blur by their results. Symbol names are gathered from the
 * C++ tables and from the text of the QML resources, and each must lead to an existing file. Drawn
 * symbols are judged by their pixels and by their image cache keys. The font tests register the
 * bundled faces first and then compare text widths, while the blur test samples a few points of a
 * blurred square.
 */
#include "app/kit/controls/Blur.h"
#include "app/kit/controls/CheckState.h"
#include "app/kit/theme/AppSection.h"
#include "app/kit/theme/Fonts.h"
#include "app/kit/theme/Symbols.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <cstdlib>

namespace lumora::app {
namespace {

// Every symbol name the kit's C++ and QML use: the sections' symbols, the check glyphs, and the
// names written in the QML files.
QStringList usedSymbolNames() {
    QStringList names;
    for (AppSection section : allSections) {
        names << QString::fromUtf8(sidebarSymbol(section).data());
    }
    names << checks::glyph(CheckState::on) << checks::glyph(CheckState::mixed);
    // Only literal names in lower-case letters, digits and dots are found: `symbol: "power"`
    // yields power, but a name built by an expression is missed. Any such `name:` literal is taken
    // for a symbol too, even one that names something else.
    const QRegularExpression literal(R"re((?:symbol|systemImage|name):\s*"([a-z0-9.]+)")re");
    QDirIterator files(":/qt/qml/Lumora/Ui", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // EXPECT, since an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        auto matches = literal.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) names << matches.next().captured(1);
    }
    return names;
}

TEST(Symbols, EveryNameUsedResolvesToABundledSvg) {
    const QStringList names = usedSymbolNames();
    // A wrong resource folder would give no files and no error, and the loop below would then pass
    // on the C++ names alone.
    EXPECT_TRUE(names.contains("exclamationmark.triangle.fill"));  // the QML files were read
    for (const QString& name : names) {
        const QString file = symbolFile(name);
        EXPECT_FALSE(file.isEmpty()) << name.toStdString();
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    }
    for (const QString& name : symbolNames()) EXPECT_TRUE(QFile::exists(symbolFile(name)));
    // An unknown name gives an empty path, which is what makes the emptiness check above
    // meaningful.
    EXPECT_TRUE(symbolFile("no.such.symbol").isEmpty());
}

TEST(Symbols, AreTintedInTheColourAsked) {
    const QImage image = symbolImage("checkmark", {32, 32}, QColor(11, 12, 16));
    ASSERT_FALSE(image.isNull());
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Partly covered pixels at the edges are left out, so the colour can be compared
            // exactly.
            if (c.alpha() < 255) continue;
            ++inked;
            EXPECT_EQ(c.rgb(), QColor(11, 12, 16).rgb());
        }
    }
    // Without this a fully transparent image would pass, as the loop would have compared nothing.
    EXPECT_GT(inked, 20);
}

// Animated pictures draw the same symbols in every frame: the image is drawn once, and a symbol
// asked in another colour or size is not handed the kept one.
TEST(Symbols, AreDrawnOncePerNameSizeAndColour) {
    const QColor ink(11, 12, 16);
    const QImage first = symbolImage("power", {40, 40}, ink);
    ASSERT_FALSE(first.isNull());
    // Copies of a QImage share a cache key until one is changed, so equal keys mean the kept image
    // came back, not a second drawing that looks alike.
    EXPECT_EQ(symbolImage("power", {40, 40}, ink).cacheKey(), first.cacheKey());
    struct Other {
        const char* name;
        QSize size;
        QColor colour;
    };
    // Each row differs from the first image in one respect only: name, size, colour, or just the
    // colour's alpha.
    const Other others[] = {
        {"checkmark", {40, 40}, ink},
        {"power", {41, 40}, ink},
        {"power", {40, 40}, QColor(200, 30, 30)},
        {"power", {40, 40}, QColor(11, 12, 16, 128)},
    };
    for (const Other& other : others) {
        const QImage image = symbolImage(other.name, other.size, other.colour);
        ASSERT_FALSE(image.isNull()) << other.name;
        EXPECT_NE(image.cacheKey(), first.cacheKey()) << other.name;
        EXPECT_EQ(image.size(), other.size) << other.name;
        // Some fully inked pixel has the colour (up to the rounding of a translucent one).
        bool tinted = false;
        for (int y = 0; y < image.height() && !tinted; ++y) {
            for (int x = 0; x < image.width() && !tinted; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Alpha must match exactly, the channels within 2. Premultiplied by alpha 128, a
                // red of 11 is stored as 6 and reads back as 12.
                tinted = c.alpha() == other.colour.alpha() &&
                         std::abs(c.red() - other.colour.red()) <= 2 &&
                         std::abs(c.green() - other.colour.green()) <= 2 &&
                         std::abs(c.blue() - other.colour.blue()) <= 2;
            }
        }
        EXPECT_TRUE(tinted) << other.name;
    }
}

TEST(Fonts, BundledFacesLoadAndNumbersDoNotJitter) {
    // Repeated in each font test, so that either can run alone.
    ASSERT_TRUE(fonts::registerBundled());
    const QStringList families = QFontDatabase::families();
    for (const QString& family :
         {fonts::system(), fonts::numeric(), fonts::monospaced(), fonts::rounded()}) {
        EXPECT_TRUE(families.contains(family)) << family.toStdString();
    }
    // Every weight is measured, since a bold face could have digit widths of its own.
    for (QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
        QFont numeric(fonts::numeric(), 13);
        numeric.setWeight(weight);
        const QFontMetricsF metrics(numeric);
        const double zero = metrics.horizontalAdvance('0');
        for (char digit = '1'; digit <= '9'; ++digit) {
            // Digits as wide as the zero keep a changing number from shifting the text around it.
            EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QChar(digit)), zero) << digit << weight;
        }
    }
}

// Words beside the numbers ("2 из 3 выбрано") stay in Inter's proportional letters: only the
// figures are tabular.
TEST(Fonts, NumbersAreInterWithTabularFiguresNotAMonospacedFace) {
    ASSERT_TRUE(fonts::registerBundled());
    const QFontMetricsF numeric(QFont(fonts::numeric(), 13));
    const QFontMetricsF inter(QFont(fonts::system(), 13));
    for (const QString& word : {QStringLiteral("выбрано"), QStringLiteral("найдено"),
                                QStringLiteral("МБ"), QStringLiteral("iW")}) {
        EXPECT_DOUBLE_EQ(numeric.horizontalAdvance(word), inter.horizontalAdvance(word))
            << word.toStdString();
    }
    // A monospaced face would give both letters the same width.
    EXPECT_LT(numeric.horizontalAdvance('i'), numeric.horizontalAdvance('W'));
    // QFontInfo tells the family really used, where QFont would only repeat the one asked for.
    EXPECT_NE(QFontInfo(QFont(fonts::numeric(), 13)).family(), fonts::monospaced());
}

TEST(Blur, SoftensAnEdgeAndStaysNearIt) {
    // An opaque square covers 20 to 39 on both axes, amid transparency. The samples below lie 10
    // pixels inside its left edge, on that edge, 4 pixels outside it, and 18 pixels from its
    // corner on each axis.
    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 20; y < 40; ++y) {
        for (int x = 20; x < 40; ++x) image.setPixelColor(x, y, QColor(0, 0, 0, 255));
    }
    const QImage blurred = boxBlurred(image, 6);
    EXPECT_GT(blurred.pixelColor(30, 30).alpha(), 240);  // the middle stays solid
    EXPECT_LT(blurred.pixelColor(20, 30).alpha(), 200);  // the edge softens inwards
    EXPECT_GT(blurred.pixelColor(16, 30).alpha(), 0);    // and spreads outwards
    EXPECT_EQ(blurred.pixelColor(2, 2).alpha(), 0);      // but not far
}

}  // namespace
}  // namespace lumora::app
