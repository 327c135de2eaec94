/*
 * Tells a launch job's program and whether it is gone below a given root.
 */
#include "engine/records/LaunchPlist.h"

#include "engine/core/FileSystem.h"
#include "helper-protocol/LaunchJobFacts.h"
#include "platform/PathRules.h"

namespace lumora::engine::LaunchPlist {

std::optional<std::string> program(const platform::PropertyList& job) {
    return helper_protocol::LaunchJobFacts::programOf(job);
}

bool isProgramMissing(const platform::PropertyList& job, std::string_view systemRoot,
                      const SkipTest& isSkipped, const TaskContext& context) {
    std::optional<std::string> p = program(job);
    if (!p || !p->starts_with("/") || p->starts_with("/Volumes/")) return false;
    // The leading "/" is dropped before joining: below "/mnt", "/usr/bin/x" is looked for at
    // "/mnt/usr/bin/x". A bare "/" leaves nothing to join and stands for the root itself.
    std::string resolved =
        *p == "/" ? std::string(systemRoot) : platform::path::appending(systemRoot, p->substr(1));
    if (isSkipped && (isSkipped(*p) || isSkipped(resolved))) return false;
    return !FileSystem::exists(resolved, context);
}

}  // namespace lumora::engine::LaunchPlist
