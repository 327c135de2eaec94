#include "app/shell/runtime/Dispatcher.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace lumora::app {
namespace {

// Tells the waiting thread when the last copy of the queued work is gone: run, or dropped.
class Handed {
  public:
    struct State {
        std::mutex lock;
        std::condition_variable_any changed;
        bool gone = false;
    };
    explicit Handed(std::shared_ptr<State> state) : state_(std::move(state)) {}
    Handed(const Handed&) = delete;
    Handed& operator=(const Handed&) = delete;
    ~Handed() {
        std::lock_guard guard(state_->lock);
        state_->gone = true;
        state_->changed.notify_all();
    }

  private:
    std::shared_ptr<State> state_;
};

}  // namespace

void Dispatcher::mainAndWait(std::function<void()> work, std::stop_token stop) {
    auto state = std::make_shared<Handed::State>();
    auto handed = std::make_shared<Handed>(state);
    main([work = std::move(work), handed] { work(); });
    handed.reset();
    std::unique_lock guard(state->lock);
    state->changed.wait(guard, stop, [&state] { return state->gone; });
}

void QtDispatcher::background(std::function<void()> work) {
    QThreadPool::globalInstance()->start(std::move(work));
}

void QtDispatcher::main(std::function<void()> work) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

}  // namespace lumora::app
