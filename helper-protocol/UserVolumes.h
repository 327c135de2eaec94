// Where a path lies among the mounted volumes a user sees: on Linux these stand where a Mac has
// "/Volumes/<name>".
//
// A user volume is a mount `MountTable::isUserVisible` accepts other than the root file system
// (a stick under "/media" or "/run/media", a disk under "/mnt", a mount inside a home). A path
// lies on the mount whose mount point is the longest one holding it (of equal ones, the last in
// the table, which is on top). A mount that shows a folder of its file system rather than all of
// it (a bind mount) shows items that also live elsewhere: the place where that file system is
// mounted whole says where. Text compares lower-cased, as the storage policy does, so no letter
// case makes a mount point look like an ordinary folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // Inside: the components below the mount point, as written.
    std::vector<std::string> below;
    // Inside a volume that shows only a folder of its file system.
    bool showsFolder = false;
    // With `showsFolder`: the same item where its file system is mounted whole; none when it is
    // mounted whole nowhere.
    std::optional<std::string> shownAs;
};

// Where the absolute, normalized `path` lies among `mounts` (table order).
Placement place(std::string_view path, const std::vector<platform::MountRecord>& mounts);

// The components below a volume's mount point, lower-cased, name one of its trash folders
// (".Trash", ".Trash/<user>", ".Trash-<user>", and their "files" and "info"). What they hold is
// not one of them.
bool isTrashFolder(const std::vector<std::string>& lowerBelow);

}  // namespace lumora::helper_protocol::UserVolumes
