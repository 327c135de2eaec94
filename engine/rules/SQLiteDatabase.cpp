/*
 * Wraps a SQLite connection and its prepared statements so that errors arrive as Failure and
 * handles are released by destructors. The constructors all go through open, which picks the form
 * of the name and the flags and applies a key if there is one; two of them then lower the
 * connection's limits. prepare hands out a Statement that is stepped row by row, while run and
 * columns prepare and finish their own. SQLite keeps the error text on the connection, so it is
 * copied before the statement or connection is released.
 */
#include "engine/rules/SQLiteDatabase.h"

#include <openssl/crypto.h>
#include <sqlite3.h>

#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/CryptoLibrary.h"
#include "platform/RegularFile.h"

namespace lumora::engine {
namespace {

// Before any other use of OpenSSL: see platform/CryptoLibrary.h.
[[maybe_unused]] const bool cryptoLibraryReady = platform::setUpCryptoLibrary();

std::string_view prefix(SQLiteDatabase::Failure::Kind kind) {
    switch (kind) {
        case SQLiteDatabase::Failure::Kind::open:
            return "Cannot open database: ";
        case SQLiteDatabase::Failure::Kind::prepare:
            return "Cannot prepare statement: ";
        case SQLiteDatabase::Failure::Kind::step:
            return "Cannot run statement: ";
    }
    return {};
}

// A failed open can leave no handle at all, when SQLite could not allocate one, hence the null
// case.
std::string messageOf(sqlite3* handle) {
    const char* text = handle ? sqlite3_errmsg(handle) : nullptr;
    return text ? std::string(text) : std::string("unknown error");
}

// The read-only form: a URI, so that the file is opened as immutable, or, when it `readsLog`,
// read-only with its write-ahead log. Everything but unreserved characters and "/" is
// percent-encoded, "?", "#" and "%" among them.
std::string readOnlyURI(std::string_view path, bool readsLog) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        // Ranges are spelled out because isalnum depends on the locale. The char is unsigned, so
        // UTF-8 bytes above 127 index the digit table correctly: "é" becomes "%C3%A9" and a space
        // "%20".
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += digits[c >> 4];
            uri += digits[c & 15];
        }
    }
    // With immutable=1 SQLite takes no locks and does not look for changes, so the file must not
    // be modified while it is open.
    return uri + (readsLog ? "?mode=ro" : "?immutable=1");
}

// "PRAGMA key = \"x'<hex>'\"" and a zero byte, written into a buffer sized once so that no copy
// of the key is left behind by a reallocation.
void buildKeyStatement(std::span<const std::uint8_t> key, std::vector<char>& out) {
    static constexpr char head[] = "PRAGMA key = \"x'";
    static constexpr char digits[] = "0123456789abcdef";
    constexpr std::size_t headLength = sizeof(head) - 1;
    // The 3 covers the closing quote, the double quote and the zero byte: a key of 2 bytes needs
    // 16 + 4 + 3 = 23 characters.
    out.assign(headLength + key.size() * 2 + 3, '\0');
    std::memcpy(out.data(), head, headLength);
    std::size_t at = headLength;
    for (std::uint8_t byte : key) {
        out[at++] = digits[byte >> 4];
        out[at++] = digits[byte & 15];
    }
    out[at++] = '\'';
    out[at++] = '"';
    out[at] = '\0';
}

}  // namespace

SQLiteDatabase::Failure::Failure(Kind kind, std::string message)
    : kind_(kind), message_(std::move(message)) {
    // Reads message_, since the parameter has already been moved from.
    description_ = std::string(prefix(kind_)) + message_;
}

// --- Statement ---------------------------------------------------------------------------

SQLiteDatabase::Statement::Statement(Statement&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

SQLiteDatabase::Statement& SQLiteDatabase::Statement::operator=(Statement&& other) noexcept {
    // Without this test a self-move would finalise the statement and leave it empty.
    if (this != &other) {
        finalize();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

SQLiteDatabase::Statement::~Statement() {
    finalize();
}

void SQLiteDatabase::Statement::finalize() {
    // The handle is cleared as it is released, so a second call, such as the destructor's after a
    // failed step, does nothing.
    if (handle_) sqlite3_finalize(std::exchange(handle_, nullptr));
}

bool SQLiteDatabase::Statement::step() {
    if (!handle_) throw Failure(Failure::Kind::step, "statement already finalised");
    int result = sqlite3_step(handle_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // The text has to be taken first, because finalize destroys the handle that leads to the
    // connection. After a failure the statement is spent, and another step throws "statement
    // already finalised".
    std::string message = messageOf(sqlite3_db_handle(handle_));
    finalize();
    throw Failure(Failure::Kind::step, std::move(message));
}

std::string SQLiteDatabase::Statement::text(int column) const {
    // The pointer belongs to SQLite and is valid only until the next step or conversion, so the
    // text is copied. It is taken up to its first zero byte; null gives an empty string, which
    // isNull tells apart from an empty text.
    const unsigned char* text = sqlite3_column_text(handle_, column);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

std::int64_t SQLiteDatabase::Statement::integer(int column) const {
    return sqlite3_column_int64(handle_, column);
}

std::optional<SQLiteDatabase::Blob> SQLiteDatabase::Statement::blob(int column) const {
    // The type is asked before the value is read, because a conversion by SQLite would make it
    // meaningless. Null gives none, while a blob of no bytes, for which SQLite returns a null
    // pointer, gives an empty Blob.
    if (sqlite3_column_type(handle_, column) == SQLITE_NULL) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(handle_, column));
    int count = sqlite3_column_bytes(handle_, column);
    if (!bytes || count <= 0) return Blob();
    return Blob(bytes, bytes + count);
}

bool SQLiteDatabase::Statement::isNull(int column) const {
    return sqlite3_column_type(handle_, column) == SQLITE_NULL;
}

// --- Connection --------------------------------------------------------------------------

SQLiteDatabase::SQLiteDatabase(std::string_view path,
                               std::optional<std::span<const std::uint8_t>> key, bool writable) {
    std::vector<char> keyStatement;
    open(path, key, writable, keyStatement);
}

SQLiteDatabase::SQLiteDatabase(std::string_view path,
                               std::optional<std::span<const std::uint8_t>> key, bool writable,
                               std::vector<char>& keyStatement) {
    // open overwrites the caller's buffer once the key has been applied, so it holds no key when
    // this returns.
    open(path, key, writable, keyStatement);
}

SQLiteDatabase::SQLiteDatabase(std::string_view path,
                               std::optional<std::span<const std::uint8_t>> key, const char* vfs) {
    std::vector<char> keyStatement;
    open(path, key, false, keyStatement, vfs);
}

SQLiteDatabase::SQLiteDatabase(std::string_view path, FromOutside) {
    std::vector<char> keyStatement;
    open(path, std::nullopt, false, keyStatement);
    // Without a key, open runs no statement, so the limits are in place before the first one.
    limit();
}

SQLiteDatabase::SQLiteDatabase(std::string_view path, PrivateCopy) {
    std::vector<char> keyStatement;
    open(path, std::nullopt, false, keyStatement, nullptr, true);
    limit();
}

SQLiteDatabase::~SQLiteDatabase() {
    close();
}

void SQLiteDatabase::close() {
    // Closing a connection that never opened is harmless.
    sqlite3_close(std::exchange(handle_, nullptr));
}

void SQLiteDatabase::open(std::string_view path, std::optional<std::span<const std::uint8_t>> key,
                          bool writable, std::vector<char>& keyStatement, const char* vfs,
                          bool readsLog) {
    // A writable open may be about to create the file, and a custom VFS resolves names in its own
    // way, so neither is tested here.
    if (!writable && !vfs) {
        try {
            platform::openRegularFile(std::string(path));
        } catch (const std::system_error& error) {
            throw Failure(Failure::Kind::open, error.what());
        }
    }
    std::string name = writable ? std::string(path) : readOnlyURI(path, readsLog);
    int flags = writable ? (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
                         : (SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (sqlite3_open_v2(name.c_str(), &handle_, flags, vfs) != SQLITE_OK) {
        std::string message = messageOf(handle_);
        // A constructor that throws gets no destructor call, so open has to close the handle
        // itself. SQLite usually leaves one even after a failed open.
        close();
        throw Failure(Failure::Kind::open, std::move(message));
    }
    // Opening alone does not read the content, so a file that is no database shows up at the first
    // statement.
    if (!key) return;

    buildKeyStatement(*key, keyStatement);
    int result = sqlite3_exec(handle_, keyStatement.data(), nullptr, nullptr, nullptr);
    // Wiped before the result is examined, so that success and failure both pass through here.
    // Unlike a plain memset, this call is not optimised away.
    OPENSSL_cleanse(keyStatement.data(), keyStatement.size());
    if (result != SQLITE_OK) {
        std::string message = messageOf(handle_);
        close();
        throw Failure(Failure::Kind::step, std::move(message));
    }
}

// sqlite3_limit cannot raise a limit above the ceiling SQLite was built with; a larger value is
// cut to it.
void SQLiteDatabase::limit() {
    // SQLite reads the file's schema at the first statement, so these also bound the schema.
    sqlite3_limit(handle_, SQLITE_LIMIT_LENGTH, OutsideLimits::valueBytes);
    sqlite3_limit(handle_, SQLITE_LIMIT_SQL_LENGTH, OutsideLimits::statementBytes);
    sqlite3_limit(handle_, SQLITE_LIMIT_COLUMN, OutsideLimits::columns);
    sqlite3_limit(handle_, SQLITE_LIMIT_EXPR_DEPTH, OutsideLimits::expressionDepth);
    sqlite3_limit(handle_, SQLITE_LIMIT_COMPOUND_SELECT, OutsideLimits::compoundSelects);
    sqlite3_limit(handle_, SQLITE_LIMIT_FUNCTION_ARG, OutsideLimits::functionArguments);
    sqlite3_limit(handle_, SQLITE_LIMIT_ATTACHED, OutsideLimits::attached);
}

std::string SQLiteDatabase::message() const {
    return messageOf(handle_);
}

SQLiteDatabase::Statement SQLiteDatabase::prepare(std::string_view sql) {
    if (sql.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw Failure(Failure::Kind::prepare, "statement too long");
    sqlite3_stmt* statement = nullptr;
    // The length is passed, so sql needs no terminating zero. Only the first statement of the text
    // is compiled; what follows it is ignored.
    int result =
        sqlite3_prepare_v2(handle_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    // Empty text or a lone comment compiles to no statement with SQLITE_OK, and is refused as
    // well.
    if (result != SQLITE_OK || statement == nullptr) {
        std::string text = message();
        sqlite3_finalize(statement);
        throw Failure(Failure::Kind::prepare, std::move(text));
    }
    return Statement(statement);
}

// Executes the statement once per row, so no rows means it never runs, and a statement without
// parameters needs one empty row. No transaction is opened here: when a row fails, the caller's
// transaction decides whether the earlier ones stay.
void SQLiteDatabase::run(std::string_view sql, const std::vector<std::vector<Value>>& rows) {
    Statement statement = prepare(sql);
    sqlite3_stmt* handle = statement.handle();
    for (const auto& row : rows) {
        // A reset keeps the old bindings, so rows should be equally long: after {1, 2}, a row {3}
        // would run with 3 and 2.
        sqlite3_reset(handle);
        // Parameters count from 1, whereas result columns count from 0.
        int position = 1;
        for (const Value& value : row) {
            if (const auto* number = std::get_if<std::int64_t>(&value)) {
                sqlite3_bind_int64(handle, position, *number);
            } else if (const auto* text = std::get_if<std::string>(&value)) {
                // The -1 makes SQLite measure up to the first zero byte, and SQLITE_TRANSIENT
                // makes it take its own copy.
                sqlite3_bind_text(handle, position, text->c_str(), -1, SQLITE_TRANSIENT);
            } else if (const auto* blob = std::get_if<Blob>(&value)) {
                if (blob->size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
                    throw Failure(Failure::Kind::step, "blob too large");
                // An empty blob stays a blob: SQLite would bind a null pointer as null.
                const void* bytes = blob->empty() ? static_cast<const void*>("") : blob->data();
                sqlite3_bind_blob(handle, position, bytes, static_cast<int>(blob->size()),
                                  SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(handle, position);
            }
            ++position;
        }
        // SQLITE_DONE is the only accepted result, so a statement that returns a row also counts
        // as failed.
        if (sqlite3_step(handle) != SQLITE_DONE) {
            std::string text = message();
            statement.finalize();
            throw Failure(Failure::Kind::step, std::move(text));
        }
    }
}

std::set<std::string> SQLiteDatabase::columns(std::string_view table) {
    // The name is quoted as an identifier, a double quote inside it doubled, so that no table
    // name can end the statement early.
    std::string sql = "PRAGMA table_info(\"";
    for (char c : table) {
        sql += c;
        // A table named a"b is sent as "a""b".
        if (c == '"') sql += '"';
    }
    sql += "\")";
    Statement statement = prepare(sql);
    std::set<std::string> names;
    // Column 1 of table_info is the column's name. An unknown table yields no rows and so an empty
    // set, not an error.
    while (statement.step())
        if (!statement.isNull(1)) names.insert(statement.text(1));
    return names;
}

}  // namespace lumora::engine
