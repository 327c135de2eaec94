#pragma once
// Frosted glass behind a button or bar, in a capsule or a rounded rectangle: the four translucent
// layers of the glass, without a live blur of what lies behind (Qt Quick has no backdrop
// material). It takes no clicks: they reach the control in front.
// The glass is painted once for its height and corners and drawn as scene-graph slices, so a
// change of width (a bar springing) paints nothing again.
#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QSizeF>

namespace lumora::app {

class FrostedGlass : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

  public:
    explicit FrostedGlass(QQuickItem* parent = nullptr);
    // A negative radius means a capsule.
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);

  signals:
    void radiusChanged();

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

  private:
    qreal radius_ = -1;
    // What the painted picture holds (read and written only while the scene graph syncs).
    QSizeF painted_;
    qreal paintedRadius_ = 0, paintedScale_ = 0;
};

}  // namespace lumora::app
