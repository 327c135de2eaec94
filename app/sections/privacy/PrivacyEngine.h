// What the privacy section asks of the engine's privacy reader, as one replaceable service so
// that tests can play a script: one store's rows, the grouping of rows into categories, a
// whole scan (both stores, grouped) and the check whether a grant survived a reset.
//
// Every call blocks on database copies and file lookups: run it off the GUI thread. `read`
// throws only kit::TCCDatabase::Failure. The engine's own implementation keeps no state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/privacy/PrivacyReport.h"
#include "engine/privacy/PrivacyScanner.h"

namespace lumora::app {

class PrivacyEngine {
  public:
    virtual ~PrivacyEngine() = default;
    virtual std::vector<kit::TCCEntry> read(const std::string& database,
                                            kit::TCCStore store) const = 0;
    virtual std::vector<kit::PrivacyGroup> build(
        const std::vector<kit::TCCEntry>& entries,
        const kit::PrivacyClientResolver& resolver) const = 0;
    virtual kit::PrivacyReport scan(const kit::PrivacyScanner& scanner) const = 0;
    virtual std::optional<bool> stillHolds(const kit::PrivacyScanner& scanner,
                                           const kit::PrivacyItem& item) const = 0;
};

// The engine's reader, grouping for the running system's major version.
class EnginePrivacy : public PrivacyEngine {
  public:
    std::vector<kit::TCCEntry> read(const std::string& database,
                                    kit::TCCStore store) const override;
    std::vector<kit::PrivacyGroup> build(const std::vector<kit::TCCEntry>& entries,
                                         const kit::PrivacyClientResolver& resolver) const override;
    kit::PrivacyReport scan(const kit::PrivacyScanner& scanner) const override;
    std::optional<bool> stillHolds(const kit::PrivacyScanner& scanner,
                                   const kit::PrivacyItem& item) const override;
};

}  // namespace lumora::app
