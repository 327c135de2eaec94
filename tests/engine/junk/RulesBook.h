// A rules database for junk tests, written like its plain source: known applications, rules
// that name items (linked to applications, which makes them part of their fingerprints too).
//
//   RulesBook book;
//   book.app(1, "Gone App", "com.goneapp.mac")
//       .rule("~/Library/Application Support/Gone App", RuleAction::app, {1})
//       .rule("com.gone.kept", RuleAction::keep, {}, RuleScope::userLibrary);
//   env.database = book.database();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rules/Database.h"
#include "engine/rules/RulesSource.h"
#include "platform/Text.h"

namespace lumora::engine::testing {

class RulesBook {
  public:
    RulesBook& app(std::int64_t id, const std::string& name, const std::string& bundleID) {
        source_.apps[id] = KnownApp{id, name, bundleID};
        if (!bundleID.empty()) source_.appByBundleID[platform::text::lower(bundleID)] = id;
        return *this;
    }

    // A rule of the next id; `apps` are the applications it names. A name pattern joins a
    // fingerprint only below `location`.
    RulesBook& rule(const std::string& pattern, RuleAction action,
                    const std::vector<std::int64_t>& apps = {},
                    std::optional<RuleScope> scope = RuleScope::any,
                    std::optional<std::string> location = std::nullopt) {
        std::int64_t id = static_cast<std::int64_t>(source_.rules.size()) + 1;
        source_.rules[id] = {id, action, pattern, false, scope};
        for (std::int64_t app : apps) {
            source_.appsByRule[id].push_back(app);
            source_.rulesByApp[app].push_back(id);
        }
        if (location) {
            std::int64_t place = static_cast<std::int64_t>(source_.locations.size()) + 1;
            source_.locations[place] = *location;
            source_.locationsByRule[id].push_back(place);
        }
        return *this;
    }

    std::shared_ptr<const Database> database() const {
        return std::make_shared<const Database>(Database::converting(source_));
    }

  private:
    RulesSource source_;
};

}  // namespace lumora::engine::testing
