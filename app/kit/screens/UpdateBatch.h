#pragma once
// Gathers the input changes a screen receives in one turn of the event loop and shows them
// together, so a screen can animate "every change made in the same update" when one particular
// input changed with them. Before the screen is ready (still being made) every change shows at
// once, unanimated; afterwards the changes of one turn show in one commit at the end of it.
#include <QObject>
#include <functional>

namespace lumora::app {

class UpdateBatch {
  public:
    // `commit(animated)`: animated when a change noted as animating came in this batch.
    UpdateBatch(QObject* owner, std::function<void(bool animated)> commit);

    // An input changed; `animating` when this input animates the whole update.
    void note(bool animating);
    // The screen is made: later changes are batched.
    void ready();
    bool isReady() const { return ready_; }
    // Shows what is pending now (a no-op when nothing is).
    void flush();

  private:
    QObject* owner_;
    std::function<void(bool)> commit_;
    bool ready_ = false;
    bool pending_ = false;
    bool animating_ = false;
};

}  // namespace lumora::app
