/*
 * Computes the whole entrance as a function of t and then paints it. doneLook() turns t into
 * angles, scales, opacities and optional shapes without keeping state, so any instant can be drawn
 * on its own. paintDone() puts the floor shadow in the still part and the rest in the moving part,
 * from back to front: orbit, ripple, badge, check, stars, bubbles.
 */
#include "app/kit/art/DoneArt.h"

#include "app/kit/art/ArtPainting.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora::app::art {
namespace {

constexpr double pi = std::numbers::pi;

constexpr std::array<RisingBubble, 3> bubbles{{
    {{60, 190}, 5, 2.6, 0.4},
    {{186, 200}, 7, 3.0, 1.1},
    {{150, 214}, 3.5, 2.4, 1.7},
}};

struct StarRow {
    QPointF centre;
    double size, period, delay;
};
// The row index is also the slot in DoneLook::stars, an array of three, so a row added here needs
// a larger array there.
constexpr std::array<StarRow, 3> stars{{
    {{204, 44}, 8, 1.8, 0.6},
    {{38, 64}, 5, 2.2, 0.9},
    {{210, 172}, 5, 2.0, 1.2},
}};

// An ease-out with overshoot: 0 at s = 0, about 1.18 near s = 0.53, exactly 1 at s = 1.
double popIn(double s) {
    const double u = s - 1;
    return 1 + 3.382212 * u * u * u + 2.382212 * u * u;
}

// Eight corners alternate between tips and notches: with a reach of 10 the notches lie at (±3.8,
// ±3.8), about 5.4 from the centre.
QPolygonF starOutline(const Star& star) {
    const double r = star.reach;
    const double k = 0.38 * r;
    const QPointF c = star.centre;
    return QPolygonF({c + QPointF(0, -r), c + QPointF(k, -k), c + QPointF(r, 0), c + QPointF(k, k),
                      c + QPointF(0, r), c + QPointF(-k, k), c + QPointF(-r, 0),
                      c + QPointF(-k, -k)});
}

void paintBadge(QPainter& p) {
    p.fillPath(circle(doneCentre, 84),
               radial({91, 92}, 151,
                      {{0, rgb(178, 247, 255)}, {0.5, rgb(45, 180, 217)}, {1, rgb(13, 85, 127)}}));
    // A radius of 83 and a width of 2 put the ring's outer edge exactly on the rim of the 84-unit
    // disc.
    p.strokePath(ellipse({37, 33, 166, 166}), stroke(white(0.45), 2));
    p.strokePath(arc(doneCentre, 62, 205 * pi / 180, 250 * pi / 180),
                 stroke(white(0.55), 8, Qt::RoundCap));
}

}  // namespace

std::vector<QPointF> doneCheck() {
    return {{84, 118}, {108, 142}, {158, 88}};
}

DoneLook doneLook(double t) {
    DoneLook look{};
    look.orbitAngle = 2 * pi * t / 40;
    const double e = easeOutCubic(clamp01((t - 0.5) / 1.4));
    // The ripple exists only while t is between 0.5 and 1.9; its radius grows from 86 towards 129
    // as its opacity falls from 0.6 towards 0.
    if (e > 0 && e < 1) look.ripple = Disc{doneCentre, 86 * (1 + 0.5 * e), 0.6 * (1 - e)};
    look.badgeOpacity = std::clamp(4 * t, 0.0, 1.0);
    // The size settles at t = 0.7, well after the opacity is full at t = 0.25, so the overshoot to
    // about 1.08 is seen on an opaque badge.
    look.badgeScale = 0.55 + 0.45 * popIn(clamp01(t / 0.7));
    look.checkFraction = easeOutCubic(clamp01((t - 0.35) / 0.6));
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const StarRow& row = stars[i];
        if (t <= row.delay) continue;
        // The sine starts at 0, so a star appears in mid-pulse with s = 0.625. Over a period s
        // runs between 0.25 and 1, which takes the star of size 8 from a reach of 6.5 to 9.2.
        const double s =
            0.25 + 0.75 * (0.5 + 0.5 * std::sin(2 * pi * (t - row.delay) / row.period));
        look.stars[i] = Star{row.centre, row.size * (0.7 + 0.45 * s), s};
    }
    for (std::size_t i = 0; i < bubbles.size(); ++i) look.bubbles[i] = risingBubble(bubbles[i], t);
    return look;
}

void paintDone(ArtPainter& a, double t) {
    const DoneLook look = doneLook(t);
    a.still([](QPainter& s) { floorShadow(s, {40, 211, 160, 22}, {120, 222}, 0.5, 80); });
    a.moving([&look](QPainter& p) {
        paintLayer(p, {}, [&look](QPainter& orbit) {
            rotateAbout(orbit, doneCentre, look.orbitAngle * 180 / pi);
            orbit.strokePath(circle(doneCentre, 100),
                             dashed(stroke(rgb(143, 234, 247, 0.35), 1.5, Qt::RoundCap), 2, 9, 0));
        });
        if (look.ripple) {
            p.strokePath(circle(look.ripple->centre, look.ripple->radius),
                         stroke(rgb(166, 242, 251, look.ripple->opacity), 2));
        }
        paintLayer(p, {look.badgeOpacity, std::nullopt}, [&look](QPainter& badge) {
            scaleAbout(badge, doneCentre, look.badgeScale);
            paintBadge(badge);
        });
        // Painted outside the badge's layer, so the check neither scales nor fades with it. An
        // empty prefix has no front() to start a path from and is skipped.
        const std::vector<QPointF> check = polylinePrefix(doneCheck(), look.checkFraction);
        if (!check.empty()) {
            QPainterPath path(check.front());
            for (std::size_t i = 1; i < check.size(); ++i) path.lineTo(check[i]);
            p.strokePath(path, stroke(white(1), 15, Qt::RoundCap, Qt::RoundJoin));
        }
        for (const auto& star : look.stars) {
            if (!star) continue;
            QPainterPath path;
            path.addPolygon(starOutline(*star));
            path.closeSubpath();
            p.fillPath(path, rgb(191, 246, 255, star->opacity));
        }
        for (const Disc& bubble : look.bubbles) paintBubble(p, bubble);
    });
}

}  // namespace lumora::app::art
