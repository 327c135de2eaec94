/*
 * Measures folders on a few threads that claim paths from one shared index and queue their results
 * for `next`. The mutex guards that index, the count of running threads, the cancelled flag and
 * the queue; the walks themselves run outside it. A stream ends when it is cancelled, or when no
 * thread is running and the queue is empty.
 */
#include "engine/storage/DiskMeasurementStream.h"

#include <algorithm>
#include <utility>

#include "engine/core/BlockingWork.h"
#include "engine/walk/FastWalker.h"

namespace lumora::engine {

DiskMeasurementStream::Walker DiskMeasurementStream::fastWalker() {
    return [](const std::string& path, int depth, const CancellationFlag& cancel) {
        return FastWalker::measure(path, depth, cancel,
                                   {BlockingWork::Lane::browse, BlockingWork::width()});
    };
}

DiskMeasurementStream::DiskMeasurementStream(std::vector<std::string> paths, int depth, int width,
                                             Walker walker)
    : paths_(std::move(paths)), depth_(depth), walker_(std::move(walker)) {
    // A width of 0 still gives one thread, and 8 for 3 paths gives 3. With no paths there are
    // none, so `next` answers at once.
    std::size_t children = std::min<std::size_t>(std::max(width, 1), paths_.size());
    // Set before any thread starts, because a child that ends early already counts it down.
    running_ = static_cast<int>(children);
    for (std::size_t i = 0; i < children; ++i) children_.emplace_back([this] { measureInTurn(); });
}

DiskMeasurementStream::~DiskMeasurementStream() {
    // Without this the joins would wait for the remaining folders too.
    cancel();
    for (std::thread& child : children_) child.join();
}

// One of the `width` children: takes the next folder in list order until none is left.
void DiskMeasurementStream::measureInTurn() {
    for (;;) {
        std::size_t index;
        {
            std::lock_guard<std::mutex> guard(mutex_);
            if (cancelled_ || nextPath_ >= paths_.size()) break;
            index = nextPath_++;
        }
        std::optional<DiskMeasurement> measured =
            BlockingWork::run(BlockingWork::Lane::browse, stop_.get_token(),
                              [&](const CancellationFlag& flag) -> std::optional<DiskMeasurement> {
                                  if (flag.isCancelled()) return std::nullopt;
                                  return walker_(paths_[index], depth_, flag);
                              });
        if (!measured) continue;
        std::lock_guard<std::mutex> guard(mutex_);
        // A cancel during the walk has already emptied the queue, and it must stay empty.
        if (cancelled_) break;
        ready_.push_back(std::move(*measured));
        changed_.notify_all();
    }
    std::lock_guard<std::mutex> guard(mutex_);
    --running_;
    // Wakes a `next` waiting on an empty queue, which would otherwise never learn that the last
    // child has left.
    changed_.notify_all();
}

std::optional<DiskMeasurement> DiskMeasurementStream::next() {
    std::unique_lock<std::mutex> guard(mutex_);
    changed_.wait(guard, [this] { return cancelled_ || !ready_.empty() || running_ == 0; });
    if (cancelled_ || ready_.empty()) return std::nullopt;
    DiskMeasurement m = std::move(ready_.front());
    ready_.pop_front();
    return m;
}

void DiskMeasurementStream::cancel() {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (cancelled_) return;
        cancelled_ = true;
        ready_.clear();
        changed_.notify_all();
    }
    // Outside the lock, since stop callbacks run on this thread.
    stop_.request_stop();
}

}  // namespace lumora::engine
