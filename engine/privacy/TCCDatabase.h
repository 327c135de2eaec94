// The reader of the privacy databases: where the user's and the system's lie, whether one can
// be opened, and its permission rows.
//
// The live files are never opened by SQLite and never changed: `read` copies the database with
// its write-ahead log and shared-memory file into a private folder (see PrivateFolder), reads
// the copy read-only under the limits for files from outside, and removes the folder on every
// way out. The `access` table differs between releases, so the query takes each optional
// column that the copy has and a fixed default for each that it lacks. An `access` that is a
// view, not a table, is refused. Blocking; safe to run on any thread, two reads at once too.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "engine/privacy/TCCEntry.h"

namespace lumora::engine {
class SQLiteDatabase;
}

namespace lumora::engine::TCCDatabase {

// Why a database could not be read: `unreadable` with a readable reason, or `notPermitted`
// (the process may not read the file: it lacks Full Disk Access).
class Failure : public std::exception {
  public:
    enum class Kind { unreadable, notPermitted };

    static Failure unreadable(std::string reason) { return Failure(Kind::unreadable, reason); }
    static Failure notPermitted() { return Failure(Kind::notPermitted, {}); }

    Kind kind() const { return kind_; }
    const std::string& reason() const { return reason_; }
    const char* what() const noexcept override;

    bool operator==(const Failure& other) const {
        return kind_ == other.kind_ && reason_ == other.reason_;
    }

  private:
    Failure(Kind kind, std::string reason) : kind_(kind), reason_(std::move(reason)) {}
    Kind kind_;
    std::string reason_;
};

// A database file, its log or its index of this many bytes or more is not copied.
inline constexpr std::int64_t copySizeLimit = std::int64_t{64} << 20;

// The folder the copies are made in: "lr-tcc-" and a random UUID in upper case.
inline constexpr std::string_view copyFolderPrefix = "lr-tcc-";

// <home>/Library/Application Support/com.apple.TCC/TCC.db
std::string userDatabase(const std::string& home);
// The same below a system root: "/Library/Application Support/com.apple.TCC/TCC.db" for "/".
std::string systemDatabase(const std::string& root);

// True unless the open probe fails: a database that does not exist counts as readable.
bool isReadable(const std::string& path);

// The permission rows, in the order SQLite gives them, each carrying `store`. No rows when the
// database does not exist. Throws only Failure. The copy is made below `copyBase`, by default
// PrivateFolder::defaultBase().
std::vector<TCCEntry> read(const std::string& path, TCCStore store);
std::vector<TCCEntry> read(const std::string& path, TCCStore store, const std::string& copyBase);

// The rows of the `access` table of an open database; throws Failure or SQLiteDatabase::Failure.
std::vector<TCCEntry> readAccess(SQLiteDatabase& database, TCCStore store);

}  // namespace lumora::engine::TCCDatabase
