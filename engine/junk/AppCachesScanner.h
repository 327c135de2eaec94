// Application caches kept outside the two Library caches folders.
//
// Two passes. The rules' fingerprints name cache folders of installed applications (such as a
// cache inside Application Support); those below the home's or the system's Library/Caches are
// left to the caches scanners, and a path several applications claim goes to the first in
// inventory order. Then every sandbox container (its identifier from the container's metadata,
// else its folder name) offers its Data/Library/Caches, Data/tmp and Data/Library/Logs, and
// every group container (team and "group." prefixes stripped) its Library/Caches, when the
// folder holds anything; a container counts only when it belongs to an installed application
// or maker, or to macOS (shown gray). The program's own containers and excluded places are
// passed over; skipped consent places keep the container pass out entirely.
//
// The findings are measured in one call, those of 0 bytes dropped, and grouped by owner; an
// application that is running must quit first.
#pragma once

#include <string>
#include <vector>

#include "engine/apps/InstalledApp.h"
#include "engine/junk/JunkScanner.h"

namespace lumora::engine {

class AppCachesScanner final : public JunkScanner {
  public:
    explicit AppCachesScanner(JunkCategoryID category = JunkCategoryID::appCaches)
        : category_(category) {}

    // The caches the rules name for one installed application.
    struct AppCaches {
        InstalledApp app;
        std::vector<std::string> files;
        bool operator==(const AppCaches&) const = default;
    };

    JunkCategoryID category() const override { return category_; }
    JunkCategory scan(const ScanEnvironment& env, std::stop_token stop,
                      const TaskContext& context) const override;

    // The fingerprint pass: non-system applications other than the program itself, in
    // inventory order, each with its existing cache items not yet claimed; applications left
    // with none are absent.
    static std::vector<AppCaches> fingerprintCaches(const ScanEnvironment& env,
                                                    const TaskContext& context = {});

  private:
    JunkCategoryID category_;
};

}  // namespace lumora::engine
