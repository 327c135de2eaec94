#include "app/shell/model/VolumeSpace.h"

#include "app/shell/runtime/RepeatingTick.h"

#include <functional>

namespace lumora::app {

VolumeSpace::VolumeSpace(ShellClock& clock, Reader read, QObject* parent)
    : QObject(parent), clock_(clock), read_(std::move(read)) {}

VolumeSpace::~VolumeSpace() = default;

void VolumeSpace::read() {
    std::vector<engine::Volume> volumes = read_ ? read_() : std::vector<engine::Volume>{};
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
