// Where a path lies among the mounted volumes a user sees: on Linux these stand where a Mac has
// "/Volumes/<name>".
//
// A user volume is a mount `MountTable::isUserVisible` accepts other than the root file system
// (a stick under "/media" or "/run/media", a disk under "/mnt", a mount inside a home). A path
// lies on the mount whose mount point is the longest one holding it (of equal ones, the last in
// the table, which is on top). A mount at a user's place whose file system the system also
// mounts at a place of its own ("/" bound at "/mnt/root", a btrfs pool whose subvolume "@" is
// "/") shows the system's items: each lives where the system's mount shows it, and where no
// system mount shows it, it lives nowhere a user may judge. The widest view says where: the
// root file system's, else the system mount of the shortest root. A system mount that shows a
// folder the root file system (or a wider system mount) shows too is that folder as well. An
// overlay's items live in the folder that takes its changes. A mount of a folder of a file system
// the system does not mount is the user's like any stick. Text compares lower-cased, as the storage
// policy does, so no letter case makes a mount point look like an ordinary folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/AccountHomes.h"
#include "platform/MountTable.h"

namespace lumora::helper_protocol::UserVolumes {

struct Placement {
    enum class Kind {
        elsewhere,        // on no user volume
        mountPoint,       // a user volume's mount point
        holdsMountPoint,  // a folder with a user volume's mount point somewhere below
        inside,           // below a user volume's mount point
    };
    Kind kind = Kind::elsewhere;
    // Inside, or on another mount at a user's place: the components below the mount point, as
    // written.
    std::vector<std::string> below;
    // Likewise: the components of the item's path in its file system (the mount's root, then
    // `below`), where the file system's own trash folders are.
    std::vector<std::string> inFileSystem;
    // The mount at a user's place that holds the path shows a file system the system mounts
    // elsewhere too, or is an overlay: the item is to be judged where it lives, at every one of
    // `livesAt` (the widest views); with none, where it lives is not known.
    bool livesElsewhere = false;
    std::vector<std::string> livesAt;
    // On a system mount other than "/": where a wider view of its file system (the root file
    // system, or a system mount of a shorter root) shows the same item ("/opt/chroot/etc" bound
    // from "/" is "/etc" as well).
    std::vector<std::string> alsoShownAt;
};

// The mount table prepared for judging paths: each record beside its mount point in lower case
// and the kind of place it stands at, worked out once for as many paths as are judged by it.
struct Table {
    explicit Table(std::vector<platform::MountRecord> records);
    // Mounts inside a home judged by `homes` (every account's, however reached) rather than by
    // the folder a system keeps homes in.
    Table(std::vector<platform::MountRecord> records, const platform::AccountHomes& homes);
    std::vector<platform::MountRecord> records;  // table order
    std::vector<std::string> lowered;            // each record's mount point, lower-cased
    std::vector<bool> userVolume;                // a user volume (not the root file system)
    std::vector<bool> systemMount;  // the root file system, or away from a user's place
};

// Where the absolute, normalized `path` lies among `mounts`.
Placement place(std::string_view path, const Table& mounts);
// The same, the table prepared for this path alone.
Placement place(std::string_view path, const std::vector<platform::MountRecord>& mounts);

// The components below a volume's mount point, lower-cased, name one of its trash folders
// (".Trash", ".Trash/<user>", ".Trash-<user>", and their "files" and "info"). What they hold is
// not one of them.
bool isTrashFolder(const std::vector<std::string>& lowerBelow);

}  // namespace lumora::helper_protocol::UserVolumes
