/*
 * Offers QML a painted item whose two properties, name and colour, are the state its drawing
 * depends on besides its bounds.
 */
#pragma once
// A system symbol drawn in a colour, filling the item.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>

namespace lumora::app {

class SymbolIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

  public:
    explicit SymbolIcon(QQuickItem* parent = nullptr);
    QString name() const { return name_; }
    void setName(const QString& name);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    void paint(QPainter* painter) override;

  signals:
    // Serves both properties, so a new colour also re-evaluates bindings on the name.
    void changed();

  private:
    QString name_;
    QColor color_ = Qt::white;
};

}  // namespace lumora::app
