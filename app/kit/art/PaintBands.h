#pragma once
// Painting that Qt's raster engine does on the painting thread alone. The engine hands a fill of
// more than 95 spans (a span is a run of one row; an antialiased edge makes several) to the
// threads of Qt's global pool and waits for them all, unless it runs on one of them: a picture
// painted on the GUI thread would wake several threads at each large fill and wait for their
// turns, even at rest. `paintInBands` runs `paint`, which draws within `area` (the painter's
// coordinates), once for each band of `bandRows` device rows that the area covers, clipped to it;
// bands meet on whole device rows, so the pixels are those of one painting. A band stays under
// the engine's threshold where each row of the painting is at most three spans: an image drawn
// upright (its edges antialiased or not), or turned with its edges not antialiased. The painter's
// window and viewport are the device's.
#include <QRectF>
#include <functional>

class QPainter;

namespace lumora::app::art {

inline constexpr int bandRows = 24;

void paintInBands(QPainter& painter, const QRectF& area, const std::function<void()>& paint);

}  // namespace lumora::app::art
