/*
 * Builds two lists of paths, the account's own homes and those of others, and answers questions
 * about a path by comparing it with them. The factories differ in how much they ask: `judgedBy`
 * uses the probe and the mount table, `placed` the mounts alone, `written` nothing. Each path
 * passes `homePath` before it enters a list, and `placesOf` turns one path into its equivalents
 * under other mounts. The own list is filled first, because other homes are dropped by comparison
 * with it.
 */
#include "platform/AccountHomes.h"

#include <algorithm>
#include <optional>

#include "platform/FileProbe.h"
#include "platform/PathRules.h"

namespace lumora::platform {
namespace {

// Absolute, one trailing "/" dropped, at least two components deep; none otherwise.
std::optional<std::string> homePath(std::string_view p) {
    // "/home/ann/" gives "/home/ann", while "home/ann" and "/root" give none.
    if (p.empty() || p.front() != '/') return std::nullopt;
    std::string h = path::plain(p);
    if (path::components(h).size() < 2) return std::nullopt;
    return h;
}

void addOnce(std::vector<std::string>& to, const std::string& p) {
    if (std::find(to.begin(), to.end(), p) == to.end()) to.push_back(p);
}

bool atOrInsideAny(std::string_view p, const std::vector<std::string>& folders) {
    return std::any_of(folders.begin(), folders.end(),
                       [p](const std::string& f) { return path::isAtOrInside(p, f); });
}

// `rest` below `folder` ("/" holding everything).
std::string joined(const std::string& folder, std::string_view rest) {
    if (rest.empty()) return folder;
    // The root is special because "/" + "/ann" would give "//ann".
    return folder == "/" ? std::string(rest) : folder + std::string(rest);
}

bool holds(const std::string& folder, std::string_view p) {
    return folder == "/" ? !p.empty() && p.front() == '/' : path::isAtOrInside(p, folder);
}

}  // namespace

// Translates `p` into a path within its file system, then back out through each other mount of the
// same device. With "/" showing root "/" and "/home" showing root "/var/home" of one device,
// "/home/ann" has rest "/ann", is "/var/home/ann" in the file system, and so is also reached at
// "/var/home/ann".
std::vector<std::string> AccountHomes::placesOf(const std::string& p,
                                                const std::vector<MountRecord>& mounts) {
    std::vector<std::string> out = {p};
    // The mount that shows `p`: the longest mount point holding it, the last of equal ones.
    const MountRecord* on = nullptr;
    for (const MountRecord& m : mounts)
        if (holds(m.mountPoint, p) && (!on || m.mountPoint.size() >= on->mountPoint.size()))
            on = &m;
    // Device 0:0 is not matched against other mounts, so `p` stays the only place.
    if (!on || (on->major == 0 && on->minor == 0)) return out;
    const std::string rest = on->mountPoint == "/" ? p : p.substr(on->mountPoint.size());
    const std::string inFileSystem = joined(on->root, rest);
    for (const MountRecord& m : mounts) {
        if (&m == on || m.major != on->major || m.minor != on->minor ||
            !holds(m.root, inFileSystem))
            continue;
        const std::string below = m.root == "/" ? inFileSystem : inFileSystem.substr(m.root.size());
        // An empty `below` means the mount shows exactly this folder, so its mount point is the
        // place.
        addOnce(out, below.empty() ? m.mountPoint : joined(m.mountPoint, below));
    }
    return out;
}

AccountHomes AccountHomes::judged(std::string_view home, const FileProbe& probe) {
    return judged(home, probe, probe.mounts());
}

AccountHomes AccountHomes::judged(std::string_view home, const FileProbe& probe,
                                  const std::vector<MountRecord>& mounts) {
    return judgedBy(home, probe, mounts, true);
}

AccountHomes AccountHomes::listed(std::string_view home, const FileProbe& probe,
                                  const std::vector<MountRecord>& mounts) {
    return judgedBy(home, probe, mounts, false);
}

AccountHomes AccountHomes::judgedBy(std::string_view home, const FileProbe& probe,
                                    const std::vector<MountRecord>& mounts, bool resolvingOthers) {
    AccountHomes out;
    if (std::optional<std::string> written = homePath(home)) {
        std::vector<std::string> reached = {*written};
        if (std::optional<std::string> real = probe.realPath(*written))
            if (std::optional<std::string> r = homePath(*real)) addOnce(reached, *r);
        // Iterates over a copy, since `addOnce` may grow `reached` and invalidate the iterators;
        // places found here are not themselves expanded.
        for (const std::string& r : std::vector<std::string>(reached))
            for (const std::string& place : placesOf(r, mounts))
                if (homePath(place)) addOnce(reached, place);
        out.own_ = std::move(reached);
    }
    for (const std::string& listed : probe.accountHomes()) {
        std::optional<std::string> other = homePath(listed);
        // The account's own home, or one holding it, is no other account's.
        if (!other || out.holdsOwn(*other)) continue;
        std::vector<std::string> reached = {*other};
        // Only the parent is resolved and the last component put back, so a link at the other home
        // itself is not followed.
        if (std::optional<std::string> folder =
                resolvingOthers ? probe.realPath(path::parent(*other)) : std::nullopt)
            if (std::optional<std::string> r =
                    homePath(path::appending(*folder, path::lastComponent(*other))))
                addOnce(reached, *r);
        for (const std::string& r : std::vector<std::string>(reached))
            for (const std::string& place : placesOf(r, mounts))
                if (homePath(place)) addOnce(reached, place);
        // Checked again for each path, because a resolved or mounted place can hold the own home
        // even when the listed path did not.
        for (const std::string& r : reached)
            if (!out.holdsOwn(r)) addOnce(out.others_, r);
    }
    return out;
}

AccountHomes AccountHomes::placed(std::string_view home, const std::vector<MountRecord>& mounts) {
    AccountHomes out;
    // `placesOf` gives the written path first, which keeps it at the front for `home`.
    if (std::optional<std::string> written = homePath(home))
        for (const std::string& place : placesOf(*written, mounts))
            if (homePath(place)) addOnce(out.own_, place);
    return out;
}

AccountHomes AccountHomes::written(std::string_view home) {
    AccountHomes out;
    if (std::optional<std::string> h = homePath(home)) out.own_.push_back(*h);
    return out;
}

AccountHomes AccountHomes::reachedAlsoAt(std::string place) const {
    AccountHomes out = *this;
    // Without an own home the copy stays unchanged; otherwise `place` would become the front entry
    // and pass for the written home.
    if (!own_.empty() && homePath(place)) addOnce(out.own_, path::plain(place));
    return out;
}

const std::string& AccountHomes::home() const {
    // Never destroyed: a judgement left running at exit may still ask.
    static const std::string& none = *new const std::string;
    return own_.empty() ? none : own_.front();
}

// The view points into `own_`, so it must not outlive this object. The first match in list order
// wins, not the longest.
std::string_view AccountHomes::ownHolding(std::string_view p) const {
    for (const std::string& h : own_)
        if (path::isAtOrInside(p, h)) return h;
    return {};
}

// Strictly inside: the home folder itself does not count, unlike in `isInOthers`.
bool AccountHomes::isInOwn(std::string_view p) const {
    return std::any_of(own_.begin(), own_.end(),
                       [p](const std::string& h) { return path::isInside(p, h); });
}

bool AccountHomes::isInOthers(std::string_view p) const {
    return atOrInsideAny(p, others_);
}

// The reverse question, with `p` as the folder: "/home" and "/" both hold "/home/ann".
bool AccountHomes::holdsOwn(std::string_view p) const {
    return std::any_of(own_.begin(), own_.end(),
                       [p](const std::string& h) { return holds(std::string(p), h); });
}

bool AccountHomes::isInsideAHome(std::string_view p) const {
    auto inside = [p](const std::string& h) { return path::isInside(p, h); };
    return std::any_of(own_.begin(), own_.end(), inside) ||
           std::any_of(others_.begin(), others_.end(), inside);
}

}  // namespace lumora::platform
