#include "app/kit/controls/ShadowSlices.h"

#include "app/kit/controls/Blur.h"

#include <algorithm>
#include <cmath>

namespace lumora::app {
namespace {

// The corner radius `roundedShape` gives a shape of that size.
double cornerRadius(const QRectF& shape, qreal radius) {
    const double half = std::min(shape.width(), shape.height()) / 2;
    return radius < 0 ? half : std::min<double>(radius, half);
}

// How far one pixel of the blur reaches: three box passes, as `boxBlurred` runs them.
int blurReach(double blur) {
    const long radius = std::lround(blur);
    if (radius <= 0) return 0;
    return 3 * std::max(1, static_cast<int>(std::lround(static_cast<double>(radius) / 1.7)));
}

// The columns nearer an end than this differ; past it every column of a straight edge is alike
// (two pixels more for the corner's antialiasing).
int endLength(double radius, double blur) {
    return static_cast<int>(std::ceil(radius)) + blurReach(blur) + 2;
}

}  // namespace

bool ShadowSlices::Key::operator==(const Key& other) const {
    return radius == other.radius && blur == other.blur && color == other.color &&
           across.length == other.across.length && across.sliced == other.across.sliced &&
           down.length == other.down.length && down.sliced == other.down.sliced;
}

bool ShadowSlices::prepare(const QRectF& shape, qreal radius, qreal blur, const QColor& color) {
    if (color.alpha() == 0 || shape.isEmpty()) {
        picture_ = QImage();
        return false;
    }
    const double r = cornerRadius(shape, radius);
    const int end = endLength(r, blur);
    // An axis long enough for both ends and a middle pixel is blurred at that shortest length.
    auto axis = [end](double length) {
        return length >= 2 * end + 1 ? Axis{2.0 * end + 1, true} : Axis{length, false};
    };
    const Key key{r, blur, color.rgba(), axis(shape.width()), axis(shape.height())};
    if (!picture_.isNull() && key == key_) return false;
    key_ = key;
    room_ = blurRoom(blur);
    const QRectF kept(0, 0, key.across.length, key.down.length);
    picture_ = softShapePicture(roundedShape(kept, r), color, blur);
    return true;
}

std::vector<SlicePiece> ShadowSlices::pieces(const QRectF& shape, QPointF offset,
                                             const QRectF& clip,
                                             const std::optional<PixelGrid>& grid) const {
    if (picture_.isNull()) return {};
    const int end = room_ + endLength(key_.radius, key_.blur);
    const QRectF target = shape.adjusted(-room_, -room_, room_, room_).translated(offset);
    return nineSlices(picture_.size(), key_.across.sliced ? end : 0, key_.down.sliced ? end : 0,
                      target, clip, 1, grid);
}

}  // namespace lumora::app
