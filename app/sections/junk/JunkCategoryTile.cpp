/*
 * Paints a junk category's tile by turning the category's text into an id and looking up the
 * gradient and symbol for it. Setting another category schedules the repaint.
 */
#include "app/sections/junk/JunkCategoryTile.h"

#include <QPainter>

#include "app/kit/art/SectionTile.h"
#include "app/kit/theme/Symbols.h"
#include "app/sections/junk/JunkMetrics.h"
#include "app/sections/junk/JunkPresentation.h"

namespace lumora::app {

JunkCategoryTile::JunkCategoryTile(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setImplicitSize(junk::categoryTileSize, junk::categoryTileSize);
}

void JunkCategoryTile::setCategory(const QString& raw) {
    // An equal value neither repaints nor signals, so a binding that writes back the same text
    // ends here.
    if (raw == category_) return;
    category_ = raw;
    update();
    emit categoryChanged();
}

void JunkCategoryTile::paint(QPainter* painter) {
    const auto id = engine::junkCategoryID(category_.toStdString());
    // Text that names no known category leaves the tile empty.
    if (!id) return;
    const Gradient colours = junk::gradient(*id);
    const QRectF box = boundingRect();
    paintGradientTile(*painter, box, colours, 10);
    const QPointF centre = box.center();
    paintSymbol(painter, junk::symbol(*id), QRectF(centre.x() - 7.5, centre.y() - 7.5, 15, 15),
                Qt::white);
}

}  // namespace lumora::app
