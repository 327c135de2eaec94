#pragma once
// Frosted glass behind a button or bar, in a capsule or a rounded rectangle: the four translucent
// layers of the glass, without a live blur of what lies behind (Qt Quick has no backdrop
// material). It takes no clicks: they reach the control in front.
#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>

namespace lumora::app {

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

}  // namespace lumora::app
