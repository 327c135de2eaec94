/*
 * Collects the ownership and mode facts that show who could replace a program. The program and its
 * folder are examined first, then each folder above in turn, and the result is filled in only once
 * every examination has succeeded.
 */
#include "helper-protocol/ProgramIntegrity.h"

#include <sys/stat.h>

#include "helper-protocol/SafetyPolicy.h"
#include "platform/PathRules.h"

namespace lumora::helper_protocol {

// Either bit is enough: 0775 gives true, 0755 false.
bool writableByGroupOrOthers(mode_t mode) {
    return (mode & (S_IWGRP | S_IWOTH)) != 0;
}

std::optional<ProgramIntegrity> ProgramIntegrity::read(const std::string& path,
                                                       const platform::FileProbe& probe) {
    if (path.empty() || path.front() != '/' || path == "/" || SafetyPolicy::holdsNul(path))
        return std::nullopt;
    std::optional<platform::FileStatus> program = probe.lstat(path);
    if (!program) return std::nullopt;
    std::string folder = platform::path::parent(path);
    std::optional<platform::FileStatus> parent = probe.lstat(folder);
    if (!parent) return std::nullopt;

    // Only the other-write bit counts here, and a sticky folder such as one with mode 1777 is
    // still flagged.
    bool worldWritable = (parent->mode & S_IWOTH) != 0;
    // For "/opt/a/b" the folder "/opt/a" is already examined, so the loop looks at "/opt" and then
    // "/".
    while (folder != "/" && !folder.empty()) {
        folder = platform::path::parent(folder);
        std::optional<platform::FileStatus> above = probe.lstat(folder);
        if (!above) return std::nullopt;
        worldWritable = worldWritable || (above->mode & S_IWOTH) != 0;
    }

    ProgramIntegrity out;
    out.isRegularFile = program->isRegular();
    out.ownerUID = program->owner;
    out.writableByOthers = writableByGroupOrOthers(program->mode);
    out.parentOwnerUID = parent->owner;
    out.parentWritableByOthers = writableByGroupOrOthers(parent->mode);
    out.underWorldWritableFolder = worldWritable;
    return out;
}

}  // namespace lumora::helper_protocol
