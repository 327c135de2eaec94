// The query of the `access` table, assembled from the columns the table has.
#include <set>

#include "engine/privacy/TCCDatabase.h"
#include "engine/rules/SQLiteDatabase.h"

namespace lumora::engine::TCCDatabase {
namespace {

// Only a real table is read: a view of that name would run whatever query the file's maker
// wrote into it.
bool isTable(SQLiteDatabase& database) {
    // Names in SQLite ignore case, hence NOCASE. A file without such a name gives no row and so
    // false.
    auto statement =
        database.prepare("SELECT type FROM sqlite_master WHERE name = 'access' COLLATE NOCASE");
    bool table = false;
    while (statement.step()) table = table || statement.text(0) == "table";
    return table;
}

// A missing column turns into the literal fallback; one that exists still falls back where a row
// holds NULL. The names are joined in as SQL text, so pass only constants.
std::string optionalColumn(const std::set<std::string>& columns, const std::string& column,
                           std::string_view fallback) {
    if (!columns.count(column)) return std::string(fallback);
    return "COALESCE(" + column + ", " + std::string(fallback) + ")";
}

// The flag `allowed` is mapped onto the scale of `auth_value`: 1 becomes 2, anything else 0. With
// neither column each row reads as 2, the same as granted.
std::string authorizationColumn(const std::set<std::string>& columns) {
    if (columns.count("auth_value")) return "auth_value";
    if (columns.count("allowed")) return "CASE WHEN allowed = 1 THEN 2 ELSE 0 END";
    return "2";
}

// The order is a contract with `readAccess`, which fetches by position 0 to 6; a lacking optional
// column is replaced by a constant so that the positions hold.
std::string statementText(const std::set<std::string>& columns) {
    return "SELECT service, client, " + optionalColumn(columns, "client_type", "-1") + ", " +
           authorizationColumn(columns) + ", " + optionalColumn(columns, "auth_reason", "-1") +
           ",\n       " + optionalColumn(columns, "last_modified", "0") + ", " +
           (columns.count("indirect_object_identifier") ? "indirect_object_identifier" : "NULL") +
           "\nFROM access";
}

// An unknown or missing type (-1) is judged by the client's text: "/opt/tool" is a path,
// "org.example.app" a bundle identifier.
TCCClientType clientType(std::int64_t stored, const std::string& client) {
    if (auto known = tccClientType(stored)) return *known;
    return client.starts_with('/') ? TCCClientType::path : TCCClientType::bundleID;
}

std::optional<std::string> indirectObject(const SQLiteDatabase::Statement& statement) {
    if (statement.isNull(6)) return std::nullopt;
    std::string text = statement.text(6);
    if (text.empty() || text == "UNUSED") return std::nullopt;
    return text;
}

}  // namespace

std::vector<TCCEntry> readAccess(SQLiteDatabase& database, TCCStore store) {
    std::set<std::string> columns = database.columns("access");
    // Checked before the query is prepared, so a lacking table or required column gives this
    // Failure and not an SQL error.
    if (!columns.count("service") || !columns.count("client") || !isTable(database))
        throw Failure::unreadable("No access table");
    auto statement = database.prepare(statementText(columns));
    std::vector<TCCEntry> entries;
    while (statement.step()) {
        TCCEntry entry;
        entry.service = statement.text(0);
        entry.client = statement.text(1);
        if (entry.service.empty() || entry.client.empty()) continue;
        entry.clientType = clientType(statement.integer(2), entry.client);
        entry.authorization = TCCAuthorization(statement.integer(3));
        // The fallbacks of the query end here: a reason of -1 and a time of 0 leave their fields
        // unset.
        if (std::int64_t reason = statement.integer(4); reason >= 0) entry.authReason = reason;
        if (std::int64_t modified = statement.integer(5); modified >= 1)
            entry.lastModified = static_cast<double>(modified);
        entry.indirectObject = indirectObject(statement);
        entry.store = store;
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace lumora::engine::TCCDatabase
