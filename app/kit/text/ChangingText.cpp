/*
 * Measures the common start of two texts.
 */
#include "app/kit/text/ChangingText.h"

namespace lumora::app {

int stableLength(const QString& before, const QString& after) {
    const qsizetype shortest = std::min(before.size(), after.size());
    qsizetype i = 0;
    while (i < shortest && before.at(i) == after.at(i)) ++i;
    // Two emoji can share a high surrogate and differ in the low one.
    if (i > 0 && before.at(i - 1).isHighSurrogate()) --i;
    return static_cast<int>(i);
}

}  // namespace lumora::app
