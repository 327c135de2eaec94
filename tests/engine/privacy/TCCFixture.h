// Privacy databases for tests, in the layouts of the `access` table that different system
// releases use.
//
//   writeTCCDatabase(TCCDatabase::userDatabase(mac.homeFolder()), TCCSchema::current,
//                    {TCCRow{}.service("kTCCServiceCamera").client("com.acme.editor")});
//
// A row's authorization goes to `auth_value`, or to `allowed` in the old layout. Values may be
// null (SQLiteDatabase::Null{}) or of an unexpected type, as a hostile file's may.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/rules/SQLiteDatabase.h"

namespace lumora::testing {

enum class TCCSchema {
    current,        // client_type, auth_value, auth_reason, last_modified, indirect object, …
    allowedColumn,  // the old layout: `allowed` in place of `auth_value`, no reason or date
    noClientType,   // auth_value but no client_type and no indirect object
    minimal,        // service and client only
};

inline constexpr TCCSchema allTCCSchemas[] = {TCCSchema::current, TCCSchema::allowedColumn,
                                              TCCSchema::noClientType, TCCSchema::minimal};

struct TCCRow {
    using Value = engine::SQLiteDatabase::Value;
    Value serviceValue = std::string("kTCCServiceCamera");
    Value clientValue = std::string("com.acme.editor");
    Value clientTypeValue = std::int64_t{0};
    Value authValue = std::int64_t{2};
    Value reasonValue = std::int64_t{4};
    Value modifiedValue = std::int64_t{1'700'000'000};
    Value indirectValue = std::string("UNUSED");

    TCCRow& service(Value v) { return serviceValue = std::move(v), *this; }
    TCCRow& client(Value v) { return clientValue = std::move(v), *this; }
    TCCRow& clientType(Value v) { return clientTypeValue = std::move(v), *this; }
    TCCRow& auth(Value v) { return authValue = std::move(v), *this; }
    TCCRow& reason(Value v) { return reasonValue = std::move(v), *this; }
    TCCRow& modified(Value v) { return modifiedValue = std::move(v), *this; }
    TCCRow& indirect(Value v) { return indirectValue = std::move(v), *this; }
};

inline const char* tccSchemaName(TCCSchema schema) {
    switch (schema) {
        case TCCSchema::current:
            return "current";
        case TCCSchema::allowedColumn:
            return "allowedColumn";
        case TCCSchema::noClientType:
            return "noClientType";
        case TCCSchema::minimal:
            return "minimal";
    }
    return "";
}

// Runs SQL that answers no rows (or whose rows do not matter); aborts the test program when
// it fails, as the other fixture writers do.
inline void execTCC(engine::SQLiteDatabase& database, const std::string& sql) {
    if (sqlite3_exec(database.handle(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
}

// Adds rows to an open privacy database of the given layout.
inline void insertTCCRows(engine::SQLiteDatabase& database, TCCSchema schema,
                          const std::vector<TCCRow>& rows) {
    std::vector<std::vector<TCCRow::Value>> values;
    for (const TCCRow& r : rows) {
        switch (schema) {
            case TCCSchema::current:
                values.push_back({r.serviceValue, r.clientValue, r.clientTypeValue, r.authValue,
                                  r.reasonValue, r.modifiedValue, r.indirectValue});
                break;
            case TCCSchema::allowedColumn:
                values.push_back({r.serviceValue, r.clientValue, r.clientTypeValue, r.authValue});
                break;
            case TCCSchema::noClientType:
                values.push_back({r.serviceValue, r.clientValue, r.authValue});
                break;
            case TCCSchema::minimal:
                values.push_back({r.serviceValue, r.clientValue});
                break;
        }
    }
    const char* insert = "";
    switch (schema) {
        case TCCSchema::current:
            insert =
                "INSERT INTO access (service, client, client_type, auth_value, auth_reason, "
                "last_modified, indirect_object_identifier) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
            break;
        case TCCSchema::allowedColumn:
            insert =
                "INSERT INTO access (service, client, client_type, allowed) "
                "VALUES (?1, ?2, ?3, ?4)";
            break;
        case TCCSchema::noClientType:
            insert = "INSERT INTO access (service, client, auth_value) VALUES (?1, ?2, ?3)";
            break;
        case TCCSchema::minimal:
            insert = "INSERT INTO access (service, client) VALUES (?1, ?2)";
            break;
    }
    database.run(insert, values);
}

inline const char* tccTableSQL(TCCSchema schema) {
    switch (schema) {
        case TCCSchema::current:
            return "CREATE TABLE access (service TEXT, client TEXT, client_type INTEGER, "
                   "auth_value INTEGER, auth_reason INTEGER, auth_version INTEGER, csreq BLOB, "
                   "policy_id INTEGER, indirect_object_identifier_type INTEGER, "
                   "indirect_object_identifier TEXT DEFAULT 'UNUSED', flags INTEGER, "
                   "last_modified INTEGER)";
        case TCCSchema::allowedColumn:
            return "CREATE TABLE access (service TEXT, client TEXT, client_type INTEGER, "
                   "allowed INTEGER, prompt_count INTEGER, csreq BLOB)";
        case TCCSchema::noClientType:
            return "CREATE TABLE access (service TEXT, client TEXT, auth_value INTEGER)";
        case TCCSchema::minimal:
            return "CREATE TABLE access (service TEXT, client TEXT)";
    }
    return "";
}

// A fresh database at `path` (its folders made, an older file replaced) holding the rows.
inline void writeTCCDatabase(const std::string& path, TCCSchema schema,
                             const std::vector<TCCRow>& rows) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::remove(path);
    engine::SQLiteDatabase database(path, std::nullopt, true);
    execTCC(database, tccTableSQL(schema));
    execTCC(database, "CREATE TABLE admin (key TEXT PRIMARY KEY, value INTEGER)");
    insertTCCRows(database, schema, rows);
}

}  // namespace lumora::testing
