// Where the shell's work runs: blocking work off the GUI thread, and results back on it.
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
};

// Qt's global thread pool and the application object's event loop.
class QtDispatcher : public Dispatcher {
  public:
    void background(std::function<void()> work) override;
    void main(std::function<void()> work) override;
};

}  // namespace lumora::app
