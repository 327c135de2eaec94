/*
 * Lowers both texts and compares prefixes: with the own identifier "a.b", both "A.B.helper" and
 * "a.bc" match.
 */
#include "engine/junk/OwnItems.h"

#include "platform/Text.h"

namespace lumora::engine {

bool isOwnItem(std::string_view nameOrOwner, const ScanEnvironment& env) {
    if (env.ownBundleID.empty()) return false;
    return platform::text::lower(nameOrOwner).starts_with(platform::text::lower(env.ownBundleID));
}

}  // namespace lumora::engine
