/*
 * Spells a status as English text, as HelperClient's registration log line uses it; an outdated
 * helper running 1.2 reads outdated(running: "1.2").
 */
#include "app/shell/helper/HelperStatus.h"

namespace lumora::app {

std::string HelperStatus::text() const {
    switch (kind) {
        case Kind::outdated:
            return "outdated(running: \"" + running + "\")";
        case Kind::notInstalled:
            return "notInstalled";
        case Kind::needsApproval:
            return "needsApproval";
        case Kind::enabled:
            return "enabled";
        case Kind::unavailable:
            return "unavailable";
    }
    return {};
}

}  // namespace lumora::app
