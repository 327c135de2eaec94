// A junk category's icon tile: a 36-point rounded square (radius 10) filled with the category's
// gradient from the top-leading to the bottom-trailing corner, its symbol in white at 15 points
// in the middle.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>

namespace lumora::app {

class JunkCategoryTile : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)

  public:
    explicit JunkCategoryTile(QQuickItem* parent = nullptr);
    QString category() const { return category_; }
    void setCategory(const QString& raw);
    void paint(QPainter* painter) override;

  signals:
    void categoryChanged();

  private:
    QString category_;
};

}  // namespace lumora::app
