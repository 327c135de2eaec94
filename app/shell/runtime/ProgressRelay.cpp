#include "app/shell/runtime/ProgressRelay.h"

namespace lumora::app {

std::shared_ptr<ProgressRelay> ProgressRelay::make(Dispatcher& dispatcher,
                                                   std::function<void(double)> apply) {
    return std::shared_ptr<ProgressRelay>(new ProgressRelay(dispatcher, std::move(apply)));
}

ProgressRelay::ProgressRelay(Dispatcher& dispatcher, std::function<void(double)> apply)
    : dispatcher_(dispatcher), apply_(std::move(apply)) {}

void ProgressRelay::report(double fraction) {
    latest_.store(fraction);
    if (queued_.exchange(true)) return;  // the queued delivery will read this value
    dispatcher_.main([self = shared_from_this()] { self->deliver(); });
}

void ProgressRelay::deliver() {
    // Cleared before the read: a value stored after the read queues a delivery of its own.
    queued_.store(false);
    apply_(latest_.load());
}

}  // namespace lumora::app
