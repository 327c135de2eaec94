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

struct Speeds {
    double switchCycle, bob, wave, rockRate, rockAmplitude;
};
constexpr Speeds resting{4.8, 3.6, 2.8, 0.8, 2};
constexpr Speeds busy{1.6, 1.2, 0.8, 3, 4};

struct TileColours {
    QRgb top, bottom;
};
constexpr std::array<TileColours, 3> tiles{{
    {0x9CC8FF, 0x3F7FE6},
    {0xFFD592, 0xEC8430},
    {0xA2EBB4, 0x2FA66A},
}};

void paintCard(QPainter& p) {
    p.fillPath(roundedRect({28, 70, 184, 150}, 34),
               linearEven({28, 70}, {90, 220}, {white(0.3), white(0.06)}));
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

// A row's switch, which turns on and off: its track fades, its knob slides.
constexpr double knobOff = 156;

void paintRowSwitch(ArtPainter& a, const StartupRow& row) {
    const double y = row.top;
    const QRectF track(154, y + 4, 38, 20);
    a.sprite(
        track, QTransform(),
        [track](QPainter& p) { p.fillPath(roundedRect(track, 10), rgb(130, 182, 255)); },
        row.trackOpacity);
    a.sprite(track.adjusted(-1, -1, 1, 1), QTransform(), [track](QPainter& p) {
        p.strokePath(roundedRect(track, 10), stroke(white(0.35), 1));
    });
    const QRectF knob(knobOff, y + 6, 16, 16);
    a.sprite(knob.adjusted(0, 0, 0, 1), QTransform::fromTranslate(row.knobX - knobOff, 0),
             [knob](QPainter& p) {
                 p.fillPath(ellipse(knob.translated(0, 1)), black(0.2));
                 p.fillPath(ellipse(knob), white(1));
             });
}

// The button only bobs: it is drawn where it rests and moved, while its liquid rocks and flows
// within the face, each wave drawn once from its leftmost start and slid.
constexpr double restingCentreY = 50;
constexpr double waveStart = 36;

void paintButton(ArtPainter& a, const StartupLook& look) {
    constexpr double cy = restingCentreY;
    const QTransform bob = QTransform::fromTranslate(0, look.buttonCentreY - cy);
    const QRectF shadow(88, 84, 64, 10);
    a.sprite(
        shadow, QTransform(), [shadow](QPainter& p) { p.fillPath(ellipse(shadow), black(1)); },
        look.shadowOpacity);
    const QRectF faceBox(84, cy - 36, 72, 72);
    const QPainterPath face = ellipse(faceBox);
    a.sprite(faceBox, bob, [&face](QPainter& p) {
        p.fillPath(face,
                   linearEven({120, cy - 36}, {120, cy + 36}, {rgb(29, 43, 69), rgb(17, 24, 39)}));
    });
    const double level = look.level - (look.buttonCentreY - cy);  // within the resting face
    const double restingLevel = cy + 8;
    a.layer(
        {1, face},
        [&look, level, restingLevel](ArtPainter& liquid) {
            const QRectF waves(waveStart, restingLevel - 5, 6 * 24, cy + 50 - restingLevel);
            liquid.sprite(
                waves,
                QTransform::fromTranslate(look.waveStarts[0] - waveStart, level - restingLevel),
                [restingLevel](QPainter& p) {
                    p.fillPath(wavePath(waveStart, restingLevel, 6, 24, 5, cy + 50),
                               rgb(156, 200, 255, 0.95));
                });
            liquid.sprite(
                waves.translated(0, 5),
                QTransform::fromTranslate(look.waveStarts[1] - waveStart, level - restingLevel),
                [restingLevel](QPainter& p) {
                    p.fillPath(wavePath(waveStart, restingLevel + 5, 6, 24, 5, cy + 55),
                               rgb(63, 127, 230, 0.6));
                });
            const QRectF highlight(94, cy - 30, 30, 22);
            liquid.sprite(highlight, QTransform(), [highlight](QPainter& p) {
                p.fillPath(ellipse(highlight),
                           linearEven({100, cy - 30}, {120, cy - 8}, {white(0.3), white(0)}));
            });
        },
        bob);
    a.sprite(faceBox.adjusted(-1, -1, 1, 1), bob, [&face](QPainter& p) {
        p.strokePath(face, stroke(white(0.85), 1.5));
        paintSymbol(&p, QStringLiteral("power"), {103, cy - 19, 34, 36}, white(1));
    });
}

}  // namespace

double switchLevel(double p) {
    const double q = p < 0.5 ? p : p - 0.5;
    const double e = easeOutCubic(std::min(2 * q / 0.12, 1.0));
    return p < 0.5 ? e : 1 - e;
}

StartupLook startupLook(bool spinning, double t) {
    const Speeds& speeds = spinning ? busy : resting;
    StartupLook look{};
    for (std::size_t i = 0; i < look.rows.size(); ++i) {
        const double k = switchLevel(fract(t / speeds.switchCycle + static_cast<double>(i) / 3));
        look.rows[i] = {92 + 40 * static_cast<double>(i), k, 156 + 18 * k, 0.25 + 0.7 * k};
    }
    look.bob = std::sin(2 * pi * t / speeds.bob);
    look.buttonCentreY = 50 + 4 * look.bob;
    look.shadowOpacity = 0.14 - 0.04 * look.bob;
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
        a.still([&look, i](QPainter& s) { paintRowLabel(s, look.rows[i], i); });
        paintRowSwitch(a, look.rows[i]);
    }
    paintButton(a, look);
}

}  // namespace lumora::app::art
