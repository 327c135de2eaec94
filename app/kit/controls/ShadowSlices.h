#pragma once
// A blurred rounded shape drawn at any size from one blur. The shape is blurred once at the
// smallest size whose middle column (and row) is like every column of a longer straight edge;
// the picture is then drawn in slices: corners and ends as they are, the middle strip stretched
// to the length asked for. An axis too short for that (a capsule's height) is blurred at its
// own length, so only a change of that length, the corner radius, the blur or the colour blurs
// again. What is drawn matches a fresh blur at the size asked for (`paintSoftShape`).
#include <QColor>
#include <QImage>
#include <QRectF>
#include <optional>
#include <vector>

#include "app/kit/controls/NineSlice.h"

namespace lumora::app {

class ShadowSlices {
  public:
    // Gets the picture ready for `shape` (a rounded rectangle as `roundedShape` makes it) filled
    // with `color` and blurred by `blur`; true when it blurred anew, false when the kept picture
    // serves.
    bool prepare(const QRectF& shape, qreal radius, qreal blur, const QColor& color);
    // The prepared picture; null when there is nothing to draw.
    const QImage& picture() const { return picture_; }
    // The slices that draw the prepared picture for `shape` moved by `offset`, cut to `clip`;
    // given a `grid`, they meet on whole device pixels (see `nineSlices`).
    std::vector<SlicePiece> pieces(const QRectF& shape, QPointF offset, const QRectF& clip,
                                   const std::optional<PixelGrid>& grid = std::nullopt) const;

  private:
    struct Axis {
        double length = 0;  // the shape's length the picture holds along the axis
        bool sliced = false;
    };
    struct Key {
        double radius = 0, blur = 0;
        QRgb color = 0;
        Axis across, down;
        bool operator==(const Key& other) const;
    };
    Key key_;
    QImage picture_;
    int room_ = 0;  // the picture's room around the shape for the blur
};

}  // namespace lumora::app
