// A disk image shown as a block device, for tests that mount a real file system made in a file.
// The device frees itself once the file system on it is unmounted and nothing holds it open, so
// a mount made in a test child's private mount namespace (PrivateMount.h) takes it along when
// the child ends. Needs root and the kernel's loop devices.
#pragma once

#include <string>

#include "platform/FileDescriptor.h"

namespace lumora::testing::LoopDevice {

// Shows the file `image` through a free loop device, held open in `loop`, its path in `device`:
// "" when set up, else why not.
std::string attach(const std::string& image, platform::FileDescriptor& loop, std::string& device);

}  // namespace lumora::testing::LoopDevice
