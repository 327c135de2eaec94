// One junk finding, or a group of findings shown under one title.
//
// A plain value. An entry with no children is a leaf; otherwise it is a group whose size is the
// sum of its children's. Equal over all twelve fields and hashable over all but `listed`,
// children recursively. Paths are plain path strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/junk/JunkEntryKind.h"
#include "engine/junk/JunkOwnerNote.h"
#include "engine/removal/CleanAction.h"
#include "platform/ItemIdentity.h"

namespace lumora::engine {

struct JunkEntry {
    std::string url;  // the item; for an owner group, a path made up from its children
    std::string title;
    std::int64_t size = 0;  // bytes
    JunkEntryKind kind;
    // Shown but left unselected after a scan: a cache that is expensive to rebuild.
    bool isGray = false;
    // A running application that must quit before the entry is removed.
    std::optional<std::string> requiresQuit;
    bool needsPrivileges = false;  // removal goes through the privileged helper
    CleanAction action = CleanAction::removeItem();
    std::vector<JunkEntry> children;
    std::optional<std::string> ownerBundleID;
    std::optional<JunkOwnerNote> ownerNote;
    // A leaf's own item as the scan found it (a folder by itself, whatever it holds); none for a
    // group, or where it could not be examined.
    std::optional<platform::ItemIdentity> listed;

    bool isLeaf() const { return children.empty(); }

    // The identity used for selection and search: a leaf's plain path (one trailing "/" dropped
    // unless the path is "/"); "group:<title>:<plain path>" for a group.
    std::string id() const;

    // A copy with these children, its size their sum; every other field kept.
    JunkEntry withChildren(std::vector<JunkEntry> newChildren) const;

    // The entry itself for a leaf, else its children's leaves, depth first.
    std::vector<JunkEntry> leaves() const;

    bool operator==(const JunkEntry&) const = default;
};

// Largest first; entries of equal size keep their order.
void sortBySize(std::vector<JunkEntry>& entries);

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::JunkEntry> {
    std::size_t operator()(const lumora::engine::JunkEntry& entry) const noexcept;
};
