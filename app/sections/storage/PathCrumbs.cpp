/*
 * Chooses how much of a folder trail to show by estimating the width of its shortened forms. The
 * form chosen here can be handed to menuIndices to learn which folders it folds away. Measuring is
 * passed in as a function, and fontMeasurer supplies one that uses the crumbs' own font.
 */
#include "app/sections/storage/PathCrumbs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "app/kit/theme/Theme.h"
#include "engine/storage/DiskBrowser.h"

namespace lumora::app::storage {
namespace {

constexpr double separatorWidth = 15;
constexpr double menuWidth = 18;
constexpr double crumbPadding = 24;
constexpr double slack = 12;

}  // namespace

// For the variant 0, menu, 3 of four titles measuring 40.2 and 50, the sum is 41 + 24, 15 + 18,
// then 15 + 50 + 24, which is 187. With the slack it needs 199 available.
double estimatedWidth(const CrumbVariant& variant, const QStringList& titles,
                      const TitleMeasurer& measure) {
    double width = 0;
    int last = static_cast<int>(titles.size()) - 1;
    for (std::size_t position = 0; position < variant.size(); ++position) {
        if (position > 0) width += separatorWidth;
        const std::optional<int>& index = variant[position];
        if (!index) {
            width += menuWidth;
            continue;
        }
        // The semibold case is told by the index in the trail, not the position in the variant.
        // Rounding up keeps fractions from making the estimate too small.
        width += std::ceil(measure(titles.value(*index), *index == last)) + crumbPadding;
    }
    return width;
}

CrumbVariant visibleVariant(const QStringList& titles, double available,
                            const TitleMeasurer& measure) {
    // The order matters: the first form that fits wins and the last is the fallback, so the forms
    // must run from fullest to most compact.
    std::vector<CrumbVariant> variants =
        engine::DiskBrowser::pathVariants(static_cast<int>(titles.size()));
    if (variants.empty()) return {};
    if (available > 0) {
        for (const CrumbVariant& variant : variants)
            if (estimatedWidth(variant, titles, measure) + slack <= available) return variant;
    }
    return variants.back();
}

// The variant 0, menu, 3 with a count of 4 gives 1 and 2.
std::vector<int> menuIndices(const CrumbVariant& variant, int count) {
    std::vector<int> hidden;
    for (int i = 0; i < count; ++i)
        if (std::find(variant.begin(), variant.end(), std::optional<int>(i)) == variant.end())
            hidden.push_back(i);
    return hidden;
}

QFont sizedFont(const QString& family, double pixels, bool semibold) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    double dpi = screen ? screen->logicalDotsPerInchY() : 96;
    QFont font(family);
    // At 96 dots per inch, 11.5 pixels become 8.625 points.
    font.setPointSizeF(pixels * 72 / dpi);
    font.setWeight(semibold ? QFont::DemiBold : QFont::Normal);
    return font;
}

QFont crumbFont(bool current) {
    return sizedFont(Theme::fontFamily(), 11.5, current);
}

TitleMeasurer fontMeasurer() {
    return [](const QString& title, bool current) {
        // The font is built anew at each measurement, so a measurer kept for long follows the
        // current family and screen density.
        return QFontMetricsF(crumbFont(current)).horizontalAdvance(title);
    };
}

}  // namespace lumora::app::storage
