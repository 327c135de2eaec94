// One mounted volume as the interface shows it: mount point, name, capacity and a few flags.
//
// A plain value. `url` is the mount point as the system listed it (as a rule with a trailing
// "/"); `id` is its plain path, the identity that lists, selections and findings use. Equality
// covers every field, so two listings of one volume differ once its free space has changed.
//
// `mounted` lists the volumes a user should see, in the catalog's order: hidden and unreadable
// ones, read-only ones unless asked for, backup volumes and the system's own volumes below
// /System/Volumes are left out; `shown` judges one listed mount so. Both look inside the
// mounts, and block as long as a mount's file system does not answer. `ordered` puts the startup
// volume first, then names in the order every list shows them (`standardCompare`). `containing`
// answers the listed volume with the longest mount path that holds a path, taken literally.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/VolumeCatalog.h"

namespace lumora::engine {

struct Volume {
    std::string url;  // file URL of the mount point, as its path
    std::string name;
    std::int64_t totalBytes = 0;
    std::int64_t availableBytes = 0;
    bool isInternal = false;
    bool isStartup = false;  // the volume the system started from
    bool isReadOnly = false;
    bool isEjectable = false;
    bool isNetwork = false;

    // The mount path: `url` without one trailing "/" unless it is "/".
    std::string id() const;
    // Total less available, never below 0.
    std::int64_t usedBytes() const;

    bool operator==(const Volume&) const = default;

    static std::vector<Volume> mounted(
        bool includeReadOnly,
        const platform::VolumeCatalog& catalog = platform::VolumeCatalog::system());
    static std::optional<Volume> shown(const platform::MountedVolume& listed, bool includeReadOnly);
    // A stable sort: startup volumes first, then by name.
    static std::vector<Volume> ordered(std::vector<Volume> volumes);
    // The volume whose mount path is "/", equals the path or is followed in it by "/"; of
    // several, the longest mount path, the first on equal length. A copy.
    static std::optional<Volume> containing(std::string_view path,
                                            const std::vector<Volume>& volumes);
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::Volume> {
    std::size_t operator()(const lumora::engine::Volume& v) const noexcept;
};
