// The identifiers that installed applications carry inside their bundles (login items, XPC
// services, extensions, helpers and tools) and the application groups they are entitled to.
//
// Such an identifier need not share anything with its application's own: an extension's
// container, a helper's caches or a shared group container of an installed application would
// otherwise look like the remains of an application that is gone. The leftover scanners pass
// over every item named by one of them. Built once per scan; an immutable value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/apps/AppInventory.h"
#include "engine/core/TaskContext.h"
#include "platform/CodeEntitlements.h"

namespace lumora::engine {

class InstalledComponents {
  public:
    // Lower-cased identifiers.
    explicit InstalledComponents(std::vector<std::string> identifiers = {});

    // Reads every installed bundle: the identifiers embedded in it and its groups, each group
    // without its team or "group." prefix.
    static InstalledComponents of(
        const AppInventory& inventory,
        const platform::CodeEntitlements& signatures = platform::CodeEntitlements::system(),
        const TaskContext& context = {});

    const std::vector<std::string>& identifiers() const { return identifiers_; }

    // The identifier, in any letter case, is one of them, or one extends the other by
    // dot-separated pieces.
    bool covers(std::string_view identifier) const;

  private:
    std::vector<std::string> identifiers_;
};

}  // namespace lumora::engine
