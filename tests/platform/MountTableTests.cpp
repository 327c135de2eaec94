#include "platform/MountTable.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/MountTableWatch.h"
#include "platform/VolumeCatalog.h"
#include "support/BtrfsImage.h"
#include "support/ChildProcess.h"
#include "support/Ext4Image.h"
#include "support/PrivateMount.h"
#include "support/TempTree.h"

namespace platform = lumora::platform;
namespace MountTable = lumora::platform::MountTable;
using lumora::testing::TempTree;
using platform::MountRecord;

namespace {

TEST(MountTable, ParsesMountInfoLines) {
    std::string text =
        "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw,discard\n"
        "29 28 0:26 / /mnt/My\\040Disk ro,nosuid shared:5 master:2 - tmpfs none rw,size=4k\n"
        "30 28 8:17 /sub /media/u/Back\\134up rw - vfat /dev/sdb1 ro,fmask=0022\n"
        "garbage line\n"
        "31 28 x:1 / /bad rw - ext4 /dev/x rw\n"
        "32 28 0:5 / relative rw - ext4 /dev/y rw\n"
        "33 28 0:6 / /no-separator rw ext4 /dev/z rw\n"
        "34 28 0:61 / /mnt/layered rw - overlay overlay rw,lowerdir=/usr,upperdir=/srv/up\\054"
        "per,workdir=/srv/work\n"
        "35 28 0:62 / /mnt/sealed rw - overlay overlay ro,lowerdir=/a:/b\n"
        "x6 28 0:63 / /mnt/no-id rw - ext4 /dev/w rw\n"
        "18446744073709551616 28 0:64 / /mnt/too-long-an-id rw - ext4 /dev/v rw\n"
        "9999999999999999999 28 0:65 / /mnt/long-id rw - ext4 /dev/u rw\n";
    std::vector<MountRecord> expected = {
        {"/", "ext4", "/dev/vda", 254, 0, false},
        {"/mnt/My Disk", "tmpfs", "none", 0, 26, true},                   // read-only by the mount
        {"/media/u/Back\\up", "vfat", "/dev/sdb1", 8, 17, true, "/sub"},  // by the file system
        {"/mnt/layered", "overlay", "overlay", 0, 61, false, "/", "/srv/up,per"},  // its changes
        {"/mnt/sealed", "overlay", "overlay", 0, 62, true},
        {"/mnt/long-id", "ext4", "/dev/u", 0, 65, false},
    };
    // The mount ids, by which files find their mounts.
    const std::uint64_t ids[] = {28, 29, 30, 34, 35, 9999999999999999999u};
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i].id = ids[i];
    EXPECT_EQ(MountTable::parse(text), expected);
    EXPECT_TRUE(MountTable::parse("").empty());
}

// A record shows a file's mount by the mount id where both carry one; where either does not (a
// kernel before 5.8, a record made up without one), by the device.
TEST(MountTable, AFilesMountIsShownByItsIdWhereBothHaveOne) {
    MountRecord btrfs{"/media/u/BTR", "btrfs", "/dev/loop0", 0, 47, false};
    btrfs.id = 312;
    MountRecord madeUp{"/media/u/STICK", "vfat", "/dev/sdb1", 8, 17, false};
    struct Case {
        const char* what;
        const MountRecord& record;
        dev_t device;
        std::uint64_t mountId;
        bool shown;
    } cases[] = {
        {"a subvolume's own device, the mount's id", btrfs, makedev(0, 48), 312, true},
        {"the table's device, another mount's id", btrfs, makedev(0, 47), 313, false},
        {"no id known, the table's device", btrfs, makedev(0, 47), 0, true},
        {"no id known, a subvolume's own device", btrfs, makedev(0, 48), 0, false},
        {"a record without an id, its device", madeUp, makedev(8, 17), 312, true},
        {"a record without an id, another device", madeUp, makedev(8, 18), 312, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MountTable::shows(c.record, c.device, c.mountId), c.shown) << c.what;
}

// btrfs shows its files with a device of their subvolume's own, not the one the table gives the
// mount: at its top and in a subvolume below, a file's mount id still finds the mount's record,
// and only that one.
TEST(MountTable, ABtrfsFileFindsItsMountByItsMountId) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "mounting a disk image needs root";
    TempTree tree;
    const std::string disk = tree.folder("disk");
    lumora::testing::expectChildAnswer(lumora::testing::withPrivateMounts(
        [&] { return lumora::testing::BtrfsImage::mount(tree.path("image"), disk); }, disk,
        [&]() -> std::string {
            if (std::string why = lumora::testing::BtrfsImage::makeSubvolume(disk, "inner");
                !why.empty())
                return "skip: " + why;
            tree.file("disk/inner/x", "x");
            const std::vector<MountRecord> table = MountTable::read();
            bool ownDevice = false;  // a file's device that is not the table's for its mount
            for (const char* below : {"", "inner", "inner/x"}) {
                struct statx sx {};
                if (::statx(AT_FDCWD, tree.path(std::string("disk/") + below).c_str(),
                            AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &sx) != 0)
                    return std::string("cannot examine disk/") + below;
                if (!(sx.stx_mask & STATX_MNT_ID)) return "skip: the kernel gives no mount ids";
                const dev_t device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
                std::vector<std::string> shownBy;
                for (const MountRecord& r : table) {
                    if (!MountTable::shows(r, device, sx.stx_mnt_id)) continue;
                    shownBy.push_back(r.mountPoint);
                    ownDevice |= r.major != major(device) || r.minor != minor(device);
                }
                if (shownBy != std::vector<std::string>{disk})
                    return std::string("disk/") + below + ": shown by " +
                           std::to_string(shownBy.size()) + " records";
            }
            return ownDevice ? "" : "skip: btrfs gives its files the table's device here";
        }));
}

TEST(MountTable, UserVisibleMounts) {
    struct Case {
        const char* mountPoint;
        const char* type;
        bool visible;
    } cases[] = {
        {"/", "ext4", true},
        {"/", "overlay", true},  // a container's root is still the startup volume
        {"/media/u/USB", "vfat", true},
        {"/run/media/u/Card", "exfat", true},
        {"/mnt/data", "ext4", true},
        {"/home/u/remote", "fuse.sshfs", true},
        {"/home/u/deeper/share", "nfs4", true},
        {"/media", "ext4", false},  // the folder itself is no mount of a user's
        {"/mnt", "ext4", false},
        {"/home", "ext4", false},
        {"/home/u", "ext4", false},
        {"/boot", "ext4", false},
        {"/boot/efi", "vfat", false},
        {"/etc/hosts", "ext4", false},
        {"/proc", "proc", false},
        {"/sys/fs/cgroup", "cgroup2", false},
        {"/dev/shm", "tmpfs", false},
        {"/mnt/ramdisk", "tmpfs", false},
        {"/media/u/proc", "proc", false},
        {"/snap/core/1", "squashfs", false},
        {"/mediaX/disk", "ext4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mountPoint);
        EXPECT_EQ(MountTable::isUserVisible({c.mountPoint, c.type, "src", 8, 1, false}), c.visible);
    }
}

TEST(MountTable, OnlyTheTopMountOfAMountPointIsKept) {
    std::vector<MountRecord> records = {
        {"/", "ext4", "/dev/a", 8, 1, false},     {"/mnt/x", "ext4", "/dev/b", 8, 2, false},
        {"/proc", "proc", "proc", 0, 3, false},   {"/mnt/y", "ext4", "/dev/c", 8, 3, false},
        {"/mnt/x", "vfat", "/dev/d", 8, 4, true},
    };
    std::vector<MountRecord> expected = {records[0], records[3], records[4]};
    EXPECT_EQ(MountTable::userVisible(records), expected);
}

// The disk of the account's own files is a volume wherever it is mounted: at the home, at /home,
// at /var holding /var/home; not another account's home, not a folder that only begins alike,
// not a kernel file system, and nothing at all without a home.
TEST(MountTable, TheMountsHoldingTheHomeAreVolumes) {
    struct Case {
        const char* mountPoint;
        const char* type;
        const char* home;
        bool visible;
    } cases[] = {
        {"/home", "ext4", "/home/u", true},
        {"/home/u", "xfs", "/home/u", true},
        {"/home/u", "btrfs", "/home/u/", true},
        {"/var", "ext4", "/var/home/u", true},
        {"/var/home", "ext4", "/var/home/u", true},
        {"/home/u", "nfs4", "/home/u", true},
        {"/var", "ext4", "/home/u", false},
        {"/home/v", "ext4", "/home/u", false},
        {"/home/u", "ext4", "/home/uu", false},
        {"/home/uu", "ext4", "/home/u", false},
        {"/home", "tmpfs", "/home/u", false},
        {"/home", "autofs", "/home/u", false},
        {"/home", "ext4", "", false},
        {"/boot", "ext4", "/home/u", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mountPoint) + " " + c.type + " " + c.home);
        const std::vector<MountRecord> records = {{"/", "ext4", "/dev/a", 8, 1, true},
                                                  {c.mountPoint, c.type, "/dev/b", 8, 2, false}};
        std::vector<MountRecord> expected = {records[0]};
        if (c.visible) expected.push_back(records[1]);
        EXPECT_EQ(MountTable::userVisible(records, c.home), expected);
        EXPECT_EQ(MountTable::holdsHome(records[1], c.home), c.visible);
    }
}

// One disk is listed once, however many places show it: btrfs subvolumes of one pool at "/" and
// "/home" (the table gives both the pool's device), a home bound from a folder of the root's
// disk, a stick's folder bound again; shown by "/", else by the mount holding the home. A mount
// that can be written where the one shown cannot stays listed; other disks stay.
TEST(MountTable, EachDiskIsListedOnce) {
    auto at = [](const char* point, const char* type, unsigned major, unsigned minor,
                 bool readOnly = false, const char* root = "/") {
        MountRecord r{point, type, "/dev/x", major, minor, readOnly};
        r.root = root;
        return r;
    };
    struct Case {
        const char* name;
        std::vector<MountRecord> records;
        std::string home;
        std::vector<std::string> listed;
    } cases[] = {
        {"btrfs @ and @home",
         {at("/", "btrfs", 0, 40, false, "/@"), at("/proc", "proc", 0, 5),
          at("/home", "btrfs", 0, 40, false, "/@home")},
         "/home/u",
         {"/"}},
        {"btrfs @home first in the table",
         {at("/home", "btrfs", 0, 40, false, "/@home"), at("/", "btrfs", 0, 40, false, "/@")},
         "/home/u",
         {"/"}},
        {"a home bound from a folder of the root's disk",
         {at("/", "ext4", 8, 1), at("/home/u", "ext4", 8, 1, false, "/srv/homes/u")},
         "/home/u",
         {"/"}},
        {"/var holding /var/home on the root's disk",
         {at("/", "xfs", 8, 3, false, "/ostree/deploy/os/deploy/a.0"),
          at("/var", "xfs", 8, 3, false, "/ostree/deploy/os/var")},
         "/var/home/u",
         {"/"}},
        {"a home bound from a disk under /mnt",
         {at("/", "ext4", 8, 1), at("/mnt/data", "ext4", 8, 17),
          at("/home/u", "ext4", 8, 17, false, "/u")},
         "/home/u",
         {"/", "/home/u"}},
        {"a stick's folder bound again",
         {at("/", "ext4", 8, 1), at("/media/u/USB", "vfat", 8, 33),
          at("/mnt/photos", "vfat", 8, 33, false, "/DCIM")},
         "/home/u",
         {"/", "/media/u/USB"}},
        {"a writable home beside a read-only root of one disk",
         {at("/", "xfs", 8, 3, true, "/ostree/deploy/os/deploy/a.0"),
          at("/var", "xfs", 8, 3, false, "/ostree/deploy/os/var")},
         "/var/home/u",
         {"/", "/var"}},
        {"a separate /home",
         {at("/", "ext4", 8, 1), at("/home", "ext4", 8, 2)},
         "/home/u",
         {"/", "/home"}},
        {"btrfs pools of two devices",
         {at("/", "btrfs", 0, 40, false, "/@"), at("/home", "btrfs", 0, 41, false, "/@home")},
         "/home/u",
         {"/", "/home"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> listed;
        for (const MountRecord& r : MountTable::disks(c.records, c.home))
            listed.push_back(r.mountPoint);
        EXPECT_EQ(listed, c.listed);
    }
}

TEST(VolumeFacts, LabelsAndNetworkTypes) {
    EXPECT_EQ(platform::VolumeFacts::decodedLabel("My\\x20Disk\\x2fA"), "My Disk/A");
    EXPECT_EQ(platform::VolumeFacts::decodedLabel("Plain\\x2"), "Plain\\x2");
    EXPECT_TRUE(platform::VolumeFacts::isNetworkType("nfs4"));
    EXPECT_TRUE(platform::VolumeFacts::isNetworkType("fuse.sshfs"));
    EXPECT_FALSE(platform::VolumeFacts::isNetworkType("ext4"));
}

// A fake sysfs and /dev: a USB stick's partition with a label, and a fixed disk.
TEST(VolumeFacts, DeviceFactsComeFromSysfsAndTheLabelLinks) {
    if (::geteuid() != 0) GTEST_SKIP() << "device nodes need root";
    TempTree t;
    t.file("sys/devices/pci0/usb1/sdb/removable", "1\n");
    t.file("sys/devices/pci0/usb1/sdb/sdb1/partition", "1\n");
    t.file("sys/devices/pci0/ata1/sda/removable", "0\n");
    t.file("sys/devices/virtual/block/loop3/removable", "0\n");
    t.folder("sys/dev/block");
    t.link("sys/dev/block/8:17", "../../devices/pci0/usb1/sdb/sdb1");
    t.link("sys/dev/block/8:0", "../../devices/pci0/ata1/sda");
    t.link("sys/dev/block/7:3", "../../devices/virtual/block/loop3");
    t.folder("dev/disk/by-label");
    ASSERT_EQ(::mknod(t.path("dev/sdb1").c_str(), S_IFBLK | 0600, makedev(8, 17)), 0);
    t.link("dev/disk/by-label/My\\x20Stick", "../../sdb1");

    struct Case {
        MountRecord record;
        std::optional<std::string> name;
        std::optional<bool> internal, removable, ejectable, local;
    } cases[] = {
        {{"/", "ext4", "/dev/sdb1", 8, 17, false}, "My Stick", false, true, true, true},
        {{"/", "ext4", "/dev/sda", 8, 0, false}, std::nullopt, true, false, false, true},
        {{"/", "ext4", "/dev/loop3", 7, 3, false}, std::nullopt, false, false, true, true},
        {{"/", "nfs4", "srv:/x", 0, 50, false},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.source);
        std::optional<platform::VolumeResources> r =
            platform::VolumeFacts::of(c.record, t.path("sys"), t.path("dev"));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->name, c.name);
        EXPECT_EQ(r->isInternal, c.internal);
        EXPECT_EQ(r->isRemovable, c.removable);
        EXPECT_EQ(r->isEjectable, c.ejectable);
        EXPECT_EQ(r->isLocal, c.local);
        EXPECT_EQ(r->isRootFileSystem, true);
        EXPECT_GT(r->totalCapacity.value_or(0), 0);
        EXPECT_FALSE(r->availableCapacityForImportantUsage);
    }
    EXPECT_FALSE(platform::VolumeFacts::of({"/no/such/mount", "ext4", "/dev/x", 8, 0, false}));
}

// In a private mount namespace: a tmpfs at `homesFolder` (none when empty) holding the mount
// point, an ext4 image mounted at `mountPoint`, and, if asked, the root made read-only with /tmp
// kept writable. "" when done, else why the machine cannot.
std::string mountedHomeDisk(const std::string& homesFolder, const std::string& mountPoint,
                            const std::string& image, bool rootReadOnly) {
    auto failed = [](const std::string& what) { return what + ": " + std::strerror(errno); };
    // The image is written and held through /tmp's own mount, so that "/" has no writer left.
    if (rootReadOnly && ::mount("/tmp", "/tmp", nullptr, MS_BIND, nullptr) != 0)
        return failed("no bind of /tmp");
    if (!homesFolder.empty() &&
        (::mount("tmpfs", homesFolder.c_str(), "tmpfs", 0, "size=1m") != 0 ||
         ::mkdir(mountPoint.c_str(), 0755) != 0))
        return failed("no tmpfs for the homes");
    if (std::string why = lumora::testing::Ext4Image::mount(image, mountPoint); !why.empty())
        return why;
    if (!rootReadOnly) return "";
    // A bind remount changes this namespace's mount of "/" only, never the file system.
    if (::mount(nullptr, "/", nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return failed("the root cannot be made read-only");
    return "";
}

// What the catalog lists of the disk at `mountPoint` and of the root, for the account whose home
// is `home` and for one whose home lies elsewhere: "" when as it should be, else what is wrong.
std::string listedHomeDisk(const std::string& mountPoint, const std::string& home,
                           bool rootReadOnly) {
    auto listed = [](const std::string& url) -> std::optional<platform::MountedVolume> {
        for (platform::MountedVolume& v : platform::VolumeCatalog::system().mountedVolumes())
            if (v.url == url) return v;
        return std::nullopt;
    };
    ::setenv("HOME", home.c_str(), 1);
    const std::optional<platform::MountedVolume> disk = listed(mountPoint + "/");
    const std::optional<platform::MountedVolume> root = listed("/");
    if (!disk || !disk->resources) return mountPoint + " is not listed with its facts";
    if (!root || !root->resources) return "the root is not listed with its facts";
    struct statvfs fs {};
    if (::statvfs(mountPoint.c_str(), &fs) != 0) return "cannot examine " + mountPoint;
    const std::int64_t total = std::int64_t(fs.f_blocks) * std::int64_t(fs.f_frsize);
    if (disk->resources->totalCapacity != total) return mountPoint + " shows another size";
    if (disk->resources->totalCapacity == root->resources->totalCapacity)
        return mountPoint + " shows the root's size";
    if (!disk->resources->availableCapacity) return mountPoint + " shows no free space";
    if (disk->resources->isReadOnly != false) return mountPoint + " is not shown writable";
    if (root->resources->isReadOnly != rootReadOnly) return "the root's read-only flag is wrong";
    if (listed("/home/") && mountPoint != "/home") return "the tmpfs of the homes is listed";
    ::setenv("HOME", "/root", 1);
    if (listed(mountPoint + "/")) return mountPoint + " is listed for another account's home";
    return "";
}

TEST(VolumeCatalog, TheMachinesOwnTableHoldsTheRootVolume) {
    std::vector<platform::MountedVolume> volumes =
        platform::VolumeCatalog::system().mountedVolumes();
    int roots = 0;
    for (const platform::MountedVolume& v : volumes) {
        if (v.url != "/") {
            EXPECT_EQ(v.url.back(), '/') << v.url;
            continue;
        }
        ++roots;
        ASSERT_TRUE(v.resources);
        EXPECT_EQ(v.resources->isRootFileSystem, true);
    }
    EXPECT_EQ(roots, 1);
}

// The disk that holds the account's home, on a real mount, is listed with its own size and free
// space, whatever the root's read-only flag says, and only while it holds the home: a separate
// /home, a home that is its own mount (in a tmpfs /home, which stays out), homes under a
// mounted /var, each under a writable and a read-only root.
TEST(VolumeCatalog, TheDiskHoldingTheHomeIsListedWithItsOwnFacts) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "mounting a disk image needs root";
    struct Case {
        std::string mountPoint, home, homesFolder;  // a tmpfs made first at the homes folder
    } cases[] = {
        {"/home", "/home/lumora-u", ""},
        {"/home/lumora-u", "/home/lumora-u", "/home"},
        {"/var", "/var/home/lumora-u", ""},
    };
    for (const Case& c : cases)
        for (bool rootReadOnly : {false, true}) {
            SCOPED_TRACE(c.mountPoint + (rootReadOnly ? " under a read-only root" : ""));
            TempTree tree;
            lumora::testing::expectChildAnswer(lumora::testing::withPrivateMounts(
                [&]() -> std::string {
                    return mountedHomeDisk(c.homesFolder, c.mountPoint, tree.path("image"),
                                           rootReadOnly);
                },
                c.mountPoint, [&] { return listedHomeDisk(c.mountPoint, c.home, rootReadOnly); }));
        }
}

// The read calls this process has made before the one this makes, by the kernel's count; none
// when the kernel keeps no count.
std::optional<long> readCalls() {
    const int io = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
    if (io < 0) return std::nullopt;
    char text[1024];
    const ssize_t n = ::read(io, text, sizeof text - 1);  // one call, counted once it returns
    ::close(io);
    if (n <= 0) return std::nullopt;
    text[n] = '\0';
    const char* count = std::strstr(text, "syscr: ");
    if (!count) return std::nullopt;
    return std::strtol(count + 7, nullptr, 10);
}

// How many read calls `step` makes; -1 when they cannot be counted.
long readsDuring(const std::function<void()>& step) {
    const std::optional<long> before = readCalls();
    step();
    const std::optional<long> after = readCalls();
    return before && after ? *after - *before - 1 : -1;
}

// The watch keeps its table while nothing is mounted, without reading it again, and sees a
// mount and an unmount at once: a stale table would judge a newly plugged stick as the folder it
// covers, and reading it each time costs the removal policy a parse per picked item. The child
// runs no other thread, so every read it makes is the watch's.
TEST(MountTableWatch, ReadsAgainAfterEveryMountAndUnmountOnly) {
    TempTree tree;
    const std::string point = tree.folder("stick");
    auto holds = [&point](const std::vector<platform::MountRecord>& table) {
        return std::any_of(table.begin(), table.end(),
                           [&](const platform::MountRecord& r) { return r.mountPoint == point; });
    };
    lumora::testing::expectChildAnswer(lumora::testing::runInChild([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return "skip: no private mount namespace";
        if (readsDuring([] {}) != 0) return "skip: the kernel does not count read calls";
        platform::MountTableWatch watch;
        std::vector<platform::MountRecord> before;
        if (readsDuring([&] { before = watch.current(); }) < 1) return "the table was not read";
        if (before != platform::MountTable::read()) return "the first answer is not the table";
        std::vector<platform::MountRecord> again;
        if (readsDuring([&] { again = watch.current(); }) != 0)
            return "an unchanged table was read again";
        if (again != before) return "an unchanged table was answered differently";
        if (::mount("tmpfs", point.c_str(), "tmpfs", 0, "size=1m") != 0)
            return "skip: tmpfs cannot be mounted";
        bool seenMounted = false;
        if (readsDuring([&] { seenMounted = holds(watch.current()); }) < 1)
            return "the table was not read after the mount";
        if (readsDuring([&] { watch.current(); }) != 0)
            return "the table was read again after the mount was seen";
        ::umount2(point.c_str(), MNT_DETACH);
        if (!seenMounted) return "the mount was not seen";
        if (holds(watch.current())) return "the unmount was not seen";
        return watch.current() == before ? "" : "the table after the unmount differs";
    }));
}

}  // namespace
