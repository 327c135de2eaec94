// What one uninstall removes of one selected application: its bundle when that was chosen (the
// application then goes whole) and its other chosen items, in the order of its related list.
#pragma once

#include <optional>
#include <vector>

#include "app/sections/uninstaller/UninstallerAppEntry.h"
#include "engine/uninstall/RelatedItem.h"

namespace lumora::app {

struct UninstallPlan {
    UninstallerAppEntry entry;
    std::optional<engine::RelatedItem> bundle;
    std::vector<engine::RelatedItem> folders;

    bool operator==(const UninstallPlan&) const = default;
};

}  // namespace lumora::app
