#include "app/kit/controls/CapsuleMask.h"

#include <algorithm>
#include <cmath>

namespace lumora::app {

bool insideCapsule(QSizeF size, QPointF point) {
    const double w = size.width();
    const double h = size.height();
    if (point.x() < 0 || point.y() < 0 || point.x() > w || point.y() > h) return false;
    const double r = std::min(w, h) / 2;
    // The nearest point on the capsule's spine must lie within the radius.
    const double cx = std::clamp(point.x(), r, std::max(r, w - r));
    const double cy = std::clamp(point.y(), r, std::max(r, h - r));
    return std::hypot(point.x() - cx, point.y() - cy) <= r;
}

}  // namespace lumora::app
