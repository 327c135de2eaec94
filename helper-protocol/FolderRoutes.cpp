#include "helper-protocol/FolderRoutes.h"

#include <array>

#include "helper-protocol/LinuxSystemFolders.h"
#include "helper-protocol/OwnFiles.h"
#include "helper-protocol/SafetyPolicy.h"
#include "helper-protocol/StorageRemovalPolicy.h"
#include "platform/FileProbe.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::helper_protocol::StorageRemovalPolicy {
namespace {

namespace path = platform::path;
using Names = std::unordered_set<std::string>;

std::string lc(std::string_view s) {
    return platform::text::folded(s);
}

template <class Range>
void addFolded(Names& names, const Range& range) {
    for (std::string_view name : range) names.insert(lc(name));
}

// Every name a rule of the policy singles out wherever it stands, folded. Never destroyed, as the
// policy's own tables are not.
const Names& tableNames() {
    static const Names* const names = new Names([] {
        Names n;
        addFolded(n, homeFolders);
        addFolded(n, cloudDriveRoot);
        addFolded(n, SafetyPolicy::libraryNames);
        addFolded(n, SafetyPolicy::allLibraryNames());
        for (const SafetyPolicy::ProtectedChildren& children : SafetyPolicy::protectedChildren)
            addFolded(n, children.names);
        // The home Trash and a Trash's own folders.
        addFolded(n, std::array<std::string_view, 3>{"trash", "files", "info"});
        return n;
    }());
    return *names;
}

// Beginnings of names the policy singles out: a volume's Trash folders, the system's own names,
// the program's own data.
constexpr std::array<std::string_view, 3> namedBeginnings = {".trash", "com.apple.",
                                                             OwnFiles::ownDataMarker};

}  // namespace

FolderRoutes::FolderRoutes(std::string_view folder, std::string_view resolvedFolder,
                           std::string_view home, const std::vector<std::string>& protectedPaths,
                           const UserVolumes::Table& mounts)
    : FolderRoutes(folder, resolvedFolder,
                   platform::AccountHomes::judged(normalized(home).value_or(std::string(home)),
                                                  platform::FileProbe::system(), mounts.records),
                   protectedPaths, mounts) {}

FolderRoutes::FolderRoutes(std::string_view folder, std::string_view resolvedFolder,
                           const platform::AccountHomes& homes,
                           const std::vector<std::string>& protectedPaths,
                           const UserVolumes::Table& mounts) {
    alike_ = adds(folder, homes, protectedPaths, mounts) &&
             (resolvedFolder == folder || adds(resolvedFolder, homes, protectedPaths, mounts));
}

bool FolderRoutes::adds(std::string_view folder, const platform::AccountHomes& homes,
                        const std::vector<std::string>& protectedPaths,
                        const UserVolumes::Table& mounts) {
    // A folder the policy would spell otherwise, or whose items' own names it reads.
    if (normalized(folder) != folder) return false;
    const std::string lf = lc(folder);
    const std::vector<std::string> comps = path::components(lf);
    if (comps.size() < 2 || comps[0] == "private") return false;

    // A known path at or below one of the folder's items names that item.
    auto names = [this, &lf](std::string_view known) {
        if (!path::isInside(known, lf)) return;
        std::string_view rest = known.substr(lf.size() + 1);
        named_.insert(std::string(rest.substr(0, rest.find('/'))));
    };
    const platform::MountRecord* on = nullptr;
    std::size_t length = 0;
    for (std::size_t i = 0; i < mounts.records.size(); ++i) {
        const std::string& lm = mounts.lowered[i];
        names(lm);
        if ((lm == "/" || path::isAtOrInside(lf, lm)) && (!on || lm.size() >= length)) {
            on = &mounts.records[i];
            length = lm.size();
        }
    }
    // Items of a file system shown at more than one place are judged where they live as well.
    if (on && on->mountPoint != "/") {
        if (on->fileSystemType == "overlay") return false;
        for (const platform::MountRecord& m : mounts.records)
            if (&m != on && m.major == on->major && m.minor == on->minor) return false;
    }
    for (const std::string& q : protectedPaths)
        if (std::optional<std::string> nq = normalized(q)) names(lc(*nq));
    for (std::string_view r : SafetyPolicy::allowedRoots) names(lc(r));
    for (std::string_view r : forbiddenRoots) names(r);
    for (std::string_view r : forbiddenExceptions) names(r);
    for (std::string_view r : SafetyPolicy::forbiddenRoots) names(lc(r));
    for (std::string_view r : SafetyPolicy::linuxForbiddenRoots) names(r);
    for (const std::string& h : homes.own()) names(lc(h));
    for (const std::string& h : homes.others()) names(lc(h));
    return true;
}

bool FolderRoutes::ordinary(std::string_view name) const {
    if (!alike_ || name.empty() || name == "." || name == ".." ||
        name.find('/') != std::string_view::npos || SafetyPolicy::holdsNul(name) ||
        !platform::text::isValidUTF8(name))
        return false;
    const std::string ln = lc(name);
    if (tableNames().contains(ln) || named_.contains(ln)) return false;
    for (std::string_view beginning : namedBeginnings)
        if (ln.starts_with(beginning)) return false;
    return true;
}

}  // namespace lumora::helper_protocol::StorageRemovalPolicy
