// The path bar's trail of folders fitted to its width: the fullest of the shortened forms
// (middle folders folded into one "…" menu) whose estimated width, with 12 points to spare,
// fits; the most compact one when none fits or the width is not known yet. Widths are estimated
// from the titles with an injected measurer, so that the choice is tested without fonts.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace lumora::app::storage {

// An index of the trail for a crumb, none for the "…" menu.
using CrumbVariant = std::vector<std::optional<int>>;
// The width of a crumb's title in points; `current` is the semibold last crumb.
using TitleMeasurer = std::function<double(const QString& title, bool current)>;

double estimatedWidth(const CrumbVariant& variant, const QStringList& titles,
                      const TitleMeasurer& measure);
// Empty for an empty trail.
CrumbVariant visibleVariant(const QStringList& titles, double available,
                            const TitleMeasurer& measure);
// The indices a variant leaves to its "…" menu, ascending.
std::vector<int> menuIndices(const CrumbVariant& variant, int count);

// The font of the family `pixels` logical pixels high: point sizes follow the screen's logical
// density, and QML's pixel sizes are whole numbers.
QFont sizedFont(const QString& family, double pixels, bool semibold);
// The crumbs' font: the bundled system font 11.5 points (logical pixels) high, semibold for the
// current crumb.
QFont crumbFont(bool current);
// Measures titles in crumbFont.
TitleMeasurer fontMeasurer();

}  // namespace lumora::app::storage
