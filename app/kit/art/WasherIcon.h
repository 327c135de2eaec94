#pragma once
// The washer icon: a light-grey front-loading washer seen from the front, with a control panel
// and a round door behind whose glass the water flows with `time` (two waves drifting opposite
// ways, seven suds turning once every 22 s). Drawn in a 100-unit-wide box, 100·tall high, fitted
// and centred in the canvas; a margin (a fraction of the fitted width) insets it on every side
// and turns on a drop shadow.
#include "app/kit/art/ArtPainter.h"

#include <QtQml/qqmlregistration.h>
#include <QPointF>
#include <QQuickPaintedItem>
#include <array>

class QPainter;

namespace lumora::app::art {

struct WasherIconFit {
    QPointF origin;  // the machine box's top-left corner in the canvas
    double scale;    // canvas points per design unit
};
WasherIconFit washerIconFit(QSizeF canvas, double margin, double tall);

// The door centre's y: a taller machine moves the door down by 60 % of the extra height.
double washerIconDoorY(double tall);

struct WasherIconWater {
    double upperStart;  // x of the upper wave's first point
    double lowerStart;  // x of the lower wave's first point
    std::array<QPointF, 7> bubbles;
};
WasherIconWater washerIconWater(double time, double tall);
// The speed of the water's fastest point (a wave's crest or a sud's far edge), in design units per
// second.
double washerIconWaterSpeed();

// With `still`, the parts that stand still are copied from there once drawn (the caller starts
// the scene).
void paintWasherIcon(QPainter& painter, QSizeF canvas, double time, double margin, double tall,
                     StillParts* still = nullptr);

}  // namespace lumora::app::art

namespace lumora::app {

// A still washer icon at a given time; hidden from accessibility.
class WasherIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal time READ time WRITE setTime NOTIFY changed)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY changed)
    Q_PROPERTY(qreal tall READ tall WRITE setTall NOTIFY changed)

  public:
    explicit WasherIcon(QQuickItem* parent = nullptr);
    qreal time() const { return time_; }
    void setTime(qreal time);
    qreal margin() const { return margin_; }
    void setMargin(qreal margin);
    qreal tall() const { return tall_; }
    void setTall(qreal tall);
    void paint(QPainter* painter) override;

  signals:
    void changed();

  private:
    void set(qreal& field, qreal value);

    qreal time_ = 0;
    qreal margin_ = 0;
    qreal tall_ = 1;
};

}  // namespace lumora::app
