/*
 * Builds the four refusals of the rules store. Each factory fills in only the level or text its
 * kind needs, leaving the other zero or empty, and composes the description once, so that what()
 * can hand out a pointer into the object without allocating.
 */
#include "engine/rules/RulesStoreFailure.h"

#include <utility>

#include "engine/rules/Database.h"

namespace lumora::engine {

RulesStoreFailure::RulesStoreFailure(Kind kind, std::int64_t level, std::string text,
                                     std::string description)
    : kind_(kind), level_(level), text_(std::move(text)), description_(std::move(description)) {}

RulesStoreFailure RulesStoreFailure::wrongLevel(std::int64_t level) {
    return {Kind::wrongLevel,
            level,
            {},
            "level " + std::to_string(level) + ", this app reads " +
                std::to_string(Database::supportedLevel)};
}

RulesStoreFailure RulesStoreFailure::notNewer(std::string version) {
    // Composed before the return moves version away; afterwards the parameter could no longer be
    // read for the sentence.
    std::string description = version + " is not newer than the database the app has";
    return {Kind::notNewer, 0, std::move(version), std::move(description)};
}

RulesStoreFailure RulesStoreFailure::badFile(std::string reason) {
    std::string description = "the file does not match its manifest: " + reason;
    return {Kind::badFile, 0, std::move(reason), std::move(description)};
}

RulesStoreFailure RulesStoreFailure::notAuthentic() {
    return {Kind::notAuthentic, 0, {}, "the manifest is not signed by a rules key"};
}

}  // namespace lumora::engine
