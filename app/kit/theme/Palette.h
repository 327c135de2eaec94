#pragma once
// The colours of one section: an opaque accent and a two-stop gradient (light first, dark
// second) running from the top-leading to the bottom-trailing corner.
#include "app/kit/theme/AppSection.h"

#include <QColor>

namespace lumora::app {

struct Gradient {
    QColor light;
    QColor dark;
};

struct Palette {
    AppSection section = AppSection::junk;

    QColor accent() const;
    Gradient gradient() const;
};

// Fixed colours of the interface, shared by every control.
namespace colors {
QColor base();                      // the window's base (11, 12, 16)
QColor text(double opacity = 1.0);  // interface text (243, 244, 246)
QColor warning();                   // (255, 201, 138)
QColor white(double opacity);
QColor black(double opacity);
}  // namespace colors

}  // namespace lumora::app
