// Where the shell's work runs: blocking work off the GUI thread, and results back on it.
//
// Background work runs on a pool that is waited for at exit; work that may hang for good runs
// `detached`, so that it neither takes the pool's places nor holds the process's end.
#pragma once

#include <functional>

namespace lumora::app {

class Dispatcher {
  public:
    virtual ~Dispatcher() = default;
    // Runs `work` on a background thread.
    virtual void background(std::function<void()> work) = 0;
    // Runs `work` on the GUI thread, on a later turn of its event loop; from any thread.
    virtual void main(std::function<void()> work) = 0;
    // Runs `work` on a thread of its own that nothing waits for, not even the process's end:
    // for a call that may never return (a file system that does not answer). What it touches
    // must live as long as it does; by default a detached thread.
    virtual void detached(std::function<void()> work);
};

// Qt's global thread pool and the application object's event loop.
class QtDispatcher : public Dispatcher {
  public:
    void background(std::function<void()> work) override;
    void main(std::function<void()> work) override;
};

}  // namespace lumora::app
