#pragma once
// The sidebar water drawn from its state: the liquid body, its surface line, the bubbles and the
// pops' rings, tinted with the accent. Its size is the water's container (a canvas over 20 points
// wide and 80 high). `frame()` is called once per displayed frame while `framesRunning`: it
// advances the water, unless reduce motion is on (the water is then drawn as it stands), and
// repaints when the step changed what the water shows. Frames stop while the water sleeps, while
// reduce motion is on and while animations are not live. A `cornerRadius` clips the drawing to its
// rounded rectangle (the sidebar's panel).
#include "app/kit/water/LiquidMask.h"
#include "app/kit/water/WaterState.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>

namespace lumora::app {

class WaterCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::WaterState* water READ water WRITE setWater NOTIFY waterChanged)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY accentChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY motionChanged)
    Q_PROPERTY(bool animationsLive READ animationsLive WRITE setAnimationsLive NOTIFY motionChanged)
    Q_PROPERTY(bool framesRunning READ framesRunning NOTIFY framesRunningChanged)
    Q_PROPERTY(
        qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)

  public:
    explicit WaterCanvas(QQuickItem* parent = nullptr);

    WaterState* water() const { return water_; }
    void setWater(WaterState* water);
    QColor accent() const { return accent_; }
    void setAccent(const QColor& accent);
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool on);
    bool animationsLive() const { return animationsLive_; }
    void setAnimationsLive(bool live);
    bool framesRunning() const;
    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);

    Q_INVOKABLE void frame();
    void paint(QPainter* painter) override;

    // Paints a water state at its size; the canvas and the tests' pictures use it.
    static void paintWater(QPainter* painter, const WaterState& water, const QColor& accent);

  signals:
    void waterChanged();
    void accentChanged();
    void motionChanged();
    void framesRunningChanged();
    void cornerRadiusChanged();

  protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

  private:
    void measure();
    void updateFrames();

    QPointer<WaterState> water_;
    QColor accent_{91, 214, 232};
    bool reduceMotion_ = false;
    bool animationsLive_ = true;
    bool framesRunning_ = false;
    qreal cornerRadius_ = 0;
};

}  // namespace lumora::app
