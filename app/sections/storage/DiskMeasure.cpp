// The storage browser model's background measurement: the delayed start, the stream read off
// the GUI thread, the 0.25 s batches merged into the cache, and the sizes of selections.
#include "app/sections/storage/DiskModel.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellTask.h"
#include "engine/storage/DiskBrowser.h"

namespace lumora::app {

struct DiskModel::Measurement {
    std::string folderPath;
    std::vector<std::string> paths;
    std::shared_ptr<ShellTask> delay = std::make_shared<ShellTask>();
    std::shared_ptr<DiskMeasuring> stream;
    bool cancelled = false;
};

DiskModel::~DiskModel() {
    watching_.reset();
    // Only the work under way is stopped: nothing is merged or shown any more.
    if (measureTask_) {
        measureTask_->cancelled = true;
        measureTask_->delay->cancel();
        if (measureTask_->stream) measureTask_->stream->cancel();
    }
}

void DiskModel::startMeasuring(double delay, bool immediately) {
    if (ejections_.contains(browsedVolume_)) return;
    std::vector<std::string> visible, hidden;
    for (const engine::DiskEntry& e : *entries_)
        if (e.isMeasurable() && !cache_[e.path]) (e.isHidden ? hidden : visible).push_back(e.path);
    if (visible.empty() && hidden.empty()) return;
    visible.insert(visible.end(), hidden.begin(), hidden.end());
    setMeasuring(true);
    auto task = std::make_shared<Measurement>();
    task->folderPath = folder_;
    task->paths = std::move(visible);
    measureTask_ = task;

    std::weak_ptr<int> life = life_;
    auto begin = [this, life, task] {
        if (!life.lock() || task->cancelled || folder_ != task->folderPath) return;
        task->stream = services_.measure(task->paths, engine::DiskBrowser::recordDepth);
        Dispatcher& dispatcher = app_.environment().dispatcher;
        dispatcher.background([this, life, task, stream = task->stream, &dispatcher] {
            while (auto measured = stream->next())
                dispatcher.main([this, life, m = std::move(*measured)]() mutable {
                    if (life.lock()) measureArrived(std::move(m));
                });
            dispatcher.main([this, life, task] {
                if (life.lock()) measureEnded(task);
            });
        });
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
        measureTask_->cancelled = true;
        measureTask_->delay->cancel();
        if (measureTask_->stream) measureTask_->stream->cancel();
        measureTask_.reset();
    }
    setMeasuring(false);
    flushArrived();
}

void DiskModel::flushArrived() {
    if (arrived_.empty()) return;
    for (const engine::DiskMeasurement& m : arrived_) cache_.store(m);
    arrived_.clear();
    ++sizeEpoch_;
    emit sizeEpochChanged();
    rebuild();
}

namespace {

DiskModel::SelectionSize sizeOf(const std::vector<engine::DiskEntry>& entries,
                                const engine::DiskSizeCache& cache) {
    DiskModel::SelectionSize size;
    for (const engine::DiskEntry& e : entries) {
        if (!e.isContainer()) {
            size.bytes += e.size;
        } else if (e.isMeasurable()) {
            if (auto cached = cache[e.path])
                size.bytes += cached->bytes;
            else
                size.partial = true;
        }
    }
    return size;
}

}  // namespace

DiskModel::SelectionSize DiskModel::selectionSize(const Selection& paths) const {
    return sizeOf(selectedEntries(paths), cache_);
}

DiskModel::SelectionSize DiskModel::pendingSize() const {
    return sizeOf(pendingDeletion_, cache_);
}

}  // namespace lumora::app
