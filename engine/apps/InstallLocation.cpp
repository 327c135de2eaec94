/*
 * Decides from path texts alone, without asking the disk, whether an application counts as
 * installed or is to be moved, and builds the path of its destination.
 */
#include "engine/apps/InstallLocation.h"

#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine::InstallLocation {
namespace {

using platform::text::folded;

bool beginsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

// Both paths matter: a translocated bundle is not installed even when its original path lies in
// Applications. The prefix is written in lower case because the path is folded first.
Verdict verdict(std::string_view bundlePath, std::string_view originalPath, std::string_view home) {
    if (isInApplications(originalPath, home) && !isTranslocated(bundlePath))
        return Verdict::installed();
    return Verdict::move(beginsWith(folded(originalPath), "/volumes/"));
}

bool isInApplications(std::string_view path, std::string_view home) {
    // Both sides are folded, so letter case does not matter. The closing slash of each prefix
    // keeps "/Applications2/X.app" out, while subfolders of Applications count.
    std::string p = folded(path);
    return beginsWith(p, "/applications/") ||
           beginsWith(p, folded(platform::path::plain(home) + "/Applications/"));
}

bool isTranslocated(std::string_view path) {
    return path.find("/AppTranslocation/") != std::string_view::npos;
}

std::string destination(std::string_view bundleName, std::string_view home,
                        bool systemApplicationsWritable) {
    std::string folder = systemApplicationsWritable ? std::string("/Applications")
                                                    : platform::path::plain(home) + "/Applications";
    return folder + "/" + std::string(bundleName);
}

}  // namespace lumora::engine::InstallLocation
