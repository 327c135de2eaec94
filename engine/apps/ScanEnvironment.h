// The context one scan runs in: its roots, rules, installed and running applications, the
// user's exclusions and the program's own identifier, and the path questions every scanner asks
// the same way.
//
// A plain value; the rules database is shared by reference (it may be absent, as in a scan
// without rules). Paths are compared in their plain form (one trailing "/" dropped); a path is
// at or under a folder when it equals it or begins with it followed by "/".
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/apps/AppInventory.h"
#include "engine/rules/Database.h"

namespace lumora::engine {

struct ScanEnvironment {
    std::string home;
    std::string systemRoot;
    std::shared_ptr<const Database> database;
    AppInventory inventory;
    std::unordered_set<std::string> runningBundleIDs;  // compared exactly
    std::vector<std::string> exclusions;               // absolute paths
    std::string ownBundleID;
    // Set by the caller when the scan must stay out of the places that need the user's consent.
    bool skipsConsentPlaces = false;

    std::string userLibrary() const;
    std::string systemLibrary() const;
    // The program's own data: Library/Application Support/<own identifier> below the home.
    std::string ownDataFolder() const;

    // At or under the own data folder or an exclusion (each its `excludedFolder`, so "/"
    // excludes every absolute path); letter case counts.
    bool isExcluded(std::string_view path) const;
    // The folder an exclusion names, as every scan compares it: the stored text without one
    // trailing "/" ("/" itself gives "").
    static std::string_view excludedFolder(std::string_view exclusion);
    // Desktop, Documents, Downloads, Library/Containers, Library/Group Containers,
    // Library/Mobile Documents and Library/CloudStorage below the home, then Volumes below the
    // system root.
    std::vector<std::string> consentPlaces() const;
    // Only when `skipsConsentPlaces`: at or under a consent place, letter case ignored.
    bool isSkipped(std::string_view path) const;
    // Removal needs the helper unless the path is at or under the home folder or on another
    // volume below the literal "/Volumes/".
    bool needsPrivileges(std::string_view path) const;

    // The database's shared rule set of scope any and the given scopes (Database::sharedRules);
    // an empty set without a database.
    std::shared_ptr<const RuleSet> rules(std::span<const RuleScope> scopes) const;
    std::shared_ptr<const RuleSet> rulesForAnyScope() const;
};

}  // namespace lumora::engine
