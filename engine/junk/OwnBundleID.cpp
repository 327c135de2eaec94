/*
 * Tests a text, or the bundle identifier of an installed or removed owner, against the
 * environment's own identifier after lowering both; a missing owner, a removed one without
 * identifier and other kinds of owner answer false.
 */
#include "engine/junk/OwnBundleID.h"

#include <string>

#include "platform/Text.h"

namespace lumora::kit::OwnBundleID {

bool begins(std::string_view text, const ScanEnvironment& env) {
    if (env.ownBundleID.empty()) return false;
    std::string own = platform::text::lower(env.ownBundleID);
    return platform::text::lower(text).starts_with(own);
}

bool isOwner(const std::optional<FolderOwner>& owner, const ScanEnvironment& env) {
    if (!owner) return false;
    if (const InstalledApp* app = owner->asApp()) return begins(app->bundleID, env);
    if (const FolderOwner::Removed* removed = owner->asRemoved())
        return removed->bundleID && begins(*removed->bundleID, env);
    return false;
}

}  // namespace lumora::kit::OwnBundleID
