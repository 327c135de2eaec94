// How the application reads the mounted volumes: a quick listing of the mounts that asks no file
// system, and for each mount the reading of its volume, which asks the mount's file system and
// so may block for as long as that does not answer (`VolumeSpace` runs it off the GUI thread).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Volume.h"

namespace lumora::app {

struct MountReading {
    // Tells the mount apart from every other, and from what is mounted at its place later.
    std::string key;
    // The mount's volume; none when it is not shown or cannot be read. Owns what it touches:
    // it may still run after whoever listed it is gone.
    std::function<std::optional<engine::Volume>()> read;
};

// The mounts there are now, in the order they are shown.
using VolumeReader = std::function<std::vector<MountReading>()>;

// The system's user-visible mounts, read-only ones included.
VolumeReader systemVolumeReader();

}  // namespace lumora::app
