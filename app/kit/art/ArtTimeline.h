#pragma once
// A painted item redrawn on the art's frame clock (ArtClock): one entry when it comes on screen
// (made visible in a window), then entries at most once per minimum interval while neither reduce
// motion is on nor animations are paused; a paused item keeps showing its last entry. Subclasses
// say the interval and paint from the entry's date. The time source can be replaced for tests.
// Each entry paints the picture ahead into an image, on the thread that draws the window and
// never handed to another, and asks the window for a frame only when a pixel differs from the
// picture shown: a frame costs a pass over the whole scene, whatever the size of the item, so a
// picture that stands still (or moves less than shows) costs no frames.
#include "app/kit/art/ArtClock.h"

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QTimer>
#include <functional>

namespace lumora::app {

class ArtTimeline : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY motionChanged)
    Q_PROPERTY(bool animationsLive READ animationsLive WRITE setAnimationsLive NOTIFY motionChanged)

  public:
    using Now = std::function<double()>;  // seconds

    explicit ArtTimeline(Now now, QQuickItem* parent = nullptr);

    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool on);
    bool animationsLive() const { return animationsLive_; }
    void setAnimationsLive(bool live);

    void setClock(Now now) { now_ = std::move(now); }
    double entry() const { return entry_; }
    double appeared() const { return appeared_; }
    int entries() const { return entries_; }
    // How many times a new picture was asked to be shown.
    int pictures() const { return pictures_; }
    bool ticking() const { return timer_.isActive(); }
    bool paused() const { return ArtClock::paused(reduceMotion_, animationsLive_); }
    // One frame of the display clock: makes an entry when one is due, then waits for the next.
    void frame();
    void paint(QPainter* painter) final;

  signals:
    void motionChanged();

  protected:
    virtual double minimumInterval() const = 0;
    // Paints the picture at the current entry, in the item's coordinates.
    virtual void paintPicture(QPainter& painter) = 0;
    // The picture's look changed otherwise than by time (a property, the size): painted again.
    void repaint();
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    // The interval or the pause changed: an entry now if one is due, then wait for the next.
    void reschedule();
    void itemChange(ItemChange change, const ItemChangeData& data) override;

  private:
    bool onScreen() const { return window() != nullptr && isVisible(); }
    void appear();
    void enter(double now);
    void schedule();
    QImage render(double ratio);
    // Paints the picture ahead and asks for a frame when it differs from the one shown.
    void refresh();

    Now now_;
    ArtClock clock_;
    QTimer timer_;
    bool reduceMotion_ = false;
    bool animationsLive_ = true;
    bool shown_ = false;
    double appeared_;
    double entry_;
    int entries_ = 0;
    int pictures_ = 0;
    QImage picture_;     // what the item shows, in device pixels
    bool stale_ = true;  // painted again at the next frame, whatever it looks like
};

}  // namespace lumora::app
