/*
 * Answers which paths belong to the Linux system, to a home's trash or to some account's home. The
 * system-folder test works on the folded path and the trash test expects folded components,
 * whereas the home tests pass the path as given to AccountHomes.
 */
#include "helper-protocol/LinuxSystemFolders.h"

#include <algorithm>

#include "helper-protocol/SafetyPolicy.h"
#include "platform/PathRules.h"

namespace lumora::helper_protocol::SafetyPolicy {

const std::array<std::string_view, 10> linuxForbiddenRoots = {
    "/boot", "/etc", "/root", "/srv", "/run", "/proc", "/sys", "/var", "/snap", "/lost+found",
};

namespace {

// "/lib", "/lib32", "/lib64", "/libx32" and their kin; the Mac's "/Library" keeps its own rules.
bool isLibraryFamily(std::string_view foldedFirst) {
    // "lib64" and "libx32" match; "library" is the one exception. A shorter name is harmless, as
    // substr then returns what there is.
    return foldedFirst.substr(0, 3) == "lib" && foldedFirst != "library";
}

}  // namespace

bool isLinuxSystemFolder(std::string_view path) {
    std::string f = folded(path);
    if (f.empty() || f.front() != '/') return false;
    // The path is folded before this comparison, so an entry added to the table must be in lower
    // case.
    for (std::string_view root : linuxForbiddenRoots)
        if (platform::path::isAtOrInside(f, root)) return true;
    std::vector<std::string> comps = platform::path::components(f);
    return !comps.empty() && isLibraryFamily(comps.front());
}

bool isTopLevelEntry(std::string_view path) {
    // "/opt" has one component and matches; "/opt/homebrew" has two and "/" none.
    return !path.empty() && path.front() == '/' && platform::path::components(path).size() == 1;
}

bool isHomeTrashFolder(const std::vector<std::string>& foldedBelowHome) {
    static const std::array<std::string_view, 3> trash = {".local", "share", "trash"};
    const std::vector<std::string>& c = foldedBelowHome;
    // The size test guards std::equal, which would otherwise read past the end of a shorter path.
    bool trashOrBelow =
        c.size() >= trash.size() && std::equal(trash.begin(), trash.end(), c.begin());
    if (!trashOrBelow) return false;
    // ".local/share/trash/files" is protected with four components, while
    // ".local/share/trash/files/a" has five and is not.
    return c.size() == trash.size() ||
           (c.size() == trash.size() + 1 && (c.back() == "files" || c.back() == "info"));
}

bool isInOwnHome(std::string_view path, const platform::AccountHomes& homes) {
    return homes.isInOwn(path);
}

bool isInOtherUsersHome(std::string_view path, const platform::AccountHomes& homes) {
    return !path.empty() && path.front() == '/' && homes.isInOthers(path);
}

}  // namespace lumora::helper_protocol::SafetyPolicy
