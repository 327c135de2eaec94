// Folds a scanner's findings into one parent entry per owner (an application, a maker, a removed
// application, a shared component, the developer tools, macOS) or per listed folder without an
// owner: what the cleaning section shows. A pure function of its input; titles are used as
// they stand.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/apps/FolderOwner.h"
#include "engine/junk/JunkEntry.h"

namespace lumora::engine::OwnerGrouping {

// One finding, with who owns it, or else the folder whose listed contents it belongs to.
struct Item {
    JunkEntry entry;
    std::optional<FolderOwner> owner;
    std::optional<std::string> folder;  // used only when there is no owner
};

// How a group of one owner is shown.
struct Presentation {
    std::string title;
    JunkEntryKind kind;
    std::optional<JunkOwnerNote> note;
    std::optional<std::string> ownerBundleID;

    bool operator==(const Presentation&) const = default;
};

// An application: its name, kind app with its bundle, its identifier. A maker: its name, kind
// vendor with the bundles of its first three applications. A removed application: the installed
// application it is an older version of, as kind app with note olderVersion, else its own name
// as a folder. A shared component: its name, a folder, note sharedComponent. Any developer
// tool: "Developer Tools". macOS: "macOS", kind system.
Presentation presentation(const FolderOwner& owner);

// The items without owner and folder first, in input order, then one parent entry per owner key
// (FolderOwner::groupKey) or folder ("folder:" and its plain path), in the order each key was
// first met. Not sorted by size.
std::vector<JunkEntry> group(const std::vector<Item>& items);

// The parent of the entries of one owner (the first item's owner speaks for the key). A single
// leaf is relabelled for the owner rather than wrapped; otherwise a group over all the entries'
// leaves, largest first, at a path made of the first leaf's folder and the owner's title.
JunkEntry entry(const FolderOwner& owner, const std::vector<JunkEntry>& entries);

// The parent of the findings of one listed folder, even of a single one: each child titled with
// its own last path component, largest first, under an entry for the folder itself.
JunkEntry entry(const std::string& folder, const std::vector<JunkEntry>& entries);

}  // namespace lumora::engine::OwnerGrouping
