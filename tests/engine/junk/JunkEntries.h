// Small junk entries for tests: leaves and groups with only what a case needs set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/junk/JunkCategory.h"
#include "engine/junk/JunkEntry.h"
#include "platform/PathRules.h"

namespace lumora::engine::testing {

// The title is taken from the path, so "/a/b.dmg" is titled "b.dmg". A file must be asked for
// through the kind, because a folder is the default.
inline JunkEntry leaf(const std::string& url, std::int64_t size,
                      JunkEntryKind kind = JunkEntryKind::folder()) {
    JunkEntry e;
    e.url = url;
    e.title = platform::path::lastComponent(url);
    e.size = size;
    e.kind = std::move(kind);
    return e;
}

// Works on its own copy, so it can wrap a leaf() call and leaves a named entry passed to it
// unchanged.
inline JunkEntry gray(JunkEntry e) {
    e.isGray = true;
    return e;
}

// Takes no size, unlike leaf(). The children are attached last, through withChildren, whose result
// is the entry returned.
inline JunkEntry group(const std::string& url, const std::string& title,
                       std::vector<JunkEntry> children,
                       JunkEntryKind kind = JunkEntryKind::folder()) {
    JunkEntry e;
    e.url = url;
    e.title = title;
    e.kind = std::move(kind);
    return e.withChildren(std::move(children));
}

inline JunkEntryKind appKind(const std::string& bundleID) {
    return JunkEntryKind::app(bundleID, std::nullopt);
}

inline JunkEntryKind vendorKind(const std::string& name) {
    return JunkEntryKind::vendor(name, {});
}

// The ids of the entries, in order.
inline std::vector<std::string> ids(const std::vector<JunkEntry>& entries) {
    std::vector<std::string> out;
    for (const JunkEntry& e : entries) out.push_back(e.id());
    return out;
}

// Categories have enum ids, so their raw values are copied into strings to compare with plain
// text.
inline std::vector<std::string> ids(const std::vector<JunkCategory>& categories) {
    std::vector<std::string> out;
    for (const JunkCategory& c : categories) out.push_back(std::string(rawValue(c.id)));
    return out;
}

}  // namespace lumora::engine::testing
