/*
 * Judges from path text whether a removal would hit the program's own files. The list builders
 * supply paths to guard, and isProtected folds these and the candidate, then runs the same test on
 * the path as given and on its twin under the resolved parent. One hit on either spelling is
 * enough, and nothing here opens or examines a file.
 */
#include "helper-protocol/OwnFiles.h"

#include <algorithm>

#include "helper-protocol/HelperConstants.h"
#include "helper-protocol/SafetyPolicy.h"
#include "platform/PathRules.h"

namespace lumora::helper_protocol::OwnFiles {
namespace {

namespace path = platform::path;

// Inside `folder`; everything absolute lies inside "/".
bool within(std::string_view p, std::string_view folder) {
    // Reached with "/" as the folder when the root itself is judged: a guarded "/library/x" lies
    // inside it, so the root is protected, while "/" does not lie inside itself.
    if (folder == "/") return p.size() > 1 && p.front() == '/';
    return path::isInside(p, folder);
}

// A protected path given as "/Applications/Lumora.app/" still guards what lies inside it.
std::string withoutTrailingSlashes(std::string_view p) {
    while (p.size() >= 2 && p.back() == '/') p.remove_suffix(1);
    // "/a//" comes out as "/a", while a lone "/" stays whole.
    return std::string(p);
}

// Both sides must already be folded, since the comparisons are exact and the literals are lower
// case. Containment is tested both ways, because removing a folder also removes a guarded file
// below it.
bool marked(const std::string& f, const std::vector<std::string>& foldedProtected) {
    for (const std::string& q : foldedProtected)
        if (f == q || within(f, q) || within(q, f)) return true;
    std::vector<std::string> comps = path::components(f);
    auto library = std::find(comps.begin(), comps.end(), "library");
    if (library == comps.end()) return false;
    // Only components after the first "library" count. The marker is matched as a prefix, so a
    // name that continues after it, with ".helper" for instance, is caught too; a shorter name
    // simply compares unequal.
    return std::any_of(library + 1, comps.end(), [](const std::string& c) {
        return c.compare(0, ownDataMarker.size(), ownDataMarker) == 0;
    });
}

}  // namespace

std::vector<std::string> protectedPaths(std::optional<std::string_view> bundle) {
    std::vector<std::string> paths;
    if (bundle) paths.emplace_back(*bundle);
    paths.emplace_back(helperToolPath);
    paths.emplace_back(helperDaemonPlistPath);
    return paths;
}

std::vector<std::string> installedFiles() {
    using C = HelperConstants;
    std::vector<std::string> files;
    for (std::string_view f :
         {C::installedApplicationPath, C::installedResourceFolder, C::installedHelperPath,
          C::installedScriptsFolder, C::installedSocketUnit, C::installedServiceUnit,
          C::installedTmpfilesEntry, C::installedPolkitPolicy})
        files.emplace_back(f);
    for (std::string_view unit : {".socket", ".service"})
        files.push_back("/etc/systemd/system/" + std::string(C::machServiceName) +
                        std::string(unit));
    return files;
}

bool isProtected(std::string_view p, std::string_view resolvedParent,
                 const std::vector<std::string>& protectedPaths) {
    // What a C call would read of such a path cannot be judged from the text: keep it.
    if (SafetyPolicy::holdsNul(p) || SafetyPolicy::holdsNul(resolvedParent)) return true;
    std::vector<std::string> foldedProtected;
    foldedProtected.reserve(protectedPaths.size());
    for (const std::string& q : protectedPaths)
        foldedProtected.push_back(SafetyPolicy::folded(withoutTrailingSlashes(q)));
    // The second test catches a guarded file reached through a folder spelled differently from its
    // resolved form.
    return marked(SafetyPolicy::folded(p), foldedProtected) ||
           marked(SafetyPolicy::folded(SafetyPolicy::resolvedTwin(p, resolvedParent)),
                  foldedProtected);
}

}  // namespace lumora::helper_protocol::OwnFiles
