// Linux machines' mounts with the removal route of paths on and around them, for the user whose
// home is `userVolumeHome`: the one table the application's and the helper's judgements are
// both held to. No allowed path lies above a refused one, so a machine's cases can be removed in
// order.
#pragma once

#include <optional>
#include <vector>

#include "helper-protocol/FakeVolumes.h"
#include "helper-protocol/StorageRemovalPolicy.h"

namespace lumora::testing {

inline constexpr const char* userVolumeHome = "/home/bob";

using StorageRoute = helper_protocol::StorageRemovalPolicy::Route;

struct UserVolumeCase {
    const char* path;
    std::optional<StorageRoute> route;
};

struct UserVolumeMachine {
    const char* name;
    FakeVolumes volumes;
    std::vector<UserVolumeCase> cases;
};

// "/" on 8:1; a stick (bound twice), a card and a disk; the disk's "projects" folder and the
// root volume's "/etc" mounted again elsewhere; all of "/" bound at "/mnt/root" with "/proc"
// below it, at "/opt/chroot", and "/run" at "/mnt/run"; a folder of a disk mounted nowhere
// else; overlays writing into "/etc", onto the stick and nowhere; a remote folder and "/etc"
// again inside the home; kernel mounts.
inline UserVolumeMachine ext4Machine() {
    UserVolumeMachine m{"ext4", {}, {}};
    m.volumes.entry("Backup", "/Volumes/Backup").entry("Macintosh HD", "/");
    m.volumes.mount({"/", "ext4", "/dev/sda1", 8, 1, false})
        .mount({"/proc", "proc", "proc", 0, 22, false})
        .mount({"/run", "tmpfs", "tmpfs", 0, 25, false})
        .mount({"/media/bob/USB", "vfat", "/dev/sdb1", 8, 17, false})
        .mount({"/media/bob/USB again", "vfat", "/dev/sdb1", 8, 17, false})
        .mount({"/run/media/bob/Card", "exfat", "/dev/sdc1", 8, 33, false})
        .mount({"/mnt/data", "ext4", "/dev/sda2", 8, 2, false})
        .mount({"/mnt/projects", "ext4", "/dev/sda2", 8, 2, false, "/projects"})
        .mount({"/mnt/etc", "ext4", "/dev/sda1", 8, 1, false, "/etc"})
        .mount({"/mnt/root", "ext4", "/dev/sda1", 8, 1, false})
        .mount({"/mnt/root/proc", "proc", "proc", 0, 22, false})
        .mount({"/mnt/run", "tmpfs", "tmpfs", 0, 25, false})
        .mount({"/mnt/loose", "ext4", "/dev/sdd1", 8, 49, false, "/part"})
        .mount({"/mnt/layered", "overlay", "overlay", 0, 60, false, "/", "/etc"})
        .mount(
            {"/media/bob/Layers", "overlay", "overlay", 0, 61, false, "/", "/media/bob/USB/upper"})
        .mount({"/mnt/sealed", "overlay", "overlay", 0, 62, false})
        .mount({"/opt/chroot", "ext4", "/dev/sda1", 8, 1, false})
        .mount({"/home/bob/remote", "fuse.sshfs", "host:", 0, 50, false})
        .mount({"/home/bob/etc", "ext4", "/dev/sda1", 8, 1, false, "/etc"});
    m.cases = {
        {"/media/bob/USB/file.txt", StorageRoute::user},
        {"/media/bob/USB/Photos/2024", StorageRoute::user},
        {"/media/bob/USB/.Trash-1000/files/old.txt", StorageRoute::user},
        {"/media/bob/USB/.Trash-1000/files", std::nullopt},  // the volume's trash stays
        {"/media/bob/USB/.Trash-1000", std::nullopt},
        {"/media/bob/USB/.Trash/1000", std::nullopt},
        {"/media/bob/USB", std::nullopt},  // a mount point
        {"/media/bob/usb", std::nullopt},
        {"/media/bob/USB again/notes.txt", StorageRoute::user},  // the stick bound twice
        {"/media/bob/USB again", std::nullopt},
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
        // The system's own file system shown again is the system's, wherever it is shown.
        {"/mnt/root/etc/shadow", std::nullopt},
        {"/mnt/root/etc/x", std::nullopt},
        {"/mnt/root/ETC/x", std::nullopt},
        {"/mnt/root/var/tmp/x", std::nullopt},
        {"/mnt/root/home/alice/x", std::nullopt},
        {"/mnt/root/home/bob", std::nullopt},
        {"/mnt/root/home/bob/notes.txt", StorageRoute::user},
        {"/mnt/root/opt/tool/bin", StorageRoute::privileged},
        {"/mnt/root/opt", std::nullopt},
        {"/mnt/root/proc/1/environ", std::nullopt},
        {"/mnt/root/proc", std::nullopt},
        // The stick covers it in "/"; the system's own bind at "/opt/chroot" shows it.
        {"/mnt/root/media/bob/USB/under.txt", StorageRoute::privileged},
        {"/mnt/root", std::nullopt},
        {"/mnt/run/user/1000/x", std::nullopt},
        {"/mnt/loose/x", StorageRoute::user},  // a folder of a disk mounted nowhere else
        {"/mnt/loose/.Trash-1000", std::nullopt},
        {"/mnt/loose", std::nullopt},
        // An overlay's items change in its upper folder.
        {"/mnt/layered/passwd", std::nullopt},
        {"/media/bob/Layers/song.ogg", StorageRoute::user},
        {"/mnt/sealed/x", std::nullopt},
        // So is it bound at a system place: what it shows is "/"'s as well.
        {"/opt/chroot/etc/shadow", std::nullopt},
        {"/opt/chroot/home/bob/notes.txt", StorageRoute::user},  // the home, shown again
        {"/opt/chroot/opt/tool/x", StorageRoute::privileged},
        {"/opt/chroot", std::nullopt},
        {"/home/bob/remote/notes.txt", StorageRoute::user},
        {"/home/bob/remote", std::nullopt},
        {"/home/bob/etc/passwd", std::nullopt},
        {"/home/bob/Downloads/big.iso", StorageRoute::user},
        // The root volume keeps its rules.
        {"/etc/passwd", std::nullopt},
        {"/opt/tool/lib", StorageRoute::privileged},
        {"/srv/www", std::nullopt},
        // And so do a Mac's volumes.
        {"/Volumes/Backup/file", StorageRoute::user},
        {"/Volumes/Backup", std::nullopt},
    };
    return m;
}

// A btrfs system disk: "/" is the subvolume "@", "/home" the subvolume "@home", and the whole
// pool is mounted at "/mnt/pool"; a stick formatted btrfs shows its subvolume "@data".
inline UserVolumeMachine btrfsMachine() {
    UserVolumeMachine m{"btrfs", {}, {}};
    m.volumes.mount({"/", "btrfs", "/dev/nvme0n1p2", 0, 30, false, "/@"})
        .mount({"/proc", "proc", "proc", 0, 22, false})
        .mount({"/home", "btrfs", "/dev/nvme0n1p2", 0, 30, false, "/@home"})
        .mount({"/mnt/pool", "btrfs", "/dev/nvme0n1p2", 0, 30, false})
        .mount({"/media/bob/Stick", "btrfs", "/dev/sdb1", 0, 40, false, "/@data"});
    m.cases = {
        {"/mnt/pool/@/etc/shadow", std::nullopt},
        {"/mnt/pool/@/usr/bin/ls", std::nullopt},
        {"/mnt/pool/@/opt/tool/x", StorageRoute::privileged},
        {"/mnt/pool/@/opt", std::nullopt},
        {"/mnt/pool/@/home/bob/x", std::nullopt},  // "/home" covers it in "/"
        {"/mnt/pool/@home/bob/Downloads/a.iso", StorageRoute::user},
        {"/mnt/pool/@home/bob", std::nullopt},
        {"/mnt/pool/@home/alice/x", std::nullopt},
        {"/mnt/pool/@home", std::nullopt},
        {"/mnt/pool/@", std::nullopt},
        {"/mnt/pool/snapshots/@-1/etc/shadow", std::nullopt},  // shown by no system mount
        {"/mnt/pool", std::nullopt},
        {"/media/bob/Stick/photo.jpg", StorageRoute::user},
        {"/media/bob/Stick/.Trash-1000", std::nullopt},
        {"/media/bob/Stick", std::nullopt},
        {"/home/bob/Downloads/b.iso", StorageRoute::user},
        {"/etc/hosts", std::nullopt},
    };
    return m;
}

inline std::vector<UserVolumeMachine> userVolumeMachines() {
    return {ext4Machine(), btrfsMachine()};
}

}  // namespace lumora::testing
