#include "engine/records/LaunchPlist.h"

#include "helper-protocol/LaunchJobFacts.h"

namespace lumora::kit::LaunchPlist {

std::optional<std::string> program(const platform::PropertyList& job) {
    return xpc::LaunchJobFacts::programOf(job);
}

}  // namespace lumora::kit::LaunchPlist
