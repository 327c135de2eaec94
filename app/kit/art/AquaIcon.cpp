/*
 * Builds an icon from layered fills in a 100-unit box: the dark body with its sheen and rim, then
 * a large lit disc with a glint, then two small lights. The order matters, as later fills lie over
 * earlier ones. One painting function serves both the free-standing image and the Quick item,
 * which differ in the canvas they hand over. It saves and restores the painter, so the box scale
 * does not leak to the caller.
 */
#include "app/kit/art/AquaIcon.h"

#include "app/kit/art/ArtPainting.h"

#include <QPainter>
#include <algorithm>

namespace lumora::app::art {
namespace {

QRadialGradient porthole(QPointF centre, double radius) {
    return radial(centre, radius,
                  {{0, rgb(166, 242, 251)}, {0.55, rgb(39, 169, 211)}, {1, rgb(11, 76, 116)}});
}

// The glint: the upper half of a tall ellipse over the lower half of a flat one.
QPainterPath glint() {
    // Both ellipses have their centre line at y = 45 and span x from 27 to 73, so the two halves
    // meet there without a step.
    QPainterPath dome;
    dome.addRect(0, 0, 100, 45);
    QPainterPath lower;
    lower.addRect(0, 45, 100, 55);
    return ellipse({27, 30, 46, 30})
        .intersected(dome)
        .united(ellipse({27, 37, 46, 16}).intersected(lower));
}

}  // namespace

double aquaIconScale(QSizeF canvas) {
    // A 200 by 150 canvas gives 1.5, so the box covers 150 by 150 and the spare width stays on the
    // right.
    return std::min(canvas.width(), canvas.height()) / 100;
}

void paintAquaIcon(QPainter& p, QSizeF canvas) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double s = aquaIconScale(canvas);
    p.scale(s, s);
    const QPainterPath body = roundedRect({8, 8, 84, 84}, 19);
    p.fillPath(body,
               linearEven({8, 8}, {38, 92}, {rgb(62, 71, 86), rgb(26, 31, 39), rgb(12, 15, 19)}));
    p.fillPath(body, linear({50, 8}, {50, 92}, {{0, white(0.22)}, {0.5, white(0)}}));
    // The outline is inset by half its width, radius included, so the stroke covers 8 to 9 and
    // stays within the body.
    p.strokePath(roundedRect({8.5, 8.5, 83, 83}, 18.5), stroke(white(0.16), 1));
    p.fillPath(ellipse({21, 24, 58, 58}), porthole({41.9, 41.4}, 52));
    p.strokePath(ellipse({21.5, 24.5, 57, 57}), stroke(white(0.4), 1));
    p.fillPath(glint(), linear({50, 30}, {50, 53}, {{0, white(0.92)}, {1, white(0.08)}}));
    p.fillPath(ellipse({35, 68.5, 30, 9}), white(0.28));
    p.fillPath(ellipse({71, 19, 10, 10}), porthole({74.6, 22}, 9));
    p.fillPath(ellipse({72.4, 20.9, 5.2, 3.2}), white(0.85));
    p.fillPath(ellipse({81.6, 32.6, 4.8, 4.8}), porthole({83.3, 34}, 4.5));
    p.restore();
}

QImage aquaIconImage(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintAquaIcon(painter, QSizeF(side, side));
    return image;
}

}  // namespace lumora::app::art

namespace lumora::app {

AquaIcon::AquaIcon(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void AquaIcon::paint(QPainter* painter) {
    const double side = std::min(width(), height());
    painter->translate((width() - side) / 2, (height() - side) / 2);
    art::paintAquaIcon(*painter, QSizeF(side, side));
}

}  // namespace lumora::app
