#pragma once
// The application icon as the window shows it (onboarding, settings) and as the desktop's icon
// theme gets it: a dark rounded square with a glowing aqua porthole and two small control lights,
// drawn in a 100-unit box scaled to the shorter side. It is still.
#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>

class QPainter;

namespace lumora::app::art {

// The box scale for a canvas: the shorter side over 100.
double aquaIconScale(QSizeF canvas);
// Draws the icon at the canvas origin (the caller makes the canvas square or centres it).
void paintAquaIcon(QPainter& painter, QSizeF canvas);
// The icon alone on a transparent square `side` pixels wide.
QImage aquaIconImage(int side);

}  // namespace lumora::app::art

namespace lumora::app {

// The icon fitted into the item, centred; hidden from accessibility.
class AquaIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

  public:
    explicit AquaIcon(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
};

}  // namespace lumora::app
