// Of several folders, the one that holds a path most closely: the sidebar's place for a
// browsed folder, the volume a path lies on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {

// The item whose folder is "/", equals the path or is followed in it by "/", with the longest
// folder in characters; the first of equally long ones; none when no folder holds the path.
// Letter case counts.
template <class Item, class FolderOf>
const Item* closestHolder(std::string_view path, const std::vector<Item>& items,
                          FolderOf folderOf) {
    const Item* best = nullptr;
    std::size_t bestLength = 0;
    for (const Item& item : items) {
        std::string folder = folderOf(item);
        if (folder != "/" && folder != path && !platform::path::isInside(path, folder)) continue;
        std::size_t length = platform::text::graphemeCount(folder);
        if (!best || length > bestLength) {
            best = &item;
            bestLength = length;
        }
    }
    return best;
}

}  // namespace lumora::engine
