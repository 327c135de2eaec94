/*
 * Pure functions over the list of excluded folders: chooser URLs become paths, paths are added or
 * removed, and a path is shortened for display. Each takes its input and returns a new value, so
 * the caller must store the result.
 */
#include "app/sections/settings/ExclusionList.h"
#include "app/kit/text/HomeTilde.h"

#include <algorithm>

#include "app/shell/desktop/FolderPicker.h"

namespace lumora::app::settings {

std::vector<std::string> chosenFolders(const QList<QUrl>& urls) {
    std::vector<std::string> paths;
    for (const QUrl& url : urls) {
        std::optional<std::string> path = localFolderPath(url);
        if (!path) continue;
        // The length check keeps the root "/" whole; "/a/" becomes "/a".
        if (path->size() >= 2 && path->back() == '/') path->pop_back();
        paths.push_back(std::move(*path));
    }
    return paths;
}

std::vector<std::string> withAdded(std::vector<std::string> list,
                                   const std::vector<std::string>& chosen) {
    // The search covers the growing list, so a path chosen twice is also added once.
    for (const std::string& path : chosen)
        if (std::find(list.begin(), list.end(), path) == list.end()) list.push_back(path);
    return list;
}

std::vector<std::string> without(std::vector<std::string> list, const std::string& path) {
    std::erase(list, path);
    return list;
}

std::string displayedPath(const std::string& path, const std::string& home) {
    return tildeForLeadingHome(path, home);
}

}  // namespace lumora::app::settings
