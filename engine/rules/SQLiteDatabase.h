// The owner of one SQLite connection, made on SQLCipher's sqlite3 interface.
//
// Opens a database read-only (as an immutable file: no locks, no journal) or for writing,
// optionally unlocks an encrypted database with a raw key, prepares statements, runs one
// statement for many rows of bound values and lists the columns of a table. A file opened
// read-only by path must be a regular file, checked without blocking, so that a pipe in its
// place is refused at once instead of holding SQLite's open for ever. A file from outside (one
// that others may have made or changed) is opened with limits, so that a malformed file cannot
// make SQLite allocate without bound. Releasing the object closes the connection; statements
// prepared from it are released first. One object belongs to one task at a time.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lumora::engine {

class SQLiteDatabase {
  public:
    using Null = std::monostate;
    using Blob = std::vector<std::uint8_t>;
    // A bound value: integer, UTF-8 text, bytes or null.
    using Value = std::variant<std::int64_t, std::string, Blob, Null>;

    // Carries the connection's own message (sqlite3_errmsg).
    class Failure : public std::exception {
      public:
        enum class Kind { open, prepare, step };

        Failure(Kind kind, std::string message);

        Kind kind() const { return kind_; }
        const std::string& message() const { return message_; }
        // "Cannot open database: ", "Cannot prepare statement: " or "Cannot run statement: "
        // followed by the message.
        const std::string& description() const { return description_; }
        const char* what() const noexcept override { return description_.c_str(); }

      private:
        Kind kind_;
        std::string message_;
        std::string description_;
    };

    // A prepared statement, finalised when released. step() follows the readers' convention:
    // true for one more row, false at the end, Failure::step for anything else (the statement
    // is then finalised).
    class Statement {
      public:
        explicit Statement(sqlite3_stmt* handle) : handle_(handle) {}
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&& other) noexcept;
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        ~Statement();

        bool step();
        // Text up to its first zero byte; null reads as the empty text.
        std::string text(int column) const;
        // Null reads as 0.
        std::int64_t integer(int column) const;
        // Null reads as absent.
        std::optional<Blob> blob(int column) const;
        bool isNull(int column) const;

        sqlite3_stmt* handle() const { return handle_; }
        void finalize();

      private:
        sqlite3_stmt* handle_;
    };

    // The limits of a connection to a file from outside, set before its first read. A row or
    // statement over its limit fails with SQLite's "string or blob too big" or "statement too
    // long"; a schema beyond them fails the first statement run on the file.
    struct OutsideLimits {
        static constexpr int valueBytes = 1 << 20;      // one row, and so one text or blob
        static constexpr int statementBytes = 100'000;  // one SQL text, the file's schema too
        static constexpr int columns = 100;             // of a table, an index or a result
        static constexpr int expressionDepth = 100;
        static constexpr int compoundSelects = 16;
        static constexpr int functionArguments = 16;
        static constexpr int attached = 0;
    };
    struct FromOutside {};
    static constexpr FromOutside fromOutside{};
    // A private copy of a file from outside, in a folder only this user can enter: read-only,
    // but through its write-ahead log, which an immutable open would ignore (SQLite keeps the
    // log's shared-memory index beside the copy).
    struct PrivateCopy {};
    static constexpr PrivateCopy privateCopy{};

    // Opens `path`. With a key, the raw-key statement is run at once; a key SQLite refuses
    // throws Failure::step. A wrong key is only noticed by the first read.
    SQLiteDatabase(std::string_view path, std::optional<std::span<const std::uint8_t>> key,
                   bool writable);
    // The same, building the key statement in `keyStatement`, which reads as zeros afterwards.
    SQLiteDatabase(std::string_view path, std::optional<std::span<const std::uint8_t>> key,
                   bool writable, std::vector<char>& keyStatement);
    // Read-only through the SQLite file system (VFS) of the given name instead of the default.
    SQLiteDatabase(std::string_view path, std::optional<std::span<const std::uint8_t>> key,
                   const char* vfs);
    // Read-only and without key, a file from outside under OutsideLimits.
    SQLiteDatabase(std::string_view path, FromOutside);
    // Read-only and without key, a private copy under OutsideLimits.
    SQLiteDatabase(std::string_view path, PrivateCopy);
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;
    ~SQLiteDatabase();

    Statement prepare(std::string_view sql);
    // Runs one statement for each row, binding the row's values to ?1, ?2, … in order.
    // No rows: the statement is prepared but never run.
    void run(std::string_view sql, const std::vector<std::vector<Value>>& rows);
    // The column names of a table; empty when there is no such table.
    std::set<std::string> columns(std::string_view table);

    sqlite3* handle() const { return handle_; }

  private:
    void open(std::string_view path, std::optional<std::span<const std::uint8_t>> key,
              bool writable, std::vector<char>& keyStatement, const char* vfs = nullptr,
              bool readsLog = false);
    void limit();
    void close();
    std::string message() const;

    sqlite3* handle_ = nullptr;
};

}  // namespace lumora::engine
