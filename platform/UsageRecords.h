// When the system last saw an application used (Spotlight's last-used date on macOS).
//
// Linux keeps no such record, so `system()` answers none for every bundle; tests stand in a fake.
#pragma once

#include <optional>
#include <string>

namespace lumora::platform {

class UsageRecords {
  public:
    virtual ~UsageRecords() = default;
    // The recorded last use of the bundle at the path, seconds since 1970, or none.
    virtual std::optional<double> lastUsed(const std::string& bundlePath) const = 0;

    static const UsageRecords& system();
};

}  // namespace lumora::platform
