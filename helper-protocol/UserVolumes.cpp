#include "helper-protocol/UserVolumes.h"

#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::helper_protocol::UserVolumes {
namespace {

namespace path = platform::path;
using platform::MountRecord;

std::string lc(std::string_view s) {
    return platform::text::folded(s);
}

bool isUserVolume(const MountRecord& m) {
    return m.mountPoint != "/" && platform::MountTable::isUserVisible(m);
}

// The record the lower-cased path lies on: the longest mount point at or above it, the later
// of equal ones.
const MountRecord* mountOf(std::string_view lp, const std::vector<MountRecord>& mounts) {
    const MountRecord* found = nullptr;
    std::size_t length = 0;
    for (const MountRecord& m : mounts) {
        std::string lm = lc(m.mountPoint);
        bool holds = lm == "/" || path::isAtOrInside(lp, lm);
        if (holds && (!found || lm.size() >= length)) {
            found = &m;
            length = lm.size();
        }
    }
    return found;
}

// Where the file system of `shown` is mounted whole, the later of several; none when nowhere.
const MountRecord* wholeMountOf(const MountRecord& shown, const std::vector<MountRecord>& mounts) {
    const MountRecord* found = nullptr;
    for (const MountRecord& m : mounts)
        if (&m != &shown && m.root == "/" && m.major == shown.major && m.minor == shown.minor)
            found = &m;
    return found;
}

}  // namespace

Placement place(std::string_view p, const std::vector<MountRecord>& mounts) {
    Placement out;
    std::string lp = lc(p);
    const MountRecord* on = mountOf(lp, mounts);
    if (on && isUserVolume(*on) && lc(on->mountPoint) == lp) {
        out.kind = Placement::Kind::mountPoint;
        return out;
    }
    for (const MountRecord& m : mounts)
        if (isUserVolume(m) && path::isInside(lc(m.mountPoint), lp)) {
            out.kind = Placement::Kind::holdsMountPoint;
            return out;
        }
    if (!on || !isUserVolume(*on)) return out;
    out.kind = Placement::Kind::inside;
    std::vector<std::string> all = path::components(p);
    out.below.assign(
        all.begin() + static_cast<std::ptrdiff_t>(path::components(on->mountPoint).size()),
        all.end());
    out.showsFolder = on->root != "/";
    if (!out.showsFolder) return out;
    if (const MountRecord* whole = wholeMountOf(*on, mounts)) {
        std::string shown = whole->mountPoint;
        for (const std::string& c : path::components(on->root)) shown = path::appending(shown, c);
        for (const std::string& c : out.below) shown = path::appending(shown, c);
        out.shownAs = shown;
    }
    return out;
}

bool isTrashFolder(const std::vector<std::string>& b) {
    if (b.empty() || b.size() > 3) return false;
    bool shared = b[0] == ".trash";
    bool own = b[0].starts_with(".trash-") && b[0].size() > 7;
    auto content = [](const std::string& c) { return c == "files" || c == "info"; };
    if (b.size() == 1) return shared || own;
    if (b.size() == 2) return shared || (own && content(b[1]));
    return shared && content(b[2]);
}

}  // namespace lumora::helper_protocol::UserVolumes
