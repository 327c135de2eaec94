// Rules databases for tests: the fixture source run from its SQL script into a temporary file,
// plain sources from SQL text, protected files written with hand-made contents, and file bytes.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rules/RulesCipher.h"
#include "engine/rules/SQLiteDatabase.h"
#include "support/TempTree.h"

namespace lumora::engine::fixtures {

// The version of rules-golden.dat, the database the program ships in the tests, and one after it.
inline constexpr const char* goldenVersion = "2024.11.3";
inline constexpr const char* newerVersion = "2024.12.1";

inline std::string fixture(const std::string& name) {
    return std::string(LUMORA_TEST_FIXTURES) + "/" + name;
}

inline std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Test files need no durability: without it, every statement does not wait for the disk.
inline constexpr const char* quick = "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;";

inline void execute(SQLiteDatabase& database, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(database.handle(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("SQL failed: " + text);
    }
}

// A plain SQLite file made from SQL text.
inline std::string plainDatabase(const std::string& path, const std::string& sql) {
    SQLiteDatabase database(path, std::nullopt, true);
    execute(database, quick);
    execute(database, sql);
    return path;
}

// The fixture source database, run from tests/fixtures/rules-source.sql.
inline std::string fixtureSource(const lumora::testing::TempTree& folder) {
    std::ifstream in(fixture("rules-source.sql"));
    std::string sql{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (sql.empty()) throw std::runtime_error("the fixture script is missing");
    return plainDatabase(folder.path("source.sqlite"), sql);
}

// The tables of a protected file as the writer makes them.
inline constexpr const char* protectedSchema =
    "CREATE TABLE info (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE locations (id INTEGER PRIMARY KEY, path TEXT NOT NULL);"
    "CREATE TABLE rules (id INTEGER PRIMARY KEY, action TEXT NOT NULL, scope TEXT, "
    "kind INTEGER NOT NULL, key BLOB, flag INTEGER NOT NULL, probe INTEGER, "
    "probe_length INTEGER, regex TEXT, apps BLOB);"
    "CREATE TABLE app_files (key BLOB PRIMARY KEY, files BLOB NOT NULL) WITHOUT ROWID;";

// A protected file under the program's key whose contents are whatever `sql` makes.
inline std::string protectedDatabase(const std::string& path, const std::string& sql) {
    auto database = RulesCipher::open(path, true);
    execute(*database, quick);
    execute(*database, sql);
    return path;
}

// The usual info rows of a protected file, for tests that vary one thing.
inline std::string validInfo(const std::string& level = "2") {
    return "INSERT INTO info VALUES ('format', 'protected-5'), ('version', '2024.1.1'), "
           "('level', '" +
           level + "'), ('rule_count', '3'), ('app_count', '0');";
}

}  // namespace lumora::engine::fixtures
