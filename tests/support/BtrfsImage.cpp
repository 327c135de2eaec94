#include "support/BtrfsImage.h"

#include <fcntl.h>
#include <linux/btrfs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/FileDescriptor.h"
#include "support/LoopDevice.h"

namespace lumora::testing::BtrfsImage {
namespace {

using platform::FileDescriptor;

// Room for btrfs's mixed block groups, the smallest it makes; sparse, so it costs little.
constexpr off_t imageBytes = 16 << 20;

std::string failed(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Makes the subvolume `name` in the folder `folder` by the ioctl `call`, a snapshot of the
// subvolume open in `source` where it takes one: "" when made, else why not.
std::string makeIn(const std::string& folder, const std::string& name, unsigned long call,
                   int source) {
    FileDescriptor in(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!in) return failed("no folder " + folder);
    struct btrfs_ioctl_vol_args args {};
    if (name.size() >= sizeof args.name) return "the name is too long";
    std::memcpy(args.name, name.data(), name.size());
    args.fd = source;
    if (::ioctl(in.get(), call, &args) != 0) return failed("no subvolume " + name);
    return "";
}

}  // namespace

std::string mount(const std::string& image, const std::string& mountPoint) {
    if (std::string why =
            LoopDevice::makeImage(image, imageBytes, "btrfs", {"-q", "-f", "--mixed"});
        !why.empty())
        return why;
    FileDescriptor loop;
    std::string device;
    if (std::string why = LoopDevice::attach(image, loop, device); !why.empty()) return why;
    if (::mount(device.c_str(), mountPoint.c_str(), "btrfs", 0, nullptr) != 0)
        return failed("btrfs cannot be mounted");
    return "";
}

std::string makeSubvolume(const std::string& folder, const std::string& name) {
    return makeIn(folder, name, BTRFS_IOC_SUBVOL_CREATE, 0);
}

std::string makeSnapshot(const std::string& source, const std::string& folder,
                         const std::string& name) {
    FileDescriptor from(::open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!from) return failed("no subvolume " + source);
    return makeIn(folder, name, BTRFS_IOC_SNAP_CREATE, from.get());
}

}  // namespace lumora::testing::BtrfsImage
