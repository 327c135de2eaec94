#pragma once
// The primary button's glow as it breathes: while animations run its look flips between the two
// of buttons::primaryGlow every ButtonStyle::glowMs, and on each change of look (the flip, the
// button enabled or not, animations stopped) it eases in and out from where it is to the new look
// over glowMs. It shows the steps of buttons::shownGlow and looks again only on the art's frame
// clock at rest, on the grid the section art uses: a step that shows is drawn in a frame the art
// draws anyway, and nothing ticks between the frames. It stands still while not running (its
// button hidden) and goes on from its current look when running again.
#include "app/kit/art/ArtClock.h"
#include "app/kit/controls/ButtonStyle.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QTimer>
#include <functional>

namespace lumora::app {

class GlowBreath : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY inputsChanged)
    Q_PROPERTY(bool animationsLive READ animationsLive WRITE setAnimationsLive NOTIFY inputsChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY inputsChanged)
    // The glow's width in points and the device pixels a point, for the steps of its scale.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY inputsChanged)
    Q_PROPERTY(double ratio READ ratio WRITE setRatio NOTIFY inputsChanged)
    Q_PROPERTY(double opacity READ opacity NOTIFY shownChanged)
    Q_PROPERTY(double scale READ scale NOTIFY shownChanged)

  public:
    using Now = std::function<double()>;  // seconds

    explicit GlowBreath(QObject* parent = nullptr);
    GlowBreath(Now now, QObject* parent);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool animationsLive() const { return live_; }
    void setAnimationsLive(bool live);
    bool running() const { return running_; }
    void setRunning(bool running);
    double width() const { return width_; }
    void setWidth(double width);
    double ratio() const { return ratio_; }
    void setRatio(double ratio);

    double opacity() const { return shown_.opacity; }
    double scale() const { return shown_.scale; }
    bool ticking() const { return timer_.isActive(); }
    // Looks at the clock: flips that fell due, the eased look, the next look at the clock.
    void tick();

    // The look its properties give at once, then a breath begins if animations run.
    void classBegin() override { building_ = true; }
    void componentComplete() override;

  signals:
    void inputsChanged();
    void shownChanged();

  private:
    // One property's easing; as with a behaviour, it starts again only when its target changes.
    struct Ease {
        double from = 0, to = 0, start = -1e9;
        double at(double now) const;
        void retarget(double now, double target);
        bool over(double now) const;
    };
    static double glowSeconds() { return ButtonStyle::glowMs() / 1000.0; }
    buttons::Glow target() const;
    buttons::Glow lookAt(double now) const;
    // Eases each part of the look that has a new target, from its look at `at`.
    void retarget(double at);
    void show(double now);
    void schedule(double now);

    Now now_;
    bool building_ = false;
    QTimer timer_;
    ArtClock clock_;
    bool enabled_ = true;
    bool live_ = false;
    bool running_ = true;
    bool phase_ = false;
    double width_ = 0;
    double ratio_ = 1;
    double nextFlip_ = 0;  // while animations run
    Ease opacity_;
    Ease scale_;
    buttons::Glow shown_;
};

}  // namespace lumora::app
