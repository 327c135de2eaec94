#include "helper-protocol/UserVolumes.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::helper_protocol::UserVolumes {
namespace {

namespace path = platform::path;
using platform::MountRecord;
using Components = std::vector<std::string>;

std::string lc(std::string_view s) {
    return platform::text::folded(s);
}

// The index of a record of `mounts`.
std::size_t indexOf(const MountRecord& m, const Table& mounts) {
    return static_cast<std::size_t>(&m - mounts.records.data());
}

bool isUserVolume(const MountRecord& m, const Table& mounts) {
    return mounts.userVolume[indexOf(m, mounts)];
}

bool isSystemMount(const MountRecord& m, const Table& mounts) {
    return mounts.systemMount[indexOf(m, mounts)];
}

// The record the lower-cased path lies on: the longest mount point at or above it, the later
// of equal ones.
const MountRecord* mountOf(std::string_view lp, const Table& mounts) {
    const MountRecord* found = nullptr;
    std::size_t length = 0;
    for (std::size_t i = 0; i < mounts.records.size(); ++i) {
        const std::string& lm = mounts.lowered[i];
        bool holds = lm == "/" || path::isAtOrInside(lp, lm);
        if (holds && (!found || lm.size() >= length)) {
            found = &mounts.records[i];
            length = lm.size();
        }
    }
    return found;
}

// `start` with the components appended; none when a component would step elsewhere.
std::optional<std::string> joined(std::string_view start, Components::const_iterator from,
                                  Components::const_iterator to) {
    std::string out(start);
    for (auto c = from; c != to; ++c) {
        if (*c == "." || *c == "..") return std::nullopt;
        out = path::appending(out, *c);
    }
    return out;
}

// Where `m` shows the item at `item` of its file system: its root holds it and no other mount
// covers it there.
std::optional<std::string> shownBy(const MountRecord& m, const Components& item,
                                   const Table& mounts) {
    Components root = path::components(m.root);
    if (root.size() > item.size() || !std::equal(root.begin(), root.end(), item.begin()))
        return std::nullopt;
    std::optional<std::string> shown =
        joined(m.mountPoint, item.begin() + static_cast<std::ptrdiff_t>(root.size()), item.end());
    if (!shown || mountOf(lc(*shown), mounts) != &m) return std::nullopt;
    return shown;
}

bool sameFileSystem(const MountRecord& a, const MountRecord& b) {
    return &a != &b && a.major == b.major && a.minor == b.minor;
}

// The widest views of the item among the system mounts that `among` accepts: the root file
// system's when it shows it, else those of the shortest root.
template <class Accept>
std::vector<std::string> widestViews(const MountRecord& on, const Components& item,
                                     const Table& mounts, Accept among) {
    std::vector<std::string> views;
    std::size_t widest = SIZE_MAX;
    for (const MountRecord& m : mounts.records) {
        if (!sameFileSystem(m, on) || !isSystemMount(m, mounts) || !among(m)) continue;
        std::optional<std::string> shown = shownBy(m, item, mounts);
        if (!shown) continue;
        std::size_t depth = m.mountPoint == "/" ? 0 : path::components(m.root).size() + 1;
        if (depth < widest) views.clear();
        if (depth <= widest) {
            views.push_back(*shown);
            widest = depth;
        }
    }
    return views;
}

// An overlay's item is changed in its upper folder; an item of a file system the system mounts
// itself lives where the widest such mount shows it.
void findWhereItLives(const MountRecord& on, const Table& mounts, Placement& out) {
    if (on.fileSystemType == "overlay") {
        out.livesElsewhere = true;
        Components upper = path::components(on.upper);
        upper.insert(upper.end(), out.below.begin(), out.below.end());
        std::optional<std::string> at = joined("/", upper.begin(), upper.end());
        if (on.upper.starts_with("/") && at) out.livesAt.push_back(*at);
        return;
    }
    out.livesElsewhere = std::any_of(
        mounts.records.begin(), mounts.records.end(),
        [&](const MountRecord& m) { return sameFileSystem(m, on) && isSystemMount(m, mounts); });
    out.livesAt =
        widestViews(on, out.inFileSystem, mounts, [](const MountRecord&) { return true; });
}

// A system mount's wider views: the root file system, or system mounts of a shorter root.
void findWiderViews(const MountRecord& on, const Components& item, const Table& mounts,
                    Placement& out) {
    std::size_t depth = path::components(on.root).size();
    out.alsoShownAt = widestViews(on, item, mounts, [&](const MountRecord& m) {
        return m.mountPoint == "/" || path::components(m.root).size() < depth;
    });
}

}  // namespace

namespace {

// Each record's kinds of place, by `atUserPlace` and `visible`.
template <class AtUserPlace, class Visible>
void judge(Table& t, AtUserPlace atUserPlace, Visible visible) {
    for (const MountRecord& m : t.records) {
        t.lowered.push_back(lc(m.mountPoint));
        t.userVolume.push_back(m.mountPoint != "/" && visible(m));
        // The system's own mounts: the root file system and every mount away from a user's
        // places.
        t.systemMount.push_back(m.mountPoint == "/" || !atUserPlace(m));
    }
}

}  // namespace

Table::Table(std::vector<MountRecord> table) : records(std::move(table)) {
    judge(
        *this, [](const MountRecord& m) { return platform::MountTable::isAtUserPlace(m); },
        [](const MountRecord& m) { return platform::MountTable::isUserVisible(m); });
}

Table::Table(std::vector<MountRecord> table, const platform::AccountHomes& homes)
    : records(std::move(table)) {
    judge(
        *this,
        [&homes](const MountRecord& m) { return platform::MountTable::isAtUserPlace(m, homes); },
        [&homes](const MountRecord& m) { return platform::MountTable::isUserVisible(m, homes); });
}

Placement place(std::string_view p, const std::vector<MountRecord>& mounts) {
    return place(p, Table(mounts));
}

Placement place(std::string_view p, const Table& mounts) {
    Placement out;
    std::string lp = lc(p);
    const MountRecord* on = mountOf(lp, mounts);
    if (on && isUserVolume(*on, mounts) && mounts.lowered[indexOf(*on, mounts)] == lp) {
        out.kind = Placement::Kind::mountPoint;
        return out;
    }
    for (std::size_t i = 0; i < mounts.records.size(); ++i)
        if (mounts.userVolume[i] && path::isInside(mounts.lowered[i], lp)) {
            out.kind = Placement::Kind::holdsMountPoint;
            return out;
        }
    if (!on || on->mountPoint == "/") return out;
    Components all = path::components(p);
    Components below(
        all.begin() + static_cast<std::ptrdiff_t>(path::components(on->mountPoint).size()),
        all.end());
    Components item = path::components(on->root);
    item.insert(item.end(), below.begin(), below.end());
    // A system mount's items are where its mount point says, and where a wider view shows them.
    if (isSystemMount(*on, mounts)) {
        findWiderViews(*on, item, mounts, out);
        return out;
    }
    if (isUserVolume(*on, mounts)) out.kind = Placement::Kind::inside;
    out.below = std::move(below);
    out.inFileSystem = std::move(item);
    findWhereItLives(*on, mounts, out);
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
