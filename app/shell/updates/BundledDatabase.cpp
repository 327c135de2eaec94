/*
 * Picks the shipped rules file and opens it, turning the result into a BundledDatabase: a
 * database, an error text, or neither when no file was found.
 */
#include "app/shell/updates/BundledDatabase.h"

#include <sys/stat.h>

#include "app/shell/window/MainBundle.h"
#include "engine/rules/Database.h"
#include "platform/PathRules.h"

namespace lumora::app {
namespace {

std::optional<std::string> resource(const MainBundle& bundle, const char* name) {
    std::string file = platform::path::appending(bundle.resourceFolder, name);
    struct stat st;
    // Tests existence only: a file that cannot be read is still returned, and the error then comes
    // from load.
    if (bundle.resourceFolder.empty() || ::stat(file.c_str(), &st) != 0) return std::nullopt;
    return file;
}

}  // namespace

std::string BundledDatabase::failureReason() const {
    if (database) return {};
    // No error text means that no file was found.
    return failure.value_or(std::string(missing));
}

BundledDatabase loadBundledDatabase(const MainBundle& bundle) {
    std::optional<std::string> file = resource(bundle, "rules.dat");
    if (!file) file = resource(bundle, "database.sqlite");
    BundledDatabase outcome;
    if (!file) return outcome;
    try {
        outcome.database = std::make_shared<const engine::Database>(engine::Database::load(*file));
    } catch (const std::exception& error) {
        outcome.failure = error.what();
    }
    return outcome;
}

}  // namespace lumora::app
