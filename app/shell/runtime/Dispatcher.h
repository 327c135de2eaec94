// Where the shell's work runs: blocking work off the GUI thread, and results back on it.
//
// Background work runs on a pool that is waited for at exit, for a while: what a file system
// that stopped answering holds there is left to the process's end. Work that may hang for good
// runs `detached`, so that it neither takes the pool's places nor holds the process's end.
#pragma once

#include <QThreadPool>

#include <functional>
#include <memory>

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

// A pool of the program's own and the application object's event loop. Not Qt's global pool:
// Qt's own painting hands work to that one and waits for it, so work of ours held there by a
// slow file system would stop the window drawing. Its threads, like detached ones, run below the
// GUI thread (WorkerNiceness.h).
class QtDispatcher : public Dispatcher {
  public:
    QtDispatcher();
    // Waits for the background work still running.
    ~QtDispatcher() override;
    void background(std::function<void()> work) override;
    void main(std::function<void()> work) override;
    void detached(std::function<void()> work) override;
    // Waits at most `milliseconds` for the background work; false when some still runs, held
    // (after its owners stopped it) by a file system that stopped answering.
    bool settleWithin(int milliseconds);
    // Waits for the background work and the detached work alike: for tests, whose stand-ins
    // that work reaches. The program itself never waits for detached work.
    void settle();

  private:
    struct Detached;
    QThreadPool pool_;
    std::shared_ptr<Detached> detached_;
};

}  // namespace lumora::app
