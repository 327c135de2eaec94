#include "support/Ext4Image.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/ChildProcess.h"
#include "platform/FileDescriptor.h"
#include "support/LoopDevice.h"

namespace lumora::testing::Ext4Image {
namespace {

using platform::FileDescriptor;

// Enough for ext4's own tables and a few folders; sparse, so it costs little.
constexpr off_t imageBytes = 8 << 20;

std::string failed(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

std::string mkfsProgram() {
    for (const char* at : {"/usr/sbin/mkfs.ext4", "/sbin/mkfs.ext4", "/usr/bin/mkfs.ext4"})
        if (::access(at, X_OK) == 0) return at;
    return {};
}

std::string makeFileSystem(const std::string& image) {
    const std::string mkfs = mkfsProgram();
    if (mkfs.empty()) return "no mkfs.ext4 (e2fsprogs) to make an ext4 image";
    {
        FileDescriptor file(::open(image.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (!file || ::ftruncate(file.get(), imageBytes) != 0) return failed("no image file");
    }
    platform::ChildProcess::Request request{
        mkfs, {"-q", "-F", image}, platform::ChildProcess::ErrorOutput::merge};
    request.timeout = std::chrono::seconds(60);
    std::optional<platform::ChildProcess::Result> made = platform::ChildProcess::run(request);
    if (!made) return "mkfs.ext4 cannot be started";
    if (made->status != 0) return "mkfs.ext4 failed: " + made->output;
    return "";
}

}  // namespace

std::string mount(const std::string& image, const std::string& mountPoint) {
    if (std::string why = makeFileSystem(image); !why.empty()) return why;
    FileDescriptor loop;
    std::string device;
    if (std::string why = LoopDevice::attach(image, loop, device); !why.empty()) return why;
    if (::mount(device.c_str(), mountPoint.c_str(), "ext4", 0, nullptr) != 0)
        return failed("ext4 cannot be mounted");
    return "";
}

}  // namespace lumora::testing::Ext4Image
