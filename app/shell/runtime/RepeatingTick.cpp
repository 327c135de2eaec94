#include "app/shell/runtime/RepeatingTick.h"

#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellTask.h"

namespace lumora::app {

struct RepeatingTick::Beat {
    ShellClock& clock;
    double interval;
    std::function<void()> tick;
    std::shared_ptr<ShellTask> task = std::make_shared<ShellTask>();
};

RepeatingTick::RepeatingTick(ShellClock& clock, double interval, std::function<void()> tick)
    : beat_(std::make_shared<Beat>(Beat{clock, interval, std::move(tick)})) {
    schedule(beat_);
}

RepeatingTick::~RepeatingTick() {
    beat_->task->cancel();
}

void RepeatingTick::schedule(const std::shared_ptr<Beat>& beat) {
    // The sleep's wake-up may come after the owner is gone: it holds the beat only weakly.
    std::weak_ptr<Beat> weak = beat;
    beat->clock.sleep(beat->interval, beat->task, [weak] {
        std::shared_ptr<Beat> alive = weak.lock();
        if (!alive || alive->task->isCancelled()) return;
        alive->tick();
        // The tick may have ended the owner, and with it the beat.
        if (!alive->task->isCancelled()) schedule(alive);
    });
}

}  // namespace lumora::app
