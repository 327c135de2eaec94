// The system's table of mounted file systems, /proc/self/mountinfo, read as records.
//
// `isUserVisible` says which mounts a user would call a volume: the root file system, and real
// file systems mounted at a user's place (below /media, /run/media, /mnt or inside a home
// folder). Kernel file systems (proc, sysfs, cgroups and the like) and the system's own mounts
// elsewhere (/boot, /run, /dev/shm, snaps, container bind mounts) are not; they are what the
// platform hides.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora::platform {

struct MountRecord {
    std::string mountPoint;  // octal escapes decoded
    std::string fileSystemType;
    std::string source;  // the device or remote the file system comes from
    unsigned major = 0;  // the device numbers st_dev gives for files on it
    unsigned minor = 0;
    bool readOnly = false;   // mounted read-only, or the file system itself is
    std::string root = "/";  // the folder of the file system the mount shows; "/" for all of it
    std::string upper = {};  // an overlay's folder that takes its changes; empty for none

    bool operator==(const MountRecord&) const = default;
};

namespace MountTable {

// The records of mountinfo text in its order; malformed lines are left out.
std::vector<MountRecord> parse(std::string_view mountinfo);

// The records of this process's mount namespace; empty when the table cannot be read.
std::vector<MountRecord> read();

bool isUserVisible(const MountRecord& record);

// Mounted where a user's mounts appear (below /media, /run/media, /mnt, inside a home), whatever
// the file system.
bool isAtUserPlace(const MountRecord& record);

// The records a user would call volumes, in table order; of several mounts on one mount
// point only the last (the one on top) is kept.
std::vector<MountRecord> userVisible(const std::vector<MountRecord>& records);

}  // namespace MountTable

}  // namespace lumora::platform
