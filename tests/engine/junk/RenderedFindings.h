// Junk findings as text a person can read and a test can compare: one line per entry with its
// title, kind, size in blocks, the marks that are set and the path as the fixture shows it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "JunkFixture.h"
#include "engine/junk/JunkCategory.h"
#include "engine/junk/JunkEntry.h"

namespace lumora::engine::testing {

inline std::string kindText(const JunkEntryKind& kind) {
    switch (kind.kind()) {
        case JunkEntryKind::Case::folder:
            return "folder";
        case JunkEntryKind::Case::file:
            return "file";
        case JunkEntryKind::Case::app:
            return "app " + kind.asApp()->bundleID;
        case JunkEntryKind::Case::vendor:
            return "vendor " + kind.asVendor()->name;
        case JunkEntryKind::Case::system:
            return "system";
        case JunkEntryKind::Case::developerTools:
            return "tools";
    }
    return "?";
}

// One entry on one line: title, kind, size in blocks, the marks that are set, and the path as a
// person reads it.
inline std::string line(const JunkEntry& e, const JunkFixture& fixture) {
    std::string text = e.title + " [" + kindText(e.kind) + "] " +
                       std::to_string(e.size / static_cast<std::int64_t>(JunkFixture::block)) + "b";
    if (e.isGray) text += " gray";
    if (e.needsPrivileges) text += " root";
    if (e.requiresQuit) text += " quit:" + *e.requiresQuit;
    if (e.ownerBundleID) text += " owner:" + *e.ownerBundleID;
    if (e.ownerNote) text += " note";
    if (e.action.kind() == CleanAction::Kind::unloadLaunchJob)
        text += " unload:" + e.action.payload();
    if (e.action.kind() == CleanAction::Kind::deleteSimulator)
        text += " simulator:" + e.action.payload();
    return text + " " + fixture.shown(e.url);
}

// A top-level entry, then its children a line each in plain order (children of equal size may
// come in any order).
inline std::string rendered(const JunkEntry& e, const JunkFixture& fixture) {
    std::vector<std::string> children;
    for (const JunkEntry& child : e.children) children.push_back("  " + line(child, fixture));
    std::sort(children.begin(), children.end());
    std::string text = line(e, fixture);
    for (const std::string& child : children) text += "\n" + child;
    return text;
}

// The rendered entries in plain order: top-level entries of equal size may come in any order
// too, so the order by size is checked on its own.
inline std::vector<std::string> rendered(const JunkCategory& category, const JunkFixture& fixture) {
    std::vector<std::string> out;
    for (const JunkEntry& e : category.entries) out.push_back(rendered(e, fixture));
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace lumora::engine::testing
