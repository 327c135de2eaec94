/*
 * Commits each change at once until ready() is called, then queues one flush for the first note of
 * a batch and lets later notes only add their animating flag.
 */
#include "app/kit/screens/UpdateBatch.h"

namespace lumora::app {

UpdateBatch::UpdateBatch(QObject* owner, std::function<void(bool)> commit)
    : owner_(owner), commit_(std::move(commit)) {}

void UpdateBatch::note(bool animating) {
    if (!ready_) {
        commit_(false);
        return;
    }
    animating_ = animating_ || animating;
    if (pending_) return;
    pending_ = true;
    // Queued on the owner: dropped with it.
    QMetaObject::invokeMethod(
        owner_, [this] { flush(); }, Qt::QueuedConnection);
}

void UpdateBatch::ready() {
    ready_ = true;
}

void UpdateBatch::flush() {
    if (!pending_) return;
    const bool animated = animating_;
    // Cleared before the commit, so a note made inside it starts a new batch.
    pending_ = false;
    animating_ = false;
    commit_(animated);
}

}  // namespace lumora::app
