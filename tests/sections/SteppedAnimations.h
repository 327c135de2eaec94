// Qt Quick's animations moved on by hand: while one of these lives, the animations of the GUI
// thread stand still until the test steps their clock, so what a screen shows part way through an
// animation is checked at an exact moment, whatever the load on the machine. Header only.
#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QVariantAnimation>

namespace lumora::app::testing {

class SteppedAnimations : public QAnimationDriver {
  public:
    SteppedAnimations() {
        install();
        // Once no animation runs, Qt stops the driver and counts on with the wall clock, so the
        // next one would start by jumping through the time the test took: one that never ends
        // keeps the driver running (a pause alone would not: Qt times pauses otherwise).
        keepRunning_.setStartValue(0);
        keepRunning_.setEndValue(1);
        keepRunning_.setDuration(1000);
        keepRunning_.setLoopCount(-1);
        keepRunning_.start();
    }
    ~SteppedAnimations() override {
        keepRunning_.stop();
        uninstall();
    }
    SteppedAnimations(const SteppedAnimations&) = delete;
    SteppedAnimations& operator=(const SteppedAnimations&) = delete;

    // Moves every running animation on by `ms`, then lets the queued work of that frame run.
    void step(int ms) {
        elapsed_ += ms;
        advanceAnimation();
        QCoreApplication::processEvents();
    }
    qint64 elapsed() const override { return elapsed_; }

  private:
    qint64 elapsed_ = 0;
    QVariantAnimation keepRunning_;
};

}  // namespace lumora::app::testing
