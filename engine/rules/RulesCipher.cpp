/*
 * Opens a rules database with its derived key and pins the cipher settings before handing the
 * connection out. Both `open` overloads share `keyed`, where naming a file system leaves the
 * `writable` flag unused.
 */
#include "engine/rules/RulesCipher.h"

#include <openssl/crypto.h>
#include <sqlite3.h>

#include <string>

#include "engine/rules/RuleKey.h"

namespace lumora::engine::RulesCipher {
namespace {

std::unique_ptr<SQLiteDatabase> keyed(std::string_view path, bool writable, const char* vfs) {
    RuleKey::Secret key = RuleKey::databaseKey();
    std::unique_ptr<SQLiteDatabase> database;
    try {
        std::span<const std::uint8_t> bytes(key);
        database = vfs ? std::make_unique<SQLiteDatabase>(path, bytes, vfs)
                       : std::make_unique<SQLiteDatabase>(path, bytes, writable);
    } catch (...) {
        // The key is wiped on this path too, since a failed open would otherwise leave its bytes
        // in memory.
        OPENSSL_cleanse(key.data(), key.size());
        throw;
    }
    OPENSSL_cleanse(key.data(), key.size());

    // sqlite3_exec needs a terminated string, which a string_view does not promise.
    std::string text(settings);
    if (sqlite3_exec(database->handle(), text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw SQLiteDatabase::Failure(SQLiteDatabase::Failure::Kind::step,
                                      sqlite3_errmsg(database->handle()));
    return database;
}

}  // namespace

std::unique_ptr<SQLiteDatabase> open(std::string_view path, bool writable) {
    return keyed(path, writable, nullptr);
}

std::unique_ptr<SQLiteDatabase> open(std::string_view path, const char* vfs) {
    return keyed(path, false, vfs);
}

}  // namespace lumora::engine::RulesCipher
