#pragma once
// Pictures of the drawn art for tests: one scene or icon rendered into a transparent image, the
// colour at a design-box point, and strips of several instants saved under the screens folder.
#include "app/kit/art/SectionArt.h"

#include <QColor>
#include <QImage>
#include <functional>
#include <vector>

namespace lumora::app::testing {

QImage artImage(art::Kind kind, bool spinning, double t, int side);
// The colour at design point (x, y) of a picture `side` pixels wide.
QColor designPixel(const QImage& image, double x, double y);
// Whether two colours differ by at most `tolerance` in every channel, alpha included.
bool near(const QColor& a, const QColor& b, int tolerance = 6);

struct Frame {
    QString caption;
    QImage image;
};
// The frames side by side on the window's base colour, captioned, saved as <name>.png.
QImage saveStrip(const QString& name, const std::vector<Frame>& frames);

}  // namespace lumora::app::testing
