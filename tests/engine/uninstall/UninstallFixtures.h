// What the uninstall tests share: a scan environment over a MacTree, a rules database holding
// given fingerprints, fingerprint files, and entitlements standing in for code signatures.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/apps/ScanEnvironment.h"
#include "engine/rules/Database.h"
#include "engine/rules/RuleKey.h"
#include "platform/CodeEntitlements.h"
#include "support/MacTree.h"
#include "support/PlistWriter.h"

namespace lumora::engine::uninstall_tests {

using lumora::testing::MacTree;
using lumora::testing::Plist;
using Role = AppFingerprint::File::Role;

// The braces fill AppFingerprint::File by position: pattern, regex flag, root, receipt flag,
// sharing apps, role. Two of the fields are booleans, so changing their order in the struct would
// still compile and quietly turn literals into receipts.
inline AppFingerprint::File literal(std::string pattern,
                                    std::optional<std::string> root = std::nullopt,
                                    Role role = Role::file,
                                    std::vector<std::string> sharedWith = {}) {
    return {std::move(pattern), false, std::move(root), false, std::move(sharedWith), role};
}

// Differs from literal() in the second field, which marks the pattern as a regular expression.
// There is no parameter for sharing apps, so that list stays empty.
inline AppFingerprint::File expression(std::string pattern,
                                       std::optional<std::string> root = std::nullopt,
                                       Role role = Role::file) {
    return {std::move(pattern), true, std::move(root), false, {}, role};
}

inline AppFingerprint::File receipt(std::string pattern, bool isRegex) {
    return {std::move(pattern), isRegex, std::nullopt, true, {}, Role::file};
}

// A database that holds nothing but the fingerprints, keyed by bundle identifier.
inline std::shared_ptr<const Database> rulesWith(
    const std::map<std::string, AppFingerprint>& fingerprints) {
    Database::Contents contents;
    for (const auto& [bundleID, fingerprint] : fingerprints) {
        // The bundle identifier goes in twice, into the digest that makes the key and into the
        // sealing of the value below, so both calls must be given the same string.
        RuleKey key(RuleKey::digest(bundleID, RuleKey::Purpose::application, false));
        contents.appFiles[key] = Database::sealFingerprint(fingerprint.encoded(), bundleID);
    }
    return std::make_shared<const Database>(Database(std::move(contents)));
}

// Home folder and system root both come from the MacTree, so a scan stays on the test's own tree.
// Without apps the inventory is empty, and without rules the database pointer is null.
inline ScanEnvironment environment(const MacTree& mac, std::vector<InstalledApp> apps = {},
                                   std::shared_ptr<const Database> rules = nullptr) {
    ScanEnvironment env;
    env.home = mac.homeFolder();
    env.systemRoot = mac.root();
    env.inventory = AppInventory(std::move(apps));
    env.database = std::move(rules);
    env.ownBundleID = "com.zelto.Lumora";
    return env;
}

// Application groups by bundle path; every other bundle is unsigned.
class FakeEntitlements final : public platform::CodeEntitlements {
  public:
    std::map<std::string, std::vector<std::string>> groups;

    platform::PropertyList entitlements(const std::string& bundle) const override {
        auto found = groups.find(bundle);
        // A bundle missing from the map gets no groups key at all, while one mapped to an empty
        // list gets the key with an empty array.
        if (found == groups.end()) return emptyDictionary();
        std::vector<Plist> items;
        for (const std::string& group : found->second) items.push_back(Plist::of(group));
        Plist granted = Plist::dictionary(
            {{"com.apple.security.application-groups", Plist::array(std::move(items))}});
        // The dictionary is written as XML and parsed again, so callers receive a PropertyList
        // that came out of the parser.
        return *platform::PropertyList::parse(lumora::testing::xmlPlist(granted));
    }
};

}  // namespace lumora::engine::uninstall_tests
