// What the application's model benchmarks measure the GUI thread with: the longest single piece
// of work it ran (a queued result, a timer's resume, a call of the model), named. A dispatcher
// and a clock that time what they run on the GUI thread, the program's own pool behind them; the
// event loop run until a condition holds; and a sound that plays nothing.
#pragma once

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellSound.h"
#include "app/shell/runtime/SystemClock.h"

namespace lumora::bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The longest piece of GUI-thread work seen, with its name.
struct Stretches {
    double longest = 0;
    std::string what;
    void record(double ms, const char* name) {
        if (ms <= longest) return;
        longest = ms;
        what = name;
    }
    template <class F>
    void time(const char* name, F&& work) {
        auto start = Clock::now();
        work();
        record(msSince(start), name);
    }
};
inline Stretches stretches;

class TimedDispatcher : public app::Dispatcher {
  public:
    void background(std::function<void()> work) override { qt_.background(std::move(work)); }
    void main(std::function<void()> work) override {
        qt_.main([work = std::move(work)] { stretches.time("a queued result", work); });
    }

  private:
    app::QtDispatcher qt_;
};

class TimedClock : public app::ShellClock {
  public:
    double now() const override { return system_.now(); }
    void sleep(Seconds seconds, const std::shared_ptr<app::ShellTask>& task,
               std::function<void()> resume) override {
        system_.sleep(seconds, task,
                      [resume = std::move(resume)] { stretches.time("a timer's resume", resume); });
    }

  private:
    app::SystemClock system_;
};

class SilentSound : public app::ShellSound {
  public:
    void setEnabled(bool) override {}
    void playTap() override {}
    void play(app::SoundCue) override {}
};

// Runs the event loop until `done`, at most 120 s.
inline bool runUntil(const std::function<bool()>& done) {
    auto start = Clock::now();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (msSince(start) > 120'000) return false;
        QThread::usleep(200);
    }
    return true;
}

}  // namespace lumora::bench
