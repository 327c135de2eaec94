/*
 * Builds a folder kind's launchd domain: agents with uid 501 give "gui/501"; daemons ignore the
 * uid.
 */
#include "helper-protocol/PrivilegedLaunchFolder.h"

namespace lumora::helper_protocol {

std::string PrivilegedLaunchFolder::domain(std::uint32_t clientUID) const {
    return kind == agents ? "gui/" + std::to_string(clientUID) : "system";
}

}  // namespace lumora::helper_protocol
