/*
 * Hashes the case first and then its payload, so that kinds which compare equal hash equally.
 */
#include "engine/junk/JunkEntryKind.h"

std::size_t std::hash<lumora::engine::JunkEntryKind>::operator()(
    const lumora::engine::JunkEntryKind& kind) const noexcept {
    std::hash<std::string> text;
    std::size_t h = static_cast<std::size_t>(kind.kind());
    if (const auto* app = kind.asApp()) {
        h = h * 31 + text(app->bundleID);
        return h * 31 + (app->appURL ? text(*app->appURL) : 7);
    }
    if (const auto* vendor = kind.asVendor()) {
        h = h * 31 + text(vendor->name);
        // The multiplication makes the order of the paths count, as it does for equality.
        for (const std::string& url : vendor->appURLs) h = h * 31 + text(url);
    }
    return h;
}
