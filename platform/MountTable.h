// The system's table of mounted file systems, /proc/self/mountinfo, read as records.
//
// `isUserVisible` says which mounts a user would call a volume: the root file system, and real
// file systems mounted at a user's place (below /media, /run/media, /mnt or inside a home
// folder, as `AccountHomes` judges homes). Kernel file systems (proc, sysfs, cgroups and the
// like) and the system's own mounts elsewhere (/boot, /run, /dev/shm, snaps, container bind
// mounts) are not; they are what the platform hides. The disk of the account's own files is a
// volume too, wherever it is mounted and however the home is reached (`holdsHome`: a separate
// /home, the home itself, /var holding /var/home, "/home" a link to "var/home"), though the
// removal policy keeps judging its mount point as the system's place it is. Where no judgement of
// homes is at hand, a home is a folder directly inside /home.
//
// A file's device (st_dev) does not always name its mount in the table: btrfs gives every
// subvolume an anonymous device of its own, while the table gives the file system's. The kernel's
// mount id does (statx STATX_MNT_ID, the table's first field), and `shows` knows a file's mount
// by it. Kernels before 5.8 report no mount id: there only the device is left, and a btrfs file
// finds no record.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::platform {

class AccountHomes;

struct MountRecord {
    std::string mountPoint;  // octal escapes decoded
    std::string fileSystemType;
    std::string source;  // the device or remote the file system comes from
    unsigned major = 0;  // the file system's device numbers (st_dev of most, not btrfs's files)
    unsigned minor = 0;
    bool readOnly = false;   // mounted read-only, or the file system itself is
    std::string root = "/";  // the folder of the file system the mount shows; "/" for all of it
    std::string upper = {};  // an overlay's folder that takes its changes; empty for none
    std::uint64_t id = 0;    // the kernel's mount id; 0 for a record made up without one

    bool operator==(const MountRecord&) const = default;
};

namespace MountTable {

// The records of mountinfo text in its order; malformed lines are left out.
std::vector<MountRecord> parse(std::string_view mountinfo);

// The records of this process's mount namespace; empty when the table cannot be read.
std::vector<MountRecord> read();

// Whether `record` shows the mount of a file whose device is `device` (its st_dev) and whose mount
// id is `mountId` (statx STATX_MNT_ID; 0 where the kernel gives none): by the mount id where both
// the file and the record carry one, else by the device.
bool shows(const MountRecord& record, dev_t device, std::uint64_t mountId);

bool isUserVisible(const MountRecord& record);
bool isUserVisible(const MountRecord& record, const AccountHomes& homes);

// Mounted where a user's mounts appear (below /media, /run/media, /mnt, inside a home), whatever
// the file system.
bool isAtUserPlace(const MountRecord& record);
bool isAtUserPlace(const MountRecord& record, const AccountHomes& homes);

// A real file system (no kernel one) mounted at the account's home, reached any way, or at a
// folder holding it, other than "/"; false where no home is known.
bool holdsHome(const MountRecord& record, const AccountHomes& homes);
// The same for the home as written alone.
bool holdsHome(const MountRecord& record, std::string_view home);

// The records a user would call volumes, in table order: those `isUserVisible` accepts and those
// that hold the account's home (none when none is known); of several mounts on one mount point
// only the last (the one on top) is kept.
std::vector<MountRecord> userVisible(const std::vector<MountRecord>& records,
                                     const AccountHomes& homes);
std::vector<MountRecord> userVisible(const std::vector<MountRecord>& records,
                                     std::string_view home = {});

// The records a user would call disks, in table order: those `userVisible` keeps, each disk once.
// The mounts of one file system (one device as the table gives it: a folder of it bound again,
// every btrfs subvolume of one pool, which the table gives the pool's device) are one disk, shown
// by its mount at "/", else by the one holding the account's home, else by the first. A mount of it
// that is writable where the one shown is read-only (or the other way) stays a disk of its own,
// for what can be done there differs; a folder is judged read-only by the mount that holds it,
// listed or not.
std::vector<MountRecord> disks(const std::vector<MountRecord>& records, const AccountHomes& homes);
std::vector<MountRecord> disks(const std::vector<MountRecord>& records, std::string_view home = {});

}  // namespace MountTable

}  // namespace lumora::platform
