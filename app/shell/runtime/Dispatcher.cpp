#include "app/shell/runtime/Dispatcher.h"

#include <QCoreApplication>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/shell/runtime/WorkerNiceness.h"

namespace lumora::app {

void Dispatcher::detached(std::function<void()> work) {
    std::thread([work = std::move(work)] {
        yieldToWindow();
        work();
    }).detach();
}

namespace {

// A pool thread yields to the window once, at its first piece of work.
void yieldOnce() {
    thread_local bool yielded = false;
    if (yielded) return;
    yieldToWindow();
    yielded = true;
}

}  // namespace

// How many detached pieces of work are running; shared with their threads, which may outlive
// the dispatcher.
struct QtDispatcher::Detached {
    std::mutex lock;
    std::condition_variable ended;
    int running = 0;
};

QtDispatcher::QtDispatcher() : detached_(std::make_shared<Detached>()) {}

QtDispatcher::~QtDispatcher() {
    // Here, while work that answers through this dispatcher still finds it whole.
    pool_.waitForDone();
}

bool QtDispatcher::settleWithin(int milliseconds) {
    return pool_.waitForDone(milliseconds);
}

void QtDispatcher::background(std::function<void()> work) {
    pool_.start([work = std::move(work)] {
        yieldOnce();
        work();
    });
}

void QtDispatcher::detached(std::function<void()> work) {
    {
        std::lock_guard guard(detached_->lock);
        ++detached_->running;
    }
    auto counted = [state = detached_, work = std::move(work)]() mutable {
        work();
        work = nullptr;  // what it holds goes before it counts as ended
        std::lock_guard guard(state->lock);
        --state->running;
        state->ended.notify_all();
    };
    try {
        Dispatcher::detached(std::move(counted));
    } catch (...) {
        std::lock_guard guard(detached_->lock);
        --detached_->running;
        throw;
    }
}

void QtDispatcher::settle() {
    // Either kind of work may start the other.
    do {
        pool_.waitForDone();
        std::unique_lock guard(detached_->lock);
        detached_->ended.wait(guard, [this] { return detached_->running == 0; });
    } while (pool_.activeThreadCount() > 0);
}

void QtDispatcher::main(std::function<void()> work) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

}  // namespace lumora::app
