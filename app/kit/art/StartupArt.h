#pragma once
// The startup-items section's art: a frosted card listing three startup items, each with a
// coloured tile, two text bars and a switch that flips on and off in turn (each row a third of a
// cycle after the one above), and above it a dark power button that bobs, with blue liquid rocking
// inside it and the power symbol on top. Drawn in the 240-unit design box.
#include <array>
#include "app/kit/art/ArtPainter.h"

class QPainter;

namespace lumora::app::art {

struct StartupRow {
    double top;           // y of the row's top
    double switchLevel;   // 0 = off, 1 = on
    double knobX;         // left edge of the knob
    double trackOpacity;  // of the switch track's blue fill
};

struct StartupLook {
    std::array<StartupRow, 3> rows;
    double bob;            // −1…1
    double buttonCentreY;  // the button's centre x is 120
    double shadowOpacity;  // of the button's still shadow on the card
    double level;          // the liquid's rocking level
    std::array<double, 2> waveStarts;
};

// Where a row's switch stands at phase p of its cycle: on over the first 6 %, off again over the
// 6 % after half way.
double switchLevel(double p);
StartupLook startupLook(bool spinning, double t);
void paintStartup(ArtPainter& painter, bool spinning, double t);

}  // namespace lumora::app::art
