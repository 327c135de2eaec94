/*
 * Builds small SQLite databases in a temporary folder, reads them with RulesSource::read and
 * compares the resulting maps, lists and per-app fingerprints with literal expectations. Two
 * inputs feed the tests: a shared fixture with seven apps, some of them tied together by shared
 * files and a suite, and a bare schema to which a test appends its own SQL. The fingerprint checks
 * build on the table checks, because a fingerprint joins an app's rules with their locations,
 * co-owning apps and suites. The last test loads a plain source through Database to check the
 * order of the converted rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RulesFixtures.h"
#include "engine/rules/Database.h"
#include "engine/rules/DatabaseFailure.h"
#include "engine/rules/RulesSource.h"
#include "support/TempTree.h"

namespace lumora::engine {
namespace {

using Role = AppFingerprint::File::Role;
using File = AppFingerprint::File;
using Suite = AppFingerprint::Suite;

// The tables a source needs, empty; tests add rows or drop tables.
constexpr const char* minimalSource =
    "CREATE TABLE info (key TEXT, value TEXT);"
    "CREATE TABLE rules (id INTEGER PRIMARY KEY, action TEXT, pattern TEXT, is_regex INTEGER, "
    "scope TEXT);"
    "CREATE TABLE apps (id INTEGER PRIMARY KEY, name TEXT, bundle_id TEXT);"
    "CREATE TABLE locations (id INTEGER PRIMARY KEY, path TEXT);"
    "CREATE TABLE app_rules (app_id INTEGER, rule_id INTEGER);"
    "CREATE TABLE rule_locations (rule_id INTEGER, location_id INTEGER);";

class RulesSourceTest : public ::testing::Test {
  protected:
    RulesSource fixtureSource() { return RulesSource::read(fixtures::fixtureSource(folder_)); }
    // The added SQL runs after the tables exist, so it may insert rows or drop a table. The file
    // name is fixed, so a test that needs a second database gives that one its own name.
    RulesSource minimal(const std::string& more) {
        return RulesSource::read(fixtures::plainDatabase(folder_.path("minimal.sqlite"),
                                                         std::string(minimalSource) + more));
    }

    lumora::testing::TempTree folder_;
};

TEST_F(RulesSourceTest, ReadsEveryTable) {
    RulesSource source = fixtureSource();
    EXPECT_EQ(source.version, "2024.11.3");
    EXPECT_EQ(source.rules.size(), 29u);
    // Reading keeps the pattern exactly as stored, with its two leading spaces and the tab;
    // trimming happens later, when a fingerprint is made.
    EXPECT_EQ(source.rules.at(24), (RulesSource::Rule{24, RuleAction::app, "  com.example.viewer\t",
                                                      false, RuleScope::preferences}));
    EXPECT_EQ(source.rules.at(19).scope, std::nullopt);
    EXPECT_TRUE(source.rules.at(6).isRegex);
    EXPECT_EQ(source.apps.size(), 7u);
    EXPECT_EQ(source.apps.at(7), (KnownApp{7, "", "com.example.quiet"}));
    EXPECT_EQ(source.locations.size(), 6u);
    // Six locations but three titles: a location without a title has no entry here, rather than an
    // empty string.
    EXPECT_EQ(source.locationTitles,
              (std::map<std::int64_t, std::string>{
                  {1, "User Library"}, {3, "System Caches"}, {5, "Installer PACKAGE receipts"}}));
    // The key 10 is a rule id. The suite has its parent folder flag set and names app 1 as its one
    // main app.
    EXPECT_EQ(source.suites, (std::map<std::int64_t, RulesSource::Suite>{{10, {true, {1}}}}));
    // The apps of the suite's rule are its members, so 1, 2 and 3 come back as editor, viewer and
    // helper in the fingerprints below.
    EXPECT_EQ(source.appsByRule.at(10), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(source.rulesByApp.at(2), (std::vector<std::int64_t>{9, 10, 22, 23, 24}));
    EXPECT_EQ(source.locationsByRule.at(9), (std::vector<std::int64_t>{1, 5, 6}));
    // Identifiers that differ only in case: the higher id owns the lower-cased one; an app
    // without identifier owns none.
    EXPECT_EQ(source.appByBundleID,
              (std::map<std::string, std::int64_t>{{"com.example.editor", 1},
                                                   {"com.example.helper", 3},
                                                   {"com.example.quiet", 7},
                                                   {"com.example.tool", 6},
                                                   {"com.example.viewer", 2}}));
}

TEST_F(RulesSourceTest, OptionalTablesAndColumnsMayBeMissing) {
    // A NULL scope is accepted, unlike a NULL action, which is refused. The info table exists but
    // has no row, which is why the version falls back to a question mark.
    RulesSource source = minimal(
        "INSERT INTO locations VALUES (1, '~/Library');"
        "INSERT INTO rules VALUES (1, 'junk', 'x', 0, NULL);");
    EXPECT_EQ(source.version, "?");
    EXPECT_TRUE(source.suites.empty());
    EXPECT_TRUE(source.locationTitles.empty());
    EXPECT_EQ(source.locations.at(1), "~/Library");

    // Suites without a table of main apps have none.
    RulesSource suites = RulesSource::read(fixtures::plainDatabase(
        folder_.path("suites.sqlite"),
        std::string(minimalSource) +
            "CREATE TABLE suites (rule_id INTEGER, parent_folder_is_suite INTEGER);"
            "INSERT INTO suites VALUES (4, 0);"));
    // The suite is kept although the rules table has no rule 4: reading does not check one table
    // against another.
    EXPECT_EQ(suites.suites, (std::map<std::int64_t, RulesSource::Suite>{{4, {false, {}}}}));
}

TEST_F(RulesSourceTest, RefusesMissingTablesAndUnknownValues) {
    struct Case {
        std::string sql;
        std::string description;
    };
    // The first two messages carry SQLite's own text for a missing table. The others name the
    // offending value and its rule id: 'Junk' shows that actions are matched by case, since 'junk'
    // is accepted elsewhere, and a NULL action is reported as an empty value between the quotes.
    const Case cases[] = {
        {"DROP TABLE app_rules;", "Cannot prepare statement: no such table: app_rules"},
        {"DROP TABLE rules;", "Cannot prepare statement: no such table: rules"},
        {"INSERT INTO rules VALUES (7, 'Junk', 'x', 0, 'any');",
         "Unknown value \u201CJunk\u201D in rule 7"},
        {"INSERT INTO rules VALUES (8, NULL, 'x', 0, 'any');",
         "Unknown value \u201C\u201D in rule 8"},
        {"INSERT INTO rules VALUES (9, 'junk', 'x', 0, 'launch-jobs');",
         "Unknown value \u201Claunch-jobs\u201D in rule 9"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The counter gives bad0.sqlite to bad4.sqlite, so no case meets the tables or rows of
        // another.
        std::string path = folder_.path("bad" + std::to_string(n++) + ".sqlite");
        fixtures::plainDatabase(path, std::string(minimalSource) + c.sql);
        try {
            RulesSource::read(path);
            // Reached when read() accepts the database. The failure is recorded without throwing,
            // so the handler below does not run and the remaining cases still do.
            ADD_FAILURE() << c.sql;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), c.description);
        }
    }
}

TEST_F(RulesSourceTest, BundleIdentifiersOfApps) {
    RulesSource source = fixtureSource();
    // App 1 gives the editor once although it is listed twice, and app 2 is the viewer that the
    // second argument leaves out. The other ids, one of which matches no app, add a single further
    // name.
    const std::int64_t ids[] = {1, 99, 2, 1, 8, 5, 6};
    EXPECT_EQ(source.bundleIDs(ids, "com.example.viewer"),
              (std::vector<std::string>{"com.example.editor", "com.example.tool"}));
}

TEST_F(RulesSourceTest, FingerprintsOfTheFixtureApps) {
    RulesSource source = fixtureSource();

    // The shared data file appears twice because the two entries differ in their folder and in the
    // flag after it, so they do not count as repeats. The sharing is mutual: the editor's entries
    // name the viewer, and the viewer's below name the editor.
    AppFingerprint editor = source.fingerprint(1, "com.example.editor");
    EXPECT_EQ(
        editor.files,
        (std::vector<File>{
            {"com.example.editor", false, "~/Library/Preferences", false, {}, Role::file},
            {"~/Library/Caches/com.example.editor", false, std::nullopt, false, {}, Role::cache},
            {"Application Support/Example Editor",
             false,
             "~/Library",
             false,
             {"com.example.viewer"},
             Role::data},
            {"Application Support/Example Editor",
             false,
             std::nullopt,
             true,
             {"com.example.viewer"},
             Role::data},
        }));
    // Its own identifier comes last among the members, and among the main apps since it is one.
    EXPECT_EQ(
        editor.suites,
        (std::vector<Suite>{{"Example Suite",
                             true,
                             {"com.example.editor"},
                             {"com.example.viewer", "com.example.helper", "com.example.editor"}}}));
    EXPECT_EQ(editor.appName, "Example Editor");

    // Padded patterns are trimmed; a rule without location whose pattern is no path adds
    // nothing, nor does a location with an empty path for such a pattern.
    AppFingerprint viewer = source.fingerprint(2, "com.example.viewer");
    // Rule 24 is among this app's rules, yet no entry carries its trimmed pattern. The regular
    // expression keeps its text unchanged and is bound to a folder.
    EXPECT_EQ(viewer.files, (std::vector<File>{
                                {"Application Support/Example Editor",
                                 false,
                                 "~/Library",
                                 false,
                                 {"com.example.editor"},
                                 Role::data},
                                {"Application Support/Example Editor",
                                 false,
                                 std::nullopt,
                                 true,
                                 {"com.example.editor"},
                                 Role::data},
                                {"^viewer-(a|b)$", true, "/Library/Caches", false, {}, Role::cache},
                            }));
    // The same suite seen from another member: the viewer moves to the end of the members, while
    // the main apps remain the editor alone, because app 2 is not one of them.
    EXPECT_EQ(
        viewer.suites,
        (std::vector<Suite>{{"Example Suite",
                             true,
                             {"com.example.editor"},
                             {"com.example.editor", "com.example.helper", "com.example.viewer"}}}));

    AppFingerprint helper = source.fingerprint(3, "com.example.helper");
    EXPECT_TRUE(helper.files.empty());
    EXPECT_EQ(helper.appName, std::nullopt);
    // Asserted rather than expected, because the next line indexes the first suite and must not
    // run on an empty list.
    ASSERT_EQ(helper.suites.size(), 1u);
    EXPECT_EQ(helper.suites[0].members.back(), "com.example.helper");

    // The other app of a shared file has the same identifier, so the file is shared with none.
    AppFingerprint tool = source.fingerprint(6, "com.example.tool");
    EXPECT_EQ(
        tool.files,
        (std::vector<File>{{"com.example.tool", false, "Users/Shared", false, {}, Role::data}}));
    EXPECT_EQ(tool.appName, "Example Tool Copy");

    // An app can be known by its identifier and still have nothing to tell; the result then equals
    // the empty fingerprint.
    EXPECT_EQ(source.fingerprint(7, "com.example.quiet"), AppFingerprint::empty());
}

TEST_F(RulesSourceTest, RepeatedFilesAreKeptOnce) {
    // Four links lead to two files. Rules 1 and 2 are equal once the second pattern is trimmed,
    // and the link to rule 1 is stored twice, so these three become one data file. Rule 3 has the
    // same path but another role, so it stays as a separate entry.
    RulesSource source = minimal(
        "INSERT INTO apps VALUES (1, 'A', 'a.app');"
        "INSERT INTO rules VALUES (1, 'data', '~/x', 0, 'any'), (2, 'data', ' ~/x ', 0, 'any'),"
        " (3, 'cache', '~/x', 0, 'any');"
        "INSERT INTO app_rules VALUES (1, 1), (1, 2), (1, 3), (1, 1);");
    AppFingerprint fingerprint = source.fingerprint(1, "a.app");
    EXPECT_EQ(fingerprint.files,
              (std::vector<File>{{"~/x", false, std::nullopt, false, {}, Role::data},
                                 {"~/x", false, std::nullopt, false, {}, Role::cache}}));
}

// The source holds its rules in no order; the database built from it has them by ascending id.
TEST_F(RulesSourceTest, ConvertedRulesComeByAscendingID) {
    std::string rows;
    std::vector<std::int64_t> ids;
    for (std::int64_t id = 1; id <= 200; ++id) {
        // Multiplying by 37 modulo the prime 211 scatters the ids without a collision, which the
        // primary key would reject: 1 gives 37, 2 gives 74 and 6 gives 222 - 211 = 11. No id from
        // 1 to 200 is a multiple of 211, so 0 does not occur.
        std::int64_t scattered = (id * 37) % 211;
        ids.push_back(scattered);
        rows += "INSERT INTO rules VALUES (" + std::to_string(scattered) + ", 'junk', 'n" +
                std::to_string(scattered) + "', 0, 'any');";
    }
    // The ids were collected in insertion order; sorted, they are the sequence the loaded rules
    // must follow.
    std::sort(ids.begin(), ids.end());
    Database database = Database::load(fixtures::plainDatabase(folder_.path("scattered.sqlite"),
                                                               std::string(minimalSource) + rows));
    std::vector<std::int64_t> loaded;
    for (const Rule& rule : database.rules()) loaded.push_back(rule.id);
    EXPECT_EQ(loaded, ids);
}

}  // namespace
}  // namespace lumora::engine
