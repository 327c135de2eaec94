#pragma once
// The sidebar water drawn from its state: the liquid body, its surface line, the bubbles and the
// pops' rings, tinted with the accent. Its size is the water's container (a canvas over 20 points
// wide and 80 high). While `framesRunning` the canvas makes its own frames on the art's frame
// grid (ArtClock, on the water's clock): every 1/30 s while the water is stirred, every 1/20 s
// while it calms; each frame advances the water, unless reduce motion is on (the water is then
// drawn as it stands), and repaints when the step changed what the water shows. Every frame
// costs a pass over the window's scene, and faster frames would not show on the software
// renderer. Frames stop while the water sleeps, while reduce motion is on and while animations
// are not live. A `cornerRadius` clips the drawing to its rounded rectangle (the sidebar's panel).
// The picture is drawn whole into an image and shown in horizontal bands (WaterBand): only the
// bands whose pixels changed are repainted, so the window is recomposed where the water moved
// rather than over the whole sidebar and everything on it.
#include "app/kit/art/ArtClock.h"
#include "app/kit/water/LiquidMask.h"
#include "app/kit/water/WaterState.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <vector>

namespace lumora::app {

class WaterBand;

class WaterCanvas : public QQuickItem {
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
    static constexpr double stirredInterval = 1.0 / 30;
    // Every second frame of the stirred grid, so that calming frames fall on the art's frames.
    static constexpr double calmingInterval = 1.0 / 15;
    // Points; a whole number of device pixels at the usual ratios.
    static constexpr int bandHeight = 24;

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

    // One frame: advances and draws the water when a frame is due, then waits for the next.
    void frame();
    // Seconds between frames for the water as it is now.
    double frameInterval() const;
    bool ticking() const { return timer_.isActive(); }
    // The part of the canvas the last drawing repainted, in points; empty when nothing changed.
    QRectF repainted() const { return repainted_; }
    // The picture as last drawn, in device pixels.
    const QImage& picture() const { return picture_; }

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
    void schedule();
    // Draws the picture anew and repaints the bands it changed.
    void redraw();
    void layBands();
    QImage drawPicture() const;

    QPointer<WaterState> water_;
    QColor accent_{91, 214, 232};
    bool reduceMotion_ = false;
    bool animationsLive_ = true;
    bool framesRunning_ = false;
    qreal cornerRadius_ = 0;
    ArtClock clock_;
    QTimer timer_;
    QImage picture_;
    std::vector<WaterBand*> bands_;
    QRectF repainted_;
};

}  // namespace lumora::app
