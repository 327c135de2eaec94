#pragma once
// A transparent image for painting an item of `size` points at `ratio` device pixels a point:
// whole pixels rounded up, its device pixel ratio set; a null image when it would be empty.
#include <QImage>
#include <QSizeF>

namespace lumora::app {

QImage clearImage(QSizeF size, double ratio);

}  // namespace lumora::app
