// What the file system says about a launch job's property list, read before any switch.
//
// `read` never fails: what cannot be learned is absent, and the launch-job rules answer false
// on missing facts. The list is parsed only when the path itself is a regular file of less
// than `maximumPlistSize` bytes. Nothing is learned about a path holding a NUL, and a program
// holding one is not resolved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "helper-protocol/ProgramIntegrity.h"
#include "platform/FileProbe.h"
#include "platform/PropertyList.h"

namespace lumora::helper_protocol {

struct LaunchJobFacts {
    static constexpr std::int64_t maximumPlistSize = 1 << 20;

    std::string plistPath;                    // as passed
    std::optional<std::string> resolvedPath;  // every symbolic link resolved
    bool isRegularFile = false;               // the path itself, not a link's target
    std::optional<std::uint32_t> ownerUID;
    bool writableByOthers = false;  // group-write or other-write
    std::optional<std::string> label;
    std::optional<std::string> program;  // "Program", else the first "ProgramArguments"
    std::optional<std::string> resolvedProgram;
    std::optional<ProgramIntegrity> programIntegrity;

    bool operator==(const LaunchJobFacts&) const = default;

    static LaunchJobFacts read(const std::string& plistPath,
                               const platform::FileProbe& probe = platform::FileProbe::system());

    // The program of a job definition: "Program" when it is a string (even an empty one); else
    // the first element of "ProgramArguments" when that is a non-empty array of nothing but
    // strings; else none.
    static std::optional<std::string> programOf(const platform::PropertyList& job);
};

}  // namespace lumora::helper_protocol
