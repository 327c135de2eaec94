#include "helper-protocol/StorageRemovalPolicy.h"

#include <algorithm>
#include <unordered_set>

#include "helper-protocol/LinuxSystemFolders.h"
#include "helper-protocol/OwnFiles.h"
#include "helper-protocol/RemovalChecks.h"
#include "helper-protocol/SafetyPolicy.h"
#include "helper-protocol/UserVolumes.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::helper_protocol::StorageRemovalPolicy {

const std::array<std::string_view, 17> rootLayout = {
    "applications", "library", "system", "users", "volumes", "bin", "cores",   "dev", "etc",
    "home",         "private", "sbin",   "tmp",   "usr",     "var", "network", "net",
};

const std::array<std::string_view, 10> homeFolders = {
    "desktop", "documents", "downloads", "library",      "movies",
    "music",   "pictures",  "public",    "applications", "sites",
};

const std::array<std::string_view, 11> forbiddenRoots = {
    "/system",
    "/usr",
    "/bin",
    "/sbin",
    "/private/etc",
    "/private/var/db",
    "/private/var/run",
    "/cores",
    "/dev",
    "/library/apple",
    "/library/application support/apple",
};

const std::array<std::string_view, 1> forbiddenExceptions = {"/usr/local"};

const std::array<std::string_view, 3> cloudDriveRoot = {"library", "mobile documents",
                                                        "com~apple~clouddocs"};

namespace {

namespace path = platform::path;
namespace text = platform::text;
using Names = std::unordered_set<std::string>;

// Lower case in composed form: byte equality is then canonical equivalence.
std::string lc(std::string_view s) {
    return text::folded(s);
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Inside, on text already lower-cased; nothing lies inside an empty home.
bool within(std::string_view p, std::string_view root) {
    if (root.empty()) return false;
    if (root == "/") return startsWith(p, "/");
    return path::isInside(p, root);
}

struct Tables {
    Names rootLayout, homeFolders, libraryNames, allLibraryNames, sharedChildren;
    std::vector<std::string> allowedRoots;
    std::string utilities;
};

template <class Range>
Names lowered(const Range& names) {
    Names out;
    for (std::string_view n : names) out.insert(lc(n));
    return out;
}

// Never destroyed: a look-up left asleep in a file system may judge paths while the process exits.
const Tables& tables() {
    static const Tables* const t = new Tables([] {
        Tables t;
        t.rootLayout = lowered(rootLayout);
        t.homeFolders = lowered(homeFolders);
        t.libraryNames = lowered(SafetyPolicy::libraryNames);
        t.allLibraryNames = lowered(SafetyPolicy::allLibraryNames());
        for (const auto& pc : SafetyPolicy::protectedChildren)
            if (pc.root == "/Users/Shared") t.sharedChildren = lowered(pc.names);
        for (std::string_view r : SafetyPolicy::allowedRoots) t.allowedRoots.push_back(lc(r));
        t.utilities = lc(SafetyPolicy::protectedApplications[0]);
        return t;
    }());
    return *t;
}

bool forbidden(std::string_view lp) {
    auto at = [lp](std::string_view root) { return path::isAtOrInside(lp, root); };
    return std::any_of(forbiddenRoots.begin(), forbiddenRoots.end(), at) &&
           std::none_of(forbiddenExceptions.begin(), forbiddenExceptions.end(), at);
}

bool namesOwnData(const std::vector<std::string>& comps) {
    return !comps.empty() && comps[0] == "library" &&
           std::any_of(comps.begin() + 1, comps.end(),
                       [](const std::string& c) { return startsWith(c, OwnFiles::ownDataMarker); });
}

bool insideHomeAllowed(const std::vector<std::string>& rel) {
    const Tables& t = tables();
    if (rel.empty() || SafetyPolicy::isHomeTrashFolder(rel)) return false;
    if (rel.size() == 1) return !t.homeFolders.count(rel[0]) && rel[0] != ".trash";
    if (namesOwnData(rel)) return false;
    if (rel.size() == 2 && rel[0] == "library")
        return !t.allLibraryNames.count(rel[1]) && !startsWith(rel[1], "com.apple.");
    return !std::equal(rel.begin(), rel.end(), cloudDriveRoot.begin(), cloudDriveRoot.end());
}

bool libraryAllowed(const std::vector<std::string>& comps) {
    if (tables().libraryNames.count(comps[1])) {
        if (comps.size() == 2) return false;
        return comps.size() > 3 || !startsWith(comps[2], "com.apple.");
    }
    return comps.size() > 2 || !startsWith(comps[1], "com.apple.");
}

bool outsideHomeAllowed(std::string_view p, const std::vector<std::string>& comps,
                        const platform::FileProbe& probe) {
    const Tables& t = tables();
    const std::string& first = comps[0];
    if (first == "volumes") {
        if (comps.size() < 3 || !isOnOtherVolume(p, probe)) return false;
        // A per-user trash folder of the volume is kept; what lies in it is not.
        return comps[2] != ".trashes" || comps.size() > 4;
    }
    if (first == "users")  // other users' homes are never removable
        return comps[1] == "shared" && comps.size() >= 3 && !t.sharedChildren.count(comps[2]);
    if (first == "applications") return comps.size() != 2 || comps[1] != t.utilities;
    if (first == "library") return libraryAllowed(comps);
    if (first == "usr") return comps.size() > 2;
    if (first == "private")
        return SafetyPolicy::privilegedRemovalAllowed(p, path::parent(p), std::nullopt);
    return !t.rootLayout.count(first) && !startsWith(first, ".");
}

}  // namespace

std::optional<std::string> normalized(std::string_view p) {
    if (!startsWith(p, "/") || SafetyPolicy::holdsNul(p)) return std::nullopt;
    while (p.size() >= 2 && p.back() == '/') p.remove_suffix(1);
    if (p == "/") return std::string("/");
    for (std::size_t start = 1; start <= p.size();) {
        std::size_t end = std::min(p.find('/', start), p.size());
        std::string_view piece = p.substr(start, end - start);
        if (piece.empty() || piece == "." || piece == "..") return std::nullopt;
        start = end + 1;
    }
    return std::string(p);
}

bool isInside(std::string_view p, std::string_view root) {
    std::string lr = lc(root);
    std::string lp = lc(p);
    if (lr == "/") return startsWith(lp, "/");
    return path::isInside(lp, lr);
}

bool isOnOtherVolume(std::string_view p, const platform::FileProbe& probe) {
    std::vector<std::string> comps = path::components(p);
    if (comps.size() < 3 || lc(comps[0]) != "volumes") return false;
    std::optional<std::string> resolved = probe.realPath("/Volumes/" + comps[1]);
    return !resolved || *resolved != "/";
}

namespace {

using Mounts = UserVolumes::Table;
using UserVolumes::Placement;

// How many times the judgement follows an item to where it lives: an overlay's upper folder on a
// stick, a system mount of the stick's file system, then a wider view of that, is as far as a
// real layout goes.
constexpr int followLimit = 3;

using platform::AccountHomes;

bool allowed(std::string_view p, const AccountHomes& homes,
             const std::vector<std::string>& protectedPaths, const Mounts& mounts,
             const platform::FileProbe& probe, int follow);

// Allowed at every one of `places`; a chain of places longer than the limit is refused.
bool allowedAtEach(const std::vector<std::string>& places, const AccountHomes& homes,
                   const std::vector<std::string>& protectedPaths, const Mounts& mounts,
                   const platform::FileProbe& probe, int follow) {
    if (places.empty()) return true;
    return follow > 0 && std::all_of(places.begin(), places.end(), [&](const std::string& at) {
               return allowed(at, homes, protectedPaths, mounts, probe, follow - 1);
           });
}

// The volume's trash folders stay, at its mount point and at the top of its file system.
bool isVolumeTrashFolder(const Placement& v) {
    for (const std::vector<std::string>* components : {&v.below, &v.inFileSystem}) {
        std::vector<std::string> lower;
        for (const std::string& c : *components) lower.push_back(lc(c));
        if (UserVolumes::isTrashFolder(lower)) return true;
    }
    return false;
}

// The path of the account's home that `p` lies inside; empty when none. A Linux home compares
// exactly, as its file system names it ("/home/Bob" is not "/home/bob"); the Mac's homes in
// "/Users" without case, as the Mac's file system does.
std::string_view ownHomeHolding(std::string_view p, const AccountHomes& homes) {
    for (const std::string& h : homes.own())
        if (path::isInside(p, h)) return h;
    const std::string lp = lc(p);
    for (const std::string& h : homes.own())
        if (const std::string lh = lc(h); path::isInside(lh, "/users") && path::isInside(lp, lh))
            return h;
    return {};
}

bool allowed(std::string_view p, const AccountHomes& homes,
             const std::vector<std::string>& protectedPaths, const Mounts& mounts,
             const platform::FileProbe& probe, int follow) {
    if (SafetyPolicy::holdsNul(p)) return false;
    std::string lp = lc(p);
    std::vector<std::string> comps = path::components(lp);
    // Neither "/" nor any entry directly under it, whoever's home it may be.
    if (comps.empty() || SafetyPolicy::isTopLevelEntry(lp)) return false;
    Placement volume = UserVolumes::place(p, mounts);
    bool onVolume = volume.kind == Placement::Kind::inside;
    if (volume.kind != Placement::Kind::elsewhere && !onVolume) return false;
    // An item that lives elsewhere is allowed where it lives, and refused when that is unknown.
    if (volume.livesElsewhere &&
        (volume.livesAt.empty() ||
         !allowedAtEach(volume.livesAt, homes, protectedPaths, mounts, probe, follow)))
        return false;
    if (!allowedAtEach(volume.alsoShownAt, homes, protectedPaths, mounts, probe, follow))
        return false;
    if (forbidden(lp)) return false;
    // A stick under "/run/media" is the user's, not the system's "/run".
    // A home the system keeps under "/var" holds the account's items, not the system's.
    if ((SafetyPolicy::isLinuxSystemFolder(p) && !onVolume &&
         !SafetyPolicy::isInOwnHome(p, homes)) ||
        SafetyPolicy::isInOtherUsersHome(p, homes))
        return false;
    for (const std::string& q : protectedPaths) {
        std::string lq = lc(q);
        if (lp == lq || within(lp, lq) || within(lq, lp)) return false;
    }
    if (namesOwnData(comps)) return false;
    if (std::any_of(comps.begin(), comps.end() - 1,
                    [](const std::string& c) { return endsWith(c, ".app"); }))
        return false;  // inside a bundle
    // The roots and every folder above one of them stay.
    for (const std::string& r : tables().allowedRoots)
        if (lp == r || path::isInside(r, lp)) return false;
    if (onVolume) return !isVolumeTrashFolder(volume);
    // Neither the home nor a folder holding it, however the home is reached.
    for (const std::string& h : homes.own())
        if (std::string lh = lc(h); lp == lh || within(lh, lp)) return false;
    if (std::string_view h = ownHomeHolding(p, homes); !h.empty()) {
        std::size_t depth = path::components(h).size();
        return insideHomeAllowed(std::vector<std::string>(comps.begin() + depth, comps.end()));
    }
    return outsideHomeAllowed(p, comps, probe);
}

// The route of an allowed path. An item that lives elsewhere goes the way it would there, the
// helper's if any place needs it.
Route routeOf(std::string_view p, const AccountHomes& homes, const Mounts& mounts,
              const platform::FileProbe& probe, int follow) {
    Placement volume = UserVolumes::place(p, mounts);
    Route own = Route::user;
    if (volume.kind != Placement::Kind::inside && ownHomeHolding(p, homes).empty())
        own = isOnOtherVolume(p, probe) ? Route::user : Route::privileged;
    if (!volume.livesElsewhere || follow == 0) return own;
    for (const std::string& at : volume.livesAt)
        if (routeOf(at, homes, mounts, probe, follow - 1) == Route::privileged)
            return Route::privileged;
    return own;
}

// The homes with the place `p` reaches the account's home at, when `p` lies outside it but its
// resolved twin `twin` inside it, the same components below: none otherwise.
std::optional<AccountHomes> reachedThrough(const std::string& p, const std::string& twin,
                                           const AccountHomes& homes) {
    if (!homes.ownHolding(p).empty()) return std::nullopt;
    const std::string_view home = homes.ownHolding(twin);
    if (home.empty() || twin.size() == home.size()) return std::nullopt;
    const std::string_view below = std::string_view(twin).substr(home.size());
    if (p.size() <= below.size() || !p.ends_with(below)) return std::nullopt;
    return homes.reachedAlsoAt(p.substr(0, p.size() - below.size()));
}

}  // namespace

bool targetAllowed(std::string_view p, std::string_view home,
                   const std::vector<std::string>& protectedPaths,
                   const platform::FileProbe& probe) {
    const std::vector<platform::MountRecord> records = probe.mounts();
    const AccountHomes homes = AccountHomes::judged(home, probe, records);
    return allowed(p, homes, protectedPaths, Mounts(records, homes), probe, followLimit);
}

std::optional<Route> route(std::string_view p, std::string_view resolvedParent,
                           std::string_view home, const std::vector<std::string>& protectedPaths,
                           const platform::FileProbe& probe) {
    const std::vector<platform::MountRecord> records = probe.mounts();
    const AccountHomes homes =
        AccountHomes::judged(normalized(home).value_or(std::string(home)), probe, records);
    return route(p, resolvedParent, homes, protectedPaths, Mounts(records, homes), probe);
}

std::optional<Route> route(std::string_view p, std::string_view resolvedParent,
                           std::string_view home, const std::vector<std::string>& protectedPaths,
                           const UserVolumes::Table& mounts, const platform::FileProbe& probe) {
    const AccountHomes homes =
        AccountHomes::judged(normalized(home).value_or(std::string(home)), probe, mounts.records);
    return route(p, resolvedParent, homes, protectedPaths, mounts, probe);
}

std::optional<Route> route(std::string_view p, std::string_view resolvedParent,
                           const AccountHomes& homes,
                           const std::vector<std::string>& protectedPaths,
                           const UserVolumes::Table& mounts, const platform::FileProbe& probe) {
    std::optional<std::string> np = normalized(p);
    std::optional<std::string> rp = normalized(resolvedParent);
    if (!np || !rp) return std::nullopt;
    std::vector<std::string> comps = path::components(*np);
    if (comps.empty()) return std::nullopt;
    std::string twin = (*rp == "/" ? std::string() : *rp) + "/" + comps.back();
    std::vector<std::string> guarded;
    for (const std::string& q : protectedPaths)
        if (auto nq = normalized(q)) guarded.push_back(*nq);
    // A path whose folder resolves into the account's home reaches the home through a link on
    // its way ("/home" a link to "var/home"): the home is reached there too.
    const std::optional<AccountHomes> reached = reachedThrough(*np, twin, homes);
    const AccountHomes& judged = reached ? *reached : homes;
    if (!allowed(*np, judged, guarded, mounts, probe, followLimit) ||
        !allowed(twin, judged, guarded, mounts, probe, followLimit))
        return std::nullopt;
    return routeOf(*np, judged, mounts, probe, followLimit);
}

}  // namespace lumora::helper_protocol::StorageRemovalPolicy
