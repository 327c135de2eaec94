// The storage browser model's background measurement: the delayed start, the stream read off
// the GUI thread, the 0.25 s batches merged into the cache, and the sizes of selections.
#include "app/sections/storage/DiskModel.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellTask.h"
#include "engine/storage/DiskBrowser.h"

#include <mutex>

namespace lumora::app {

// The running stream, reached from the GUI thread only to stop it: the stream itself lives on
// its reading thread, since its end waits for walks that a mount that stopped answering holds.
class DiskModel::MeasureStop {
  public:
    // Whether the stream may run: false, and the stream cancelled, once stopped.
    bool attach(DiskMeasuring* stream) {
        std::lock_guard guard(lock_);
        if (stopped_) stream->cancel();
        stream_ = stopped_ ? nullptr : stream;
        return !stopped_;
    }
    void detach() {
        std::lock_guard guard(lock_);
        stream_ = nullptr;
    }
    void stop() {
        std::lock_guard guard(lock_);
        stopped_ = true;
        if (stream_) stream_->cancel();
    }

  private:
    std::mutex lock_;
    DiskMeasuring* stream_ = nullptr;
    bool stopped_ = false;
};

struct DiskModel::Measurement {
    std::string folderPath;
    std::vector<std::string> paths;
    std::shared_ptr<ShellTask> delay = std::make_shared<ShellTask>();
    std::shared_ptr<MeasureStop> stop = std::make_shared<MeasureStop>();
    bool cancelled = false;

    void cancel() {
        cancelled = true;
        delay->cancel();
        stop->stop();
    }
};

DiskModel::~DiskModel() {
    watching_.reset();
    // Only the work under way is stopped: nothing is merged or shown any more.
    if (measureTask_) measureTask_->cancel();
}

void DiskModel::startMeasuring(double delay, bool immediately) {
    if (ejections_.contains(browsedVolume_)) return;
    if (!measurable_) measurable_ = measurableOf(*entries_);
    std::vector<std::string> unsized;
    for (const std::string& folder : *measurable_)
        if (!cache_[folder]) unsized.push_back(folder);
    if (unsized.empty()) return;
    setMeasuring(true);
    auto task = std::make_shared<Measurement>();
    task->folderPath = folder_;
    task->paths = std::move(unsized);
    measureTask_ = task;

    std::weak_ptr<int> life = life_;
    auto begin = [this, life, task] {
        if (!life.lock() || task->cancelled || folder_ != task->folderPath) return;
        std::shared_ptr<DiskMeasuring> stream =
            services_.measure(task->paths, engine::DiskBrowser::recordDepth);
        // Each measurement on a thread of its own, which the stream's end may hold; it is
        // started only from a listing that answered.
        reads_.ask<bool>(
            "measure " + std::to_string(++measurements_),
            [stream = std::move(stream), stop = task->stop, tell = reads_.teller(),
             this]() mutable {
                if (stop->attach(stream.get()))
                    while (auto measured = stream->next())
                        tell([this, m = std::move(*measured)]() mutable {
                            measureArrived(std::move(m));
                        });
                stop->detach();
                stream.reset();
                return true;
            },
            [this, task](bool) { measureEnded(task); });
    };
    if (immediately) return begin();
    app_.environment().clock.sleep(delay, task->delay, begin);
}

void DiskModel::measureArrived(engine::DiskMeasurement measurement) {
    arrived_.push_back(std::move(measurement));
    if (flushTask_) return;
    flushTask_ = std::make_shared<ShellTask>();
    std::weak_ptr<int> life = life_;
    app_.environment().clock.sleep(flushInterval, flushTask_, [this, life] {
        if (!life.lock()) return;
        flushTask_.reset();
        flushArrived();
    });
}

void DiskModel::measureEnded(const std::shared_ptr<Measurement>& task) {
    if (task->cancelled || folder_ != task->folderPath) return;
    if (measureTask_ == task) measureTask_.reset();
    flushArrived();
    setMeasuring(false);
}

void DiskModel::stopMeasuring() {
    if (measureTask_) {
        measureTask_->cancel();
        measureTask_.reset();
    }
    setMeasuring(false);
    flushArrived();
}

void DiskModel::flushArrived() {
    // Merged once a removal's end, worked out from the sizes as they are, is taken.
    if (arrived_.empty() || settling_ > 0) return;
    for (const engine::DiskMeasurement& m : arrived_) cache_.store(m);
    arrived_.clear();
    ++sizeEpoch_;
    emit sizeEpochChanged();
    rebuild();
}

}  // namespace lumora::app
