/*
 * Turns a time in seconds and a busy flag into one frame of the washer. washerLook first works out
 * the moving numbers; paintWasher then paints from back to front: case and door, water and suds
 * within the glass, the glass shine, and last the bubbles. The waves, the suds wheel and the
 * bobbing bubbles are pictures drawn from constants, and only the transform passed with each
 * carries the frame's motion, so their drawing code must not read the time.
 */
#include "app/kit/art/WasherArt.h"

#include "app/kit/art/ArtPainting.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace lumora::app::art {
namespace {

constexpr double pi = std::numbers::pi;

// Seconds per cycle, not rates: washerLook divides the time by them, so a larger number is slower.
// The back water covers its 48 units in 1.1 s when busy and in 3.4 s at rest.
struct Speeds {
    double water, frontWave, sudsTurn;
};
constexpr Speeds busy{1.1, 1.6, 1.4};
constexpr Speeds resting{3.4, 5.2, 22};

// The offset is from the door centre at time 0. The farthest rim, at (-8, 46) with radius 3, is
// about 49.7 units out, so at every angle the suds stay inside the 57-unit glass and the 120-unit
// square that paintDrum gives their picture.
struct Sud {
    QPointF offset;
    double radius, opacity;
};
constexpr std::array<Sud, 7> suds{{
    {{-24, 24}, 7, 0.55},
    {{18, 38}, 4.5, 0.5},
    {{31, 14}, 9, 0.3},
    {{-8, 46}, 3, 0.6},
    {{-34, -18}, 4, 0.35},
    {{26, -28}, 5.5, 0.28},
    {{-2, -36}, 2.5, 0.5},
}};

// Each rising base lies 10 units below the resting centre of the same bubble.
constexpr std::array<RisingBubble, 3> rising{{
    {{206, 40}, 11, 2.2, 0},
    {{222, 72}, 5, 2.6, 0.6},
    {{22, 108}, 7, 2.4, 1.2},
}};
constexpr std::array<RestingBubble, 3> bobbing{{
    {{206, 30}, 11, 4, 0, 0.75},
    {{222, 62}, 5, 5, 0.8, 0.6},
    {{22, 98}, 7, 4.6, 1.6, 0.55},
}};

void paintBody(QPainter& p, double lampOpacity) {
    p.fillPath(
        roundedRect({36, 20, 168, 198}, 36),
        linear({36, 20}, {95, 218},
               {{0, rgb(250, 252, 254)}, {0.6, rgb(220, 228, 236)}, {1, rgb(174, 187, 200)}}));
    p.strokePath(roundedRect({36.75, 20.75, 166.5, 196.5}, 35.25), stroke(white(0.8), 1.5));
    p.fillPath(roundedRect({54, 36, 132, 26}, 13), rgb(227, 233, 239));
    p.fillPath(ellipse({64, 43, 12, 12}), rgb(76, 205, 227, lampOpacity));
    p.fillPath(ellipse({84, 43, 12, 12}), rgb(191, 202, 213));
    p.fillPath(roundedRect({130, 44, 42, 10}, 5), rgb(201, 211, 221));
}

void paintDoor(QPainter& p) {
    // The two outer discs spell out the centre (120, 136) in their rectangles while the glass
    // follows washerDoorCentre, so moving the door means changing all three.
    p.fillPath(ellipse({48, 64, 144, 144}),
               linear({48, 64}, {192, 208},
                      {{0, white(1)}, {0.5, rgb(179, 190, 202)}, {1, rgb(106, 118, 134)}}));
    p.fillPath(ellipse({57, 73, 126, 126}), rgb(46, 54, 67));
    p.fillPath(circle(washerDoorCentre, washerGlassRadius),
               radial({104, 113}, 97,
                      {{0, rgb(168, 245, 255)}, {0.5, rgb(47, 182, 218)}, {1, rgb(12, 79, 124)}}));
}

// Each wave repeats every 48 units: it is drawn once from its leftmost start and slid.
constexpr double waveStart = -8;
// The start slides between -8 and 40, and at both ends a 240-unit wave still spans the glass,
// which runs from x 63 to 177.
constexpr double waveWidth = 10 * 24;

void paintDrum(ArtPainter& a, const WasherLook& look) {
    a.sprite({waveStart, 134, waveWidth, 80},
             QTransform::fromTranslate(look.waterStart - waveStart, 0), [](QPainter& p) {
                 p.fillPath(wavePath(waveStart, 142, 10, 24, 8, 214),
                            linear({0, 134}, {0, 214},
                                   {{0, rgb(139, 235, 255, 0.95)}, {1, rgb(20, 120, 178)}}));
             });
    a.sprite({waveStart, 144, waveWidth, 70},
             QTransform::fromTranslate(look.frontWaveStart - waveStart, 0), [](QPainter& p) {
                 p.fillPath(wavePath(waveStart, 150, 10, 24, 6, 214), rgb(14, 111, 168, 0.45));
             });
    // The suds turn as one wheel about the door centre.
    QTransform turn;
    // QTransform applies the last call first: the door centre moves to the origin, the wheel
    // turns, then it moves back.
    turn.translate(washerDoorCentre.x(), washerDoorCentre.y());
    turn.rotateRadians(look.sudsAngle);
    turn.translate(-washerDoorCentre.x(), -washerDoorCentre.y());
    const QRectF wheel(washerDoorCentre - QPointF(60, 60), QSizeF(120, 120));
    a.sprite(wheel, turn, [](QPainter& p) {
        for (const Sud& sud : suds) {
            p.fillPath(circle(washerDoorCentre + sud.offset, sud.radius), white(sud.opacity));
        }
    });
}

// A resting bubble only bobs: drawn once where it rests, then slid.
void paintRestingBubbles(ArtPainter& a, const WasherLook& look) {
    for (std::size_t i = 0; i < bobbing.size(); ++i) {
        const RestingBubble& bubble = bobbing[i];
        const double reach = bubble.radius + 2;
        const QRectF bounds(bubble.centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
        const QPointF shift = look.bubbles[i].centre - bubble.centre;
        a.sprite(bounds, QTransform::fromTranslate(shift.x(), shift.y()), [&bubble](QPainter& p) {
            paintBubble(p, {bubble.centre, bubble.radius, bubble.opacity});
        });
    }
}

}  // namespace

WasherLook washerLook(bool spinning, double t) {
    const Speeds& speeds = spinning ? busy : resting;
    WasherLook look{};
    // Busy, the lamp swings between 1 on the whole second and 0.35 on the half; t = 0.25 gives
    // 0.675.
    look.lampOpacity = spinning ? 0.35 + 0.65 * (0.5 + 0.5 * std::cos(2 * pi * t)) : 1;
    // The two starts run in opposite directions and wrap after 48 units. Busy at t = 0.55 the back
    // water is half way, at 40 - 24 = 16, which paintDrum turns into a shift of 24 from -8.
    look.waterStart = 40 - 48 * fract(t / speeds.water);
    look.frontWaveStart = -8 + 48 * fract(t / speeds.frontWave);
    look.sudsAngle = 2 * pi * t / speeds.sudsTurn;
    const double c = std::cos(look.sudsAngle);
    const double s = std::sin(look.sudsAngle);
    // The same turn as paintDrum gives the wheel. Busy at t = 0.35 it is a quarter turn and (-24,
    // 24) becomes (-24, -24), clockwise on screen because y grows downwards.
    for (std::size_t i = 0; i < suds.size(); ++i) {
        const QPointF o = suds[i].offset;
        look.suds[i] = washerDoorCentre + QPointF(o.x() * c - o.y() * s, o.x() * s + o.y() * c);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        look.bubbles[i] = spinning ? risingBubble(rising[i], t) : restingBubble(bobbing[i], t);
    }
    return look;
}

void paintWasher(ArtPainter& a, bool spinning, double t) {
    const WasherLook look = washerLook(spinning, t);
    // The lamp blinks while busy.
    a.part(spinning, [&look](QPainter& s) {
        floorShadow(s, {28, 212, 184, 24}, {120, 224}, 0.5, 92);
        paintBody(s, look.lampOpacity);
        paintDoor(s);
    });
    a.layer({1, circle(washerDoorCentre, washerGlassRadius)},
            [&look](ArtPainter& drum) { paintDrum(drum, look); });
    // Painted after the drum, so that the shine and the rim lie over the water.
    a.still([](QPainter& s) {
        s.strokePath(arc(washerDoorCentre, 46, 212 * pi / 180, 262 * pi / 180),
                     stroke(white(0.6), 7, Qt::RoundCap));
        s.strokePath(circle(washerDoorCentre, washerGlassRadius), stroke(white(0.35), 2));
    });
    if (spinning) {  // rising bubbles grow and fade as they climb
        a.moving([&look](QPainter& p) {
            for (const Disc& bubble : look.bubbles) paintBubble(p, bubble);
        });
    } else {
        paintRestingBubbles(a, look);
    }
}

}  // namespace lumora::app::art
