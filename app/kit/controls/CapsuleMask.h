#pragma once
// The hit area of a capsule button: only points inside the capsule that fills width × height
// count, so the corners outside the rounded ends do not take clicks.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QSizeF>

namespace lumora::app {

bool insideCapsule(QSizeF size, QPointF point);

// Used as an item's containmentMask.
class CapsuleMask : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal width MEMBER width_)
    Q_PROPERTY(qreal height MEMBER height_)

  public:
    using QObject::QObject;
    Q_INVOKABLE bool contains(const QPointF& point) const {
        return insideCapsule({width_, height_}, point);
    }

  private:
    qreal width_ = 0;
    qreal height_ = 0;
};

}  // namespace lumora::app
