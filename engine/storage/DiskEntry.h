// One item of a folder as the storage browser's table shows it, read with one lstat.
// A mount point whose file system did not answer is listed from the folder's read alone
// (`notAnswering`): a folder and volume, with no date, size or identity.
//
// A plain value identified by its path. Files and symbolic links carry their own allocated
// size; folders and packages carry 0 until they are measured. `nameRank` is the item's place in
// the folder's listing sorted by name, so that sorting by name never compares text again; the
// parent link ("..") has rank -1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/ItemIdentity.h"

namespace lumora::engine {

struct DiskEntry {
    enum class Kind { file, folder, package, symlink };

    std::string path;
    std::string name;
    Kind kind = Kind::file;
    bool isHidden = false;
    bool isVolume = false;   // the mount point of another volume
    bool isSpecial = false;  // one of the system's special entries of "/", or the parent link
    double modified = 0;     // seconds since 1970
    std::int64_t size = 0;
    int nameRank = 0;
    // What the lstat found, so that a removal takes only this item; none where it is not known.
    std::optional<platform::ItemIdentity> listed;
    // How many names (hard links) the item has; 0 where not known.
    std::uint64_t links = 0;
    bool notAnswering =
        false;  // a mount point whose file system did not answer its lstat, or is gone

    const std::string& id() const { return path; }
    const std::string& url() const { return path; }
    bool isParentLink() const { return nameRank == -1; }
    bool isContainer() const { return kind == Kind::folder || kind == Kind::package; }
    bool isMeasurable() const { return isContainer() && !isVolume && !isSpecial; }

    // The row that stands for "..".
    static const DiskEntry& parentLink();

    bool operator==(const DiskEntry&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::DiskEntry> {
    std::size_t operator()(const lumora::engine::DiskEntry& e) const noexcept;
};
