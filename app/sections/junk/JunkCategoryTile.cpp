#include "app/sections/junk/JunkCategoryTile.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "app/kit/Symbols.h"
#include "app/sections/junk/JunkPresentation.h"

namespace lumora::app {

JunkCategoryTile::JunkCategoryTile(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setImplicitSize(36, 36);
}

void JunkCategoryTile::setCategory(const QString& raw) {
    if (raw == category_) return;
    category_ = raw;
    update();
    emit categoryChanged();
}

void JunkCategoryTile::paint(QPainter* painter) {
    const auto id = kit::junkCategoryID(category_.toStdString());
    if (!id) return;
    const Gradient colours = junk::gradient(*id);
    const QRectF box = boundingRect();
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, colours.light);
    gradient.setColorAt(1, colours.dark);
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box, 10, 10);
    painter->fillPath(shape, gradient);
    const QPointF centre = box.center();
    paintSymbol(painter, junk::symbol(*id), QRectF(centre.x() - 7.5, centre.y() - 7.5, 15, 15),
                Qt::white);
}

}  // namespace lumora::app
