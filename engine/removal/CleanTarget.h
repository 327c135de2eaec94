// One item to remove, as a section hands it to the cleaner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/removal/CleanAction.h"
#include "platform/ItemIdentity.h"

namespace lumora::engine {

struct CleanTarget {
    std::string url;        // the item, as its path (a trailing "/" is allowed)
    std::int64_t size = 0;  // as listed; the report credits what the removal measures
    CleanAction action = CleanAction::removeItem();
    bool needsPrivileges = false;  // only the privileged helper can remove it
    // What was at the path when it was listed: anything else there now is left where it is.
    // None: whatever is at the path.
    std::optional<platform::ItemIdentity> listed;

    bool operator==(const CleanTarget&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::CleanTarget> {
    std::size_t operator()(const lumora::engine::CleanTarget& t) const noexcept {
        std::size_t h = std::hash<std::string>()(t.url);
        h = h * 31 + std::hash<std::int64_t>()(t.size);
        h = h * 31 + std::hash<lumora::engine::CleanAction>()(t.action);
        return h * 2 + (t.needsPrivileges ? 1 : 0);
    }
};
