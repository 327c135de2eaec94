/*
 * Finds the largest pixel size at which no single word is wider than the box, measuring the words
 * again at each size tried.
 */
#include "app/kit/text/WordFit.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>

namespace lumora::app {
namespace {

bool wordsFit(const QStringList& words, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    return std::all_of(words.begin(), words.end(), [&](const QString& word) {
        return metrics.horizontalAdvance(word) <= width;
    });
}

}  // namespace

int wordFittingPixelSize(const QString& text, QFont font, double width, int smallest) {
    const int own = font.pixelSize();
    // pixelSize() is -1 for a font sized in points, so such a font gets `smallest`.
    if (own <= smallest) return own > 0 ? own : smallest;
    const QStringList words = text.split(QChar(' '), Qt::SkipEmptyParts);
    for (int size = own; size > smallest; --size) {
        font.setPixelSize(size);
        if (wordsFit(words, font, width)) return size;
    }
    // Returned unmeasured, as the loop ends above it.
    return smallest;
}

}  // namespace lumora::app
