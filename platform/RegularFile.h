// Reading a whole regular file, never blocking on what merely carries a file's name.
//
// A pipe or device with the expected name would never end or never answer, so only a regular
// file is read; it is opened without blocking and examined on the open descriptor.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "platform/FileDescriptor.h"

namespace lumora::platform {

struct RegularFileRead {
    // A final symbolic link is refused rather than followed.
    bool noFollow = false;
    // Files of this many bytes or more are refused, also when they grow while being read.
    std::optional<std::int64_t> sizeLimit;
};

// The file's bytes, or none when it cannot be opened or read, is no regular file, or reaches
// the size limit.
std::optional<std::string> readRegularFile(const std::string& path,
                                           const RegularFileRead& options = {});

// The regular file at `path`, opened read-only without blocking, for readers that go on by
// descriptor. Throws std::system_error whose text begins with the path: the open's own error,
// EISDIR for a folder, or notRegularFile() for a pipe, device or socket.
FileDescriptor openRegularFile(const std::string& path, bool noFollow = false);

// The error of a path that names a pipe, device or socket: "not a regular file".
std::error_code notRegularFile();

}  // namespace lumora::platform
