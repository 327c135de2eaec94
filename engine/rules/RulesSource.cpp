/*
 * Loads the authored rules tables into maps keyed by id, then assembles application fingerprints
 * from those maps alone. `read` runs one reader per group of tables, and each copies its rows
 * without checking that the ids they mention exist. The lookups made later, in `bundleIDs` and
 * `fingerprint`, therefore skip ids that lead nowhere. Link tables are read in row order, and that
 * order carries through to the files, suites and bundle identifiers of a fingerprint.
 */
#include "engine/rules/RulesSource.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <unordered_set>

#include "engine/rules/DatabaseFailure.h"
#include "engine/rules/SQLiteDatabase.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace text = platform::text;

// Space separators and the tab: what authors pad patterns with. Line breaks stay.
bool isBlank(UChar32 c) {
    return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR;
}

// Works on whole characters from both ends and stops at ill-formed UTF-8, which is kept. Blanks
// inside the pattern stay, and a pattern of blanks alone becomes empty.
std::string trimmedBlanks(std::string_view s) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(s.data());
    const auto length = static_cast<std::int32_t>(s.size());
    std::int32_t start = 0;
    while (start < length) {
        std::int32_t next = start;
        UChar32 c;
        U8_NEXT(bytes, next, length, c);
        if (c < 0 || !isBlank(c)) break;
        start = next;
    }
    std::int32_t end = length;
    while (end > start) {
        std::int32_t previous = end;
        UChar32 c;
        U8_PREV(bytes, start, previous, c);
        if (c < 0 || !isBlank(c)) break;
        end = previous;
    }
    return std::string(
        s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

// Looks only at the first character, for expressions too: "^/Library" does not count as a path,
// "~/Library" does.
bool isPathPattern(std::string_view pattern) {
    return !pattern.empty() && (pattern.front() == '/' || pattern.front() == '~');
}

// Matches anywhere in the title and in any case, so "Installer Packages" counts.
bool titleMarksPackage(const std::string& title) {
    return text::lower(title).find("package") != std::string::npos;
}

// Column 4 is `scope` in the query of `readRules`. NULL means the rule has no scope, while a text
// that `ruleScope` does not know ends the whole read.
std::optional<RuleScope> scopeOf(const SQLiteDatabase::Statement& row, std::int64_t id) {
    if (row.isNull(4)) return std::nullopt;
    std::string raw = row.text(4);
    auto scope = ruleScope(raw);
    if (!scope) throw DatabaseFailure::badValue("rule", id, raw);
    return scope;
}

// The column numbers follow the SELECT in `readRules`; the two must change together.
void decodeRule(const SQLiteDatabase::Statement& row, RulesSource& source) {
    RulesSource::Rule rule;
    rule.id = row.integer(0);
    std::string action = row.text(1);
    auto parsed = ruleAction(action);
    if (!parsed) throw DatabaseFailure::badValue("rule", rule.id, action);
    rule.action = *parsed;
    rule.scope = scopeOf(row, rule.id);
    rule.pattern = row.text(2);
    rule.isRegex = row.integer(3) != 0;
    source.rules.insert_or_assign(rule.id, std::move(rule));
}

void readVersion(SQLiteDatabase& database, RulesSource& source) {
    auto rows = database.prepare("SELECT value FROM info WHERE key = 'version'");
    // The default "?" survives when there is no version row or its value is NULL.
    while (rows.step())
        if (!rows.isNull(0)) source.version = rows.text(0);
}

void readRules(SQLiteDatabase& database, RulesSource& source) {
    auto rows = database.prepare("SELECT id, action, pattern, is_regex, scope FROM rules");
    while (rows.step()) decodeRule(rows, source);
}

void readApps(SQLiteDatabase& database, RulesSource& source) {
    auto rows = database.prepare("SELECT id, name, bundle_id FROM apps ORDER BY id");
    while (rows.step()) {
        KnownApp app{rows.integer(0), rows.text(1), rows.text(2)};
        // Rows come by ascending id, so when two applications share an identifier apart from case,
        // the one with the higher id keeps the entry: ids 3 "Com.X" and 8 "com.x" leave "com.x" ->
        // 8. This has to run before `app` is moved from below.
        if (!app.bundleID.empty()) source.appByBundleID[text::lower(app.bundleID)] = app.id;
        source.apps.insert_or_assign(app.id, std::move(app));
    }
}

void readLocations(SQLiteDatabase& database, RulesSource& source) {
    // The title column is optional, and naming it in the query when it is missing would make the
    // prepare fail.
    bool titled = database.columns("locations").contains("title");
    auto rows = database.prepare(titled ? "SELECT id, path, title FROM locations"
                                        : "SELECT id, path FROM locations");
    while (rows.step()) {
        std::int64_t id = rows.integer(0);
        source.locations.insert_or_assign(id, rows.text(1));
        if (!titled) continue;
        // Erasing matters when an id occurs twice: the later row replaces the path, so a title
        // from the earlier row must not remain beside it.
        if (rows.isNull(2))
            source.locationTitles.erase(id);
        else
            source.locationTitles.insert_or_assign(id, rows.text(2));
    }
}

// Both suite tables are optional. Main applications are gathered first, so that each suite can
// take its complete list when its own row is read; lists whose rule has no suite row are dropped.
void readSuites(SQLiteDatabase& database, RulesSource& source) {
    if (database.columns("suites").empty()) return;
    std::map<std::int64_t, std::vector<std::int64_t>> mainApps;
    if (!database.columns("suite_main_apps").empty()) {
        auto rows = database.prepare("SELECT rule_id, app_id FROM suite_main_apps ORDER BY rowid");
        while (rows.step()) mainApps[rows.integer(0)].push_back(rows.integer(1));
    }
    auto rows = database.prepare("SELECT rule_id, parent_folder_is_suite FROM suites");
    while (rows.step()) {
        std::int64_t ruleID = rows.integer(0);
        RulesSource::Suite suite;
        suite.parentFolderIsSuite = rows.integer(1) != 0;
        if (auto found = mainApps.find(ruleID); found != mainApps.end())
            suite.mainApps = found->second;
        source.suites.insert_or_assign(ruleID, std::move(suite));
    }
}

void readLinks(SQLiteDatabase& database, RulesSource& source) {
    // Each row is filed in both directions, so the two maps agree: rows (1, 10) and (2, 10) give
    // rule 10 to applications 1 and 2, and list both under rule 10. Repeated rows are kept.
    // Ordering by rowid requires tables that have one.
    auto rows = database.prepare("SELECT app_id, rule_id FROM app_rules ORDER BY rowid");
    while (rows.step()) {
        std::int64_t appID = rows.integer(0);
        std::int64_t ruleID = rows.integer(1);
        source.rulesByApp[appID].push_back(ruleID);
        source.appsByRule[ruleID].push_back(appID);
    }
    auto places =
        database.prepare("SELECT rule_id, location_id FROM rule_locations ORDER BY rowid");
    while (places.step()) source.locationsByRule[places.integer(0)].push_back(places.integer(1));
}

// Looks up without inserting; a missing key gives a shared empty list. The reference is good only
// while the map keeps that entry.
const std::vector<std::int64_t>& listOf(const RulesSource::ByID<std::vector<std::int64_t>>& map,
                                        std::int64_t key) {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& none = *new const std::vector<std::int64_t>();
    auto found = map.find(key);
    return found == map.end() ? none : found->second;
}

// Files hashed over every field, so that repeated ones are found in one pass however many files
// an application has.
struct FileHash {
    std::size_t operator()(const AppFingerprint::File* file) const {
        return std::hash<AppFingerprint::File>{}(*file);
    }
};
struct SameFile {
    bool operator()(const AppFingerprint::File* a, const AppFingerprint::File* b) const {
        return *a == *b;
    }
};

// The files without repeats (equal in every field), each kept where it first occurs.
std::vector<AppFingerprint::File> withoutRepeats(std::vector<AppFingerprint::File> files) {
    std::vector<bool> first(files.size());
    {
        // The set holds pointers into `files` and compares what they point to, so every first
        // occurrence is marked before anything is moved out. Moving during this pass would change
        // elements the set still compares against.
        std::unordered_set<const AppFingerprint::File*, FileHash, SameFile> seen;
        seen.reserve(files.size());
        for (std::size_t i = 0; i < files.size(); ++i) first[i] = seen.insert(&files[i]).second;
    }
    std::vector<AppFingerprint::File> kept;
    kept.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (first[i]) kept.push_back(std::move(files[i]));
    return kept;
}

}  // namespace

RulesSource RulesSource::read(std::string_view path) {
    SQLiteDatabase database(path, SQLiteDatabase::fromOutside);
    return read(database);
}

// The readers fill separate maps and do not depend on each other's order. An exception from any of
// them discards the partly filled source.
RulesSource RulesSource::read(SQLiteDatabase& database) {
    RulesSource source;
    readVersion(database, source);
    readRules(database, source);
    readApps(database, source);
    readLocations(database, source);
    readSuites(database, source);
    readLinks(database, source);
    return source;
}

// The pointers lead into `rules` of this object and must not outlive it or the entries they name.
std::vector<const RulesSource::Rule*> RulesSource::orderedRules() const {
    std::vector<const Rule*> ordered;
    ordered.reserve(rules.size());
    for (const auto& [id, rule] : rules) ordered.push_back(&rule);
    std::sort(ordered.begin(), ordered.end(),
              [](const Rule* a, const Rule* b) { return a->id < b->id; });
    return ordered;
}

std::vector<std::string> RulesSource::bundleIDs(std::span<const std::int64_t> appIDs,
                                                std::string_view excluding) const {
    std::vector<std::string> result;
    for (std::int64_t id : appIDs) {
        auto app = apps.find(id);
        if (app == apps.end()) continue;
        std::string bundleID = text::lower(app->second.bundleID);
        // `excluding` is compared with lower-cased text, so it must be lower-cased itself or it
        // excludes nothing. With "Com.A", "com.a" and "com.b", excluding "com.b", the result is
        // "com.a" alone.
        if (bundleID.empty() || bundleID == excluding) continue;
        if (std::find(result.begin(), result.end(), bundleID) == result.end())
            result.push_back(std::move(bundleID));
    }
    return result;
}

// Walks the application's linked rules in row order. A suite rule becomes a suite entry named by
// its pattern; an attribution rule becomes one file per usable location, or a single file when it
// has no locations but its pattern is a path. Other rules, and links to rules that do not exist,
// add nothing.
AppFingerprint RulesSource::fingerprint(std::int64_t appID, std::string_view bundleID) const {
    AppFingerprint fingerprint;
    std::vector<AppFingerprint::File> files;
    for (std::int64_t ruleID : listOf(rulesByApp, appID)) {
        auto found = rules.find(ruleID);
        if (found == rules.end()) continue;
        const Rule& rule = found->second;
        const auto& linked = listOf(appsByRule, ruleID);

        if (rule.action == RuleAction::suite) {
            auto suite = suites.find(ruleID);
            if (suite == suites.end()) continue;
            const auto& main = suite->second.mainApps;
            AppFingerprint::Suite entry;
            entry.name = rule.pattern;
            entry.parentFolderIsSuite = suite->second.parentFolderIsSuite;
            // `bundleIDs` leaves this application out, and it is appended afterwards, so it
            // appears once and last: among the main applications only if listed there by id, among
            // the members in every case.
            entry.mainApps = bundleIDs(main, bundleID);
            if (std::find(main.begin(), main.end(), appID) != main.end())
                entry.mainApps.emplace_back(bundleID);
            entry.members = bundleIDs(linked, bundleID);
            entry.members.emplace_back(bundleID);
            fingerprint.suites.push_back(std::move(entry));
            continue;
        }
        if (!isAttribution(rule.action)) continue;

        AppFingerprint::File file;
        file.pattern = trimmedBlanks(rule.pattern);
        file.isRegex = rule.isRegex;
        file.role = rule.action == RuleAction::cache  ? AppFingerprint::File::Role::cache
                    : rule.action == RuleAction::data ? AppFingerprint::File::Role::data
                                                      : AppFingerprint::File::Role::file;
        std::vector<std::int64_t> others;
        for (std::int64_t id : linked)
            if (id != appID) others.push_back(id);
        // This application is removed by id above and by identifier here, so another application
        // row with the same bundle identifier is not reported as sharing the file.
        file.sharedWith = bundleIDs(others, bundleID);
        // Tested after trimming, so that padding before a "/" or "~" does not hide a path.
        bool isPath = isPathPattern(file.pattern);

        const auto& places = listOf(locationsByRule, ruleID);
        // Without a location only a path pattern says where to look; a bare name is dropped.
        if (places.empty()) {
            if (isPath) files.push_back(file);
            continue;
        }
        for (std::int64_t locationID : places) {
            auto title = locationTitles.find(locationID);
            auto location = locations.find(locationID);
            AppFingerprint::File placed = file;
            // A package title wins over the location's path. Otherwise a non-empty path becomes
            // the root, and failing that only a path pattern is kept, without a root. Pattern
            // "a.log" at "/var/log" and at a location titled "Packages" gives two files: one
            // rooted at "/var/log", one marked as a package.
            if (title != locationTitles.end() && titleMarksPackage(title->second)) {
                placed.isPackage = true;
            } else if (location != locations.end() && !location->second.empty()) {
                placed.root = location->second;
            } else if (!isPath) {
                continue;
            }
            files.push_back(std::move(placed));
        }
    }

    // Repeats arise when, for instance, two locations of a rule both have package titles, or the
    // same link row occurs twice.
    fingerprint.files = withoutRepeats(std::move(files));

    if (auto app = apps.find(appID); app != apps.end() && !app->second.name.empty())
        fingerprint.appName = app->second.name;
    return fingerprint;
}

}  // namespace lumora::engine
