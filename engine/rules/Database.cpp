/*
 * Answers questions about the loaded rules: rule sets by scope, an application's fingerprint and
 * the path of a location. Rule sets are filtered from the contents, either afresh or through the
 * shared cache. A fingerprint is found by one digest of the bundle identifier and opened with
 * another, then decoded; whatever goes wrong on the way ends in the empty fingerprint. The payload
 * helpers also work in the other direction, sealing fingerprints and writing lists of linked
 * applications.
 */
#include "engine/rules/Database.h"

#include <openssl/crypto.h>

#include <algorithm>

#include "engine/core/TildePath.h"
#include "engine/rules/PayloadReader.h"
#include "engine/rules/PayloadWriter.h"
#include "engine/rules/SealedBox.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

// The sealing key of an application's fingerprint, wiped by its owner after use.
struct FingerprintKey {
    // The last argument is true here and false for the lookup key in `fingerprint`, which keeps
    // the sealing key apart from the key an entry is stored under.
    explicit FingerprintKey(std::string_view bundleID)
        : digest(RuleKey::digest(bundleID, RuleKey::Purpose::application, true)) {}
    // `OPENSSL_cleanse` is used since a plain memset on memory about to be released may be
    // optimised away.
    ~FingerprintKey() { OPENSSL_cleanse(digest.data(), digest.size()); }
    // Not copyable, so no second copy of the digest is left behind unwiped.
    FingerprintKey(const FingerprintKey&) = delete;
    FingerprintKey& operator=(const FingerprintKey&) = delete;

    RuleKey::Digest digest;
};

// Whether a large-file rule can also match an item inside a package, where full paths and
// expressions over paths mean nothing.
bool matchesInsidePackages(const Matcher& matcher) {
    switch (matcher.kind()) {
        case Matcher::Kind::name:
        case Matcher::Kind::pathTail:
            return true;
        case Matcher::Kind::fullPath:
            return false;
        case Matcher::Kind::regex: {
            const std::string& pattern = std::get<Matcher::Regex>(matcher.value).pattern();
            // An expression such as "~/Movies/.*" is left out and ".*[.]iso" is kept. The test for
            // empty comes first because `front` may not be called on an empty string.
            return pattern.empty() || (pattern.front() != '/' && pattern.front() != '~');
        }
        case Matcher::Kind::fragment:
            return !std::get<Matcher::Fragment>(matcher.value).isPath;
    }
    return false;
}

}  // namespace

// --- Sealed payloads -------------------------------------------------------------------------

std::optional<Database::Bytes> Database::openFingerprint(std::span<const std::uint8_t> box,
                                                         std::string_view bundleID) {
    // The key is derived inside the try as well, so a failure there also gives none instead of an
    // exception.
    try {
        FingerprintKey key(bundleID);
        return SealedBox::open(box, key.digest);
    } catch (...) {
        return std::nullopt;
    }
}

Database::Bytes Database::sealFingerprint(std::span<const std::uint8_t> payload,
                                          std::string_view bundleID) {
    // The identifier is used as given. `fingerprint` opens boxes with the lower-cased one, so a
    // box sealed under "com.Example.App" would not open there: pass it lower-cased. Unlike
    // opening, sealing lets exceptions through.
    FingerprintKey key(bundleID);
    return SealedBox::seal(payload, key.digest);
}

std::vector<KnownApp> Database::linkedApps(std::span<const std::uint8_t> payload) {
    // Reads what `linkedAppsPayload` writes, in the same order: the count, then id, name and
    // bundle identifier of each. Exceptions of the reader reach the caller.
    PayloadReader reader(payload);
    auto count = static_cast<std::size_t>(reader.readCount());
    std::vector<KnownApp> apps;
    apps.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        KnownApp app;
        app.id = static_cast<std::int64_t>(reader.readUInt64());
        app.name = reader.readString();
        app.bundleID = reader.readString();
        apps.push_back(std::move(app));
    }
    return apps;
}

Database::Bytes Database::linkedAppsPayload(std::span<const KnownApp> apps) {
    PayloadWriter writer;
    writer.writeUInt64(apps.size());
    for (const KnownApp& app : apps) {
        // The id travels as unsigned and is cast back on reading, so a negative one survives: -1
        // goes out as 2^64 - 1 and returns as -1.
        writer.writeUInt64(static_cast<std::uint64_t>(app.id));
        writer.writeString(app.name);
        writer.writeString(app.bundleID);
    }
    return writer.take();
}

// --- Queries ---------------------------------------------------------------------------------

Database::Database(Contents contents)
    : contents_(std::move(contents)), ruleSets_(std::make_shared<RuleSetCache>()) {}

RuleSet Database::rules(RuleScope scope) const {
    // The span points at the parameter itself, which lives until the call returns; the resulting
    // set is built by then.
    return rules(std::span<const RuleScope>(&scope, 1));
}

RuleSet Database::rules(std::span<const RuleScope> scopes) const {
    std::vector<Rule> taken;
    for (const Rule& rule : contents_.rules) {
        // A rule without a scope is in no set, not even the one for any scope.
        if (!rule.scope) continue;
        // Rules for `any` are taken whatever is asked, so an empty list of scopes yields just
        // those. A scope named twice does not add its rules twice, and the rules keep the order of
        // the contents.
        if (*rule.scope == RuleScope::any ||
            std::find(scopes.begin(), scopes.end(), *rule.scope) != scopes.end())
            taken.push_back(rule);
    }
    return RuleSet(taken);
}

RuleSet Database::rulesForAnyScope() const {
    return rules(std::span<const RuleScope>());
}

std::shared_ptr<const RuleSet> Database::sharedRules(RuleScope scope) const {
    return sharedRules(std::span<const RuleScope>(&scope, 1));
}

std::shared_ptr<const RuleSet> Database::sharedRules(std::span<const RuleScope> scopes) const {
    // The cache is given the way to build a set, which is the same filter as the uncached `rules`,
    // so both follow one rule of choice.
    return ruleSets_->get(scopes,
                          [this](std::span<const RuleScope> wanted) { return rules(wanted); });
}

std::shared_ptr<const RuleSet> Database::sharedRulesForAnyScope() const {
    return sharedRules(std::span<const RuleScope>());
}

RuleSet Database::largeFilesBundleRules() const {
    std::vector<Rule> taken;
    // Unlike `rules`, this leaves out the rules for `any`: only those of `largeFiles` itself are
    // wanted. A rule without a scope compares unequal and is passed over.
    for (const Rule& rule : contents_.rules)
        if (rule.scope == RuleScope::largeFiles && matchesInsidePackages(rule.matcher))
            taken.push_back(rule);
    return RuleSet(taken);
}

AppFingerprint Database::fingerprint(std::string_view bundleID) const {
    try {
        // Lower-cased once and used for both the lookup and the opening, so the letter case of the
        // caller's identifier does not matter.
        std::string lowered = platform::text::lower(bundleID);
        RuleKey key(RuleKey::digest(lowered, RuleKey::Purpose::application, false));
        auto entry = contents_.appFiles.find(key);
        if (entry == contents_.appFiles.end()) return AppFingerprint::empty();
        auto payload = openFingerprint(entry->second, lowered);
        if (!payload) return AppFingerprint::empty();
        // Decoding throws on a payload cut short or an unknown file role; the catch below turns
        // that into the empty answer, so a half-read fingerprint is never returned.
        return AppFingerprint::decoded(*payload);
    } catch (...) {
        return AppFingerprint::empty();
    }
}

std::optional<std::string> Database::appName(std::string_view bundleID) const {
    // Opens and decodes the whole fingerprint for its name on each call; a failed lookup gives
    // none, as the empty fingerprint has no name.
    return fingerprint(bundleID).appName;
}

std::optional<std::string> Database::locationPath(std::int64_t id, std::string_view home,
                                                  std::string_view systemRoot) const {
    auto found = contents_.locations.find(id);
    // A location stored with empty text counts as unknown, so it is never resolved into a path.
    if (found == contents_.locations.end() || found->second.empty()) return std::nullopt;
    return TildePath::resolved(found->second, home, systemRoot);
}

}  // namespace lumora::engine
