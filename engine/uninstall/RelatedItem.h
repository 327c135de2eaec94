// One item the uninstaller lists and removes for an application: the bundle itself or a related
// file, with its measured size, how it is removed, whether the user should check it first and
// which other installed applications use it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/removal/CleanAction.h"
#include "platform/ItemIdentity.h"

namespace lumora::engine {

struct RelatedItem {
    // Why an item's attribution is uncertain; each has its own warning.
    enum class LikelyReason {
        nameOnly,  // attributed by its folder name alone, or for no particular reason
        userData,  // where the user's own files may be, outside the Library folders
        appData,   // where the application keeps the user's data
    };

    std::string url;
    std::string location;  // a place label, an abbreviated parent, or the bundle's parent path
    std::int64_t size = 0;
    bool isDirectory = false;
    bool needsPrivileges = false;
    CleanAction action = CleanAction::removeItem();
    bool isApplicationBundle = false;
    bool isLikely = false;
    LikelyReason likelyReason = LikelyReason::nameOnly;
    std::vector<std::string> sharedWith;  // paths of other installed applications
    // What was at `url` when it was found, so that its removal takes only that item.
    std::optional<platform::ItemIdentity> listed;

    // The plain path.
    std::string id() const;

    bool operator==(const RelatedItem&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::RelatedItem> {
    std::size_t operator()(const lumora::engine::RelatedItem& item) const noexcept;
};
