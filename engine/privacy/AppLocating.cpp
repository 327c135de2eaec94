/*
 * Turns a bundle identifier into an application path, either by asking the register on every call
 * or from a map the constructor fills once.
 */
#include "engine/privacy/AppLocating.h"

#include "platform/Text.h"

namespace lumora::engine {

std::optional<std::string> LaunchServicesAppLocator::applicationURL(
    const std::string& bundleID) const {
    std::optional<std::vector<std::string>> paths = registry_.applicationPaths(bundleID);
    if (!paths) return std::nullopt;
    for (const std::string& path : *paths)
        if (path.find("/.Trash/") == std::string::npos) return path;
    return std::nullopt;
}

InventoryAppLocator::InventoryAppLocator(const std::vector<InstalledApp>& apps) {
    // emplace leaves an existing key alone: "com.a.X" followed by "com.a.x" keeps the first path.
    for (const InstalledApp& app : apps)
        urls_.emplace(platform::text::lower(app.bundleID), app.url);
}

std::optional<std::string> InventoryAppLocator::applicationURL(const std::string& bundleID) const {
    // Must fold case exactly as the constructor did.
    auto found = urls_.find(platform::text::lower(bundleID));
    if (found == urls_.end()) return std::nullopt;
    return found->second;
}

}  // namespace lumora::engine
