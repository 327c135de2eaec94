// Who could replace a launch job's program: the program's and its folders' owners and modes.
//
// `read` examines the program path itself (a final symbolic link is not followed), the folder
// that holds it, and every folder above up to "/". Anything that cannot be examined makes the
// answer none, which the launch-job rules treat as untrusted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/FileProbe.h"

namespace lumora::helper_protocol {

struct ProgramIntegrity {
    bool isRegularFile = false;
    std::uint32_t ownerUID = 0;
    bool writableByOthers = false;  // group-write or other-write
    std::uint32_t parentOwnerUID = 0;
    bool parentWritableByOthers = false;    // group-write or other-write
    bool underWorldWritableFolder = false;  // other-write on the folder or any above it

    bool operator==(const ProgramIntegrity&) const = default;

    // None for a relative path, for "/" itself, for a path holding a NUL, or when any
    // examination fails.
    static std::optional<ProgramIntegrity> read(
        const std::string& path, const platform::FileProbe& probe = platform::FileProbe::system());
};

// Group-write or other-write in a mode.
bool writableByGroupOrOthers(mode_t mode);

}  // namespace lumora::helper_protocol
