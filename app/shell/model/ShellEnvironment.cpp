/*
 * Wraps two engine calls in function objects that capture nothing, so they can be copied and kept
 * freely.
 */
#include "app/shell/model/ShellEnvironment.h"

#include "engine/rules/Database.h"

namespace lumora::app {

RulesCheck updaterRulesCheck() {
    return [](const RulesConfiguration& configuration, const engine::Database& bundled) {
        // The updater is a temporary built from the configuration, so none outlives its check.
        return engine::RulesUpdater(configuration.apiURL, configuration.store).check(bundled);
    };
}

InventoryScan engineInventoryScan() {
    return [](const std::string& home, const std::string& systemRoot, bool useLaunchServices) {
        return engine::AppInventory::scan(home, systemRoot, useLaunchServices);
    };
}

}  // namespace lumora::app
