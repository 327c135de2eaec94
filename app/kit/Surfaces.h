#pragma once
// Painted surfaces of the kit: frosted glass (the four translucent layers, without a live
// backdrop blur) and the primary button's accent glow (a blurred capsule).
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>

namespace lumora::app {

// A capsule (or rounded rectangle of `radius`) filled with frosted glass. It takes no clicks.
class FrostedGlass : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

  public:
    explicit FrostedGlass(QQuickItem* parent = nullptr);
    // A negative radius means a capsule.
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    void paint(QPainter* painter) override;

  signals:
    void radiusChanged();

  private:
    qreal radius_ = -1;
};

// A soft glow of `color` in the shape of a capsule `glowWidth` × `glowHeight`, blurred by
// `blur`, centred in the item (make the item larger than the capsule by the blur on every side).
class Glow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal glowWidth READ glowWidth WRITE setGlowWidth NOTIFY changed)
    Q_PROPERTY(qreal glowHeight READ glowHeight WRITE setGlowHeight NOTIFY changed)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY changed)

  public:
    explicit Glow(QQuickItem* parent = nullptr);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal glowWidth() const { return w_; }
    void setGlowWidth(qreal w);
    qreal glowHeight() const { return h_; }
    void setGlowHeight(qreal h);
    qreal blur() const { return blur_; }
    void setBlur(qreal blur);
    void paint(QPainter* painter) override;

  signals:
    void changed();

  private:
    QColor color_;
    qreal w_ = 0, h_ = 0, blur_ = 18;
};

// A soft drop shadow under a rounded rectangle (radius < 0: capsule), for knobs and highlights.
class SoftShadow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal shapeRadius READ shapeRadius WRITE setShapeRadius NOTIFY changed)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY changed)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY changed)
    Q_PROPERTY(qreal dy READ dy WRITE setDy NOTIFY changed)

  public:
    explicit SoftShadow(QQuickItem* parent = nullptr);
    QColor color() const { return color_; }
    void setColor(const QColor& c);
    qreal shapeRadius() const { return radius_; }
    void setShapeRadius(qreal r);
    qreal blur() const { return blur_; }
    void setBlur(qreal b);
    // The item extends this far beyond the shape on every side.
    qreal margin() const { return margin_; }
    void setMargin(qreal m);
    qreal dy() const { return dy_; }
    void setDy(qreal d);
    void paint(QPainter* painter) override;

  signals:
    void changed();

  private:
    QColor color_;
    qreal radius_ = -1, blur_ = 1, margin_ = 6, dy_ = 1;
};

}  // namespace lumora::app
