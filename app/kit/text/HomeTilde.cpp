/*
 * Shortens the home folder to "~" for display, either only at a path's start or wherever it
 * occurs. Both functions first strip the home's trailing slashes, and return the path unchanged
 * for an empty home.
 */
#include "app/kit/text/HomeTilde.h"

namespace lumora::app {
namespace {

std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

std::string tildeForLeadingHome(const std::string& path, const std::string& home) {
    const std::string prefix = withoutTrailingSlash(home);
    if (prefix.empty()) return path;
    if (path == prefix) return "~";
    // With "/" as home only "/" itself is shortened.
    if (prefix == "/") return path;
    if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
        path[prefix.size()] == '/')
        return "~" + path.substr(prefix.size());
    return path;
}

std::string tildeForEveryHome(const std::string& path, const std::string& home) {
    const std::string h = withoutTrailingSlash(home);
    if (h.empty() || h == "/") return path;
    std::string shown;
    std::size_t from = 0;
    for (std::size_t at = path.find(h); at != std::string::npos; at = path.find(h, at + 1)) {
        const std::size_t end = at + h.size();
        // The match must end at a slash or the path's end, so "/home/u" spares "/home/u2"; its
        // start is free: "/mnt/home/u/x" becomes "/mnt~/x".
        if (at < from || (end < path.size() && path[end] != '/')) continue;
        shown.append(path, from, at - from).append("~");
        from = end;
    }
    shown.append(path, from);
    return shown;
}

}  // namespace lumora::app
