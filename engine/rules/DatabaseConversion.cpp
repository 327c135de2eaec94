// Converting a plain source into the database the protected format yields.
#include <openssl/crypto.h>

#include "engine/rules/CompiledPattern.h"
#include "engine/rules/Database.h"
#include "engine/rules/RulesSource.h"
#include "engine/rules/SealedBox.h"

namespace lumora::engine {
namespace {

// The rule's linked applications sealed under its key text, with the purpose of its matcher;
// none when it links no known application.
std::optional<Database::Bytes> sealedLinks(const RulesSource& source, std::int64_t ruleID,
                                           const CompiledPattern& compiled) {
    // A rule id without linked applications, and links that all point to unknown applications,
    // both end in none, so no empty payload is ever sealed.
    auto linked = source.appsByRule.find(ruleID);
    if (linked == source.appsByRule.end()) return std::nullopt;
    std::vector<KnownApp> apps;
    for (std::int64_t appID : linked->second)
        if (auto app = source.apps.find(appID); app != source.apps.end())
            apps.push_back(app->second);
    if (apps.empty()) return std::nullopt;
    auto payload = Database::linkedAppsPayload(apps);
    RuleKey::Digest key = RuleKey::digest(compiled.keyText, compiled.matcher.purpose(), true);
    try {
        auto box = SealedBox::seal(payload, key);
        // The key is wiped on both ways out: here once the box is made, and in the handler below
        // before the error goes on.
        OPENSSL_cleanse(key.data(), key.size());
        return box;
    } catch (...) {
        OPENSSL_cleanse(key.data(), key.size());
        throw;
    }
}

}  // namespace

// Compiles the rules in the order orderedRules gives, then seals one fingerprint per bundle
// identifier. The sealed boxes are what writeProtected later stores as they are.
Database Database::converting(RulesSource source) {
    Contents contents;
    for (const RulesSource::Rule* rule : source.orderedRules()) {
        auto compiled = CompiledPattern::compile(*rule);
        if (!compiled) continue;
        contents.rules.push_back(Rule{rule->id, rule->action, rule->scope, compiled->matcher});
        // Links are kept only for attribution rules; for another action they are dropped here, and
        // rowValues then writes a null apps column.
        if (!isAttribution(rule->action)) continue;
        if (auto box = sealedLinks(source, rule->id, *compiled))
            contents.appLinks.emplace(rule->id, std::move(*box));
    }
    for (const auto& [bundleID, appID] : source.appByBundleID) {
        AppFingerprint fingerprint = source.fingerprint(appID, bundleID);
        if (fingerprint == AppFingerprint::empty()) continue;
        RuleKey key(RuleKey::digest(bundleID, RuleKey::Purpose::application, false));
        contents.appFiles.insert_or_assign(key, sealFingerprint(fingerprint.encoded(), bundleID));
    }
    contents.version = source.version;
    contents.level = supportedLevel;
    // Counted from the source, not from what was compiled: of 100 rules with 3 that do not
    // compile, rules holds 97 and ruleCount is 100.
    contents.ruleCount = static_cast<std::int64_t>(source.rules.size());
    contents.appCount = static_cast<std::int64_t>(source.apps.size());
    contents.locations = source.locations;
    // The source is moved away here, so everything read from it must come before this line.
    contents.source = std::make_shared<const RulesSource>(std::move(source));
    return Database(std::move(contents));
}

}  // namespace lumora::engine
