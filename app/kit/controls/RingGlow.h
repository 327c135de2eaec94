#pragma once
// The glow under a progress ring's arc, without a blur per frame. Two pictures are blurred once
// for a ring's look, away from the painting thread, and kept (RingGlowPictures): the whole ring's
// glow and a half ring's. An arc from twelve o'clock is then drawn in three wedges: around its
// start the half ring's start, in the middle the whole ring, around its end the half ring's end
// turned to where the arc ends (every end of the ring looks alike turned). An arc too short or
// too nearly closed for the wedges to stay apart, or a dashed one, is blurred as it is. The
// pictures are asked for at the first paint, while a progress screen's arc is still a short
// stub; an arc that needs them before they are made shows without its glow until then.
#include <QColor>
#include <QPen>
#include <QRectF>

#include <functional>

#include "app/kit/controls/RingGlowPictures.h"

class QPainter;

namespace lumora::app {

class RingGlow {
  public:
    // `made` runs, on the thread that made them, once pictures this glow asked for are made.
    explicit RingGlow(std::function<void()> made = {},
                      RingGlowPictures& pictures = ringGlowPictures());

    // Paints the glow, in `color` blurred by `radius`, of the ring in `box` stroked with `pen`
    // from twelve o'clock clockwise to `trimEnd` of the circle.
    void paint(QPainter* painter, const QRectF& box, double trimEnd, const QPen& pen,
               const QColor& color, double radius);

  private:
    std::function<void()> made_;
    RingGlowPictures& pictures_;
};

}  // namespace lumora::app
