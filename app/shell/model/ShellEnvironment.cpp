#include "app/shell/model/ShellEnvironment.h"

#include "engine/rules/Database.h"

namespace lumora::app {

RulesCheck updaterRulesCheck() {
    return [](const RulesConfiguration& configuration, const kit::Database& bundled) {
        return kit::RulesUpdater(configuration.apiURL, configuration.store).check(bundled);
    };
}

InventoryScan engineInventoryScan() {
    return [](const std::string& home, const std::string& systemRoot, bool useLaunchServices) {
        return kit::AppInventory::scan(home, systemRoot, useLaunchServices);
    };
}

}  // namespace lumora::app
