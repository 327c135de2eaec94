// A Linux machine's mounts with the removal route of paths on and around them, for the user whose
// home is `userVolumeHome`: the one table the application's and the helper's judgements are
// both held to. No allowed path lies above a refused one, so the table can be removed in order.
#pragma once

#include <optional>

#include "helper-protocol/FakeVolumes.h"
#include "helper-protocol/StorageRemovalPolicy.h"

namespace lumora::testing {

inline constexpr const char* userVolumeHome = "/home/bob";

// "/" on 8:1; a stick, a card and a disk; the disk's "projects" folder and the root volume's
// "/etc" mounted again elsewhere; a folder of a disk mounted nowhere else; a remote folder and
// "/etc" again inside the home; kernel mounts.
inline FakeVolumes userVolumeMounts() {
    FakeVolumes v;
    v.entry("Backup", "/Volumes/Backup").entry("Macintosh HD", "/");
    v.mount({"/", "ext4", "/dev/sda1", 8, 1, false})
        .mount({"/proc", "proc", "proc", 0, 22, false})
        .mount({"/run", "tmpfs", "tmpfs", 0, 25, false})
        .mount({"/media/bob/USB", "vfat", "/dev/sdb1", 8, 17, false})
        .mount({"/run/media/bob/Card", "exfat", "/dev/sdc1", 8, 33, false})
        .mount({"/mnt/data", "ext4", "/dev/sda2", 8, 2, false})
        .mount({"/mnt/projects", "ext4", "/dev/sda2", 8, 2, false, "/projects"})
        .mount({"/mnt/etc", "ext4", "/dev/sda1", 8, 1, false, "/etc"})
        .mount({"/mnt/loose", "ext4", "/dev/sdd1", 8, 49, false, "/part"})
        .mount({"/home/bob/remote", "fuse.sshfs", "host:", 0, 50, false})
        .mount({"/home/bob/etc", "ext4", "/dev/sda1", 8, 1, false, "/etc"});
    return v;
}

using StorageRoute = helper_protocol::StorageRemovalPolicy::Route;

struct UserVolumeCase {
    const char* path;
    std::optional<StorageRoute> route;
};

inline const UserVolumeCase userVolumeCases[] = {
    {"/media/bob/USB/file.txt", StorageRoute::user},
    {"/media/bob/USB/Photos/2024", StorageRoute::user},
    {"/media/bob/USB/.Trash-1000/files/old.txt", StorageRoute::user},
    {"/media/bob/USB/.Trash-1000/files", std::nullopt},  // the volume's trash stays
    {"/media/bob/USB/.Trash-1000", std::nullopt},
    {"/media/bob/USB/.Trash/1000", std::nullopt},
    {"/media/bob/USB", std::nullopt},  // a mount point
    {"/media/bob/usb", std::nullopt},
    {"/media/bob", std::nullopt},  // holds one
    {"/run/media/bob/Card/clip.mov", StorageRoute::user},
    {"/run/media/bob/Card", std::nullopt},
    {"/run/media/bob", std::nullopt},
    {"/run/user/1000/x", std::nullopt},  // the system's "/run" keeps its rule
    {"/mnt/data/file.txt", StorageRoute::user},
    {"/mnt/data", std::nullopt},
    // A folder mounted again is judged where it lives as well.
    {"/mnt/projects/app/main.c", StorageRoute::user},
    {"/mnt/projects", std::nullopt},
    {"/mnt/etc/passwd", std::nullopt},
    {"/mnt/etc/ssh", std::nullopt},
    {"/mnt/etc", std::nullopt},
    {"/mnt/loose/x", std::nullopt},  // where it lives is not known
    {"/home/bob/remote/notes.txt", StorageRoute::user},
    {"/home/bob/remote", std::nullopt},
    {"/home/bob/etc/passwd", std::nullopt},
    {"/home/bob/Downloads/big.iso", StorageRoute::user},
    // The root volume keeps its rules.
    {"/etc/passwd", std::nullopt},
    {"/opt/tool/bin", StorageRoute::privileged},
    {"/srv/www", std::nullopt},
    // And so do a Mac's volumes.
    {"/Volumes/Backup/file", StorageRoute::user},
    {"/Volumes/Backup", std::nullopt},
};

}  // namespace lumora::testing
