#include "app/kit/controls/NineSlice.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace lumora::app {
namespace {

// One span of an axis: the part [from, from + length) of the picture drawn over [at, at + size).
struct Span {
    double from, length, at, size;
};

// A point on an axis moved to the nearest whole device pixel: `origin` and `perPoint` place the
// axis's points on the device.
using Snap = std::function<double(double)>;

Snap snapOn(double origin, double perPoint) {
    if (perPoint <= 0) return [](double at) { return at; };
    return [origin, perPoint](double at) {
        return (std::round(origin + at * perPoint) - origin) / perPoint;
    };
}

std::vector<Span> spans(int pictureLength, int end, double at, double size, double scale,
                        const Snap& snap) {
    if (end <= 0) return {{0, static_cast<double>(pictureLength), at, size}};
    const double e = end;
    // The two places where the middle meets an end; the outer edges stay where they are.
    const double first = snap(at + e), last = std::max(first, snap(at + size - e));
    return {{0, e * scale, at, first - at},
            {e * scale, scale, first, last - first},
            {(e + 1) * scale, e * scale, last, at + size - last}};
}

// `piece` cut to `clip`, its source cut alike; false when nothing of it is left.
bool clipped(SlicePiece& piece, const QRectF& clip) {
    const QRectF target = piece.target.intersected(clip);
    if (target.isEmpty()) return false;
    const double sx = piece.source.width() / piece.target.width();
    const double sy = piece.source.height() / piece.target.height();
    piece.source = QRectF(piece.source.left() + (target.left() - piece.target.left()) * sx,
                          piece.source.top() + (target.top() - piece.target.top()) * sy,
                          target.width() * sx, target.height() * sy);
    piece.target = target;
    return true;
}

}  // namespace

std::vector<SlicePiece> nineSlices(QSize picture, int endAcross, int endDown, const QRectF& target,
                                   const QRectF& clip, double scale,
                                   const std::optional<PixelGrid>& grid) {
    std::vector<SlicePiece> found;
    const Snap asIs = [](double at) { return at; };
    const auto columns = spans(picture.width(), endAcross, target.left(), target.width(), scale,
                               grid ? snapOn(grid->origin.x(), grid->perPoint.x()) : asIs);
    const auto rows = spans(picture.height(), endDown, target.top(), target.height(), scale,
                            grid ? snapOn(grid->origin.y(), grid->perPoint.y()) : asIs);
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            SlicePiece piece{QRectF(column.at, row.at, column.size, row.size),
                             QRectF(column.from, row.from, column.length, row.length)};
            if (piece.target.width() > 0 && piece.target.height() > 0 && clipped(piece, clip))
                found.push_back(piece);
        }
    }
    return found;
}

}  // namespace lumora::app
