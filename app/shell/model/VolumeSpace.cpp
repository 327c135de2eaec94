/*
 * Gathers the separate answers of the mounts into one published list. A request lists the mounts
 * and asks each one not already being read; answers collect by key, and the list goes out once no
 * asked mount is waited for or the time bound runs out. All this state is touched without locks,
 * so it relies on answers and timer callbacks arriving on the thread that calls in.
 */
#include "app/shell/model/VolumeSpace.h"

#include <algorithm>
#include <functional>

#include "app/shell/runtime/RepeatingTick.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellTask.h"

namespace lumora::app {

VolumeSpace::VolumeSpace(ShellClock& clock, Dispatcher& dispatcher, Reader read, QObject* parent)
    : QObject(parent), clock_(clock), read_(std::move(read)), reads_(dispatcher) {}

VolumeSpace::~VolumeSpace() {
    if (bound_) bound_->cancel();
}

void VolumeSpace::read() {
    listed_ = read_ ? read_() : std::vector<MountReading>{};
    // A mount no longer listed is not asked again.
    std::erase_if(again_, [this](const std::string& key) {
        return std::none_of(listed_.begin(), listed_.end(),
                            [&key](const MountReading& m) { return m.key == key; });
    });
    std::map<std::string, std::optional<engine::Volume>> kept;
    for (const MountReading& mount : listed_) {
        // Only listed mounts carry their last answer over, so figures of departed ones are
        // forgotten when `kept` replaces the map.
        if (auto last = answers_.find(mount.key); last != answers_.end()) kept.insert(*last);
        // A reading still out began before this request: one more follows when it ends.
        if (reads_.isOut(mount.key))
            again_.insert(mount.key);
        else
            ask(mount);
    }
    answers_ = std::move(kept);
    // With nothing to wait for, as when no mount is listed or each one hangs past its bound, no
    // answer would trigger this.
    if (waiting_.empty()) publish();
}

bool VolumeSpace::isReading() const {
    return std::any_of(listed_.begin(), listed_.end(),
                       [this](const MountReading& m) { return reads_.isOut(m.key); });
}

void VolumeSpace::ask(const MountReading& mount) {
    const std::string key = mount.key;
    if (!reads_.ask<std::optional<engine::Volume>>(
            key, mount.read, [this, key](std::optional<engine::Volume> volume) {
                answered(key, std::move(volume));
            }))
        return;
    // Reached only if the question was really put; a mount that could not be asked must not hold
    // up publication.
    waiting_.insert(key);
    armBound();
}

void VolumeSpace::answered(const std::string& key, std::optional<engine::Volume> volume) {
    waiting_.erase(key);
    const bool askAgain = again_.erase(key) > 0;
    auto listed = std::find_if(listed_.begin(), listed_.end(),
                               [&key](const MountReading& m) { return m.key == key; });
    // An answer for a mount no longer listed is dropped.
    if (listed != listed_.end()) {
        answers_[key] = std::move(volume);
        // Asking again puts the key back into `waiting_` before the check below, so publication
        // waits for the newer answer too, within the bound already running.
        if (askAgain) ask(*listed);
    }
    if (waiting_.empty()) {
        endBound();
        publish();
    }
}

void VolumeSpace::armBound() {
    if (bound_) return;
    bound_ = std::make_shared<ShellTask>();
    std::weak_ptr<int> life = life_;
    clock_.sleep(bound, bound_, [this, life, task = bound_] {
        // `life` comes first: once the owner is gone, no member may be touched.
        if (!life.lock() || task->isCancelled()) return;
        // Whoever has not answered keeps their last figure; a late answer shows as it comes.
        bound_.reset();
        // Emptied so that a late answer, finding nobody else awaited, publishes at once.
        waiting_.clear();
        publish();
    });
}

void VolumeSpace::endBound() {
    if (auto task = std::exchange(bound_, nullptr)) task->cancel();
}

void VolumeSpace::publish() {
    std::vector<engine::Volume> volumes;
    for (const MountReading& mount : listed_)
        if (auto answer = answers_.find(mount.key); answer != answers_.end() && answer->second)
            volumes.push_back(*answer->second);
    // An unchanged list emits nothing, so polling does not disturb the views.
    if (volumes == volumes_) return;
    volumes_ = std::move(volumes);
    emit changed();
}

namespace {

// Lets go of a watch when the last holder does; after the owner's end, of nothing.
struct WatchToken {
    std::function<void()> release;
    ~WatchToken() {
        if (release) release();
    }
};

}  // namespace

std::shared_ptr<void> VolumeSpace::watch() {
    // Only the first watcher starts the tick; later ones share it until the count returns to zero.
    if (watchers_++ == 0)
        tick_ = std::make_unique<RepeatingTick>(clock_, interval, [this] { read(); });
    auto token = std::make_shared<WatchToken>();
    token->release = [this, life = std::weak_ptr<int>(life_)] {
        if (life.lock()) unwatch();
    };
    return token;
}

void VolumeSpace::unwatch() {
    if (--watchers_ == 0) tick_.reset();
}

}  // namespace lumora::app
