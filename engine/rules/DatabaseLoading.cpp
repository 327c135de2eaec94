// Loading a rules file: the header test, the protected-format loader and the plain-source path.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/DecimalInteger.h"
#include "engine/rules/Database.h"
#include "engine/rules/MemoryDatabaseFile.h"
#include "engine/rules/RulesCipher.h"
#include "engine/rules/RulesSource.h"
#include "platform/FileDescriptor.h"
#include "platform/RegularFile.h"

namespace lumora::engine {
namespace {

using platform::FileDescriptor;

// The closing zero byte belongs to the header and is compared with the rest.
constexpr char sqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                   'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

[[noreturn]] void throwErrno(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// A missing key and a value that decimalInteger turns down both give none, so callers choose one
// default for the two cases.
std::optional<std::int64_t> number(const std::map<std::string, std::string>& info,
                                   const std::string& key) {
    auto found = info.find(key);
    return found == info.end() ? std::nullopt : decimalInteger(found->second);
}

std::map<std::string, std::string> readInfo(SQLiteDatabase& database) {
    std::map<std::string, std::string> info;
    auto rows = database.prepare("SELECT key, value FROM info");
    while (rows.step()) {
        // A null value counts as a missing key, and for a repeated key the later row decides.
        if (rows.isNull(1))
            info.erase(rows.text(0));
        else
            info.insert_or_assign(rows.text(0), rows.text(1));
    }
    return info;
}

std::map<std::int64_t, std::string> readLocations(SQLiteDatabase& database) {
    std::map<std::int64_t, std::string> locations;
    auto rows = database.prepare("SELECT id, path FROM locations");
    while (rows.step()) locations.insert_or_assign(rows.integer(0), rows.text(1));
    return locations;
}

std::string rulePart(std::int64_t id, std::string_view part) {
    return "rule " + std::to_string(id) + " " + std::string(part);
}

// Builds the matcher from one row; the column numbers follow the SELECT in readRules. None means
// only that an expression was refused; a broken key, place or kind throws and ends the load.
std::optional<Matcher> decodeMatcher(const SQLiteDatabase::Statement& row, std::int64_t id) {
    // Out-of-range numbers land on 0 or 255, which the switch refuses: -1 becomes 0 and 300
    // becomes 255.
    std::int64_t kind = std::clamp<std::int64_t>(row.integer(3), 0, 255);
    switch (kind) {
        case 1:
        case 2:
        case 3: {
            auto blob = row.blob(4);
            // A null key column and bytes that make no RuleKey are refused alike.
            auto key = blob ? RuleKey::fromData(*blob) : std::nullopt;
            if (!key) throw DatabaseFailure::badRecord(rulePart(id, "key"));
            if (kind == 1) return Matcher(Matcher::Name{*key});
            if (kind == 2) return Matcher(Matcher::PathTail{*key});
            return Matcher(Matcher::FullPath{*key, row.integer(5) != 0});
        }
        case 5: {
            // An expression the platform refuses leaves the rule out, not the file.
            auto regex = RuleSetRegex::compile(row.text(8));
            if (!regex) return std::nullopt;
            return Matcher(std::move(*regex));
        }
        case 6: {
            // The lowest bit is isPath and the bits above it are the place: 9 gives place 4
            // (lastPart) with isPath set, while 10 gives place 5, which is refused. A negative
            // flag is clamped to 0, meaning anywhere and no path.
            std::int64_t flag = std::clamp<std::int64_t>(row.integer(5), 0, 255);
            auto place = fragmentPlace(static_cast<std::uint64_t>(flag >> 1));
            if (!place) throw DatabaseFailure::badRecord(rulePart(id, "place"));
            Matcher::Fragment fragment;
            // SQLite integers are signed, so a probe with its top bit set is stored as a negative
            // number; the cast restores the same 64 bits.
            fragment.probe = static_cast<std::uint64_t>(row.integer(6));
            fragment.length = row.integer(7);
            fragment.place = *place;
            fragment.isPath = (flag & 1) != 0;
            return Matcher(fragment);
        }
        default:
            throw DatabaseFailure::badRecord(rulePart(id, "kind"));
    }
}

// Adds one row's rule to the contents. An unknown action or scope text fails the whole load,
// whereas a null scope is valid and makes a rule without scope.
void decodeRule(const SQLiteDatabase::Statement& row, Database::Contents& contents) {
    std::int64_t id = row.integer(0);
    std::string actionText = row.text(1);
    auto action = ruleAction(actionText);
    if (!action) throw DatabaseFailure::badValue("rule", id, actionText);
    std::optional<RuleScope> scope;
    if (!row.isNull(2)) {
        std::string scopeText = row.text(2);
        scope = ruleScope(scopeText);
        if (!scope) throw DatabaseFailure::badValue("rule", id, scopeText);
    }
    auto matcher = decodeMatcher(row, id);
    // Leaving before anything is added drops the sealed links with the rule, so appLinks gets no
    // entry for a rule that was left out.
    if (!matcher) return;
    contents.rules.push_back(Rule{id, *action, scope, std::move(*matcher)});
    if (auto links = row.blob(9)) contents.appLinks.insert_or_assign(id, std::move(*links));
}

void readRules(SQLiteDatabase& database, Database::Contents& contents) {
    // Ascending id is the order Contents::rules promises. The columns are read by position, so a
    // change to this list must be matched in decodeRule and decodeMatcher.
    auto rows = database.prepare(
        "SELECT id, action, scope, kind, key, flag, probe, probe_length, regex, apps FROM rules "
        "ORDER BY id");
    while (rows.step()) decodeRule(rows, contents);
}

void readAppFiles(SQLiteDatabase& database, Database::Contents& contents) {
    auto rows = database.prepare("SELECT key, files FROM app_files");
    while (rows.step()) {
        auto keyBytes = rows.blob(0);
        auto key = keyBytes ? RuleKey::fromData(*keyBytes) : std::nullopt;
        auto files = rows.blob(1);
        // One broken row refuses the file rather than silently losing an application's
        // fingerprint.
        if (!key || !files) throw DatabaseFailure::badRecord("app files");
        contents.appFiles.insert_or_assign(*key, std::move(*files));
    }
}

// Checks the info table before reading any other, so that a file of another level or format is
// reported as such and not as a broken record in its rows.
Database readProtected(SQLiteDatabase& database) {
    auto info = readInfo(database);
    if (info.empty()) throw DatabaseFailure::badRecord("format none");
    // A file that states no readable level counts as level 1. The level is tested before the
    // format, so a newer file with a new format name is reported as needing a newer app.
    std::int64_t level = number(info, "level").value_or(1);
    if (level > Database::supportedLevel) throw DatabaseFailure::unsupportedLevel(level);
    auto format = info.find("format");
    if (format == info.end()) throw DatabaseFailure::badRecord("format none");
    if (format->second != Database::protectedFormat)
        throw DatabaseFailure::badRecord("format " + format->second);

    Database::Contents contents;
    contents.locations = readLocations(database);
    readRules(database, contents);
    readAppFiles(database, contents);
    if (auto version = info.find("version"); version != info.end())
        contents.version = version->second;
    contents.level = level;
    // Without a stated count the loaded rules are counted, which leaves out those whose expression
    // was refused.
    contents.ruleCount =
        number(info, "rule_count").value_or(static_cast<std::int64_t>(contents.rules.size()));
    contents.appCount = number(info, "app_count").value_or(0);
    return Database(std::move(contents));
}

}  // namespace

bool Database::isPlainSQLite(std::string_view path) {
    FileDescriptor file = platform::openRegularFile(std::string(path));
    char head[sizeof(sqliteHeader)];
    std::size_t have = 0;
    // A read may return fewer bytes than asked for or be interrupted by a signal, so it repeats
    // until all 16 are in or the file ends.
    while (have < sizeof(head)) {
        ssize_t got = ::read(file.get(), head + have, sizeof(head) - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            throwErrno(errno, std::string(path));
        }
        // A file shorter than 16 bytes, even an empty one, is not plain; load then tries it as
        // protected.
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    return have == sizeof(head) && std::memcmp(head, sqliteHeader, sizeof(head)) == 0;
}

Database Database::loadProtected(std::string_view path) {
    auto database = RulesCipher::open(path, false);
    return readProtected(*database);
}

Database Database::loadProtected(std::span<const std::uint8_t> bytes) {
    // Declared before the connection so that it is destroyed after it: the bytes must stay
    // readable for as long as the database is open.
    MemoryDatabaseFile file(bytes);
    auto database = RulesCipher::open(file.name(), MemoryDatabaseFile::vfsName());
    return readProtected(*database);
}

Database Database::load(std::string_view path) {
    // There is no third case: whatever lacks the plain header goes to the protected loader, which
    // reports what is wrong with it.
    if (!isPlainSQLite(path)) return loadProtected(path);
    return converting(RulesSource::read(path));
}

}  // namespace lumora::engine
