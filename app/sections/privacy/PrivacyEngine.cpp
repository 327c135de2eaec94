#include "app/sections/privacy/PrivacyEngine.h"

#include "engine/privacy/PrivacyCatalog.h"
#include "engine/privacy/TCCDatabase.h"

namespace lumora::app {

std::vector<kit::TCCEntry> EnginePrivacy::read(const std::string& database,
                                               kit::TCCStore store) const {
    return kit::TCCDatabase::read(database, store);
}

std::vector<kit::PrivacyGroup> EnginePrivacy::build(
    const std::vector<kit::TCCEntry>& entries, const kit::PrivacyClientResolver& resolver) const {
    return kit::PrivacyReport::build(entries, resolver, kit::PrivacyCatalog::systemMajor());
}

kit::PrivacyReport EnginePrivacy::scan(const kit::PrivacyScanner& scanner) const {
    return scanner.scan();
}

std::optional<bool> EnginePrivacy::stillHolds(const kit::PrivacyScanner& scanner,
                                              const kit::PrivacyItem& item) const {
    return scanner.stillHolds(item);
}

}  // namespace lumora::app
