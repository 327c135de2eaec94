#pragma once
// The small indeterminate activity indicator of a running step: eight spokes around the centre,
// fading from the leading one, tinted in the given colour. The spin is the item's rotation.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>

namespace lumora::app {

class ActivityIndicator : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

  public:
    static constexpr int spokes = 8;

    explicit ActivityIndicator(QQuickItem* parent = nullptr);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    void paint(QPainter* painter) override;

  signals:
    void colorChanged();

  private:
    QColor color_ = Qt::white;
};

}  // namespace lumora::app
