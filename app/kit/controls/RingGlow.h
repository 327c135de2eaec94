#pragma once
// The glow under a progress ring's arc, without a blur per frame. Two pictures are blurred once
// for a ring's look and kept: the whole ring's glow and a half ring's. An arc from twelve o'clock
// is then drawn in three wedges: around its start the half ring's start, in the middle the whole
// ring, around its end the half ring's end turned to where the arc ends (every end of the ring
// looks alike turned). An arc too short or too nearly closed for the wedges to stay apart, or a
// dashed one, is blurred as it is.
#include <QColor>
#include <QImage>
#include <QPen>
#include <QRectF>

class QPainter;

namespace lumora::app {

// A blurred picture and where its top-left corner lies.
struct GlowPicture {
    QImage image;
    QPointF at;
};

class RingGlow {
  public:
    // Paints the glow, in `color` blurred by `radius`, of the ring in `box` stroked with `pen`
    // from twelve o'clock clockwise to `trimEnd` of the circle.
    void paint(QPainter* painter, const QRectF& box, double trimEnd, const QPen& pen,
               const QColor& color, double radius);

  private:
    struct Look {
        QRectF box;
        qreal width = 0;
        Qt::PenCapStyle cap = Qt::FlatCap;
        QRgb color = 0;
        double radius = 0;
        bool operator==(const Look& other) const;
    };
    void keep(const Look& look, const QPen& pen);

    Look look_;
    bool kept_ = false;
    GlowPicture whole_, half_;
    double wedge_ = 0;  // the fraction of the circle an end's glow reaches on either side
};

}  // namespace lumora::app
