#include "app/kit/controls/NineSlice.h"

namespace lumora::app {
namespace {

// One span of an axis: the part [from, from + length) of the picture drawn over [at, at + size).
struct Span {
    double from, length, at, size;
};

std::vector<Span> spans(int pictureLength, int end, double at, double size, double scale) {
    if (end <= 0) return {{0, static_cast<double>(pictureLength), at, size}};
    const double e = end;
    return {{0, e * scale, at, e},
            {e * scale, scale, at + e, size - 2 * e},
            {(e + 1) * scale, e * scale, at + size - e, e}};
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
                                   const QRectF& clip, double scale) {
    std::vector<SlicePiece> found;
    const auto columns = spans(picture.width(), endAcross, target.left(), target.width(), scale);
    const auto rows = spans(picture.height(), endDown, target.top(), target.height(), scale);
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
