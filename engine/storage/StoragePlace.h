// One entry of the storage browser's sidebar: a favourite folder, the home folder, iCloud
// Drive, the Trash or a mounted volume. A plain value identified by its plain path.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/records/Volume.h"

namespace lumora::engine {

struct StoragePlace {
    enum class Kind { applications, desktop, documents, downloads, home, iCloud, volume, trash };

    Kind kind = Kind::home;
    std::string url;  // as a path
    std::string title;
    std::optional<Volume> volume;  // for a volume place only

    // `url` without one trailing "/" unless it is "/".
    std::string id() const;

    bool operator==(const StoragePlace&) const = default;
};

// The areas whose items the storage browser treats apart.
enum class StorageZone { trash, iCloud };

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::StoragePlace> {
    std::size_t operator()(const lumora::engine::StoragePlace& p) const noexcept;
};
