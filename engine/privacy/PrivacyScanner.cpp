/*
 * Joins two database paths, a client resolver and an optional copy folder into one reader. Both
 * the scan and the check after a reset go through the private `read`, so a folder set with
 * `copyingBelow` has to be in place before either runs. The scan gathers the rows of the stores
 * first and only then has them grouped; the failures travel beside the rows into the report.
 */
#include "engine/privacy/PrivacyScanner.h"

#include <algorithm>

namespace lumora::engine {

PrivacyScanner::PrivacyScanner(std::string userDatabase, std::string systemDatabase,
                               std::shared_ptr<const AppLocating> locator,
                               PrivacyClientResolver::KnownName knownName)
    : userDatabase_(std::move(userDatabase)),
      systemDatabase_(std::move(systemDatabase)),
      resolver_(std::move(locator), std::move(knownName)) {}

PrivacyScanner PrivacyScanner::forRoots(const std::string& home, const std::string& systemRoot,
                                        std::shared_ptr<const AppLocating> locator,
                                        PrivacyClientResolver::KnownName knownName) {
    return PrivacyScanner(TCCDatabase::userDatabase(home), TCCDatabase::systemDatabase(systemRoot),
                          std::move(locator), std::move(knownName));
}

PrivacyScanner& PrivacyScanner::copyingBelow(std::string folder) {
    copyBase_ = std::move(folder);
    return *this;
}

const std::string& PrivacyScanner::database(TCCStore store) const {
    return store == TCCStore::system ? systemDatabase_ : userDatabase_;
}

std::vector<TCCEntry> PrivacyScanner::read(TCCStore store) const {
    // Without a copy folder, the two-argument overload looks up the default base anew on each
    // read.
    if (copyBase_) return TCCDatabase::read(database(store), store, *copyBase_);
    return TCCDatabase::read(database(store), store);
}

PrivacyScanner::Entries PrivacyScanner::entries() const {
    Entries result;
    for (TCCStore store : allTCCStores) {
        try {
            // The rows go into a local first, so a store that throws part way leaves none of them
            // in the result.
            std::vector<TCCEntry> read = this->read(store);
            result.entries.insert(result.entries.end(), read.begin(), read.end());
        } catch (const TCCDatabase::Failure& failure) {
            result.failures.emplace(store, failure);
        }
    }
    return result;
}

PrivacyReport PrivacyScanner::scan() const {
    Entries read = entries();
    return {PrivacyReport::build(read.entries, resolver_, PrivacyCatalog::systemMajor()),
            std::move(read.failures)};
}

// Service and client alone are compared, the same two that a reset names. A database that does not
// exist reads as no rows and so gives false, not none.
std::optional<bool> PrivacyScanner::stillHolds(const PrivacyItem& item) const {
    std::vector<TCCEntry> rows;
    try {
        rows = read(item.entry.store);
    } catch (const TCCDatabase::Failure&) {
        return std::nullopt;
    }
    return std::any_of(rows.begin(), rows.end(), [&](const TCCEntry& row) {
        return row.service == item.entry.service && row.client == item.entry.client &&
               row.authorization.isAllowed();
    });
}

}  // namespace lumora::engine
