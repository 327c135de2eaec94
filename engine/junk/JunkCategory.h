// The findings of one junk category, largest first.
//
// `mergingCaches` folds the application caches into the user caches: the cleaning section calls
// it once on a finished scan, so that an owner's caches appear in one place.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/junk/JunkCategoryID.h"
#include "engine/junk/JunkEntry.h"

namespace lumora::engine {

struct JunkCategory {
    JunkCategoryID id;
    std::vector<JunkEntry> entries;

    // Stores the entries sorted by size, largest first, equal sizes in the given order.
    JunkCategory(JunkCategoryID id, std::vector<JunkEntry> entries);

    // The sizes of the top-level entries summed (a group's size covers its children).
    std::int64_t totalSize() const;
    // Every entry's leaves, entry by entry.
    std::vector<JunkEntry> leaves() const;

    // Without an appCaches category the list comes back as it is. Otherwise each entry of the
    // first appCaches category joins the first user-cache entry of the same owner (an
    // application by bundle identifier, letter case ignored, or a vendor by exact name), a leaf
    // being made a group of itself first, or is appended when none has that owner; the user
    // caches are sorted by size, every appCaches category is dropped, and the user caches take
    // the first userCaches category's place, or the front when there was none.
    static std::vector<JunkCategory> mergingCaches(std::vector<JunkCategory> categories);

    bool operator==(const JunkCategory&) const = default;
};

}  // namespace lumora::engine
