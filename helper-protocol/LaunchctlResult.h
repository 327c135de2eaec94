// What one run of launchctl answered.
#pragma once

#include <cstdint>
#include <string>

namespace lumora::helper_protocol {

struct LaunchctlResult {
    std::int32_t status = 0;
    std::string output;  // standard output
    std::string error;   // standard error

    bool succeeded() const { return status == 0; }
    bool operator==(const LaunchctlResult&) const = default;
};

}  // namespace lumora::helper_protocol
