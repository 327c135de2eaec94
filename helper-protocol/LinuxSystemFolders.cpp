#include "helper-protocol/LinuxSystemFolders.h"

#include <algorithm>
#include <optional>

#include "helper-protocol/SafetyPolicy.h"
#include "platform/PathRules.h"

namespace lumora::helper_protocol::SafetyPolicy {

const std::array<std::string_view, 10> linuxForbiddenRoots = {
    "/boot", "/etc", "/root", "/srv", "/run", "/proc", "/sys", "/var", "/snap", "/lost+found",
};

namespace {

// "/lib", "/lib32", "/lib64", "/libx32" and their kin; the Mac's "/Library" keeps its own rules.
bool isLibraryFamily(std::string_view foldedFirst) {
    return foldedFirst.substr(0, 3) == "lib" && foldedFirst != "library";
}

}  // namespace

bool isLinuxSystemFolder(std::string_view path) {
    std::string f = folded(path);
    if (f.empty() || f.front() != '/') return false;
    for (std::string_view root : linuxForbiddenRoots)
        if (platform::path::isAtOrInside(f, root)) return true;
    std::vector<std::string> comps = platform::path::components(f);
    return !comps.empty() && isLibraryFamily(comps.front());
}

bool isTopLevelEntry(std::string_view path) {
    return !path.empty() && path.front() == '/' && platform::path::components(path).size() == 1;
}

bool isHomeTrashFolder(const std::vector<std::string>& foldedBelowHome) {
    static const std::array<std::string_view, 3> trash = {".local", "share", "trash"};
    const std::vector<std::string>& c = foldedBelowHome;
    bool trashOrBelow =
        c.size() >= trash.size() && std::equal(trash.begin(), trash.end(), c.begin());
    if (!trashOrBelow) return false;
    return c.size() == trash.size() ||
           (c.size() == trash.size() + 1 && (c.back() == "files" || c.back() == "info"));
}

const std::array<std::string_view, 2> homesFolders = {"/home", "/var/home"};

namespace {

// The home without one trailing "/", when it is one a system could keep: absolute and at least
// two components deep, so that neither "/" nor an entry directly under it ("/root", "/var")
// ever makes a system folder a home's.
std::optional<std::string> realHome(std::string_view home) {
    if (home.empty() || home.front() != '/') return std::nullopt;
    std::string h = platform::path::plain(home);
    if (platform::path::components(h).size() < 2) return std::nullopt;
    return h;
}

// The folders other accounts' homes stand in: those the system keeps homes in, and the one that
// holds the account's own home `h`, as `realHome` gives it (the Mac's "/Users" keeps its own
// table, its shared folder included).
std::vector<std::string> folderOfHomes(const std::optional<std::string>& h) {
    std::vector<std::string> out(homesFolders.begin(), homesFolders.end());
    if (h) {
        std::string holder = platform::path::parent(*h);
        std::string f = folded(holder);
        bool known = f == "/users" || std::any_of(out.begin(), out.end(), [&f](const auto& kept) {
                         return platform::path::isAtOrInside(f, kept);
                     });
        if (!known) out.push_back(std::move(holder));
    }
    return out;
}

}  // namespace

bool isInOwnHome(std::string_view path, std::string_view home) {
    std::optional<std::string> h = realHome(home);
    return h && platform::path::isInside(path, *h);
}

bool isInOtherUsersHome(std::string_view path, std::string_view home) {
    if (path.empty() || path.front() != '/') return false;
    std::optional<std::string> own = realHome(home);
    std::vector<std::string> comps = platform::path::components(path);
    for (const std::string& homes : folderOfHomes(own)) {
        std::vector<std::string> holding = platform::path::components(homes);
        if (comps.size() <= holding.size()) continue;
        // Compared folded, as the system folders are: no letter case makes a home a folder.
        bool inside = true;
        for (std::size_t i = 0; inside && i < holding.size(); ++i)
            inside = folded(comps[i]) == folded(holding[i]);
        if (!inside) continue;
        // The home as the path spells it: names compare exactly, as the file system does.
        std::string holder;
        for (std::size_t i = 0; i <= holding.size(); ++i) holder += "/" + comps[i];
        if (!own || !platform::path::isAtOrInside(*own, holder)) return true;
    }
    return false;
}

}  // namespace lumora::helper_protocol::SafetyPolicy
