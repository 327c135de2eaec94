/*
 * Draws a card with three rows whose switches turn on and off, and a bobbing power button with
 * liquid inside. startupLook computes the whole state from the time and the busy flag, and
 * paintStartup paints it, splitting each row into a still label and a moving switch so that the
 * label need not be painted again.
 */
#include "app/kit/art/StartupArt.h"

#include "app/kit/art/ArtPainting.h"
#include "app/kit/theme/Symbols.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora::app::art {
namespace {

constexpr double pi = std::numbers::pi;

// switchCycle, bob and wave are seconds per cycle; rockRate is in radians per second and
// rockAmplitude in design units.
struct Speeds {
    double switchCycle, bob, wave, rockRate, rockAmplitude;
};
constexpr Speeds resting{4.8, 3.6, 2.8, 0.8, 2};
constexpr Speeds busy{1.6, 1.2, 0.8, 3, 4};

struct TileColours {
    QRgb top, bottom;
};
// The values carry no alpha; QColor built from a QRgb ignores it and is opaque.
constexpr std::array<TileColours, 3> tiles{{
    {0x9CC8FF, 0x3F7FE6},
    {0xFFD592, 0xEC8430},
    {0xA2EBB4, 0x2FA66A},
}};

void paintCard(QPainter& p) {
    p.fillPath(roundedRect({28, 70, 184, 150}, 34),
               linearEven({28, 70}, {90, 220}, {white(0.3), white(0.06)}));
    // Inset by half the line width, so the stroke's outer edge falls on the card's edge.
    p.strokePath(roundedRect({28.75, 70.75, 182.5, 148.5}, 33.25), stroke(white(0.4), 1.5));
}

// A row's tile and name, which stand still.
void paintRowLabel(QPainter& p, const StartupRow& row, std::size_t i) {
    const double y = row.top;
    p.fillPath(roundedRect({46, y, 26, 26}, 8),
               linearEven({46, y}, {72, y + 26}, {QColor(tiles[i].top), QColor(tiles[i].bottom)}));
    p.fillPath(roundedRect({82, y + 5, 58 - 8 * static_cast<double>(i), 6}, 3), white(0.75));
    p.fillPath(roundedRect({82, y + 16, 38, 5}, 2.5), white(0.35));
}

// A row's switch, which turns on and off.
void paintRowSwitch(QPainter& p, const StartupRow& row) {
    const double y = row.top;
    const QPainterPath track = roundedRect({154, y + 4, 38, 20}, 10);
    p.fillPath(track, rgb(130, 182, 255, row.trackOpacity));
    p.strokePath(track, stroke(white(0.35), 1));
    // knobX runs from 156 to 174, which leaves 2 units to the track's end on either side.
    const QRectF knob(row.knobX, y + 6, 16, 16);
    p.fillPath(ellipse(knob.translated(0, 1)), black(0.2));
    p.fillPath(ellipse(knob), white(1));
}

void paintButton(QPainter& p, const StartupLook& look) {
    const double cy = look.buttonCentreY;
    p.fillPath(ellipse({88, 84, 64, 10}), black(look.shadowOpacity));
    const QPainterPath face = ellipse({84, cy - 36, 72, 72});
    p.fillPath(face,
               linearEven({120, cy - 36}, {120, cy + 36}, {rgb(29, 43, 69), rgb(17, 24, 39)}));
    // Each wave is 144 units long and starts between 36 and 84, so it spans the face from 84 to
    // 156 at any phase; the layer cuts off the rest.
    paintLayer(p, {1, face}, [&look, cy](QPainter& liquid) {
        liquid.fillPath(wavePath(look.waveStarts[0], look.level, 6, 24, 5, cy + 40),
                        rgb(156, 200, 255, 0.95));
        liquid.fillPath(wavePath(look.waveStarts[1], look.level + 5, 6, 24, 5, cy + 40),
                        rgb(63, 127, 230, 0.6));
        liquid.fillPath(ellipse({94, cy - 30, 30, 22}),
                        linearEven({100, cy - 30}, {120, cy - 8}, {white(0.3), white(0)}));
    });
    p.strokePath(face, stroke(white(0.85), 1.5));
    paintSymbol(&p, QStringLiteral("power"), {103, cy - 19, 34, 36}, white(1));
}

}  // namespace

// Takes a cycle position from 0 to 1. The switch turns on during the first 0.06, holds until 0.5,
// turns off by 0.56 and stays off. The min holds the end value: at p = 0.3 the ratio would be 5.
double switchLevel(double p) {
    const double q = p < 0.5 ? p : p - 0.5;
    const double e = easeOutCubic(std::min(2 * q / 0.12, 1.0));
    return p < 0.5 ? e : 1 - e;
}

StartupLook startupLook(bool spinning, double t) {
    const Speeds& speeds = spinning ? busy : resting;
    StartupLook look{};
    for (std::size_t i = 0; i < look.rows.size(); ++i) {
        // The rows are a third of a cycle apart. At t = 0 their positions are 0, 0.33 and 0.67, so
        // just the middle switch is on.
        const double k = switchLevel(fract(t / speeds.switchCycle + static_cast<double>(i) / 3));
        look.rows[i] = {92 + 40 * static_cast<double>(i), k, 156 + 18 * k, 0.25 + 0.7 * k};
    }
    look.bob = std::sin(2 * pi * t / speeds.bob);
    look.buttonCentreY = 50 + 4 * look.bob;
    look.shadowOpacity = 0.14 - 0.04 * look.bob;
    // Measured from the button's centre, so the liquid bobs along with the button and rocks within
    // it.
    look.level = look.buttonCentreY + 8 + speeds.rockAmplitude * std::sin(speeds.rockRate * t);
    const double phase = fract(t / speeds.wave);
    look.waveStarts = {84 - 48 * phase, 36 + 48 * phase};
    return look;
}

void paintStartup(ArtPainter& a, bool spinning, double t) {
    const StartupLook look = startupLook(spinning, t);
    a.still([](QPainter& s) {
        floorShadow(s, {30, 214, 180, 22}, {120, 225}, 0.45, 90);
        paintCard(s);
    });
    for (std::size_t i = 0; i < look.rows.size(); ++i) {
        // The label may use the row's top but nothing that changes with time, as it is kept as a
        // still part.
        a.still([&look, i](QPainter& s) { paintRowLabel(s, look.rows[i], i); });
        a.moving([&look, i](QPainter& p) { paintRowSwitch(p, look.rows[i]); });
    }
    // Last, because the button's lower edge overlaps the top of the card.
    a.moving([&look](QPainter& p) { paintButton(p, look); });
}

}  // namespace lumora::app::art
