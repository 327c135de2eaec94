/*
 * Paints a section's tile in two steps, a rounded square with a diagonal gradient and a white
 * symbol on top, both chosen from the section's raw name.
 */
#include "app/kit/art/SectionTile.h"

#include "app/kit/theme/Palette.h"
#include "app/kit/theme/Symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace lumora::app {

void paintGradientTile(QPainter& painter, const QRectF& box, const Gradient& colours,
                       qreal radius) {
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, colours.light);
    gradient.setColorAt(1, colours.dark);
    // The hint stays set on the caller's painter after the return.
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, gradient);
}

SectionTile::SectionTile(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void SectionTile::setSection(const QString& raw) {
    // An unknown name is ignored without a signal, and the tile keeps the section it had.
    if (raw == section_ || !sectionFromRawValue(raw.toStdString())) return;
    section_ = raw;
    update();
    emit sectionChanged();
}

void SectionTile::paint(QPainter* painter) {
    const AppSection section =
        sectionFromRawValue(section_.toStdString()).value_or(AppSection::junk);
    const Gradient colours = Palette{section}.gradient();
    const QRectF box = boundingRect();
    paintGradientTile(*painter, box, colours, box.width() * 0.26);
    // All measures come from the width, so the box should be square: at 100 points the corner
    // radius is 26 and the symbol gets 56.
    const qreal inset = box.width() * 0.22;
    const auto symbol = sidebarSymbol(section);
    paintSymbol(painter, QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size())),
                box.adjusted(inset, inset, -inset, -inset), Qt::white);
}

}  // namespace lumora::app
