// The uninstaller model's runs: a load, whose answers count only while it is the model's current
// one (a reset or a new load stops it and drops what it still sends), and an uninstall with what
// it has learnt so far.
#pragma once

#include <memory>
#include <optional>
#include <stop_token>

#include "app/sections/uninstaller/UninstallerModel.h"
#include "engine/removal/Cleaner.h"

namespace lumora::app {

struct UninstallerModel::Load {
    std::stop_source stop;
    int total = 0;  // entries built, each measured once
};

struct UninstallerModel::Uninstall {
    Removal removal;
    std::optional<engine::Cleaner> cleaner;  // released when the run ends
};

}  // namespace lumora::app
