// Writing the protected format.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/rules/Database.h"
#include "engine/rules/RulesCipher.h"
#include "engine/rules/RulesSource.h"
#include "platform/FileDescriptor.h"
#include "platform/PathRules.h"
#include "platform/RandomUUID.h"

namespace lumora::engine {
namespace {

using Value = SQLiteDatabase::Value;
using Row = std::vector<Value>;

// BEGIN opens a transaction that stays open through the inserts of writeProtected and ends with
// its COMMIT. The column order of rules is that of rowValues.
constexpr std::string_view schema =
    "BEGIN;"
    "CREATE TABLE info (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE locations (id INTEGER PRIMARY KEY, path TEXT NOT NULL);"
    "CREATE TABLE rules (id INTEGER PRIMARY KEY, action TEXT NOT NULL, scope TEXT, "
    "kind INTEGER NOT NULL, key BLOB, flag INTEGER NOT NULL, probe INTEGER, "
    "probe_length INTEGER, regex TEXT, apps BLOB);"
    "CREATE TABLE app_files (key BLOB PRIMARY KEY, files BLOB NOT NULL) WITHOUT ROWID;";

// Beside the output, so that the finished file is renamed into place within one file system.
std::string temporaryBeside(std::string_view output) {
    // The random part keeps two writes to one output apart: "out/rules.db" gives "out/rules.db."
    // followed by a UUID, in "out". An output without a folder gives a bare name in the current
    // directory.
    std::string name = platform::path::lastComponent(output) + "." + platform::randomUUID();
    std::string folder = platform::path::parent(output);
    return folder.empty() ? name : platform::path::appending(folder, name);
}

std::string folderOf(std::string_view output) {
    std::string folder = platform::path::parent(output);
    return folder.empty() ? std::string(".") : folder;
}

// Made here rather than by SQLite, whose error would not say why or where.
void createEmpty(const std::string& path, std::string_view output) {
    // O_EXCL makes the call fail when the name is already taken, even by a symbolic link, so an
    // existing file is never opened or changed.
    platform::FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!file)
        throw std::system_error(errno, std::generic_category(),
                                "cannot create a file in " + folderOf(output));
}

// The finished file replaces the output, so an output that is the source itself, by any name or
// through a hard link, would lose the source. A symbolic link as the output is replaced itself,
// which leaves its target alone.
void refuseOverwritingSource(std::string_view source, std::string_view output) {
    struct stat from;
    struct stat to;
    // The source is looked up through symbolic links, the output below is not, because rename
    // replaces a link and not what it points to.
    if (::stat(std::string(source).c_str(), &from) != 0)
        throw std::system_error(errno, std::generic_category(), std::string(source));
    // An output that is not there yet has nothing to compare and is accepted.
    if (::lstat(std::string(output).c_str(), &to) != 0) return;
    // Inode numbers repeat across file systems, so only device and inode together identify a file.
    if (from.st_dev == to.st_dev && from.st_ino == to.st_ino)
        throw std::invalid_argument(std::string(output) + ": the output is the source " +
                                    std::string(source) + " itself");
}

// The same failure, naming the file it concerns.
SQLiteDatabase::Failure naming(std::string_view path, const SQLiteDatabase::Failure& failure) {
    return SQLiteDatabase::Failure(failure.kind(), std::string(path) + ": " + failure.message());
}

// Runs several statements in one call, stopping at the first that fails. The copy gives
// sqlite3_exec the zero-terminated text it needs.
void execute(SQLiteDatabase& database, std::string_view sql) {
    std::string text(sql);
    if (sqlite3_exec(database.handle(), text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw SQLiteDatabase::Failure(SQLiteDatabase::Failure::Kind::step,
                                      sqlite3_errmsg(database.handle()));
}

// Removes the temporary file and its journal, whatever happened; errors are of no interest.
struct TemporaryFile {
    std::string path;
    ~TemporaryFile() {
        ::unlink(path.c_str());
        ::unlink((path + "-journal").c_str());
    }
};

SQLiteDatabase::Blob blobOf(const RuleKey& key) {
    auto data = key.data();
    return SQLiteDatabase::Blob(data.begin(), data.end());
}

// The stored kind numbers, which must agree with the cases of decodeMatcher; changing one makes
// existing files unreadable or misread.
std::int64_t kindNumber(Matcher::Kind kind) {
    switch (kind) {
        case Matcher::Kind::name:
            return 1;
        case Matcher::Kind::pathTail:
            return 2;
        case Matcher::Kind::fullPath:
            return 3;
        case Matcher::Kind::regex:
            return 5;
        case Matcher::Kind::fragment:
            return 6;
    }
    // A kind that decodeMatcher refuses on loading.
    return 0;
}

}  // namespace

// Opens the source, rules out overwriting it, and only then converts and writes. Writing stays
// outside the try block, so that its failures name the output and not the source.
void Database::protect(std::string_view source, std::string_view output) {
    SQLiteDatabase database(source, SQLiteDatabase::fromOutside);
    refuseOverwritingSource(source, output);
    std::optional<Database> converted;
    try {
        converted.emplace(converting(RulesSource::read(database)));
    } catch (const SQLiteDatabase::Failure& failure) {
        throw naming(source, failure);
    }
    converted->writeProtected(output);
}

// Every column a matcher may leave unused starts as null, and flag as 0; the visitor then fills
// only those its kind needs, the same ones decodeMatcher reads back for that kind.
Row Database::rowValues(const Rule& rule) const {
    Value scope =
        rule.scope ? Value(std::string(rawValue(*rule.scope))) : Value(SQLiteDatabase::Null{});
    Value key = SQLiteDatabase::Null{};
    std::int64_t flag = 0;
    Value probe = SQLiteDatabase::Null{};
    Value length = SQLiteDatabase::Null{};
    Value regex = SQLiteDatabase::Null{};
    std::visit(
        [&](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, Matcher::Name> ||
                          std::is_same_v<M, Matcher::PathTail>) {
                key = blobOf(m.key);
            } else if constexpr (std::is_same_v<M, Matcher::FullPath>) {
                key = blobOf(m.key);
                flag = m.prefixAllowed ? 1 : 0;
            } else if constexpr (std::is_same_v<M, Matcher::Regex>) {
                regex = m.pattern();
            } else {
                // Packs the place above the isPath bit: end (2) without a path gives 4, and start
                // (1) with one gives 3. decodeMatcher undoes this with a shift and a mask.
                flag = static_cast<std::int64_t>(m.place) * 2 + (m.isPath ? 1 : 0);
                // A probe of 2^63 or more becomes negative here, with its bits kept for the reader
                // to cast back.
                probe = static_cast<std::int64_t>(m.probe);
                length = m.length;
            }
        },
        rule.matcher.value);
    // The links are copied still sealed; writing needs no key to them.
    auto link = contents_.appLinks.find(rule.id);
    Value apps =
        link == contents_.appLinks.end() ? Value(SQLiteDatabase::Null{}) : Value(link->second);
    return {rule.id,          std::string(rawValue(rule.action)),
            std::move(scope), kindNumber(rule.matcher.kind()),
            std::move(key),   flag,
            std::move(probe), std::move(length),
            std::move(regex), std::move(apps)};
}

std::vector<Row> Database::appFileRows() const {
    // In key order, so that one database always lays out the same table.
    std::vector<std::pair<RuleKey::Data, const Bytes*>> entries;
    // The entries point at the boxes inside contents_ rather than copying them; each box is copied
    // once, into its row.
    for (const auto& [key, box] : contents_.appFiles) entries.emplace_back(key.data(), &box);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Row> rows;
    rows.reserve(entries.size());
    for (const auto& [key, box] : entries)
        rows.push_back({SQLiteDatabase::Blob(key.begin(), key.end()), *box});
    return rows;
}

void Database::writeProtected(std::string_view output) const {
    // Declared outside the try block, so the file is removed on every way out, after the
    // connection inside the block is gone.
    TemporaryFile temporary{temporaryBeside(output)};
    createEmpty(temporary.path, output);
    try {
        auto database = RulesCipher::open(temporary.path, true);
        execute(*database, schema);
        // The level written is the one this build supports, not the one loaded: a level 1 database
        // is written out as level 2. The counts are passed on as stated, even where rules were
        // left out.
        database->run("INSERT INTO info VALUES (?1, ?2)",
                      {{std::string("format"), std::string(protectedFormat)},
                       {std::string("version"), contents_.version},
                       {std::string("level"), std::to_string(supportedLevel)},
                       {std::string("rule_count"), std::to_string(contents_.ruleCount)},
                       {std::string("app_count"), std::to_string(contents_.appCount)}});
        std::vector<Row> locations;
        for (const auto& [id, path] : contents_.locations) locations.push_back({id, path});
        database->run("INSERT INTO locations VALUES (?1, ?2)", locations);
        std::vector<Row> rules;
        rules.reserve(contents_.rules.size());
        for (const Rule& rule : contents_.rules) rules.push_back(rowValues(rule));
        database->run("INSERT INTO rules VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)", rules);
        database->run("INSERT INTO app_files VALUES (?1, ?2)", appFileRows());
        // SQLite refuses VACUUM inside a transaction, so COMMIT must come first.
        execute(*database, "COMMIT; VACUUM;");
    } catch (const SQLiteDatabase::Failure& failure) {
        // Names the output, since the caller never learns the temporary name.
        throw naming(output, failure);
    }
    // The connection went out of scope with the try block, so a finished file is moved. The rename
    // swaps it in as one step; the temporary name is then gone, and the clean-up finds nothing to
    // remove.
    if (std::rename(temporary.path.c_str(), std::string(output).c_str()) != 0)
        throw std::system_error(errno, std::generic_category(), std::string(output));
}

}  // namespace lumora::engine
