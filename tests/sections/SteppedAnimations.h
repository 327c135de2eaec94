// Qt Quick's animations moved on by hand: while one of these lives, the animations of the GUI
// thread stand still until the test steps their clock, so what a screen shows part way through an
// animation is checked at an exact moment, whatever the load on the machine. Header only.
#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>

namespace lumora::app::testing {

class SteppedAnimations : public QAnimationDriver {
  public:
    SteppedAnimations() { install(); }
    ~SteppedAnimations() override { uninstall(); }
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
};

}  // namespace lumora::app::testing
