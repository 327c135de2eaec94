// The connection to a protected rules database: SQLCipher keyed with the raw database key, with
// every cipher setting pinned.
//
// The settings are those of SQLCipher 3.4 (page size 1024, AES-256-CBC, HMAC-SHA1 over every page
// with its number little-endian, HMAC key salt mask 0x3a, PBKDF2-HMAC-SHA1 with 64 000 iterations
// for pass phrases and 2 for the HMAC key, no plaintext header). They are set explicitly so that a
// library with other defaults writes and reads the same file; a later SQLCipher takes the same
// settings from its 3.x compatibility mode, which 3.4 itself does not know and ignores.
#pragma once

#include <memory>
#include <string_view>

#include "engine/rules/SQLiteDatabase.h"

namespace lumora::engine::RulesCipher {

// The statements that pin the settings, run after the key and before the first read.
inline constexpr std::string_view settings =
    "PRAGMA cipher_compatibility = 3;"
    "PRAGMA cipher_plaintext_header_size = 0;"
    "PRAGMA cipher_page_size = 1024;"
    "PRAGMA kdf_iter = 64000;"
    "PRAGMA fast_kdf_iter = 2;"
    "PRAGMA cipher_use_hmac = ON;"
    "PRAGMA cipher_hmac_pgno = le;"
    "PRAGMA cipher_hmac_salt_mask = \"x'3a'\";";

// Derives the database key, opens `path` with it (read-only as an immutable file, or for
// writing, created when missing), wipes the key and pins the settings. Throws
// SQLiteDatabase::Failure: `open`, or `step` for a key or setting SQLite refuses.
std::unique_ptr<SQLiteDatabase> open(std::string_view path, bool writable);
// Read-only through the named SQLite file system (MemoryDatabaseFile's, for one).
std::unique_ptr<SQLiteDatabase> open(std::string_view path, const char* vfs);

}  // namespace lumora::engine::RulesCipher
