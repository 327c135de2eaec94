/*
 * Paints the washer in a 100-unit-wide design box and wraps it as a QML item. washerIconFit places
 * the box in the canvas, washerIconWater turns the time into wave starts and sud positions, and
 * paintWasherIcon paints case and door, then water, then shine. Only the water step reads the
 * time, which is what lets the other two be reused through StillParts. In the item, each accepted
 * property change goes through set, which asks for a repaint.
 */
#include "app/kit/art/WasherIcon.h"

#include "app/kit/art/ArtPainting.h"
#include "app/kit/controls/Blur.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora::app::art {
namespace {

constexpr double pi = std::numbers::pi;

struct Sud {
    QPointF offset;
    double radius, opacity;
};
constexpr std::array<Sud, 7> suds{{
    {{-10.7, 10.7}, 3.1, 0.55},
    {{8, 16.9}, 2, 0.5},
    {{13.8, 6.2}, 4, 0.3},
    {{-3.6, 20.4}, 1.3, 0.6},
    {{-15.1, -8}, 1.8, 0.35},
    {{11.6, -12.4}, 2.4, 0.28},
    {{-0.9, -16}, 1.1, 0.5},
}};

constexpr double upperWavePeriod = 3.4;  // seconds to drift one 21-unit wave
constexpr double lowerWavePeriod = 5.2;
constexpr double sudsTurn = 22;  // seconds per turn

// The body's drop shadow, blurred at the canvas's own resolution rather than the design box's.
void paintDropShadow(QPainter& p, const QPainterPath& body, double scale) {
    // Mapped while the transform is still in place. After the reset the path is already in canvas
    // coordinates, so blur and offset are scaled by hand: at scale 2 the blur radius is 6 and the
    // shadow falls 3 lower.
    const QPainterPath shape = p.worldTransform().map(body);
    p.save();
    p.resetTransform();
    paintSoftShape(&p, shape, black(0.35), 3 * scale, {0, 1.5 * scale});
    p.restore();
}

void paintCase(QPainter& p, double height) {
    // Inset by half the 1.2 pen, so the outline's outer edge falls on the body's own edge.
    p.strokePath(roundedRect({0.6, 0.6, 98.8, height - 1.2}, 22), stroke(white(0.8), 1.2));
    p.fillPath(roundedRect({13, 9, 74, 14}, 7), rgb(227, 233, 239));
    p.fillPath(ellipse({17.6, 12.6, 6.8, 6.8}), rgb(76, 205, 227));
    p.fillPath(ellipse({27.6, 12.6, 6.8, 6.8}), rgb(191, 202, 213));
    p.fillPath(roundedRect({55, 13.5, 24, 5}, 2.5), rgb(201, 211, 221));
}

void paintWater(QPainter& p, const WasherIconWater& water, double cy) {
    p.fillPath(
        wavePath(water.upperStart, cy + 3, 10, 10.7, 3.6, 140),
        linearEven({0, cy - 1}, {0, cy + 35}, {rgb(139, 235, 255, 0.95), rgb(20, 120, 178)}));
    p.fillPath(wavePath(water.lowerStart, cy + 7, 10, 10.7, 2.7, 140), rgb(14, 111, 168, 0.45));
    // Positions come from the water and sizes from the table, so both must keep the same order.
    for (std::size_t i = 0; i < suds.size(); ++i) {
        p.fillPath(circle(water.bubbles[i], suds[i].radius), white(suds[i].opacity));
    }
}

// The case and the door around the glass, which stand still while the water flows.
void paintDoorRing(QPainter& p, const QPainterPath& glass, double cy) {
    p.fillPath(ellipse({18, cy - 32, 64, 64}),
               linear({18, cy - 32}, {82, cy + 32},
                      {{0, white(1)}, {0.5, rgb(179, 190, 202)}, {1, rgb(106, 118, 134)}}));
    p.fillPath(ellipse({22, cy - 28, 56, 56}), rgb(46, 54, 67));
    p.fillPath(glass,
               radial({43, cy - 10}, 43,
                      {{0, rgb(168, 245, 255)}, {0.5, rgb(47, 182, 218)}, {1, rgb(12, 79, 124)}}));
}

void paintGlassShine(QPainter& p, const QPainterPath& glass, double cy) {
    p.strokePath(arc(QPointF(50, cy), 20.4, 212 * pi / 180, 262 * pi / 180),
                 stroke(white(0.6), 3.1, Qt::RoundCap));
    p.strokePath(glass, stroke(white(0.35), 0.9));
}

}  // namespace

WasherIconFit washerIconFit(QSizeF canvas, double margin, double tall) {
    // The widest box that fits both ways; tall must be above 0. A 200 by 100 canvas with tall 1
    // and margin 0.1 gives a width of 100, an inset of 10, the origin (60, 10) and a scale of 0.8.
    const double u = std::min(canvas.width(), canvas.height() / tall);
    const double m = margin * u;
    return {QPointF((canvas.width() - u) / 2 + m, (canvas.height() - tall * u) / 2 + m),
            (u - 2 * m) / 100};
}

double washerIconWaterSpeed() {
    // The faster wave makes 21 / 3.4, about 6.18. The sud at (-3.6, 20.4) reaches about 22 units
    // out and moves at about 6.29, so it sets the result.
    double fastest = 21 / std::min(upperWavePeriod, lowerWavePeriod);
    for (const Sud& sud : suds)
        fastest = std::max(
            fastest, 2 * pi / sudsTurn * (std::hypot(sud.offset.x(), sud.offset.y()) + sud.radius));
    return fastest;
}

double washerIconDoorY(double tall) {
    return 61 + 0.6 * (100 * tall - 100);
}

WasherIconWater washerIconWater(double time, double tall) {
    WasherIconWater water{};
    // The upper start runs down from 18 towards -3 and the lower one up from -4 towards 17, so
    // both waves begin left of the glass's edge at 24.7.
    water.upperStart = 18 - 21 * fract(time / upperWavePeriod);
    water.lowerStart = 21 * fract(time / lowerWavePeriod) - 4;
    const double theta = 2 * pi * time / sudsTurn;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const QPointF centre(50, washerIconDoorY(tall));
    for (std::size_t i = 0; i < suds.size(); ++i) {
        const QPointF o = suds[i].offset;
        water.bubbles[i] = centre + QPointF(o.x() * c - o.y() * s, o.x() * s + o.y() * c);
    }
    return water;
}

void paintWasherIcon(QPainter& p, QSizeF canvas, double time, double margin, double tall,
                     StillParts* still) {
    const WasherIconFit fit = washerIconFit(canvas, margin, tall);
    // Left before save, so the painter is untouched when an empty canvas or a margin of half or
    // more leaves no room to draw.
    if (fit.scale <= 0) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(fit.origin);
    p.scale(fit.scale, fit.scale);
    ArtPainter art(p, still);
    const double height = 100 * tall;
    const double cy = washerIconDoorY(tall);
    const QPainterPath glass = ellipse({24.7, cy - 25.3, 50.6, 50.6});
    // Nothing in this block may depend on the time, because a caller's StillParts can supply the
    // picture drawn for an earlier frame.
    art.still([&](QPainter& s) {
        const QPainterPath body = roundedRect({0, 0, 100, height}, 22.5);
        if (margin > 0) {
            paintDropShadow(s, body, fit.scale);
            s.fillPath(body, rgb(220, 228, 236));
        }
        s.fillPath(
            body,
            linear({0, 0}, {35, height},
                   {{0, rgb(250, 252, 254)}, {0.6, rgb(220, 228, 236)}, {1, rgb(174, 187, 200)}}));
        paintCase(s, height);
        paintDoorRing(s, glass, cy);
    });
    const WasherIconWater water = washerIconWater(time, tall);
    art.moving([&](QPainter& m) {
        paintLayer(m, {1, glass}, [&](QPainter& inside) { paintWater(inside, water, cy); });
    });
    // A second still part, because the shine has to be painted over the water.
    art.still([&](QPainter& s) { paintGlassShine(s, glass, cy); });
    p.restore();
}

}  // namespace lumora::app::art

namespace lumora::app {

WasherIcon::WasherIcon(QQuickItem* parent) : QQuickPaintedItem(parent) {}

// An equal value ends here without a repaint or a signal. The field is stored before the signal,
// so handlers already read the new value.
void WasherIcon::set(qreal& field, qreal value) {
    if (field == value) return;
    field = value;
    update();
    emit changed();
}

void WasherIcon::setTime(qreal time) {
    set(time_, time);
}
void WasherIcon::setMargin(qreal margin) {
    set(margin_, margin);
}
void WasherIcon::setTall(qreal tall) {
    // washerIconFit divides by tall, so zero, negative and NaN values are dropped and the previous
    // one stays.
    if (tall > 0) set(tall_, tall);
}

void WasherIcon::paint(QPainter* painter) {
    art::paintWasherIcon(*painter, size(), time_, margin_, tall_);
}

}  // namespace lumora::app
