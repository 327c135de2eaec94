/*
 * Translates between helper operations and their selector texts through one table, indexed by the
 * enum's value in one direction and searched in the other.
 */
#include "helper-protocol/LumoraHelperProtocol.h"

#include <array>

namespace lumora::helper_protocol {
namespace {

// Order must follow HelperOperation: version has value 3 and takes the fourth entry. A missing
// entry would still compile, leaving an empty text at the end.
constexpr std::array<std::string_view, helperOperationCount> selectors = {
    "removeItemsAtPaths:toTrash:reply:",
    "removeChosenItemsAtPaths:toTrash:reply:",
    "unloadLaunchDaemonWithLabel:plistPath:toTrash:reply:",
    "versionWithReply:",
    "setMotionSensorWithEnabled:reply:",
    "resetPrivacyPermissionWithService:bundleID:reply:",
    "setLaunchJobWithLabel:plistPath:enabled:reply:",
};

}  // namespace

std::string_view selector(HelperOperation op) {
    return selectors[static_cast<std::size_t>(op)];
}

std::optional<HelperOperation> operationForSelector(std::string_view s) {
    for (std::size_t i = 0; i < selectors.size(); ++i)
        if (selectors[i] == s) return static_cast<HelperOperation>(i);
    // An unknown selector yields none, never a default operation.
    return std::nullopt;
}

}  // namespace lumora::helper_protocol
