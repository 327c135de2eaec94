#include "helper-protocol/RemovalChecks.h"

#include <algorithm>

#include "helper-protocol/LinuxSystemFolders.h"
#include "helper-protocol/SafetyPolicy.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::helper_protocol::SafetyPolicy {
namespace {

namespace path = platform::path;
namespace text = platform::text;

// Folded and NFC text compares by code point, so plain byte tests are exact here.
bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

template <class Component>
bool applicationsChild(const std::vector<Component>& components) {
    if (components.empty()) return false;
    std::vector<std::string> f;
    f.reserve(components.size());
    for (const auto& c : components) f.push_back(folded(c));
    if (endsWith(f.back(), ".app"))
        return std::none_of(f.begin(), f.end() - 1,
                            [](const std::string& c) { return endsWith(c, ".app"); });
    return f.size() == 1 && !startsWith(f[0], ".") &&
           !derived().foldedProtectedApplications.count(f[0]);
}

std::string_view withoutOneTrailingSlash(std::string_view p) {
    if (p.size() >= 2 && p.back() == '/') p.remove_suffix(1);
    return p;
}

// Another volume, below its top level; the "/Volumes" entry of the startup volume resolves to "/".
bool onOtherVolume(const std::string& nfcPath, const platform::FileProbe& probe) {
    std::vector<std::string> comps = path::components(nfcPath);
    if (comps.size() < 3) return false;
    std::optional<std::string> resolved = probe.realPath("/Volumes/" + comps[1]);
    return !resolved || *resolved != "/";
}

// Components below the home folder, folded: loose files and hidden items at the top, anything
// in the home's own folders, and the user's Library items that are not the system's. The home
// trash's own folders stay, as a Mac's ".Trash" does.
bool homeItemAllowed(std::string_view rest) {
    std::vector<std::string> comps = path::components(rest);
    for (std::string& c : comps) c = folded(c);
    if (comps.empty() || isHomeTrashFolder(comps)) return false;
    if (comps.size() == 1 && !startsWith(comps[0], "."))
        return comps[0].find('.') != std::string::npos;
    if (comps[0] != "library") return true;
    if (comps.size() == 1) return false;
    if (comps.size() > 2) return true;
    const std::string& name = comps[1];
    return !derived().foldedAllLibraryNames.count(name) && !startsWith(name, ".") &&
           !startsWith(name, "com.apple.");
}

// The root-specific rule for the chosen allowed root, as written.
bool rootRuleAllows(std::string_view root, const std::vector<std::string>& rest,
                    const std::string& candidate, std::optional<std::string_view> clientHome) {
    if (root == "/Applications") return applicationsChildAllowed(rest);
    if (root == "/Library")
        return !derived().foldedLibraryNames.count(rest[0]) && !startsWith(rest[0], ".");
    if (root == "/Users") {
        if (!clientHome) return false;
        std::string_view home = withoutOneTrailingSlash(*clientHome);
        if (!isNormalized(home)) return false;
        // The helper removes in no other user's home.
        if (!startsWith(text::nfc(candidate), text::nfc(home) + "/")) return false;
        // Inside the home as written: nothing needs resolving, and no other account's.
        return userRemovalAllowed(candidate, platform::AccountHomes::written(home));
    }
    if (root == "/private/var/folders") return rest.size() >= 4;
    return true;
}

bool candidateAllowed(const std::string& candidate, std::optional<std::string_view> clientHome) {
    if (isTopLevelEntry(candidate) || isForbidden(candidate)) return false;
    const Derived& d = derived();
    std::string f = folded(candidate);
    // The longest containing root decides; on equal length the earlier one.
    const std::pair<std::string, std::string>* chosen = nullptr;
    for (const auto& root : d.foldedAllowedRoots)
        if (path::isInside(f, root.second) &&
            (!chosen || root.second.size() > chosen->second.size()))
            chosen = &root;
    if (!chosen) return false;
    std::vector<std::string> rest =
        path::components(std::string_view(f).substr(chosen->second.size() + 1));
    if (rest.empty()) return false;
    const std::string& first = rest[0];
    if (d.appleNameRoots.count(chosen->second) && startsWith(first, "com.apple.")) return false;
    std::string key = startsWith(chosen->first, "/usr/local/") ? "/usr/local" : chosen->first;
    auto children = d.foldedProtectedChildren.find(key);
    if (children != d.foldedProtectedChildren.end() && children->second.count(first)) return false;
    return rootRuleAllows(chosen->first, rest, candidate, clientHome);
}

}  // namespace

bool isForbidden(std::string_view p) {
    if (holdsNul(p) || isLinuxSystemFolder(p)) return true;
    const Derived& d = derived();
    std::string f = folded(p);
    auto within = [&f](const std::string& root) { return path::isAtOrInside(f, root); };
    if (std::none_of(d.foldedForbiddenRoots.begin(), d.foldedForbiddenRoots.end(), within))
        return false;
    return std::none_of(d.foldedForbiddenExceptions.begin(), d.foldedForbiddenExceptions.end(),
                        within);
}

bool applicationsChildAllowed(const std::vector<std::string>& components) {
    return applicationsChild(components);
}

bool applicationsChildAllowed(const std::vector<std::string_view>& components) {
    return applicationsChild(components);
}

bool userRemovalAllowed(std::string_view p, std::string_view home,
                        const platform::FileProbe& probe) {
    if (!isNormalized(p) || isTopLevelEntry(p)) return false;
    return userRemovalAllowed(p, platform::AccountHomes::judged(text::nfc(home), probe), probe);
}

bool userRemovalAllowed(std::string_view p, const platform::AccountHomes& homes,
                        const platform::FileProbe& probe) {
    if (!isNormalized(p) || isTopLevelEntry(p)) return false;
    std::string pN = text::nfc(p);
    // A home the system keeps under "/var" holds the account's items, not the system's.
    if ((isLinuxSystemFolder(p) && !isInOwnHome(pN, homes)) || isInOtherUsersHome(pN, homes))
        return false;
    std::string pF = folded(pN);
    if (startsWith(pF, "/volumes/")) return onOtherVolume(pN, probe);
    if (startsWith(pF, "/applications/")) {
        std::vector<std::string> comps = path::components(pF);
        return applicationsChildAllowed(std::vector<std::string>(comps.begin() + 1, comps.end()));
    }
    // The home as the path reaches it; an empty or top-level home holds nothing.
    std::string_view hN = homes.ownHolding(pN);
    if (!hN.empty() && isNormalized(hN) && startsWith(pN, std::string(hN) + "/"))
        return homeItemAllowed(std::string_view(pN).substr(hN.size() + 1));
    return false;
}

bool privilegedRemovalAllowed(std::string_view p, std::string_view resolvedParent,
                              std::optional<std::string_view> clientHome) {
    if (!isNormalized(p)) return false;
    if (resolvedParent != "/" && !isNormalized(resolvedParent)) return false;
    // A symbolic link in any ancestor must not lead the removal into protected ground.
    for (const std::string& candidate : {std::string(p), resolvedTwin(p, resolvedParent)})
        if (!candidateAllowed(candidate, clientHome)) return false;
    return true;
}

}  // namespace lumora::helper_protocol::SafetyPolicy
