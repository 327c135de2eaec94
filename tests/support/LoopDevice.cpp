/*
 * Formats an ordinary file with mkfs and then binds it to a loop device, so the two functions are
 * called in that order. Both report failure as text and success as an empty string, and `attach`
 * also hands its results back through `loop` and `device`.
 */
#include "support/LoopDevice.h"

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include "platform/ChildProcess.h"

namespace lumora::testing::LoopDevice {

using platform::FileDescriptor;

namespace {

// Reads `errno`, so it must come straight after the call that failed.
std::string failed(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

std::string mkfsProgram(const std::string& type) {
    // Looks in the folders themselves, not in PATH, which often lacks the sbin ones for ordinary
    // users. The first executable match wins, and an empty answer means none was found.
    for (const char* folder : {"/usr/sbin/", "/sbin/", "/usr/bin/"})
        if (std::string at = folder + ("mkfs." + type); ::access(at.c_str(), X_OK) == 0) return at;
    return {};
}

}  // namespace

std::string makeImage(const std::string& image, off_t bytes, const std::string& type,
                      const std::vector<std::string>& options) {
    const std::string mkfs = mkfsProgram(type);
    if (mkfs.empty()) return "no mkfs." + type + " to make a " + type + " image";
    {
        // `ftruncate` sets the size without writing data, which keeps the file sparse. The block
        // closes the descriptor before mkfs opens the file.
        FileDescriptor file(::open(image.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (!file || ::ftruncate(file.get(), bytes) != 0) return failed("no image file");
    }
    std::vector<std::string> arguments = options;
    arguments.push_back(image);
    platform::ChildProcess::Request request{mkfs, std::move(arguments),
                                            platform::ChildProcess::ErrorOutput::merge};
    request.timeout = std::chrono::seconds(60);
    std::optional<platform::ChildProcess::Result> made = platform::ChildProcess::run(request);
    if (!made) return "mkfs." + type + " cannot be started";
    if (made->status != 0) return "mkfs." + type + " failed: " + made->output;
    return "";
}

std::string attach(const std::string& image, FileDescriptor& loop, std::string& device) {
    FileDescriptor control(::open("/dev/loop-control", O_RDWR | O_CLOEXEC));
    if (!control) return failed("no loop devices");
    FileDescriptor file(::open(image.c_str(), O_RDWR | O_CLOEXEC));
    if (!file) return failed("the image cannot be opened");
    // Another process may take the free device first: then the next one.
    for (int tries = 0; tries < 16; ++tries) {
        const int number = ::ioctl(control.get(), LOOP_CTL_GET_FREE);
        if (number < 0) return failed("no free loop device");
        device = "/dev/loop" + std::to_string(number);
        loop.reset(::open(device.c_str(), O_RDWR | O_CLOEXEC));
        if (!loop) return failed("no " + device);
        struct loop_config config {};
        config.fd = static_cast<__u32>(file.get());
        // With autoclear the kernel detaches the image at the last close of the device, so the
        // caller must keep `loop` open until the file system is mounted. The image's own
        // descriptor may close on return, as the device keeps its own reference.
        config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
        if (::ioctl(loop.get(), LOOP_CONFIGURE, &config) == 0) return "";
        // LOOP_CTL_GET_FREE names a device without reserving it. EBUSY means it was taken in
        // between and is worth another try; other errors would just repeat.
        if (errno != EBUSY) return failed(device + " cannot show the image");
    }
    return "every free loop device was taken meanwhile";
}

}  // namespace lumora::testing::LoopDevice
