#include "app/shell/runtime/DetachedReads.h"

#include <mutex>
#include <system_error>

#include "app/shell/runtime/Dispatcher.h"

namespace lumora::app {

// What a question's thread shares with its owner: the thread reaches the dispatcher only while
// the owner lives, and the answer reaches the owner only while it lives.
struct DetachedReads::Shared {
    Shared(Dispatcher* dispatcher, DetachedReads* owner) : dispatcher(dispatcher), owner(owner) {}
    std::mutex lock;
    Dispatcher* dispatcher;  // under `lock`; none once the owner is gone
    DetachedReads* owner;    // GUI thread only; none once it is gone
};

DetachedReads::DetachedReads(Dispatcher& dispatcher)
    : shared_(std::make_shared<Shared>(&dispatcher, this)) {}

DetachedReads::~DetachedReads() {
    shared_->owner = nullptr;
    std::lock_guard guard(shared_->lock);
    shared_->dispatcher = nullptr;
}

DetachedReads::Teller DetachedReads::teller() const {
    return [shared = shared_](std::function<void()> piece) {
        std::lock_guard guard(shared->lock);
        if (!shared->dispatcher) return;
        shared->dispatcher->main([shared, piece = std::move(piece)] {
            if (shared->owner) piece();
        });
    };
}

bool DetachedReads::start(const std::string& key, std::function<std::function<void()>()> work) {
    if (!out_.insert(key).second) return false;
    auto run = [shared = shared_, key, work = std::move(work)] {
        std::function<void()> then;
        try {
            then = work();
        } catch (...) {
            // A question that fails answers nothing; its key is free to be asked again.
        }
        std::lock_guard guard(shared->lock);
        if (!shared->dispatcher) return;
        shared->dispatcher->main([shared, key, then = std::move(then)] {
            DetachedReads* owner = shared->owner;
            if (!owner) return;
            owner->out_.erase(key);
            if (then) then();
        });
    };
    try {
        shared_->dispatcher->detached(std::move(run));
    } catch (const std::system_error&) {
        // No thread to be had: nothing was asked, and the key may be asked again.
        out_.erase(key);
        return false;
    }
    return true;
}

}  // namespace lumora::app
