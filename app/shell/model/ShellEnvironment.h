// Everything the application model takes from outside, so that the shipped program and the
// tests build the same model from different parts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/helper/HelperCaller.h"
#include "app/shell/helper/HelperService.h"
#include "app/shell/model/Sandbox.h"
#include "app/shell/model/SectionModel.h"
#include "app/shell/model/VolumeReader.h"
#include "app/shell/updates/RulesConfiguration.h"
#include "app/shell/updates/UpdateFramework.h"
#include "app/shell/window/MainBundle.h"
#include "engine/apps/AppInventory.h"
#include "engine/records/Volume.h"
#include "engine/rules/RulesUpdater.h"

namespace lumora::app {

class Dispatcher;
class SettingsStore;
class ShellClock;
class ShellLog;
class ShellSound;
class Workspace;

// One run of the rules updater; throws what the updater throws.
using RulesCheck = std::function<engine::RulesUpdater::Outcome(const RulesConfiguration&,
                                                               const engine::Database& bundled)>;
// One inventory of the installed applications (blocking).
using InventoryScan = std::function<engine::AppInventory(
    const std::string& home, const std::string& systemRoot, bool useLaunchServices)>;

struct ShellEnvironment {
    SettingsStore& settings;
    ShellClock& clock;
    Dispatcher& dispatcher;
    ShellLog& log;
    Workspace& workspace;
    std::shared_ptr<ShellSound> sound;
    std::shared_ptr<HelperService> helperService;
    HelperCaller helperCaller;
    MainBundle bundle;
    std::string realHome;
    std::optional<Sandbox> sandbox;
    // The arguments this process was started with (without its name), kept by a relaunch.
    std::vector<std::string> launchArguments;
    // The user's languages, most wanted first: the program passes the one interface language
    // chosen at start-up (LaunchLanguage).
    std::vector<std::string> userLanguages;
    SectionFactories sections;
    std::optional<RulesConfiguration> rules;
    RulesCheck rulesCheck;
    InventoryScan inventoryScan;
    UpdateFramework updateFramework;  // none: this system has no update framework
    // A stand-in for the Full Disk Access probe, asked at once: it asks no file system. None: the
    // probe of `realHome`, asked off the GUI thread.
    std::function<bool()> fullDiskAccess;
    // The mounted volumes a user can browse, read-only ones included; none: no volumes.
    VolumeReader mountedVolumes = {};
};

}  // namespace lumora::app

namespace lumora::app {

// The updater over the system's URL loading; and the inventory scan of the engine.
RulesCheck updaterRulesCheck();
InventoryScan engineInventoryScan();

}  // namespace lumora::app
