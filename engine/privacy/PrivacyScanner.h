// Reads the user's and the system's privacy databases into a report, and tells after a reset
// whether a permission is still granted.
//
// A value holding no mutable state. Every operation blocks on the database copies and queries
// (see TCCDatabase), so run it off the GUI thread. A store that cannot be read adds no items
// and is recorded with its failure; the other store is still read.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/privacy/PrivacyReport.h"

namespace lumora::engine {

class PrivacyScanner {
  public:
    struct Entries {
        std::vector<TCCEntry> entries;  // user rows, then system rows, each in database order
        TCCFailures failures;
    };

    PrivacyScanner(std::string userDatabase, std::string systemDatabase,
                   std::shared_ptr<const AppLocating> locator,
                   PrivacyClientResolver::KnownName knownName = {});
    // The databases below the home folder and the system root.
    static PrivacyScanner forRoots(const std::string& home, const std::string& systemRoot,
                                   std::shared_ptr<const AppLocating> locator,
                                   PrivacyClientResolver::KnownName knownName = {});

    // Where the private copies are made; by default PrivateFolder::defaultBase().
    PrivacyScanner& copyingBelow(std::string folder);

    const std::string& userDatabase() const { return userDatabase_; }
    const std::string& systemDatabase() const { return systemDatabase_; }
    const PrivacyClientResolver& resolver() const { return resolver_; }
    const std::string& database(TCCStore store) const;

    Entries entries() const;
    PrivacyReport scan() const;
    // Whether an allowed row with the item's service and client is still in its store; none
    // when the store cannot be read.
    std::optional<bool> stillHolds(const PrivacyItem& item) const;

  private:
    std::vector<TCCEntry> read(TCCStore store) const;

    std::string userDatabase_;
    std::string systemDatabase_;
    PrivacyClientResolver resolver_;
    std::optional<std::string> copyBase_;
};

}  // namespace lumora::engine
