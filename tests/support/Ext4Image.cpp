/*
 * Builds an ext4 image file, attaches it to a loop device and mounts that, stopping at the first
 * step that fails and passing its reason on.
 */
#include "support/Ext4Image.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/FileDescriptor.h"
#include "support/LoopDevice.h"

namespace lumora::testing::Ext4Image {
namespace {

using platform::FileDescriptor;

// Enough for ext4's own tables and a few folders; sparse, so it costs little.
constexpr off_t imageBytes = 8 << 20;

// Reads errno, so it must be called straight after the failed call.
std::string failed(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

}  // namespace

std::string mount(const std::string& image, const std::string& mountPoint) {
    if (std::string why = LoopDevice::makeImage(image, imageBytes, "ext4", {"-q", "-F"});
        !why.empty())
        return why;
    // Lives until the function returns, so the loop device is still held open while mount(2) takes
    // it over.
    FileDescriptor loop;
    std::string device;
    if (std::string why = LoopDevice::attach(image, loop, device); !why.empty()) return why;
    if (::mount(device.c_str(), mountPoint.c_str(), "ext4", 0, nullptr) != 0)
        return failed("ext4 cannot be mounted");
    return "";
}

}  // namespace lumora::testing::Ext4Image
