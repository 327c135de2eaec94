/*
 * Runs queries against a rules database and checks what comes back. The fixture loads a database
 * from a temporary folder, and its tests ask for rule sets by scope, shared rule sets, and the
 * files and names recorded for an app identifier. Other tests build a database in memory from
 * hand-filled contents, so that a damaged record or an odd location can be put straight in. Rule
 * sets are compared through the sorted ids of their rules, and a damaged fingerprint must come
 * back as the empty one, not as an error.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RulesFixtures.h"
#include "engine/rules/Database.h"
#include "engine/rules/PayloadReader.h"
#include "engine/rules/SealedBox.h"
#include "support/TempTree.h"

namespace lumora::engine {
namespace {

// The ids of every rule in a rule set, ascending.
std::vector<std::int64_t> idsOf(const RuleSet& set) {
    std::vector<std::int64_t> ids;
    auto add = [&](const RuleSet::Index& index) {
        for (const auto& [key, rules] : index)
            for (const Rule& rule : rules) ids.push_back(rule.id);
    };
    add(set.names());
    add(set.tails());
    add(set.fullPaths());
    for (const auto& entry : set.regexes()) ids.push_back(entry.rule.id);
    for (const auto& [probe, rules] : set.fragments())
        for (const Rule& rule : rules) ids.push_back(rule.id);
    // The five sources are visited one after another, so ids can arrive out of order. Doubles are
    // kept, so a rule stored twice in a set shows up as a repeated id and fails the comparison.
    std::sort(ids.begin(), ids.end());
    return ids;
}

class DatabaseQueryTest : public ::testing::Test {
  protected:
    DatabaseQueryTest() : database_(Database::load(fixtures::fixtureSource(folder_))) {}

    // folder_ must stay declared before database_: members are initialised in this order, and the
    // database is loaded from the folder.
    lumora::testing::TempTree folder_;
    Database database_;
};

TEST_F(DatabaseQueryTest, RuleSetsForScopes) {
    using Scopes = std::vector<RuleScope>;
    using Ids = std::vector<std::int64_t>;
    // A rule without scope (19) is in none; the expression that does not compile (18) is gone.
    EXPECT_EQ(idsOf(database_.rules(Scopes{})), (Ids{1, 6, 25, 28}));
    // Rules 1, 6, 25 and 28 hold for any scope, so they are part of each set in this test; a named
    // scope adds its own.
    EXPECT_EQ(idsOf(database_.rulesForAnyScope()), (Ids{1, 6, 25, 28}));
    EXPECT_EQ(idsOf(database_.rules(RuleScope::any)), (Ids{1, 6, 25, 28}));
    EXPECT_EQ(idsOf(database_.rules(RuleScope::largeFiles)),
              (Ids{1, 6, 12, 13, 14, 15, 16, 20, 21, 25, 28}));
    // launchJobs is asked for twice, yet its rules must be in the set once.
    EXPECT_EQ(idsOf(database_.rules(
                  Scopes{RuleScope::launchJobs, RuleScope::preferences, RuleScope::launchJobs})),
              (Ids{1, 5, 6, 7, 11, 24, 25, 28, 29}));
    EXPECT_EQ(idsOf(database_.rules(RuleScope::systemLibrary)), (Ids{1, 2, 6, 17, 25, 28}));
}

TEST_F(DatabaseQueryTest, SharedRuleSetsAreBuiltOncePerScopes) {
    using Scopes = std::vector<RuleScope>;
    auto launchAndPreferences =
        database_.sharedRules(Scopes{RuleScope::launchJobs, RuleScope::preferences});
    EXPECT_EQ(idsOf(*launchAndPreferences),
              idsOf(database_.rules(Scopes{RuleScope::launchJobs, RuleScope::preferences})));
    // The same scopes in another order, repeated, or asked through a copy of the database.
    Database copy = database_;
    // Compares the returned handles, not the rules behind them: order and repeats of the scopes
    // must lead to the one set already built, and the copy must share it with the original.
    EXPECT_EQ(copy.sharedRules(
                  Scopes{RuleScope::preferences, RuleScope::launchJobs, RuleScope::preferences}),
              launchAndPreferences);
    EXPECT_EQ(database_.sharedRulesForAnyScope(), database_.sharedRules(Scopes{}));
    EXPECT_EQ(idsOf(*database_.sharedRulesForAnyScope()), idsOf(database_.rulesForAnyScope()));
    EXPECT_EQ(idsOf(*database_.sharedRules(RuleScope::systemLibrary)),
              idsOf(database_.rules(RuleScope::systemLibrary)));
    EXPECT_NE(database_.sharedRules(RuleScope::systemLibrary), launchAndPreferences);
}

TEST_F(DatabaseQueryTest, LargeFileRulesUsableInsidePackages) {
    // Kept: an expression over names (12), fragments not from a path (15, 16), a name (21).
    // Dropped: an expression beginning with "~" (13), a fragment from a path (14), a full path
    // (20), and every rule of another scope.
    EXPECT_EQ(idsOf(database_.largeFilesBundleRules()),
              (std::vector<std::int64_t>{12, 15, 16, 21}));
}

TEST_F(DatabaseQueryTest, FingerprintsWhateverTheLetterCase) {
    AppFingerprint editor = database_.fingerprint("com.example.editor");
    EXPECT_EQ(editor.files.size(), 4u);
    EXPECT_EQ(database_.fingerprint("COM.Example.EDITOR"), editor);
    EXPECT_EQ(database_.fingerprint("com.example.Editor"), editor);
    EXPECT_EQ(database_.appName("com.example.EDITOR"), "Example Editor");
    EXPECT_EQ(database_.appName("com.example.helper"), std::nullopt);
    EXPECT_EQ(database_.fingerprint("com.example.quiet"), AppFingerprint::empty());
    EXPECT_EQ(database_.fingerprint("com.example.unknown"), AppFingerprint::empty());
    EXPECT_EQ(database_.fingerprint(""), AppFingerprint::empty());
}

TEST_F(DatabaseQueryTest, DamagedFingerprintsAreEmpty) {
    const std::string bundleID = "com.example.damaged";
    RuleKey key(RuleKey::digest(bundleID, RuleKey::Purpose::application, false));
    AppFingerprint fingerprint;
    fingerprint.files.push_back(
        {"x", false, "~/Library", false, {"a.b"}, AppFingerprint::File::Role::cache});
    fingerprint.appName = "Damaged";
    auto payload = fingerprint.encoded();
    EXPECT_EQ(AppFingerprint::decoded(payload), fingerprint);

    // Puts the box under the key of bundleID whatever it was sealed for, so that the lookup finds
    // it and the outcome depends on opening and decoding alone.
    auto with = [&](Database::Bytes box) {
        Database::Contents contents;
        contents.appFiles[key] = std::move(box);
        return Database(std::move(contents)).fingerprint(bundleID);
    };
    EXPECT_EQ(with(Database::sealFingerprint(payload, bundleID)), fingerprint);

    // One changed bit is enough to keep the box from giving a fingerprint. So are a box of three
    // bytes and a box sealed for another identifier, both tried below.
    auto flipped = Database::sealFingerprint(payload, bundleID);
    flipped[20] ^= 1;
    EXPECT_EQ(with(flipped), AppFingerprint::empty());
    EXPECT_EQ(with({1, 2, 3}), AppFingerprint::empty());
    EXPECT_EQ(with(Database::sealFingerprint(payload, "com.example.other")),
              AppFingerprint::empty());

    // A payload that ends inside a string, and one whose file role is 3.
    std::vector<std::uint8_t> cut(payload.begin(), payload.end() - 3);
    // Decoding directly throws, while the same bytes asked for through the database give the empty
    // fingerprint.
    EXPECT_THROW(AppFingerprint::decoded(cut), PayloadReader::Truncated);
    EXPECT_EQ(with(Database::sealFingerprint(cut, bundleID)), AppFingerprint::empty());
    auto badRole = payload;
    // files count, pattern (8 + 1), flags, root (8 + 9), shared (8 + 8 + 3), then the role.
    std::size_t role = 8 + 9 + 8 + 17 + 19;
    // 8 + 9 + 8 + 17 + 19 is 61. The assertion guards this hand-made offset: byte 61 must hold 1,
    // the cache role set above, or the next line would change some other field.
    ASSERT_EQ(badRole[role], 1);
    badRole[role] = 3;
    try {
        AppFingerprint::decoded(badRole);
        ADD_FAILURE() << "role 3 decoded";
    } catch (const DatabaseFailure& failure) {
        EXPECT_STREQ(failure.what(), "Broken record: file role");
    }
    EXPECT_EQ(with(Database::sealFingerprint(badRole, bundleID)), AppFingerprint::empty());

    // Opening answers the payload only for exactly the identifier it was sealed for.
    auto box = Database::sealFingerprint(payload, bundleID);
    EXPECT_EQ(Database::openFingerprint(box, bundleID), payload);
    EXPECT_EQ(Database::openFingerprint(box, "com.example.damage"), std::nullopt);
    // Letter case does not count, but a missing last letter, as in the line above, does.
    EXPECT_EQ(Database::openFingerprint(box, "COM.Example.Damaged"), payload);
}

TEST_F(DatabaseQueryTest, LinkedAppsPayloadRoundTrips) {
    std::vector<KnownApp> apps = {{-4, "Ä", "a.b"}, {7, "", ""}};
    EXPECT_EQ(Database::linkedApps(Database::linkedAppsPayload(apps)), apps);
    auto payload = Database::linkedAppsPayload(apps);
    payload.resize(payload.size() - 1);
    EXPECT_THROW(Database::linkedApps(payload), PayloadReader::Truncated);
    // A count larger than the bytes left reserves nothing and fails.
    std::vector<std::uint8_t> huge(8, 0xFF);
    // Read with the lowest byte first this is 2^60 - 1, a positive count with no bytes after it.
    huge[7] = 0x0F;
    EXPECT_THROW(Database::linkedApps(huge), PayloadReader::Truncated);
}

TEST(DatabaseLocations, PathsOfNamedLocations) {
    Database::Contents contents;
    contents.locations = {{1, "~"},
                          {2, "~/Library/Caches"},
                          {3, "/Library"},
                          {4, "Users/Shared"},
                          {5, ""},
                          {6, "~/"},
                          {7, "/"},
                          {8, "~x/y"},
                          {9, "~/Library/Logs/"}};
    Database database(std::move(contents));
    struct Case {
        std::int64_t id;
        std::optional<std::string> path;
    };
    // Home is "/Users/a" and the root is "/". A "~" stands for home only when alone or followed by
    // a slash, so "~x/y" is an ordinary name below the root. Trailing slashes go, a path without a
    // leading slash is put below the root, and both an empty location and the unknown id 10 give
    // no path.
    const Case cases[] = {
        {1, "/Users/a"},
        {2, "/Users/a/Library/Caches"},
        {3, "/Library"},
        {4, "/Users/Shared"},
        {5, std::nullopt},
        {6, "/Users/a"},
        {7, "/"},
        {8, "/~x/y"},
        {9, "/Users/a/Library/Logs"},
        {10, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(database.locationPath(c.id, "/Users/a", "/"), c.path) << c.id;
    // The root goes in front of the location without doubling the slash, even when it ends in one
    // itself.
    EXPECT_EQ(database.locationPath(3, "/Users/a", "/tmp/root/"), "/tmp/root/Library");
    EXPECT_EQ(database.locationPath(1, "/Users/a/", "/"), "/Users/a");
}

}  // namespace
}  // namespace lumora::engine
