/*
 * Builds the optional source of newer rules from the bundle and picks the database to run.
 * fromBundle checks the URL, then the keys, and gives none at the first that is unusable;
 * activeDatabase accepts that none and keeps the shipped rules.
 */
#include "app/shell/updates/RulesConfiguration.h"

#include <QUrl>

#include "app/shell/runtime/ShellLog.h"
#include "app/shell/window/MainBundle.h"
#include "engine/rules/Database.h"
#include "engine/rules/RulesManifest.h"

namespace lumora::app {

std::optional<RulesConfiguration> RulesConfiguration::fromBundle(const MainBundle& bundle,
                                                                 const std::string& realHome) {
    std::string apiURL = bundle.infoString("LRAPIURL").value_or("");
    QUrl parsed(QString::fromStdString(apiURL), QUrl::StrictMode);
    if (apiURL.empty() || !parsed.isValid() || parsed.isRelative()) return std::nullopt;
    auto keys = engine::RulesManifest::keys(bundle.infoString("LRRulesKeys").value_or(""));
    if (keys.empty()) return std::nullopt;
    return RulesConfiguration{
        apiURL,
        engine::RulesStore(engine::RulesStore::defaultDirectory(realHome), std::move(keys))};
}

std::shared_ptr<const engine::Database> RulesConfiguration::activeDatabase(
    std::shared_ptr<const engine::Database> bundled,
    const std::optional<RulesConfiguration>& configuration, ShellLog& log) {
    if (!configuration) return bundled;
    std::shared_ptr<const engine::Database> chosen = configuration->store.best(bundled);
    // Compares the objects, not their versions, so the store must hand back the same pointer when
    // the shipped rules win; a different object is logged as downloaded.
    if (chosen != bundled)
        log.write(LogCategory::rules, LogLevel::info,
                  "running downloaded rules " + chosen->version());
    return chosen;
}

}  // namespace lumora::app
