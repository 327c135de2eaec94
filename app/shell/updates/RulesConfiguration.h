// Where newer rules come from and where they are kept: the API server's base URL
// (Info.plist "LRAPIURL", a non-empty absolute URL) and the store of downloaded rules in
// "Library/Application Support/com.zelto.Lumora/Rules" below the real home folder, signed by
// the keys of "LRRulesKeys". Without a URL or without a usable key there is no configuration:
// the shipped rules run and no check is made.
//
// At launch the rules to run are chosen once: the store's downloaded database when it passes
// the store's checks, else the shipped one (the very object given); a downloaded choice is
// logged in the category "rules".
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/rules/RulesStore.h"

namespace lumora::engine {
class Database;
}

namespace lumora::app {

class ShellLog;
struct MainBundle;

struct RulesConfiguration {
    std::string apiURL;
    engine::RulesStore store;

    static std::optional<RulesConfiguration> fromBundle(const MainBundle& bundle,
                                                        const std::string& realHome);

    static std::shared_ptr<const engine::Database> activeDatabase(
        std::shared_ptr<const engine::Database> bundled,
        const std::optional<RulesConfiguration>& configuration, ShellLog& log);
};

}  // namespace lumora::app
