// A screen's polling beat: calls `tick` on the GUI thread every `interval` seconds of the
// shell's clock, the first time one interval after it is made, for as long as it lives.
#pragma once

#include <functional>
#include <memory>

namespace lumora::app {

class ShellClock;

class RepeatingTick {
  public:
    RepeatingTick(ShellClock& clock, double interval, std::function<void()> tick);
    ~RepeatingTick();
    RepeatingTick(const RepeatingTick&) = delete;
    RepeatingTick& operator=(const RepeatingTick&) = delete;

  private:
    struct Beat;
    static void schedule(const std::shared_ptr<Beat>& beat);

    std::shared_ptr<Beat> beat_;
};

}  // namespace lumora::app
