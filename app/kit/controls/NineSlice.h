#pragma once
// A picture drawn at another size by its slices: along an axis cut at `end`, the first and last
// `end` pixels are drawn as they are and the one pixel between them is stretched over the rest;
// an axis not cut (`end` 0) is drawn whole over the target's length. The picture of a shape
// whose middle column (or row) is like every column of a longer straight part so draws that
// longer shape, drawn once and never painted again for a new size.
#include <QRectF>
#include <QSize>
#include <optional>
#include <vector>

namespace lumora::app {

// One slice: the part `source` of the picture drawn into `target`.
struct SlicePiece {
    QRectF target;
    QRectF source;
};

// Where the item's points fall on the device's pixels: the device position of a point (x, y) is
// (origin.x + x × perPoint.x, origin.y + y × perPoint.y) (no rotation, no shear).
struct PixelGrid {
    QPointF origin;
    QPointF perPoint{1, 1};
    bool operator==(const PixelGrid&) const = default;
};

// The slices that draw `picture` over `target`, cut to `clip` (none lies outside it). The picture
// holds `scale` pixels a point (the ends are in points): along a cut axis it is
// (2 × end + 1) × scale pixels long. Given a `grid`, the places where one slice meets the next
// lie on whole device pixels (an end slice drawn up to half a pixel longer or shorter): the
// software renderer rounds a fractional edge one way for a slice drawn at its own size and the
// other way for a stretched one, so slices meeting there would overlap by a column (or leave one
// out), a hairline seam.
std::vector<SlicePiece> nineSlices(QSize picture, int endAcross, int endDown, const QRectF& target,
                                   const QRectF& clip, double scale = 1,
                                   const std::optional<PixelGrid>& grid = std::nullopt);

}  // namespace lumora::app
