// Finding an application bundle by bundle identifier, for the privacy list's clients.
//
// `LaunchServicesAppLocator` asks the system's application register (none on Linux) and passes
// over copies in a Trash; `InventoryAppLocator` answers from a fixed map of installed
// applications, the first one of an identifier winning whatever its letter case. Both may be
// called from any thread.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/apps/InstalledApp.h"
#include "platform/ApplicationRegistry.h"

namespace lumora::engine {

class AppLocating {
  public:
    virtual ~AppLocating() = default;
    // The application bundle's path, or none.
    virtual std::optional<std::string> applicationURL(const std::string& bundleID) const = 0;
};

class LaunchServicesAppLocator : public AppLocating {
  public:
    // The register must outlive the locator; the system's lives for the whole run.
    explicit LaunchServicesAppLocator(
        const platform::ApplicationRegistry& registry = platform::ApplicationRegistry::system())
        : registry_(registry) {}
    // The first registered path that does not contain "/.Trash/".
    std::optional<std::string> applicationURL(const std::string& bundleID) const override;

  private:
    const platform::ApplicationRegistry& registry_;
};

class InventoryAppLocator : public AppLocating {
  public:
    explicit InventoryAppLocator(const std::vector<InstalledApp>& apps);
    std::optional<std::string> applicationURL(const std::string& bundleID) const override;

    // Lower-cased bundle identifier -> application path.
    const std::unordered_map<std::string, std::string>& urls() const { return urls_; }

  private:
    std::unordered_map<std::string, std::string> urls_;
};

}  // namespace lumora::engine
