// A disk image shown as a block device, for tests that mount a real file system made in a file.
// The device frees itself once the file system on it is unmounted and nothing holds it open, so
// a mount made in a test child's private mount namespace (PrivateMount.h) takes it along when
// the child ends. Needs root and the kernel's loop devices.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/FileDescriptor.h"

namespace lumora::testing::LoopDevice {

// Makes `image` (made, or overwritten) a sparse file of `bytes` holding a file system of `type`,
// made by mkfs.<type> with `options` before the image's path: "" when made, else why not.
std::string makeImage(const std::string& image, off_t bytes, const std::string& type,
                      const std::vector<std::string>& options);

// Shows the file `image` through a free loop device, held open in `loop`, its path in `device`:
// "" when set up, else why not.
std::string attach(const std::string& image, platform::FileDescriptor& loop, std::string& device);

}  // namespace lumora::testing::LoopDevice
