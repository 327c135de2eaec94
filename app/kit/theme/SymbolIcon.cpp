/*
 * Repaints a tinted symbol when its name or colour changes; setting an equal value neither
 * repaints nor signals.
 */
#include "app/kit/theme/SymbolIcon.h"

#include "app/kit/theme/Symbols.h"

namespace lumora::app {

SymbolIcon::SymbolIcon(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void SymbolIcon::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    update();
    emit changed();
}

void SymbolIcon::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
    emit changed();
}

void SymbolIcon::paint(QPainter* painter) {
    // The result is ignored, so an unknown name leaves the item blank.
    paintSymbol(painter, name_, boundingRect(), color_);
}

}  // namespace lumora::app
