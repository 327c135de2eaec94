// The mounted volumes a user can see, each with the facts the system knows about it: the
// counterpart of asking a file manager for its mounted volume URLs with their resource values.
//
// The system catalog lists the user-visible mounts of /proc/self/mountinfo in table order, each
// URL its mount point with a trailing "/" ("/" stays "/"). A fact the system does not give is
// missing rather than guessed: the name is the file system's label, capacities come from
// statvfs, the internal, removable and ejectable facts from the block device in sysfs (a loop
// device, a mounted image, is ejectable), and network file systems are not local. Resources
// that cannot be read at all (statvfs fails) are missing as a whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/MountTable.h"

namespace lumora::platform {

struct VolumeResources {
    std::optional<std::string> name;
    std::optional<std::int64_t> totalCapacity;
    std::optional<std::int64_t> availableCapacityForImportantUsage;
    std::optional<std::int64_t> availableCapacity;
    std::optional<bool> isInternal;
    std::optional<bool> isBrowsable;
    std::optional<bool> isReadOnly;
    std::optional<bool> isRootFileSystem;
    std::optional<bool> isEjectable;
    std::optional<bool> isRemovable;
    std::optional<bool> isLocal;

    bool operator==(const VolumeResources&) const = default;
};

struct MountedVolume {
    std::string url;
    std::optional<VolumeResources> resources;  // none when they could not be read
};

class VolumeCatalog {
  public:
    virtual ~VolumeCatalog() = default;
    virtual std::vector<MountedVolume> mountedVolumes() const = 0;

    static const VolumeCatalog& system();
};

namespace VolumeFacts {

// What the system tells of one mount record, statvfs and sysfs read at the given places.
std::optional<VolumeResources> of(const MountRecord& record, const std::string& sysfs = "/sys",
                                  const std::string& devices = "/dev");

// Whether the file system type reaches its files over a network.
bool isNetworkType(const std::string& fileSystemType);

// A label as udev writes it into a link name: "\x20" for a space and so on, decoded.
std::string decodedLabel(const std::string& linkName);

}  // namespace VolumeFacts

}  // namespace lumora::platform
