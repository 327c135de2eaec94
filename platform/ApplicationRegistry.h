// The system's register of installed applications by bundle identifier (LaunchServices on
// macOS), which also knows applications outside the folders the inventory scans.
//
// Linux has no such register, so `system()` answers none for every identifier; tests stand in a
// fake.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumora::platform {

class ApplicationRegistry {
  public:
    virtual ~ApplicationRegistry() = default;
    // The bundle paths registered for the identifier (as given, letter case kept), in the
    // register's order; none when the register has no answer.
    virtual std::optional<std::vector<std::string>> applicationPaths(
        const std::string& bundleID) const = 0;

    static const ApplicationRegistry& system();
};

}  // namespace lumora::platform
