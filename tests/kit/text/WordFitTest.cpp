// A wrapped title's size: its own where every word fits a line, else the largest smaller whole
// size at which every word does, never below the least; each box is measured from the font.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

#include "app/kit/text/WordFit.h"

namespace {

using lumora::app::wordFittingPixelSize;

QFont sized(int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(QFont::Medium);
    return font;
}

double advance(const QString& text, int pixels) {
    return QFontMetricsF(sized(pixels)).horizontalAdvance(text);
}

TEST(WordFit, ATitleBreaksOnlyBetweenWords) {
    const QString word = QStringLiteral("Installationsprogramme");
    ASSERT_GT(advance(word, 14), advance(word, 12));
    struct Case {
        const char* what;
        QString title;
        double width;
        int size;
    } cases[] = {
        {"every word fits", QStringLiteral("Caches in Apps"), advance(QStringLiteral("Caches"), 14),
         14},
        {"the long word fits as it is", word, advance(word, 14), 14},
        {"the long word fits a size smaller", word, advance(word, 13), 13},
        {"the long word fits only the least size", QStringLiteral("Alte ") + word,
         advance(word, 12) + 0.5, 12},
        {"no size fits: the least", word, advance(word, 12) / 2, 12},
        {"nothing to fit", QString(), 10, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wordFittingPixelSize(c.title, sized(14), c.width, 12), c.size);
    }
    // A font already at or below the least stays as it is.
    EXPECT_EQ(wordFittingPixelSize(word, sized(11), 10, 12), 11);
}

}  // namespace
