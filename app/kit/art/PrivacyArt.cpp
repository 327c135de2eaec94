/*
 * Draws an animated shield from two inputs, whether it is busy and the time. shieldLook turns them
 * into positions, sizes and opacities without keeping any state, and paintShield builds the scene
 * from back to front, painting the badges in two passes around the shield. Moving pieces are drawn
 * at a fixed home place and shifted by a transform, so what their drawing callbacks paint must not
 * depend on the time.
 */
#include "app/kit/art/PrivacyArt.h"

#include "app/kit/art/ArtPainting.h"
#include "app/kit/theme/Symbols.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace lumora::app::art {
namespace {

constexpr double pi = std::numbers::pi;

// orbit, wave and bubbleRise are seconds per cycle, so smaller is faster; rockRate is in radians
// per second and rockAmplitude in design units. At rest the level takes 2π / 0.8, about 7.9 s, to
// rock once.
struct Speeds {
    double orbit, wave, rockRate, rockAmplitude, bubbleRise;
};
constexpr Speeds resting{16, 3.2, 0.8, 3, 3.6};
constexpr Speeds busy{3, 0.9, 3, 6, 1.4};

struct BadgeKind {
    const char* symbol;
    QColor colour;
};
// In the order of ShieldLook::badges, since paintBadges uses one index for both.
const std::array<BadgeKind, 3> badgeKinds{{
    {"camera.fill", QColor(255, 123, 114)},
    {"mic.fill", QColor(255, 180, 94)},
    {"folder.fill", QColor(98, 210, 255)},
}};

// offset is in seconds added to the time, sway a phase in radians.
struct BubbleRow {
    double offset, x, radius, sway;
};
// At rest the offsets lie a quarter of the 3.6 s rise apart, which spreads the bubbles evenly; in
// the busy 1.4 s rise they fall at 0, 0.9, 0.4 and 1.3 s, still apart.
constexpr std::array<BubbleRow, 4> bubbleRows{{
    {0, 92, 4, 0},
    {0.9, 138, 3, 1},
    {1.8, 116, 5, 2},
    {2.7, 150, 2.5, 3},
}};

// The badges only orbit and grow towards the front: each is drawn once at its largest about a
// place of its own and moved, its shadow likewise. Every badge keeps its place in the order in
// both passes, shown or not.
constexpr double largestBadge = 15;
constexpr QPointF badgeHome{120, 128};

// The call made last acts first: the home place goes to the origin, is scaled there, then moves to
// the centre. With radius 12 the scale is 0.8, so the edge point 15 units right of home lands 12
// units right of the centre.
QTransform badgeMotion(QPointF centre, double radius) {
    QTransform motion;
    motion.translate(centre.x(), centre.y());
    motion.scale(radius / largestBadge, radius / largestBadge);
    motion.translate(-badgeHome.x(), -badgeHome.y());
    return motion;
}

void paintBadges(ArtPainter& a, const ShieldLook& look, bool front) {
    // The rim's stroke reaches half a unit past the circle, to 15.5, so one unit more holds it
    // with its soft edge.
    const double reach = largestBadge + 1;
    const QRectF bounds(badgeHome - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
    for (std::size_t i = 0; i < look.badges.size(); ++i) {
        const OrbitBadge& badge = look.badges[i];
        const double shown = badge.front == front ? 1 : 0;
        a.sprite(
            bounds, badgeMotion(badge.centre + QPointF(0, 2), badge.radius),
            [](QPainter& p) { p.fillPath(circle(badgeHome, largestBadge), black(0.25)); }, shown);
        a.sprite(
            bounds, badgeMotion(badge.centre, badge.radius),
            [i](QPainter& p) {
                const QPointF c = badgeHome;
                const double r = largestBadge;
                const QColor colour = badgeKinds[i].colour;
                QColor faded = colour;
                faded.setAlphaF(0.7f);
                p.fillPath(circle(c, r),
                           linear(c - QPointF(0, r), c + QPointF(0, r), {{0, colour}, {1, faded}}));
                p.strokePath(circle(c, r), stroke(white(0.6), 1));
                const double side = 1.05 * r;
                paintSymbol(&p, QString::fromLatin1(badgeKinds[i].symbol),
                            QRectF(c.x() - side / 2, c.y() - side / 2, side, side), white(1));
            },
            shown);
    }
}

// Both waves repeat every 48 units and the level only rocks: each wave is drawn once from its
// leftmost start at the middle level and slid.
constexpr double waveStart = -18;
constexpr double middleLevel = 128;

void paintLiquid(ArtPainter& a, const ShieldLook& look) {
    // y grows downwards, so a negative rock lifts the liquid. The waves' lower edge at 230 stays
    // below the inner tip, at about 203, even when the level is 6 units up.
    const double rock = look.level - middleLevel;
    a.sprite({waveStart, middleLevel - 7, 8 * 24, 230 - (middleLevel - 7)},
             QTransform::fromTranslate(look.waveStarts[0] - waveStart, rock), [](QPainter& p) {
                 p.fillPath(wavePath(waveStart, middleLevel, 8, 24, 7, 230),
                            linear({0, middleLevel}, {0, 214},
                                   {{0, rgb(255, 156, 148, 0.95)}, {1, rgb(158, 42, 51)}}));
             });
    // The second wave lies 7 units lower, so its crests just reach the middle level, where its
    // bounds begin.
    a.sprite({waveStart, middleLevel, 8 * 24, 230 - middleLevel},
             QTransform::fromTranslate(look.waveStarts[1] - waveStart, rock), [](QPainter& p) {
                 p.fillPath(wavePath(waveStart, middleLevel + 7, 8, 24, 7, 230),
                            rgb(199, 58, 62, 0.55));
             });
    for (std::size_t i = 0; i < look.bubbles.size(); ++i) {
        const ShieldBubble& bubble = look.bubbles[i];
        // A bubble's home is the bottom of its rise, where shieldLook starts it; the shift then
        // holds both the rise and the sway.
        const QPointF home(bubbleRows[i].x, 196);
        const double reach = bubble.radius + 1;
        const QPointF shift = bubble.centre - home;
        a.sprite(
            {home - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)},
            QTransform::fromTranslate(shift.x(), shift.y()),
            [home, radius = bubble.radius](QPainter& p) {
                p.strokePath(circle(home, radius), stroke(white(1), 1.5));
            },
            bubble.opacity);
    }
}

// The glint on the glass, over the liquid and within the shield's inner outline.
void paintHighlight(QPainter& p) {
    // Turns about (96, 99), the centre of the ellipse below, by about 20° anticlockwise. The
    // gradient is not turned with it.
    QTransform turn;
    turn.translate(96, 99);
    turn.rotateRadians(-0.35);
    turn.translate(-96, -99);
    const QRectF highlight(66, 44, 60, 110);
    p.fillPath(turn.map(ellipse(highlight)),
               linear({80, 44}, {110, 150}, {{0, white(0.22)}, {1, white(0)}}));
}

}  // namespace

// Runs clockwise from the top point over the right shoulder to the tip and back up the left. The
// control points mirror each other about x = 120 (146 and 94, 198 and 42), so a change on one side
// needs its twin on the other.
QPainterPath shieldOutline() {
    QPainterPath path({120, 26});
    path.cubicTo({146, 44}, {170, 54}, {196, 58});
    path.cubicTo({198, 130}, {170, 186}, {120, 214});
    path.cubicTo({70, 186}, {42, 130}, {44, 58});
    path.cubicTo({70, 54}, {94, 44}, {120, 26});
    path.closeSubpath();
    return path;
}

// Shrinks the outline about (120, 120) and lowers it by 4 units, which leaves a rim of about 19
// units at the top point and 11 at the tip.
QPainterPath shieldInnerOutline() {
    QTransform inner;
    inner.translate(120, 124);
    inner.scale(0.84, 0.84);
    inner.translate(-120, -120);
    return inner.map(shieldOutline());
}

// The resting positions must stay within the shield's area in movingAreas, because the canvas at
// rest covers just that place. A wider orbit or larger badges need that area widened too.
ShieldLook shieldLook(bool spinning, double t) {
    const Speeds& speeds = spinning ? busy : resting;
    ShieldLook look{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The badges stand a third of a turn apart. A positive sine is the lower, near half, where
        // they grow from 13.5 to 15 units; on the far half they shrink to 12. They change sides at
        // x = 20 and 220, clear of the shield's edges at 44 and 196, so the change of pass does
        // not show.
        const double a = 2 * pi * t / speeds.orbit + 2 * pi * static_cast<double>(i) / 3;
        const double sn = std::sin(a);
        look.badges[i] = {
            {120 + 100 * std::cos(a), 128 + 34 * sn}, (0.8 + 0.1 * (sn + 1)) * 15, sn >= 0};
    }
    const double phase = fract(t / speeds.wave);
    look.level = 128 + speeds.rockAmplitude * std::sin(speeds.rockRate * t);
    // The waves slide in opposite directions by one wavelength per cycle, so the jump back at the
    // end is unseen. At phase 0.25 they start at 18 and -6.
    look.waveStarts = {30 - 48 * phase, 30 + 48 * phase - 48};
    for (std::size_t i = 0; i < bubbleRows.size(); ++i) {
        const BubbleRow& row = bubbleRows[i];
        // u runs from 0 to 1 over a rise of 60 units, and the opacity reaches 0 at the top, which
        // hides the return to the bottom. At rest and t = 0 the second bubble has u = 0.25, thus y
        // = 181 and opacity 0.525.
        const double u = std::fmod(t + row.offset, speeds.bubbleRise) / speeds.bubbleRise;
        look.bubbles[i] = {
            {row.x + 3 * std::sin(2 * t + row.sway), 196 - 60 * u}, row.radius, (1 - u) * 0.7};
    }
    return look;
}

void paintShield(ArtPainter& a, bool spinning, double t) {
    const ShieldLook look = shieldLook(spinning, t);
    const QPainterPath outer = shieldOutline();
    const QPainterPath inner = shieldInnerOutline();
    a.still([](QPainter& s) { floorShadow(s, {48, 214, 144, 20}, {120, 224}, 0.45, 72); });
    paintBadges(a, look, false);
    // Painted over the far badges, which hides them as they pass behind the shield.
    a.still([&](QPainter& s) {
        s.fillPath(
            outer,
            linear({60, 30}, {150, 214},
                   {{0, rgb(255, 247, 246)}, {0.55, rgb(235, 211, 210)}, {1, rgb(184, 148, 149)}}));
        s.fillPath(inner,
                   linear({120, 40}, {120, 200}, {{0, rgb(63, 31, 43)}, {1, rgb(34, 17, 26)}}));
    });
    // The waves are 192 units wide, more than the inner face, so the layer's outline has to cut
    // them off.
    a.layer({1, inner}, [&look](ArtPainter& liquid) { paintLiquid(liquid, look); });
    // A still part of its own rather than in the liquid's layer: the top of the shield, where
    // only the glint lies, then stands outside the places where the picture moves.
    a.still([&inner](QPainter& s) { paintLayer(s, {1, inner}, paintHighlight); });
    // After the liquid, so that the hand stands in front of it.
    a.still([&outer](QPainter& s) {
        s.strokePath(outer, stroke(white(0.85), 1.5));
        paintSymbol(&s, QStringLiteral("hand.raised.fill"), {94, 74, 52, 58}, white(0.95));
    });
    paintBadges(a, look, true);
}

}  // namespace lumora::app::art
