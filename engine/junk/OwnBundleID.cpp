#include "engine/junk/OwnBundleID.h"

#include <string>

#include "platform/Text.h"

namespace lumora::kit::OwnBundleID {

bool begins(std::string_view text, const ScanEnvironment& env) {
    if (env.ownBundleID.empty()) return false;
    std::string own = platform::text::lower(env.ownBundleID);
    return platform::text::lower(text).starts_with(own);
}

}  // namespace lumora::kit::OwnBundleID
