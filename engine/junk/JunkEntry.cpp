/*
 * Implements identity, size and traversal for entries that may nest. Leaves are gathered by
 * recursion into one shared output list, and a group's size is recomputed whenever its children
 * are replaced. Hashing follows the same nesting.
 */
#include "engine/junk/JunkEntry.h"

#include <algorithm>

#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

void appendLeaves(const JunkEntry& entry, std::vector<JunkEntry>& out) {
    if (entry.isLeaf()) {
        out.push_back(entry);
        return;
    }
    for (const JunkEntry& child : entry.children) appendLeaves(child, out);
}

}  // namespace

std::string JunkEntry::id() const {
    std::string p = platform::path::plain(url);
    if (isLeaf()) return p;
    // A group may carry the same path as one of its children, as when a lone cache is made a group
    // of itself; the prefix keeps their identities apart.
    return "group:" + title + ":" + p;
}

JunkEntry JunkEntry::withChildren(std::vector<JunkEntry> newChildren) const {
    JunkEntry copy = *this;
    copy.size = 0;
    // Summed before the list is moved away. An empty list yields a leaf of size 0.
    for (const JunkEntry& child : newChildren) copy.size += child.size;
    copy.children = std::move(newChildren);
    return copy;
}

std::vector<JunkEntry> JunkEntry::leaves() const {
    std::vector<JunkEntry> out;
    appendLeaves(*this, out);
    return out;
}

void sortBySize(std::vector<JunkEntry>& entries) {
    // Stability keeps entries of equal size from changing places between sorts.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const JunkEntry& a, const JunkEntry& b) { return a.size > b.size; });
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::JunkEntry>::operator()(
    const lumora::engine::JunkEntry& e) const noexcept {
    std::hash<std::string> text;
    // An absent text adds a fixed 7, while an empty one adds its own hash.
    auto optionalText = [&](const std::optional<std::string>& t) { return t ? text(*t) : 7; };
    std::size_t h = text(e.url);
    h = h * 31 + text(e.title);
    h = h * 31 + std::hash<std::int64_t>()(e.size);
    h = h * 31 + std::hash<lumora::engine::JunkEntryKind>()(e.kind);
    h = h * 31 + (e.isGray ? 1 : 0);
    h = h * 31 + optionalText(e.requiresQuit);
    h = h * 31 + (e.needsPrivileges ? 1 : 0);
    h = h * 31 + std::hash<lumora::engine::CleanAction>()(e.action);
    // Each child is hashed with this same operator, so the order of the children affects the
    // result.
    for (const auto& child : e.children) h = h * 31 + (*this)(child);
    h = h * 31 + optionalText(e.ownerBundleID);
    // `listed` is left out: entries that differ only there share a hash, which equality then tells
    // apart.
    return h * 31 + (e.ownerNote ? static_cast<std::size_t>(*e.ownerNote) : 7);
}
