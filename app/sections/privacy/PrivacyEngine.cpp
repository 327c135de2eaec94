/*
 * Forwards each request to the engine: rows and grouping go to its static functions, while whole
 * scans and grant checks go to the scanner the caller passes in.
 */
#include "app/sections/privacy/PrivacyEngine.h"

#include "engine/privacy/PrivacyCatalog.h"
#include "engine/privacy/TCCDatabase.h"

namespace lumora::app {

std::vector<engine::TCCEntry> EnginePrivacy::read(const std::string& database,
                                                  engine::TCCStore store) const {
    return engine::TCCDatabase::read(database, store);
}

std::vector<engine::PrivacyGroup> EnginePrivacy::build(
    const std::vector<engine::TCCEntry>& entries,
    const engine::PrivacyClientResolver& resolver) const {
    // The system's major version is asked for on each call, so callers never supply it.
    return engine::PrivacyReport::build(entries, resolver, engine::PrivacyCatalog::systemMajor());
}

engine::PrivacyReport EnginePrivacy::scan(const engine::PrivacyScanner& scanner) const {
    return scanner.scan();
}

// The result has three states: an empty optional is passed on as it is and must not be read as
// false.
std::optional<bool> EnginePrivacy::stillHolds(const engine::PrivacyScanner& scanner,
                                              const engine::PrivacyItem& item) const {
    return scanner.stillHolds(item);
}

}  // namespace lumora::app
