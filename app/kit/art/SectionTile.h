#pragma once
// A section's icon tile: a rounded square filled with the section's gradient (top-leading light
// to bottom-trailing dark) with the section's symbol in white.
#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>

namespace lumora::app {

struct Gradient;

// The tile's rounded square over `box`, filled with `colours` from top-leading to
// bottom-trailing; other tiles (the junk categories') share it.
void paintGradientTile(QPainter& painter, const QRectF& box, const Gradient& colours, qreal radius);

class SectionTile : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY sectionChanged)

  public:
    explicit SectionTile(QQuickItem* parent = nullptr);
    QString section() const { return section_; }
    void setSection(const QString& raw);
    void paint(QPainter* painter) override;

  signals:
    void sectionChanged();

  private:
    QString section_ = QStringLiteral("junk");
};

}  // namespace lumora::app
