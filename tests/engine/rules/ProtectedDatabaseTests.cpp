/*
 * Round-trip and refusal tests for the protected form of the rules database. A plain SQLite source
 * is written to a protected file, loaded back from a path or from bytes in memory, and compared
 * with the source as parsed directly and with a stored golden file. Further tests build protected
 * files by hand from SQL, or damage finished ones, and pin the exact error text where it is
 * predictable. Sealed boxes differ from one write to the next, so comparisons open them or look at
 * their keys and do not compare raw bytes.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <system_error>

#include "RulesFixtures.h"
#include "engine/rules/CompiledPattern.h"
#include "engine/rules/Database.h"
#include "engine/rules/PayloadReader.h"
#include "engine/rules/RulesSource.h"
#include "engine/rules/SealedBox.h"
#include "support/ChildProcess.h"
#include "support/TempTree.h"

namespace lumora::engine {
namespace {

using fixtures::protectedDatabase;
using fixtures::protectedSchema;
using fixtures::validInfo;

// The tests put "Cannot prepare statement: " before this text, because a wrong key shows up when
// the first statement is prepared, not when the file is opened.
constexpr const char* wrongKeyMessage = "file is encrypted or is not a database";

// Turns the outcome of a call into one comparable string. When nothing is thrown the result is
// "loaded", so a refusal test fails with a readable difference. Exceptions not derived from
// std::exception pass through to the test framework.
std::string failureText(const std::function<void()>& load) {
    try {
        load();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "loaded";
}

// The linked applications of every rule of `database`, opened with the key texts that the
// source's patterns compile to.
std::map<std::int64_t, std::vector<KnownApp>> openedLinks(const Database& database,
                                                          const RulesSource& source) {
    std::map<std::int64_t, std::vector<KnownApp>> opened;
    for (const auto& [id, box] : database.appLinks()) {
        // A box whose rule id the source does not have makes at() throw, which fails the calling
        // test.
        auto compiled = CompiledPattern::compile(source.rules.at(id));
        // The digest is taken with true here, while the key stored in a rule's row is taken with
        // false (see RowValuesOfEachMatcherKind). The stored key of a rule therefore does not
        // stand in for the key that opens its links.
        auto key = RuleKey::digest(compiled->keyText, compiled->matcher.purpose(), true);
        auto payload = SealedBox::open(box, key);
        EXPECT_TRUE(payload) << "rule " << id;
        // A box that stays shut is reported above and left out of the map, so the remaining rules
        // are still checked.
        if (payload) opened[id] = Database::linkedApps(*payload);
    }
    return opened;
}

// The same content, opened: everything a protected file and its source must agree on.
void expectSameContent(const Database& a, const Database& b, const RulesSource& source) {
    EXPECT_EQ(a.version(), b.version());
    EXPECT_EQ(a.level(), b.level());
    EXPECT_EQ(a.ruleCount(), b.ruleCount());
    EXPECT_EQ(a.appCount(), b.appCount());
    EXPECT_EQ(a.locations(), b.locations());
    EXPECT_EQ(a.rules(), b.rules());
    // Two writes of one source give different boxes, so the links are compared after opening.
    EXPECT_EQ(openedLinks(a, source), openedLinks(b, source));
    // Just the keys of the app files are compared here, as ordered sets, so the order in which
    // appFiles() yields them does not matter.
    std::set<RuleKey::Data> keysA, keysB;
    for (const auto& [key, box] : a.appFiles()) keysA.insert(key.data());
    for (const auto& [key, box] : b.appFiles()) keysB.insert(key.data());
    EXPECT_EQ(keysA, keysB);
    for (const auto& [bundleID, appID] : source.appByBundleID) {
        EXPECT_EQ(a.fingerprint(bundleID), b.fingerprint(bundleID)) << bundleID;
        // Checking against the source as well catches a fingerprint that both databases get wrong
        // in the same way.
        EXPECT_EQ(a.fingerprint(bundleID), source.fingerprint(appID, bundleID)) << bundleID;
    }
}

// The test framework builds a new fixture object for each test, so every test starts with its own
// folder and with the file counter at 0.
class ProtectedDatabaseTest : public ::testing::Test {
  protected:
    // Puts the fixture source into the test's folder and returns its path. The tests that list the
    // folder know this file as source.sqlite.
    std::string source() { return fixtures::fixtureSource(folder_); }
    // A protected file with the writer's tables and whatever `rows` adds.
    std::string crafted(const std::string& rows) {
        // The counter goes up before use, giving crafted1.dat, crafted2.dat and so on, so a test
        // can craft many files without one overwriting another.
        std::string path = folder_.path("crafted" + std::to_string(++crafted_) + ".dat");
        return protectedDatabase(path, std::string(protectedSchema) + rows);
    }

    lumora::testing::TempTree folder_;
    int crafted_ = 0;
};

// --- Round trip ------------------------------------------------------------------------------

TEST_F(ProtectedDatabaseTest, SourceAndProtectedFileLoadAlike) {
    std::string plain = source();
    std::string output = folder_.path("rules.dat");
    Database::protect(plain, output);

    // load() accepts both forms, and this header test is what tells them apart.
    EXPECT_TRUE(Database::isPlainSQLite(plain));
    EXPECT_FALSE(Database::isPlainSQLite(output));
    Database fromSource = Database::load(plain);
    Database fromProtected = Database::load(output);
    // An assertion that stops the test, since the source is dereferenced below. A database loaded
    // from the protected form has no source to give back.
    ASSERT_TRUE(fromSource.source());
    EXPECT_FALSE(fromProtected.source());

    RulesSource read = RulesSource::read(plain);
    EXPECT_EQ(*fromSource.source(), read);
    expectSameContent(fromSource, fromProtected, read);

    // What the fixture holds: one expression does not compile and is still counted; app 9 of
    // rule 29 does not exist, so that rule has no links; the quiet app has no fingerprint.
    EXPECT_EQ(fromProtected.version(), "2024.11.3");
    EXPECT_EQ(fromProtected.level(), 2);
    EXPECT_EQ(fromProtected.ruleCount(), 29);
    // 29 rules are counted but 28 decoded: the one missing is rule 18, as the last check of this
    // test confirms.
    EXPECT_EQ(fromProtected.rules().size(), 28u);
    EXPECT_EQ(fromProtected.appCount(), 7);
    EXPECT_EQ(fromProtected.appLinks().size(), 7u);
    EXPECT_EQ(fromProtected.appFiles().size(), 4u);
    EXPECT_EQ(fromProtected.locations().size(), 6u);
    EXPECT_FALSE(fromProtected.appLinks().contains(29));
    EXPECT_TRUE(std::none_of(fromProtected.rules().begin(), fromProtected.rules().end(),
                             [](const Rule& r) { return r.id == 18; }));
}

TEST_F(ProtectedDatabaseTest, GoldenFileLoads) {
    // Written by the protect-rules tool from the fixture source. A change of the key material,
    // of the cipher settings or of the format makes this fail: remake the file as the fixture
    // script says, and rebuild the shipped rules.
    Database golden = Database::load(fixtures::fixture("rules-golden.dat"));
    EXPECT_FALSE(golden.source());
    EXPECT_EQ(golden.version(), "2024.11.3");
    EXPECT_EQ(golden.level(), 2);
    EXPECT_EQ(golden.ruleCount(), 29);
    EXPECT_EQ(golden.appCount(), 7);
    EXPECT_EQ(golden.rules().size(), 28u);
    EXPECT_EQ(golden.appLinks().size(), 7u);
    EXPECT_EQ(golden.appFiles().size(), 4u);
    EXPECT_EQ(golden.locations().size(), 6u);
    // The lower-case bundle id finds the app that the verdict below reports as com.example.Editor,
    // so the lookup does not depend on case.
    EXPECT_EQ(golden.appName("com.example.editor"), "Example Editor");
    // Runs a whole decision on the golden file: the path is matched against the user library
    // rules, and the database is passed along so that the verdict can name the linked app. This
    // fails if the sealed links or files cannot be opened, even when the counts above are right.
    auto verdict = golden.rules(RuleScope::userLibrary)
                       .verdict(RuleSet::Subject::of("/Users/a/Library/Caches/com.example.editor",
                                                     "/Users/a/Library", "/Users/a"),
                                &golden);
    EXPECT_EQ(verdict, RuleVerdict::appFile({{1, "Example Editor", "com.example.Editor"}}));
}

// A protected file can be read only with the settings it was written with. Pinning them makes a
// changed library default show up here by name, and not just as a file that no longer opens.
TEST_F(ProtectedDatabaseTest, CipherSettingsArePinned) {
    std::string output = folder_.path("rules.dat");
    Database::protect(source(), output);
    auto database = RulesCipher::open(output, false);
    const std::pair<const char*, const char*> settings[] = {
        {"PRAGMA cipher_page_size", "1024"}, {"PRAGMA kdf_iter", "64000"},
        {"PRAGMA fast_kdf_iter", "2"},       {"PRAGMA cipher_use_hmac", "1"},
        {"PRAGMA cipher_hmac_pgno", "le"},   {"PRAGMA cipher_hmac_salt_mask", "3a"},
        {"PRAGMA cipher", "AES-256-CBC"},
    };
    for (const auto& [pragma, value] : settings) {
        auto row = database->prepare(pragma);
        ASSERT_TRUE(row.step()) << pragma;
        EXPECT_EQ(row.text(0), value) << pragma;
    }
    // The file consists of whole 1024-byte pages, so its size leaves no remainder.
    EXPECT_EQ(std::filesystem::file_size(output) % 1024, 0u);
}

// --- Loading from memory ---------------------------------------------------------------------

TEST_F(ProtectedDatabaseTest, LoadsExactlyTheBytesGiven) {
    std::string plainPath = source();
    std::string output = folder_.path("rules.dat");
    Database::protect(plainPath, output);
    // The bytes must be read before the file is removed; the load that follows then cannot fall
    // back on the path.
    auto bytes = fixtures::readBytes(output);
    // The file changes after its bytes were taken; the bytes are what is loaded.
    std::filesystem::remove(output);
    Database loaded = Database::loadProtected(bytes);
    EXPECT_EQ(loaded.ruleCount(), 29);
    // A fresh write and the golden file give equal rules, because the keys in them are digests of
    // the pattern texts and do not change from one write to the next.
    EXPECT_EQ(loaded.rules(), Database::load(fixtures::fixture("rules-golden.dat")).rules());

    auto plain = fixtures::readBytes(plainPath);
    EXPECT_EQ(failureText([&] { Database::loadProtected(plain); }),
              std::string("Cannot prepare statement: ") + wrongKeyMessage);
    // SQLite takes zero bytes as a valid database without tables, so no key error arises. The
    // first failure is the missing info table, which is the first one the loader queries.
    EXPECT_EQ(failureText([&] { Database::loadProtected(std::vector<std::uint8_t>{}); }),
              "Cannot prepare statement: no such table: info");
}

// --- Writing ---------------------------------------------------------------------------------

TEST_F(ProtectedDatabaseTest, WritingAgainReplacesTheOutput) {
    std::string plain = source();
    std::string output = folder_.path("rules.dat");
    // Three bytes that are no database: the write must replace them without trying to open them.
    fixtures::writeBytes(output, {'o', 'l', 'd'});
    Database::protect(plain, output);
    auto first = fixtures::readBytes(output);
    Database::protect(plain, output);
    auto second = fixtures::readBytes(output);
    EXPECT_NE(first, second);  // every seal draws a new nonce
    // The path holds the second write and `first` the bytes of the earlier one. The files differ,
    // yet they must decode to the same rules and locations.
    Database a = Database::loadProtected(output);
    EXPECT_EQ(a.rules(), Database::loadProtected(first).rules());
    EXPECT_EQ(a.locations(), Database::loadProtected(first).locations());
    EXPECT_EQ(a.ruleCount(), 29);
    // Nothing but the output is left beside it.
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.root()))
        entries += entry.path().filename() != "source.sqlite";
    // With the source left out of the count, one entry remains: rules.dat. A temporary or journal
    // file left behind would make it 2.
    EXPECT_EQ(entries, 1u);
}

TEST_F(ProtectedDatabaseTest, AFailedWriteKeepsThePreviousOutput) {
    std::string output = folder_.path("rules.dat");
    Database::protect(source(), output);
    auto before = fixtures::readBytes(output);

    // Two rules with one id: the insert fails half-way through the write.
    Database::Contents contents;
    // Both entries carry id 5, so the first insert succeeds and the second breaks the unique id.
    Rule rule{5, RuleAction::junk, RuleScope::any, Matcher(Matcher::Name{RuleKey(1, 2)})};
    contents.rules = {rule, rule};
    EXPECT_EQ(failureText([&] { Database(contents).writeProtected(output); }),
              "Cannot run statement: " + output + ": UNIQUE constraint failed: rules.id");
    // The content is built in a separate file that is moved over the output once it is finished,
    // so a failure before the move leaves the earlier bytes as they were.
    EXPECT_EQ(fixtures::readBytes(output), before);

    // The finished file cannot be moved over a folder that is not empty.
    std::string busy = folder_.folder("busy.dat/inside");
    try {
        // Empty contents are enough here, because writing succeeds and the move is what fails.
        Database(Database::Contents{}).writeProtected(folder_.path("busy.dat"));
        ADD_FAILURE() << "written over a folder";
    } catch (const std::system_error& error) {
        // Systems differ in the error they give for moving a file over a full folder, so either
        // code is accepted and the message is not compared.
        EXPECT_TRUE(error.code() == std::errc::is_a_directory ||
                    error.code() == std::errc::directory_not_empty)
            << error.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(busy));

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.root()))
        left.push_back(entry.path().filename());
    // A directory iterator gives entries in no fixed order, so the names are sorted before the
    // comparison. The list also shows that both failed writes removed their unfinished files.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"busy.dat", "rules.dat", "source.sqlite"}));
}

// SQLite alone would say "unable to open database file" for a folder that is missing and for
// one that cannot be written alike, without naming either.
TEST_F(ProtectedDatabaseTest, AnOutputFolderThatCannotBeWrittenIsNamed) {
    std::string plain = source();
    // The permission case below runs in a child under another account. That account must be able
    // to enter the test's folder and read the source, or the write would fail for a different
    // reason than the one tested.
    ASSERT_EQ(::chmod(folder_.root().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(plain.c_str(), 0644), 0);
    // Mode 0555 lets the folder be entered and listed but not written. Root is not held back by
    // these bits, hence the child process.
    std::string locked = folder_.folder("locked", 0555);
    std::string missing = folder_.path("missing");
    EXPECT_EQ(failureText([&] { Database::protect(plain, missing + "/rules.dat"); }),
              "cannot create a file in " + missing + ": No such file or directory");
    // The child answers with an empty string when the message is the expected one and with the
    // actual text otherwise, so the parent can report what was really said.
    if (!lumora::testing::expectChildAnswer(lumora::testing::runAsNobody([&]() -> std::string {
            std::string text =
                failureText([&] { Database::protect(plain, locked + "/rules.dat"); });
            if (text != "cannot create a file in " + locked + ": Permission denied") return text;
            return "";
        })))
        return;
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

TEST_F(ProtectedDatabaseTest, SourceWithoutAppsWritesNoAppFiles) {
    // Only the rules table gets rows. Rule 1 is a plain name, and rule 2 is marked as an
    // expression but its lone "(" does not compile.
    std::string plain = fixtures::plainDatabase(
        folder_.path("bare.sqlite"),
        "CREATE TABLE info (key TEXT, value TEXT);"
        "CREATE TABLE rules (id INTEGER, action TEXT, pattern TEXT, is_regex INTEGER, scope TEXT);"
        "CREATE TABLE apps (id INTEGER, name TEXT, bundle_id TEXT);"
        "CREATE TABLE locations (id INTEGER, path TEXT);"
        "CREATE TABLE app_rules (app_id INTEGER, rule_id INTEGER);"
        "CREATE TABLE rule_locations (rule_id INTEGER, location_id INTEGER);"
        "INSERT INTO rules VALUES (1, 'junk', 'a', 0, 'any'), (2, 'junk', '(', 1, 'any');");
    std::string output = folder_.path("bare.dat");
    Database::protect(plain, output);
    Database loaded = Database::loadProtected(output);
    EXPECT_EQ(loaded.appCount(), 0);
    EXPECT_TRUE(loaded.appFiles().empty());
    // The count comes from the source and includes the rule that does not compile: 2 counted, 1
    // decoded.
    EXPECT_EQ(loaded.ruleCount(), 2);
    EXPECT_EQ(loaded.rules().size(), 1u);
    // The info table has no version row, and "?" stands in for it.
    EXPECT_EQ(loaded.version(), "?");
}

// Pins the columns of a rules row by position: 1 action, 2 scope, 3 kind, 4 key, 5 place, 7
// length, 8 expression text and 9 sealed links. The loader reads the same layout, so a changed
// number here means that existing protected files are read differently.
TEST_F(ProtectedDatabaseTest, RowValuesOfEachMatcherKind) {
    Database database = Database::load(source());
    std::map<std::int64_t, std::vector<SQLiteDatabase::Value>> rows;
    for (const Rule& rule : database.rules()) rows[rule.id] = database.rowValues(rule);
    using Null = SQLiteDatabase::Null;
    // Builds the blob expected in the key column. The purpose is part of the digest input, so a
    // name must be digested as a name to match.
    auto key = [](std::string_view text, RuleKey::Purpose purpose) {
        auto data = RuleKey(RuleKey::digest(text, purpose, false)).data();
        return SQLiteDatabase::Value(SQLiteDatabase::Blob(data.begin(), data.end()));
    };
    EXPECT_EQ(rows[1][1], SQLiteDatabase::Value(std::string("keep")));
    EXPECT_EQ(rows[1][3], SQLiteDatabase::Value(std::int64_t{1}));
    EXPECT_EQ(rows[1][4], key("Preferences", RuleKey::Purpose::name));
    EXPECT_EQ(rows[4][3], SQLiteDatabase::Value(std::int64_t{2}));
    EXPECT_EQ(rows[8][3], SQLiteDatabase::Value(std::int64_t{3}));
    EXPECT_EQ(rows[8][5], SQLiteDatabase::Value(std::int64_t{1}));
    EXPECT_EQ(rows[3][5], SQLiteDatabase::Value(std::int64_t{0}));
    EXPECT_EQ(rows[12][3], SQLiteDatabase::Value(std::int64_t{5}));
    EXPECT_EQ(rows[12][8], SQLiteDatabase::Value(std::string("(cache|tmp)[0-9]+")));
    // An expression rule carries its text in column 8 and has no key.
    EXPECT_EQ(rows[12][4], SQLiteDatabase::Value(Null{}));
    // /Library/Logs/Example$: a fragment at the end (place 2) taken from a path.
    EXPECT_EQ(rows[14][3], SQLiteDatabase::Value(std::int64_t{6}));
    // 5 is 2 * 2 + 1: the place number doubled, plus one because the fragment was taken from a
    // path.
    EXPECT_EQ(rows[14][5], SQLiteDatabase::Value(std::int64_t{5}));
    // 21 is the length of "/Library/Logs/Example" (8 + 5 + 8); the closing $ is not counted.
    EXPECT_EQ(rows[14][7], SQLiteDatabase::Value(std::int64_t{21}));
    // A rule without a scope is stored as NULL, which loads back as an empty optional.
    EXPECT_EQ(rows[19][2], SQLiteDatabase::Value(Null{}));
    EXPECT_EQ(rows[1][9], SQLiteDatabase::Value(Null{}));
    EXPECT_NE(rows[7][9], SQLiteDatabase::Value(Null{}));
}

// --- Refusals --------------------------------------------------------------------------------

TEST_F(ProtectedDatabaseTest, RefusesBrokenRecordsWithTheirTexts) {
    // A well-formed key of 16 bytes. The cases for a broken key use the same digits with the last
    // byte cut off, leaving 15.
    const std::string key = "X'00112233445566778899aabbccddeeff'";
    // The SQL is run after the writer's tables have been created, and the description is the
    // complete error text expected from the load.
    struct Case {
        std::string rows;
        std::string description;
    };
    // Most cases begin with a valid info table, so that the load gets as far as the broken record.
    // Kind 257 and place 4096 have low bytes 1 and 0, which would pass if the value were narrowed
    // before its range was checked. Place 10 is 5 * 2, one place beyond the last valid one. A
    // missing format row reads as "none", while an empty one is kept as empty text.
    const Case cases[] = {
        {"", "Broken record: format none"},
        {"INSERT INTO info VALUES ('version', '1'), ('level', '2');", "Broken record: format none"},
        {"INSERT INTO info VALUES ('format', 'protected-4'), ('level', '2');",
         "Broken record: format protected-4"},
        {"INSERT INTO info VALUES ('format', ''), ('level', '2');", "Broken record: format "},
        {validInfo("3"), "Rules level 3 needs a newer app (this one reads 2)"},
        // The level is tested before the format.
        {"INSERT INTO info VALUES ('format', 'other'), ('level', '+7');",
         "Rules level 7 needs a newer app (this one reads 2)"},
        {validInfo() + "INSERT INTO rules VALUES (3, 'Junk', 'any', 1, " + key +
             ", 0, NULL, NULL, NULL, NULL);",
         "Unknown value \u201CJunk\u201D in rule 3"},
        {validInfo() + "INSERT INTO rules VALUES (3, 'junk', 'launch-jobs', 1, " + key +
             ", 0, NULL, NULL, NULL, NULL);",
         "Unknown value \u201Claunch-jobs\u201D in rule 3"},
        {validInfo() +
             "INSERT INTO rules VALUES (3, 'junk', 'any', 4, NULL, 0, NULL, NULL, NULL, NULL);",
         "Broken record: rule 3 kind"},
        {validInfo() + "INSERT INTO rules VALUES (4, 'junk', 'any', 257, " + key +
             ", 0, NULL, NULL, NULL, NULL);",
         "Broken record: rule 4 kind"},
        {validInfo() + "INSERT INTO rules VALUES (5, 'junk', 'any', -1, " + key +
             ", 0, NULL, NULL, NULL, NULL);",
         "Broken record: rule 5 kind"},
        {validInfo() + "INSERT INTO rules VALUES (3, 'junk', 'any', 2, "
                       "X'00112233445566778899aabbccddee', 0, NULL, NULL, NULL, NULL);",
         "Broken record: rule 3 key"},
        {validInfo() +
             "INSERT INTO rules VALUES (3, 'junk', 'any', 3, NULL, 1, NULL, NULL, NULL, NULL);",
         "Broken record: rule 3 key"},
        {validInfo() +
             "INSERT INTO rules VALUES (3, 'junk', 'any', 6, NULL, 10, 5, 4, NULL, NULL);",
         "Broken record: rule 3 place"},
        {validInfo() +
             "INSERT INTO rules VALUES (3, 'junk', 'any', 6, NULL, 4096, 5, 4, NULL, NULL);",
         "Broken record: rule 3 place"},
        {validInfo() + "INSERT INTO app_files VALUES (X'00112233445566778899aabbccddee', X'00');",
         "Broken record: app files"},
        {validInfo() + "DROP TABLE app_files; CREATE TABLE app_files (key BLOB, files BLOB);"
                       "INSERT INTO app_files VALUES (NULL, X'00');",
         "Broken record: app files"},
        {validInfo() +
             "DROP TABLE app_files; CREATE TABLE app_files (key BLOB, files BLOB);"
             "INSERT INTO app_files VALUES (" +
             key + ", NULL);",
         "Broken record: app files"},
        {validInfo() + "DROP TABLE locations;",
         "Cannot prepare statement: no such table: locations"},
        {validInfo() + "DROP TABLE rules; CREATE TABLE rules (id INTEGER, action TEXT);",
         "Cannot prepare statement: no such column: scope"},
    };
    for (const auto& c : cases) {
        std::string path = crafted(c.rows);
        EXPECT_EQ(failureText([&] { Database::load(path); }), c.description) << c.rows;
    }
}

TEST_F(ProtectedDatabaseTest, LevelsUpToTwoLoadAndCountsDefault) {
    const char* levels[] = {"2", "1", "0", "-5", "x", "99999999999999999999"};
    for (const char* level : levels) {
        Database loaded = Database::load(crafted(validInfo(level)));
        // "x" is not a number and the twenty-digit value does not fit in 64 bits, so both fall
        // back to level 1. The length test also keeps std::stoll from throwing on the long one.
        // The others are kept as written, so "-5" gives -5.
        std::int64_t expected =
            std::string(level) == "x" || std::string(level).size() > 10 ? 1 : std::stoll(level);
        EXPECT_EQ(loaded.level(), expected) << level;
    }
    // Without counts, the rule count is the number of rules decoded and the app count 0; an
    // expression that does not compile is left out without error.
    Database bare = Database::load(crafted(
        "INSERT INTO info VALUES ('format', 'protected-5');"
        "INSERT INTO rules VALUES (1, 'junk', NULL, 5, NULL, 0, NULL, NULL, '\\.log$', NULL),"
        " (2, 'junk', 'any', 5, NULL, 0, NULL, NULL, '(', X'0102'),"
        " (3, 'keep', 'any', 6, NULL, 9, -1, 4, NULL, NULL);"));
    EXPECT_EQ(bare.version(), "?");
    EXPECT_EQ(bare.level(), 1);
    // Three rows are stored, but the "(" of rule 2 does not compile, leaving 2.
    EXPECT_EQ(bare.ruleCount(), 2);
    EXPECT_EQ(bare.appCount(), 0);
    // Stops the test if the size is wrong, since the rules are indexed below.
    ASSERT_EQ(bare.rules().size(), 2u);
    EXPECT_EQ(bare.rules()[0].scope, std::nullopt);
    // Rule 2 did have a links value, X'0102', but it is dropped together with the rule.
    EXPECT_FALSE(bare.appLinks().contains(2));
    auto fragment = std::get<Matcher::Fragment>(bare.rules()[1].matcher.value);
    // The probe is an unsigned 64-bit number kept in SQLite's signed integer column, so the stored
    // -1 comes back with all bits set.
    EXPECT_EQ(fragment.probe, ~std::uint64_t{0});
    // The stored 9 is 4 * 2 + 1: place 4, which is lastPart, with the path bit set.
    EXPECT_EQ(fragment.place, Matcher::Fragment::Place::lastPart);
    EXPECT_TRUE(fragment.isPath);

    // A stated rule count stays as stated.
    Database stated = Database::load(
        crafted(validInfo() +
                "INSERT INTO rules VALUES (1, 'junk', 'any', 5, NULL, 0, NULL, NULL, '(', NULL);"));
    // The info rows state 3 rules, and that number stands although the one row present does not
    // compile.
    EXPECT_EQ(stated.ruleCount(), 3);
    EXPECT_TRUE(stated.rules().empty());
}

TEST_F(ProtectedDatabaseTest, RefusesForeignDamagedAndMissingFiles) {
    std::string plain = source();
    std::string output = folder_.path("rules.dat");
    Database::protect(plain, output);
    auto bytes = fixtures::readBytes(output);
    const std::string wrongKey = std::string("Cannot prepare statement: ") + wrongKeyMessage;

    // Another key: a database written with the format's tables under a key of zeros.
    std::string other = folder_.path("other.dat");
    {
        // The inner block ends the life of the database object, so the file is closed before it is
        // loaded.
        std::array<std::uint8_t, 32> zeros{};
        SQLiteDatabase database(other, std::span<const std::uint8_t>(zeros), true);
        fixtures::execute(database, std::string(protectedSchema) + validInfo());
    }
    EXPECT_EQ(failureText([&] { Database::load(other); }), wrongKey);

    // Cut short, or one page damaged.
    std::vector<std::uint8_t> half(bytes.begin(), bytes.begin() + 1024);
    fixtures::writeBytes(folder_.path("half.dat"), half);
    EXPECT_NE(failureText([&] { Database::load(folder_.path("half.dat")); }), "loaded");
    auto damaged = bytes;
    // Flips one bit at byte 500 of the sixth page. Each page carries an authentication code, so a
    // single bit is enough for the page to be refused.
    damaged[5 * 1024 + 500] ^= 0x01;
    fixtures::writeBytes(folder_.path("damaged.dat"), damaged);
    // rfind with position 0 tests for a prefix. It accepts a failure while preparing as well as
    // one while running a statement.
    EXPECT_EQ(failureText([&] { Database::load(folder_.path("damaged.dat")); }).rfind("Cannot ", 0),
              0u);

    // A foreign file, an empty file and a file that merely begins with the SQLite header.
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
    fixtures::writeBytes(folder_.path("image.png"), png);
    EXPECT_EQ(failureText([&] { Database::load(folder_.path("image.png")); }), wrongKey);
    fixtures::writeBytes(folder_.path("empty.dat"), {});
    EXPECT_FALSE(Database::isPlainSQLite(folder_.path("empty.dat")));
    EXPECT_EQ(failureText([&] { Database::load(folder_.path("empty.dat")); }),
              "Cannot prepare statement: no such table: info");
    std::string header("SQLite format 3");
    std::vector<std::uint8_t> fake(header.begin(), header.end());
    // The literal has 15 characters, while the SQLite header ends with a zero byte as its
    // sixteenth. The padding supplies that byte and brings the file to 64 bytes.
    fake.resize(64, 0);
    fixtures::writeBytes(folder_.path("fake.sqlite"), fake);
    // The header alone decides, so load() takes the plain route and it is SQLite that refuses the
    // content.
    EXPECT_TRUE(Database::isPlainSQLite(folder_.path("fake.sqlite")));
    EXPECT_EQ(failureText([&] { Database::load(folder_.path("fake.sqlite")); }).rfind("Cannot ", 0),
              0u);
    // A plain source handed to the protected loader is refused: it has no key.
    EXPECT_EQ(failureText([&] { Database::loadProtected(plain); }), wrongKey);

    // A missing file: the file system's error from the header test, SQLite's from the loader.
    std::string missing = folder_.path("missing.dat");
    // The error code is compared here, not the text, because this error comes from the file system
    // and its wording can vary.
    try {
        Database::load(missing);
        ADD_FAILURE() << "a missing file loaded";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    }
    EXPECT_EQ(failureText([&] { Database::loadProtected(missing); }),
              "Cannot open database: " + missing + ": No such file or directory");
    try {
        Database::isPlainSQLite(folder_.root());
        ADD_FAILURE() << "a folder was read";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::is_a_directory);
    }
}

TEST_F(ProtectedDatabaseTest, AFailingStepIsReported) {
    // A rules table larger than one page, its later pages damaged: the schema and the first
    // tables read, the rules query prepares, and a step then meets the damaged page.
    std::string rows = validInfo();
    // The pattern texts take about 25 bytes each, so 400 of them come to nearly 9900 bytes, more
    // than nine pages of 1024.
    for (int i = 1; i <= 400; ++i)
        rows += "INSERT INTO rules VALUES (" + std::to_string(i) +
                ", 'junk', 'any', 5, NULL, 0, NULL, NULL, 'pattern number " + std::to_string(i) +
                " [a-z]+', NULL);";
    std::string path = crafted(rows);
    auto bytes = fixtures::readBytes(path);
    ASSERT_GT(bytes.size(), 8u * 1024);
    // Counted from the end, 1524 bytes back lies in the last page but one, well behind the pages
    // that hold the schema and the first tables.
    bytes[bytes.size() - 1024 - 500] ^= 0x40;
    fixtures::writeBytes(path, bytes);
    // The prefix is the point of the test: "Cannot run" shows that the query was prepared and that
    // the error came from a step. Rows read before the damage must not be returned as a shorter
    // list of rules.
    EXPECT_EQ(failureText([&] { Database::load(path); }).rfind("Cannot run statement: ", 0), 0u);
}

// --- Mutations -------------------------------------------------------------------------------

// Whatever the bytes, loading either succeeds or throws one of the loading errors.
bool loadsOrRefuses(const std::function<void()>& load) {
    // An exception of a type not listed here leaves the function and fails the test in the
    // framework.
    try {
        load();
    } catch (const SQLiteDatabase::Failure&) {
    } catch (const DatabaseFailure&) {
    } catch (const std::system_error&) {
    } catch (const PayloadReader::Truncated&) {
        return false;  // the loader never reads payloads
    }
    return true;
}

// Works on its own copy, so the caller's bytes stay intact for the next round, while the generator
// is shared and moves on with each call. The input must not be empty, since its size is used as a
// divisor.
std::vector<std::uint8_t> mutated(std::vector<std::uint8_t> bytes, std::mt19937& random) {
    switch (random() % 4) {
        case 0:  // flip a bit
            bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 1:  // cut short
            // The new length lies between 0 and one less than the old, so an empty file is among
            // the possible results.
            bytes.resize(random() % bytes.size());
            break;
        case 2:  // a run of random bytes
            // Overwrites 1 to 64 bytes and stops at the end of the data: a run that starts at the
            // last byte changes just that one.
            for (std::size_t i = random() % bytes.size(), n = 1 + random() % 64;
                 n > 0 && i < bytes.size(); --n, ++i)
                bytes[i] = static_cast<std::uint8_t>(random());
            break;
        default:  // one byte in the header region
            // The SQLite header takes up the first 100 bytes; shorter data is used whole. The
            // random byte may equal the old one, and then the mutant is unchanged and loads.
            bytes[random() % std::min<std::size_t>(bytes.size(), 100)] =
                static_cast<std::uint8_t>(random());
            break;
    }
    return bytes;
}

TEST_F(ProtectedDatabaseTest, MutatedFilesLoadOrAreRefused) {
    std::string plain = source();
    std::string output = folder_.path("rules.dat");
    Database::protect(plain, output);
    const auto protectedBytes = fixtures::readBytes(output);
    const auto plainBytes = fixtures::readBytes(plain);
    // A fixed seed gives the same sequence of draws in each run, so a failing round can be
    // repeated. The protected bytes themselves still differ between runs because of their nonces.
    std::mt19937 random(20241203);
    std::string path = folder_.path("mutant");
    for (int i = 0; i < 150; ++i) {
        auto bytes = mutated(protectedBytes, random);
        EXPECT_TRUE(loadsOrRefuses([&] { Database::loadProtected(bytes); })) << i;
        // Plain mutants go through a file because load() chooses the route by its header. When the
        // header is hit, the bytes are treated as a protected file and refused for the wrong key.
        fixtures::writeBytes(path, mutated(plainBytes, random));
        EXPECT_TRUE(loadsOrRefuses([&] { Database::load(path); })) << i;
    }
}

}  // namespace
}  // namespace lumora::engine
