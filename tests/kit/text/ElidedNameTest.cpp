// A long name as a panel quotes it: cut in the middle to the length asked, at character
// boundaries, its extension kept, reading the way round it is written; a short one whole.
#include "app/kit/text/ElidedName.h"

#include <gtest/gtest.h>
#include <QTextBoundaryFinder>

#include <string>

namespace lumora::app {
namespace {

// How many characters (grapheme clusters) `text` has.
qsizetype characters(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

QString repeated(const QString& piece, int times) {
    QString out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

const QString ellipsis(QChar(0x2026));

TEST(ElidedName, CutsInTheMiddleAtCharactersKeepingTheExtension) {
    // 251 kanji and ".pdf": 255 characters, 757 bytes, as a stick from Windows holds them.
    const QString kanji = repeated(QString::fromUtf8("漢"), 251) + ".pdf";
    ASSERT_EQ(kanji.toUtf8().size(), 757);
    // A family of four joined into one character, and a flag of two regional indicators.
    const QString family = QString::fromUtf8("👨‍👩‍👧‍👦");
    const QString flag = QString::fromUtf8("🇹🇷");
    struct Case {
        const char* name;
        QString text;
        QString end;  // what the cut keeps at the end
    };
    const Case cases[] = {
        {"kanji", kanji, QString::fromUtf8("漢漢.pdf")},
        {"a compound extension", repeated("report ", 40) + "2024.tar.gz", ".tar.gz"},
        {"families", repeated(family, 100) + ".png", family + ".png"},
        {"flags", repeated(flag, 100) + ".txt", flag + ".txt"},
        {"combining accents", repeated(QString::fromUtf8("e\u0301"), 120) + ".md",
         QString::fromUtf8("e\u0301.md")},
        {"no extension", repeated("Belgeler ", 30), "Belgeler "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = elidedName(c.text);
        EXPECT_EQ(characters(shown), qsizetype(namedLength)) << shown.toStdString();
        EXPECT_EQ(shown.count(ellipsis), 1);
        EXPECT_TRUE(shown.endsWith(c.end)) << shown.toStdString();
        // Each cut falls between characters of the name: head and tail are its own.
        const qsizetype at = shown.indexOf(ellipsis);
        EXPECT_TRUE(c.text.startsWith(shown.left(at))) << shown.toStdString();
        EXPECT_TRUE(c.text.endsWith(shown.mid(at + 1))) << shown.toStdString();
        QTextBoundaryFinder original(QTextBoundaryFinder::Grapheme, c.text);
        original.setPosition(at);
        EXPECT_TRUE(original.isAtBoundary());
    }
}

TEST(ElidedName, AShortNameStaysWhole) {
    for (const QString& name :
         {QString("report.pdf"), QString(), repeated(QString::fromUtf8("字"), 40) + "",
          QString::fromUtf8("Rapor-bağ.pdf")}) {
        EXPECT_EQ(elidedName(name), name);
    }
    // A path gets room of its own.
    const QString path = "/home/u/" + repeated("Projects/", 8) + "plan.txt";
    EXPECT_EQ(elidedName(path, pathLength), path);
    EXPECT_EQ(characters(elidedName(path + path, pathLength)), qsizetype(pathLength));
}

// A name that turns its text right to left (an override, an embedding or an isolate) and is
// cut before it closes them: the head closes what it opened, so that the "…" and the tail, and
// what follows the name in its sentence, read left to right as written.
TEST(ElidedName, ClosesTheDirectionsTheCutLeavesOpen) {
    const QChar rlo(0x202E), rle(0x202B), pdf(0x202C), rli(0x2067), pdi(0x2069);
    const QString words = repeated("abcd ", 20);
    struct Case {
        const char* name;
        QString text;
        QString closings;  // what stands right before the "…"
    };
    const Case cases[] = {
        {"an override", rlo + words + pdf + " 2.pdf", QString(pdf)},
        {"an isolate holding an embedding", rli + QString(rle) + words + pdf + pdi + " 2.pdf",
         QString(pdf) + pdi},
        {"an embedding closed within the head", QString(rle) + "ab" + pdf + words + " 2.pdf",
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = elidedName(c.text);
        const qsizetype at = shown.indexOf(ellipsis);
        ASSERT_GT(at, 0);
        const QString before = shown.left(at);
        EXPECT_TRUE(before.endsWith(c.closings));
        EXPECT_FALSE(before.chopped(c.closings.size()).endsWith(pdf) ||
                     before.chopped(c.closings.size()).endsWith(pdi))
            << "closed more than the head opened";
        EXPECT_TRUE(shown.endsWith(" 2.pdf"));
    }
}

}  // namespace
}  // namespace lumora::app
