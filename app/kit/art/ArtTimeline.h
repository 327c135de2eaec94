#pragma once
// A painted item redrawn on the art's frame clock (ArtClock): one entry when it comes on screen
// (made visible in a window), then entries at most once per minimum interval while neither reduce
// motion is on nor animations are paused; a paused item keeps showing its last entry. Subclasses
// say the interval and paint from the entry's date. The time source can be replaced for tests.
#include "app/kit/art/ArtClock.h"

#include <QtQml/qqmlregistration.h>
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
    bool ticking() const { return timer_.isActive(); }
    bool paused() const { return ArtClock::paused(reduceMotion_, animationsLive_); }
    // One frame of the display clock: makes an entry when one is due, then waits for the next.
    void frame();

  signals:
    void motionChanged();

  protected:
    virtual double minimumInterval() const = 0;
    // The interval or the pause changed: an entry now if one is due, then wait for the next.
    void reschedule();
    void itemChange(ItemChange change, const ItemChangeData& data) override;

  private:
    bool onScreen() const { return window() != nullptr && isVisible(); }
    void appear();
    void enter(double now);
    void schedule();

    Now now_;
    ArtClock clock_;
    QTimer timer_;
    bool reduceMotion_ = false;
    bool animationsLive_ = true;
    bool shown_ = false;
    double appeared_;
    double entry_;
    int entries_ = 0;
};

}  // namespace lumora::app
