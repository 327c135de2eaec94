// The mounted volumes a user can see, each with the facts the system knows about it: the
// counterpart of asking a file manager for its mounted volume URLs with their resource values.
//
// The system catalog lists the user-visible mounts of /proc/self/mountinfo in table order, the
// disk that holds the account's home (`accountHome`, however it is reached, as `AccountHomes`
// judges it) among them, each disk once (`MountTable::disks`: btrfs subvolumes of one pool at "/"
// and "/home", or a home bound from a folder of the root's disk, are the one disk at "/"), each
// URL its mount point with a trailing "/" ("/" stays "/"). A fact the system does not give is
// missing rather than guessed: the name is the file system's label, capacities come from
// statvfs, the internal, removable and ejectable facts from the block device in sysfs (a loop
// device, a mounted image, is ejectable), and network file systems are not local. Resources
// that cannot be read at all (statvfs fails) are missing as a whole.
//
// Listing the mounts asks no file system and is quick: the system catalog judges the homes
// (`AccountHomes`: the account database, the home's links resolved) where a mount's resources
// are read, and each later listing takes that judgement; before the first reading, the home and
// the places its mounts show it at. Reading one mount's resources asks its
// file system, and blocks for as long as that does not answer (a hard NFS mount whose server is
// gone sleeps in the kernel and cannot be woken): a caller that must stay responsive reads each
// mount where nothing waits on it. The system catalog lives until the process ends, so a
// reading still under way then touches nothing freed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileProbe.h"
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

// One mount as the catalog lists it, before anything is asked of its file system.
struct ListedMount {
    std::string url;
    MountRecord record;

    bool operator==(const ListedMount&) const = default;
};

class VolumeCatalog {
  public:
    virtual ~VolumeCatalog() = default;
    // The user-visible mounts in order; quick, asks no file system.
    virtual std::vector<ListedMount> mounts() const = 0;
    // What the system tells of one listed mount; may block as long as its file system does.
    virtual std::optional<VolumeResources> resources(const ListedMount& mount) const = 0;
    // Every mount with its resources, read in turn on the calling thread.
    std::vector<MountedVolume> mountedVolumes() const;

    static const VolumeCatalog& system();
    // The catalog of the mounts and accounts `probe` shows, for the account whose home `home`
    // answers at each listing, judged at each listing through `probe` (for a caller where a file
    // system may be asked); `probe` outlives it.
    static std::unique_ptr<VolumeCatalog> of(const FileProbe& probe,
                                             std::function<std::string()> home);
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
