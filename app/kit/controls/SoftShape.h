#pragma once
// A blurred rounded shape for glows and drop shadows, which Qt Quick 6.4 cannot blur itself:
// a rectangle of corner radius `shapeRadius` (negative: a capsule) filled with `color`, blurred by
// `blur` and moved `dy` down. The item reaches `margin` beyond the shape on every side so the
// blur has room; what lies beyond it is cut off.
// The blur is run once and kept (see ShadowSlices); the item draws it as scene-graph nodes, so
// that a move, a fade or a change of size costs no repaint and no blur. The slices meet on whole
// device pixels wherever the item lies: when it moves, scales or turns itself, and after each
// frame's animations (for a move of an ancestor), the item looks where it now falls on the
// device, and only a new fraction of a pixel (or a new scale) places the slices again.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickItem>
#include <optional>

#include "app/kit/controls/ShadowSlices.h"

namespace lumora::app {

class SoftShape : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal shapeRadius READ shapeRadius WRITE setShapeRadius NOTIFY changed)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY changed)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY changed)
    Q_PROPERTY(qreal dy READ dy WRITE setDy NOTIFY changed)

  public:
    explicit SoftShape(QQuickItem* parent = nullptr);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal shapeRadius() const { return radius_; }
    void setShapeRadius(qreal radius);
    qreal blur() const { return blur_; }
    void setBlur(qreal blur);
    qreal margin() const { return margin_; }
    void setMargin(qreal margin);
    qreal dy() const { return dy_; }
    void setDy(qreal dy);

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

  signals:
    void changed();

  private:
    void set(qreal& field, qreal value);
    // Where the item's points fall on the device's pixels now.
    PixelGrid pixelGrid() const;
    // Places the slices again when the item has come to another fraction of a pixel.
    void followGrid();

    QColor color_;
    qreal radius_ = -1;
    qreal blur_ = 1;
    qreal margin_ = 6;
    qreal dy_ = 0;
    ShadowSlices slices_;                // read and written only while the scene graph syncs
    std::optional<PixelGrid> placedOn_;  // the grid the slices were last placed on
    bool placing_ = false;               // placing them again is asked for
    QMetaObject::Connection frames_;
};

}  // namespace lumora::app
