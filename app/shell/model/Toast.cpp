/*
 * Reduces paths to their distinct parent folders.
 */
#include "app/shell/model/Toast.h"

#include <algorithm>

#include "platform/PathRules.h"

namespace lumora::app {

std::vector<std::string> foldersHolding(const std::vector<std::string>& paths) {
    std::vector<std::string> folders;
    for (const std::string& path : paths) {
        std::string folder = platform::path::parent(path);
        // The linear search keeps first-seen order: parents A, B, A give A, B. An empty input
        // gives an empty list.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    return folders;
}

}  // namespace lumora::app
