// A plain source rules database read into memory.
//
// Rules are authored in an unencrypted SQLite database: rules with their text patterns, the
// known applications, named locations, suites, and the tables that link applications to rules
// and rules to locations. Reading follows the tables as they are; the first error ends it. The
// fingerprint of each application is assembled here from its rules, locations and suites.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/rules/AppFingerprint.h"
#include "engine/rules/KnownApp.h"
#include "engine/rules/RuleAction.h"
#include "engine/rules/RuleScope.h"

namespace lumora::engine {

class SQLiteDatabase;

struct RulesSource {
    struct Rule {
        std::int64_t id = 0;
        RuleAction action = RuleAction::keep;
        std::string pattern;
        bool isRegex = false;
        std::optional<RuleScope> scope;

        bool operator==(const Rule&) const = default;
    };

    struct Suite {
        bool parentFolderIsSuite = false;
        std::vector<std::int64_t> mainApps;  // app ids

        bool operator==(const Suite&) const = default;
    };

    // The tables that grow with the rules are hashed: assembling every fingerprint looks up each
    // linked rule, its apps and its locations, and a tree's lookups slow down as it grows.
    template <class Value>
    using ByID = std::unordered_map<std::int64_t, Value>;

    std::string version = "?";
    ByID<Rule> rules;  // in no order; `orderedRules()` gives them by ascending id
    ByID<KnownApp> apps;
    std::map<std::int64_t, std::string> locations;       // id -> path text
    std::map<std::int64_t, std::string> locationTitles;  // id -> title, where present
    std::map<std::int64_t, Suite> suites;                // by rule id
    ByID<std::vector<std::int64_t>> rulesByApp;          // app_rules, row order
    ByID<std::vector<std::int64_t>> appsByRule;          // app_rules, row order
    ByID<std::vector<std::int64_t>> locationsByRule;     // rule_locations, row order
    std::map<std::string, std::int64_t> appByBundleID;   // lower-cased bundle id -> app id

    // Opens the file as a file from outside (SQLiteDatabase::fromOutside) and reads it. Throws
    // SQLiteDatabase::Failure (a missing required table fails as `prepare`) and DatabaseFailure for
    // an unknown action or scope.
    static RulesSource read(std::string_view path);
    static RulesSource read(SQLiteDatabase& database);

    // Every rule, by ascending id.
    std::vector<const Rule*> orderedRules() const;

    // The distinct lower-cased bundle identifiers of the apps, in order of first appearance,
    // without empty ones and without `excluding`; ids without an app are skipped.
    std::vector<std::string> bundleIDs(std::span<const std::int64_t> appIDs,
                                       std::string_view excluding) const;

    // The fingerprint of one application; `bundleID` is its lower-cased identifier.
    AppFingerprint fingerprint(std::int64_t appID, std::string_view bundleID) const;

    bool operator==(const RulesSource&) const = default;
};

}  // namespace lumora::engine
