/*
 * Exercises SQLiteDatabase against real files in a temporary folder. A database is opened by path
 * with a raw key, no key or the fromOutside mode; run then executes a statement for each row of
 * values given, while prepare returns a statement whose columns are read after step has returned
 * true. Errors arrive as Failure exceptions, which several tests check by kind and by the start of
 * the description. Where a file is written and opened again, the writing connection is closed
 * first by ending its block.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/rules/SQLiteDatabase.h"
#include "support/ChildProcess.h"
#include "support/TempTree.h"

namespace lumora::engine {
namespace {

// GoogleTest builds a new fixture for every test, so tests share no folder_ object.
class SQLiteDatabaseTest : public ::testing::Test {
  protected:
    std::string file(const std::string& name) const { return folder_.path(name); }

    // The table name is joined into the SQL unquoted, so it must be a plain identifier.
    // EXPECT_TRUE is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    static std::int64_t count(SQLiteDatabase& db, const std::string& table) {
        auto statement = db.prepare("SELECT count(*) FROM " + table);
        EXPECT_TRUE(statement.step());
        return statement.integer(0);
    }

    lumora::testing::TempTree folder_;
};

TEST_F(SQLiteDatabaseTest, MissingFileFailsReadOnlyAndIsCreatedForWriting) {
    try {
        SQLiteDatabase db(file("missing.db"), std::nullopt, false);
        FAIL() << "a missing file opened read-only";
    } catch (const SQLiteDatabase::Failure& failure) {
        EXPECT_EQ(failure.kind(), SQLiteDatabase::Failure::Kind::open);
        // rfind with position 0 can match only at the start, so this is a prefix test; the rest of
        // the message is left open.
        EXPECT_EQ(failure.description().rfind("Cannot open database: ", 0), 0u);
    }
    { SQLiteDatabase db(file("made.db"), std::nullopt, true); }
    EXPECT_TRUE(std::filesystem::exists(file("made.db")));
}

TEST_F(SQLiteDatabaseTest, RunsRowsOfEveryValueKind) {
    SQLiteDatabase db(file("values.db"), std::nullopt, true);
    // {{}} is one row without values, so the statement runs once. The {} of the next call is no
    // rows at all, so that INSERT runs zero times and the count stays 0.
    db.run("CREATE TABLE t (i INTEGER, s TEXT, b BLOB, n TEXT)", {{}});
    db.run("INSERT INTO t VALUES (?1, ?2, ?3, ?4)", {});
    EXPECT_EQ(count(db, "t"), 0);

    db.run("INSERT INTO t VALUES (?1, ?2, ?3, ?4)",
           {{std::int64_t{-5}, std::string("Кэш"), SQLiteDatabase::Blob{1, 2, 3},
             SQLiteDatabase::Null{}},
            {std::int64_t{9}, std::string(""), SQLiteDatabase::Blob{}, SQLiteDatabase::Null{}}});
    // Without ORDER BY, SQL promises no row order; here -5 must come before 9 for the checks
    // below.
    auto rows = db.prepare("SELECT i, s, b, n FROM t ORDER BY i");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.integer(0), -5);
    EXPECT_EQ(rows.text(1), "Кэш");
    EXPECT_EQ(rows.blob(2), (SQLiteDatabase::Blob{1, 2, 3}));
    EXPECT_TRUE(rows.isNull(3));
    // A NULL column reads as empty text and as 0, the same as real values would, so callers that
    // must tell them apart need isNull, or blob, which gives no value for NULL.
    EXPECT_EQ(rows.text(3), "");
    EXPECT_EQ(rows.integer(3), 0);
    EXPECT_FALSE(rows.blob(3).has_value());
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.blob(2), SQLiteDatabase::Blob{});  // an empty blob stays a blob
    EXPECT_FALSE(rows.step());
}

TEST_F(SQLiteDatabaseTest, FailuresCarryTheirKind) {
    SQLiteDatabase db(file("errors.db"), std::nullopt, true);
    db.run("CREATE TABLE t (i INTEGER PRIMARY KEY)", {{}});
    try {
        // The missing table is found while the SQL is compiled, so the failure comes before any
        // step.
        db.prepare("SELECT nothing FROM nowhere");
        FAIL();
    } catch (const SQLiteDatabase::Failure& failure) {
        EXPECT_EQ(failure.kind(), SQLiteDatabase::Failure::Kind::prepare);
        EXPECT_EQ(failure.description().rfind("Cannot prepare statement: ", 0), 0u);
    }
    try {
        // Both rows carry primary key 1: the first is inserted, the second breaks the uniqueness
        // rule while running, hence the kind step and not prepare.
        db.run("INSERT INTO t VALUES (?1)", {{std::int64_t{1}}, {std::int64_t{1}}});
        FAIL();
    } catch (const SQLiteDatabase::Failure& failure) {
        EXPECT_EQ(failure.kind(), SQLiteDatabase::Failure::Kind::step);
        EXPECT_EQ(failure.description().rfind("Cannot run statement: ", 0), 0u);
    }
    EXPECT_EQ(count(db, "t"), 1);  // the rows before the failing one stay
}

// SQLite's own open would wait for ever for a writer of a pipe; the open refuses it at once.
TEST_F(SQLiteDatabaseTest, ReadOnlyOpensRefuseWhatIsNoRegularFile) {
    std::string pipe = file("pipe.db");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::string folder = folder_.folder("folder.db");
    // The lambda reports through its returned text instead of test macros: the first mismatch
    // returns at once with the path that opened or the description that was not expected.
    lumora::testing::expectChildAnswer(lumora::testing::runInChild(
        [&]() -> std::string {
            std::vector<std::pair<std::string, std::string>> cases = {
                {pipe, "Cannot open database: " + pipe + ": not a regular file"},
                {folder, "Cannot open database: " + folder + ": Is a directory"},
            };
            for (const auto& [path, description] : cases) {
                // Each path is tried through the plain read-only open and through fromOutside,
                // four opens in all, and both must give the same message.
                for (bool outside : {false, true}) {
                    try {
                        if (outside)
                            SQLiteDatabase db(path, SQLiteDatabase::fromOutside);
                        else
                            SQLiteDatabase db(path, std::nullopt, false);
                        // Reached only when the constructor did not throw.
                        return path + " opened";
                    } catch (const SQLiteDatabase::Failure& failure) {
                        if (failure.kind() != SQLiteDatabase::Failure::Kind::open ||
                            failure.description() != description)
                            return failure.description();
                    }
                }
            }
            return "";
        },
        10));
}

// A file from outside cannot make SQLite hold an over-long value in memory, nor parse a schema
// or statements beyond the limits; the same file opened as the program's own still reads.
TEST_F(SQLiteDatabaseTest, FilesFromOutsideAreReadWithinLimits) {
    using Limits = SQLiteDatabase::OutsideLimits;
    std::string path = file("outside.db");
    std::string wide = "CREATE TABLE wide (c0";
    // Counting from c0 through c plus the limit makes one column more than Limits::columns allows.
    for (int i = 1; i <= Limits::columns; ++i) wide += ", c" + std::to_string(i);
    wide += ")";
    {
        // This open carries no outside limits, so the over-long value can be written.
        SQLiteDatabase db(path, std::nullopt, true);
        db.run("CREATE TABLE t (id INTEGER PRIMARY KEY, v BLOB)", {{}});
        // SQLite's length limit covers a whole table row as well as a single value, so row 1 stays
        // 16 bytes under it to leave room for the record header. Row 2 is over by a single byte.
        db.run("INSERT INTO t VALUES (?1, ?2)",
               {{std::int64_t{1}, SQLiteDatabase::Blob(Limits::valueBytes - 16, 7)},
                {std::int64_t{2}, SQLiteDatabase::Blob(Limits::valueBytes + 1, 7)}});
    }
    SQLiteDatabase outside(path, SQLiteDatabase::fromOutside);
    auto atLimit = outside.prepare("SELECT v FROM t WHERE id = 1");
    ASSERT_TRUE(atLimit.step());
    EXPECT_EQ(atLimit.blob(0)->size(), static_cast<std::size_t>(Limits::valueBytes) - 16);
    auto over = outside.prepare("SELECT v FROM t WHERE id = 2");
    try {
        // Preparing the statement succeeds; the size of the value comes to light only when the row
        // is read.
        over.step();
        ADD_FAILURE() << "an over-long value was read";
    } catch (const SQLiteDatabase::Failure& failure) {
        EXPECT_EQ(failure.description(), "Cannot run statement: string or blob too big");
    }
    // "SELECT " and the final 1 add 8 bytes to the spaces, so the text is longer than
    // statementBytes.
    EXPECT_THROW(outside.prepare("SELECT " + std::string(Limits::statementBytes, ' ') + "1"),
                 SQLiteDatabase::Failure);
    std::string deep = "1";
    // Every pass adds one level above the literal: two passes give ((1 + 1) + 1), three levels
    // deep, so the loop ends one level past the limit.
    for (int i = 0; i < Limits::expressionDepth; ++i) deep = "(" + deep + " + 1)";
    EXPECT_THROW(outside.prepare("SELECT " + deep), SQLiteDatabase::Failure);
    // The step is inside the expectation, so the refusal may come from either prepare or step.
    EXPECT_THROW(outside.prepare("ATTACH DATABASE '" + file("other.db") + "' AS other").step(),
                 SQLiteDatabase::Failure);

    // The limits belong to the connection and not to the file: the row refused above is read whole
    // here, while the outside connection is still open.
    SQLiteDatabase own(path, std::nullopt, false);
    auto whole = own.prepare("SELECT v FROM t WHERE id = 2");
    ASSERT_TRUE(whole.step());
    EXPECT_EQ(whole.blob(0)->size(), static_cast<std::size_t>(Limits::valueBytes) + 1);

    // A schema beyond the limits refuses the file at its first statement.
    SQLiteDatabase(file("wide.db"), std::nullopt, true).run(wide, {{}});
    // The open stands outside EXPECT_THROW and so must succeed; the refusal is due when columns
    // first needs the schema.
    SQLiteDatabase wideFile(file("wide.db"), SQLiteDatabase::fromOutside);
    EXPECT_THROW(wideFile.columns("wide"), SQLiteDatabase::Failure);
}

TEST_F(SQLiteDatabaseTest, OpensPathsWithSpacesAndNumberSignsReadOnly) {
    // In a URI, # starts a fragment, ? starts a query and %20 decodes to a space. A path passed on
    // as a URI without escaping would name another file, such as "percent .db" for
    // "percent%20.db".
    for (std::string name : {"with space.db", "number#sign.db", "percent%20.db", "q?mark.db"}) {
        {
            SQLiteDatabase db(file(name), std::nullopt, true);
            db.run("CREATE TABLE t (x)", {{}});
            db.run("INSERT INTO t VALUES (?1)", {{std::int64_t{1}}});
        }
        SQLiteDatabase db(file(name), std::nullopt, false);
        EXPECT_EQ(count(db, "t"), 1) << name;
    }
}

TEST_F(SQLiteDatabaseTest, ColumnsOfTables) {
    SQLiteDatabase db(file("columns.db"), std::nullopt, true);
    db.run("CREATE TABLE locations (id INTEGER, path TEXT, title TEXT)", {{}});
    db.run("CREATE TABLE \"odd\"\"name\" (a, b)", {{}});
    EXPECT_EQ(db.columns("locations"), (std::set<std::string>{"id", "path", "title"}));
    // A table that does not exist gives an empty set, not a Failure.
    EXPECT_TRUE(db.columns("suites").empty());
    // A quote in the name is doubled, so it stays a name and cannot end the statement.
    EXPECT_EQ(db.columns("odd\"name"), (std::set<std::string>{"a", "b"}));
    EXPECT_TRUE(db.columns("x\"); DROP TABLE locations; --").empty());
    // Still three columns, so the DROP TABLE inside the name above was never run.
    EXPECT_EQ(db.columns("locations").size(), 3u);
}

TEST_F(SQLiteDatabaseTest, RawKeyEncryptsAndItsStatementIsWiped) {
    std::array<std::uint8_t, 32> key{};
    // The bytes run 1, 8, 15 up to 31 * 7 + 1 = 218, so they all differ and none wraps past 255.
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i * 7 + 1);
    // The caller owns this buffer, so its contents can still be examined after the database is
    // closed.
    std::vector<char> statement;
    {
        SQLiteDatabase db(file("secret.db"), std::span<const std::uint8_t>(key), true, statement);
        db.run("CREATE TABLE t (x TEXT)", {{}});
        db.run("INSERT INTO t VALUES (?1)", {{std::string("hidden")}});
    }
    // 16 + 64 + 2 characters and the terminating zero, all overwritten.
    EXPECT_EQ(statement.size(), 16u + 64u + 2u + 1u);
    // all_of is also true for an empty range, so the size check before it is what gives this one
    // meaning.
    EXPECT_TRUE(std::all_of(statement.begin(), statement.end(), [](char c) { return c == 0; }));

    std::ifstream raw(file("secret.db"), std::ios::binary);
    std::string header(16, '\0');
    raw.read(header.data(), 16);
    // An unencrypted SQLite file begins with these 16 bytes. The explicit length keeps the final
    // zero, at which the plain string constructor would stop after 15.
    EXPECT_NE(header, std::string("SQLite format 3\0", 16));

    {
        SQLiteDatabase db(file("secret.db"), std::span<const std::uint8_t>(key), false);
        auto rows = db.prepare("SELECT x FROM t");
        ASSERT_TRUE(rows.step());
        EXPECT_EQ(rows.text(0), "hidden");
    }
    // A wrong key is accepted by the open and shows at the first read.
    std::array<std::uint8_t, 32> wrong = key;
    // Flips one bit, turning the first byte from 1 to 0; a single differing bit must be enough to
    // make the data unreadable.
    wrong[0] ^= 1;
    SQLiteDatabase db(file("secret.db"), std::span<const std::uint8_t>(wrong), false);
    EXPECT_THROW(
        {
            auto rows = db.prepare("SELECT x FROM t");
            rows.step();
        },
        SQLiteDatabase::Failure);
}

}  // namespace
}  // namespace lumora::engine
