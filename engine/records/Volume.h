// One mounted volume as the interface shows it: mount point, name, capacity and a few flags.
//
// A plain value. `url` is the mount point as the system listed it (as a rule with a trailing
// "/"); `id` is its plain path, the identity that lists, selections and findings use. Equality
// covers every field, so two listings of one volume differ once its free space has changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace lumora::kit {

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
};

}  // namespace lumora::kit

template <>
struct std::hash<lumora::kit::Volume> {
    std::size_t operator()(const lumora::kit::Volume& v) const noexcept;
};
