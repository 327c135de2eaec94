// What the privacy section asks of the engine's privacy reader, as one replaceable service so
// that tests can play a script: one store's rows, the grouping of rows into categories, a
// whole scan (both stores, grouped) and the check whether a grant survived a reset.
//
// Every call blocks on database copies and file lookups: run it off the GUI thread. `read`
// throws only engine::TCCDatabase::Failure. The engine's own implementation keeps no state.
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
    virtual std::vector<engine::TCCEntry> read(const std::string& database,
                                               engine::TCCStore store) const = 0;
    virtual std::vector<engine::PrivacyGroup> build(
        const std::vector<engine::TCCEntry>& entries,
        const engine::PrivacyClientResolver& resolver) const = 0;
    virtual engine::PrivacyReport scan(const engine::PrivacyScanner& scanner) const = 0;
    virtual std::optional<bool> stillHolds(const engine::PrivacyScanner& scanner,
                                           const engine::PrivacyItem& item) const = 0;
};

// The engine's reader, grouping for the running system's major version.
class EnginePrivacy : public PrivacyEngine {
  public:
    std::vector<engine::TCCEntry> read(const std::string& database,
                                       engine::TCCStore store) const override;
    std::vector<engine::PrivacyGroup> build(
        const std::vector<engine::TCCEntry>& entries,
        const engine::PrivacyClientResolver& resolver) const override;
    engine::PrivacyReport scan(const engine::PrivacyScanner& scanner) const override;
    std::optional<bool> stillHolds(const engine::PrivacyScanner& scanner,
                                   const engine::PrivacyItem& item) const override;
};

}  // namespace lumora::app
