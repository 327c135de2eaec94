#include "platform/VolumeCatalog.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <unordered_set>

#include "platform/AccountHome.h"
#include "platform/AccountHomes.h"

namespace lumora::platform {
namespace {

std::string realPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

std::optional<std::string> firstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    return line;
}

// The block device of a record as sysfs shows it: the device, and its whole disk.
struct BlockDevice {
    std::string device;  // resolved /sys/devices/... folder
    std::string disk;
};

std::optional<BlockDevice> blockDevice(const MountRecord& record, const std::string& sysfs) {
    if (record.major == 0) return std::nullopt;  // no block device behind it
    std::string device = realPath(sysfs + "/dev/block/" + std::to_string(record.major) + ":" +
                                  std::to_string(record.minor));
    if (device.empty()) return std::nullopt;
    struct stat st;
    bool isPartition = ::stat((device + "/partition").c_str(), &st) == 0;
    std::string disk = isPartition ? device.substr(0, device.rfind('/')) : device;
    return BlockDevice{device, disk};
}

// The label of the file system on the device, from the links udev keeps.
std::optional<std::string> label(const MountRecord& record, const std::string& devices) {
    std::string folder = devices + "/disk/by-label";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    dev_t wanted = makedev(record.major, record.minor);
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st;
        if (::stat((folder + "/" + name).c_str(), &st) == 0 && S_ISBLK(st.st_mode) &&
            st.st_rdev == wanted) {
            found = VolumeFacts::decodedLabel(name);
            break;
        }
    }
    ::closedir(dir);
    return found;
}

class SystemCatalog final : public VolumeCatalog {
  public:
    // `readsTable`: the table read afresh at each listing, as this process's mount namespace
    // shows it now, rather than the probe's.
    SystemCatalog(const FileProbe& probe, std::function<std::string()> home, bool readsTable)
        : probe_(probe), home_(std::move(home)), readsTable_(readsTable) {}

    std::vector<ListedMount> mounts() const override {
        std::vector<ListedMount> out;
        const std::vector<MountRecord> table = readsTable_ ? MountTable::read() : probe_.mounts();
        const AccountHomes homes = homesFor(home_(), table);
        for (MountRecord& record : MountTable::disks(table, homes)) {
            std::string url = record.mountPoint == "/" ? "/" : record.mountPoint + "/";
            out.push_back(ListedMount{std::move(url), std::move(record)});
        }
        bool hasRoot =
            std::any_of(out.begin(), out.end(), [](const ListedMount& m) { return m.url == "/"; });
        if (!hasRoot) out.insert(out.begin(), rootWithoutRecord());
        return out;
    }

    std::optional<VolumeResources> resources(const ListedMount& mount) const override {
        if (readsTable_) judgeHomes();
        return VolumeFacts::of(mount.record);
    }

  private:
    // The homes a listing judges by. The system's listing runs on the GUI thread and asks no file
    // system: it takes the homes as the last reading of a volume judged them (off that thread),
    // else the home and the places its mounts show it at, and lists anew with every reading.
    AccountHomes homesFor(const std::string& home, const std::vector<MountRecord>& table) const {
        if (!readsTable_) return AccountHomes::judged(home, probe_, table);
        std::lock_guard guard(judging_);
        if (judged_ && judgedHome_ == home) return *judged_;
        return AccountHomes::placed(home, table);
    }

    // The homes judged afresh, resolved: where a volume is read, off the GUI thread.
    void judgeHomes() const {
        const std::string home = home_();
        AccountHomes homes = AccountHomes::judged(home, probe_, MountTable::read());
        std::lock_guard guard(judging_);
        judged_ = std::move(homes);
        judgedHome_ = home;
    }

    mutable std::mutex judging_;
    mutable std::optional<AccountHomes> judged_;
    mutable std::string judgedHome_;
    const FileProbe& probe_;
    const std::function<std::string()> home_;
    const bool readsTable_;

    // Under a chroot, or where the root is not itself a mount, no record names "/"; the root's
    // file system is still the startup volume, known by its device numbers.
    static ListedMount rootWithoutRecord() {
        MountRecord root;
        root.mountPoint = "/";
        struct stat st;
        if (::stat("/", &st) == 0) {
            root.major = major(st.st_dev);
            root.minor = minor(st.st_dev);
        }
        return ListedMount{"/", root};
    }
};

}  // namespace

std::vector<MountedVolume> VolumeCatalog::mountedVolumes() const {
    std::vector<MountedVolume> out;
    for (const ListedMount& mount : mounts())
        out.push_back(MountedVolume{mount.url, resources(mount)});
    return out;
}

const VolumeCatalog& VolumeCatalog::system() {
    // Never destroyed: a reading left hanging on a mount may still be in it at exit.
    static const SystemCatalog* const catalog = new SystemCatalog(
        FileProbe::system(), [] { return accountHome(); }, true);
    return *catalog;
}

std::unique_ptr<VolumeCatalog> VolumeCatalog::of(const FileProbe& probe,
                                                 std::function<std::string()> home) {
    return std::make_unique<SystemCatalog>(probe, std::move(home), false);
}

namespace VolumeFacts {

bool isNetworkType(const std::string& type) {
    // Never destroyed: a reading of the volumes left running at exit may still ask.
    static const auto& network = *new const std::unordered_set<std::string>{
        "nfs",   "nfs4",        "cifs",           "smb3",      "smbfs",       "ncpfs",
        "afs",   "ceph",        "glusterfs",      "lustre",    "fuse.sshfs",  "fuse.rclone",
        "davfs", "fuse.davfs2", "fuse.glusterfs", "fuse.s3fs", "fuse.cephfs",
    };
    return network.count(type) > 0;
}

std::string decodedLabel(const std::string& linkName) {
    std::string out;
    for (std::size_t i = 0; i < linkName.size(); ++i) {
        if (linkName.compare(i, 2, "\\x") == 0 && i + 3 < linkName.size() &&
            std::isxdigit(static_cast<unsigned char>(linkName[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(linkName[i + 3]))) {
            out.push_back(static_cast<char>(std::stoi(linkName.substr(i + 2, 2), nullptr, 16)));
            i += 3;
        } else {
            out.push_back(linkName[i]);
        }
    }
    return out;
}

std::optional<VolumeResources> of(const MountRecord& record, const std::string& sysfs,
                                  const std::string& devices) {
    struct statvfs fs;
    if (::statvfs(record.mountPoint.c_str(), &fs) != 0) return std::nullopt;
    VolumeResources r;
    r.name = label(record, devices);
    r.totalCapacity =
        static_cast<std::int64_t>(fs.f_blocks) * static_cast<std::int64_t>(fs.f_frsize);
    r.availableCapacity =
        static_cast<std::int64_t>(fs.f_bavail) * static_cast<std::int64_t>(fs.f_frsize);
    r.isReadOnly = record.readOnly || (fs.f_flag & ST_RDONLY) != 0;
    r.isRootFileSystem = record.mountPoint == "/";
    r.isLocal = !isNetworkType(record.fileSystemType);
    if (std::optional<BlockDevice> block = blockDevice(record, sysfs)) {
        bool removable = firstLine(block->disk + "/removable").value_or("0") == "1";
        bool onUsb = block->device.find("/usb") != std::string::npos;
        bool isImage = block->device.find("/virtual/block/loop") != std::string::npos;
        r.isRemovable = removable || onUsb;
        r.isInternal = !removable && !onUsb && !isImage;
        r.isEjectable = removable || onUsb || isImage;
    }
    return r;
}

}  // namespace VolumeFacts

}  // namespace lumora::platform
