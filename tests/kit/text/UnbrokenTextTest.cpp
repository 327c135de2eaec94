// A date kept whole on a wrapped line, in every interface language: no line may break inside it,
// it reads as it did, and laid out after other words where it fits a line only on its own, it
// moves to the next line whole.
#include <gtest/gtest.h>

#include <QFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

#include "app/kit/text/DateText.h"
#include "app/kit/text/UnbrokenText.h"

namespace lumora::app {
namespace {

// The places inside `text` where a line may break.
std::vector<qsizetype> breaksInside(const QString& text) {
    std::vector<qsizetype> found;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    for (qsizetype at = lines.toNextBoundary(); at > 0 && at < text.size();
         at = lines.toNextBoundary())
        found.push_back(at);
    return found;
}

// The lines `text` is laid out in at `width`, as the views wrap it.
QStringList linesOf(const QString& text, const QFont& font, double width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// The width `text` takes on one line, laid out as the views lay it out.
double naturalWidth(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(text.size());
    const double width = line.naturalTextWidth();
    layout.endLayout();
    return width;
}

TEST(UnbrokenText, ADateIsNeverBrokenAcrossLines) {
    const QDateTime when(QDate(2023, 11, 14), QTime(12, 0), Qt::UTC);
    QFont font;
    font.setPixelSize(12);
    for (const QLocale& locale :
         {QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::Turkish, QLocale::Turkey),
          QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Spanish, QLocale::Spain),
          QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::Polish, QLocale::Poland),
          QLocale(QLocale::Portuguese, QLocale::Brazil),
          QLocale(QLocale::Korean, QLocale::SouthKorea),
          QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China)}) {
        const QString date = abbreviatedDate(when, locale);
        SCOPED_TRACE(locale.name().toStdString() + " " + date.toStdString());
        ASSERT_FALSE(breaksInside(date).empty()) << "nothing to keep together";
        const QString kept = unbrokenText(date);
        EXPECT_EQ(breaksInside(kept), std::vector<qsizetype>{});
        QString read = kept;
        read.remove(QChar(0x2060)).replace(QChar(0x00A0), QChar(u' '));
        EXPECT_EQ(read, QString(date).replace(QChar(0x00A0), QChar(u' ')));

        const QString text = QStringLiteral("изменено ") + kept;
        // Room for the date on its own, but not for a word before it: laid out among other
        // words a date in a fallback font takes a few pixels more than alone.
        const double width = naturalWidth(kept, font) * 1.1;
        const QStringList lines = linesOf(text, font, width);
        ASSERT_EQ(lines.size(), 2) << lines.join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(lines[1], kept) << lines.join(QStringLiteral(" / ")).toStdString();
    }
    EXPECT_EQ(unbrokenText(QString()), QString());
}

}  // namespace
}  // namespace lumora::app
