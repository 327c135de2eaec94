// The loaded rules database through which the engine asks its questions.
//
// Made once from a rules file and immutable afterwards, so every scan reads it concurrently
// without a lock. Names and paths are held only as keyed digests inside the rules' matchers;
// the applications linked to a rule and each application's fingerprint are held sealed, under
// keys derived from the rule's text and the application's bundle identifier.
//
// A rules file is either a plain source database (an SQLite file, converted on loading) or the
// protected format the application ships and downloads: an SQLCipher database under the key
// derived at run time, holding the converted rules. Loading throws the first error met and
// leaves nothing behind: the file system's error (std::system_error), SQLiteDatabase::Failure or
// DatabaseFailure. Every query answers from memory and never fails.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/rules/AppFingerprint.h"
#include "engine/rules/DatabaseFailure.h"
#include "engine/rules/KnownApp.h"
#include "engine/rules/Rule.h"
#include "engine/rules/RuleKey.h"
#include "engine/rules/RuleScope.h"
#include "engine/rules/RuleSet.h"
#include "engine/rules/RuleSetCache.h"
#include "engine/rules/SQLiteDatabase.h"

namespace lumora::engine {

struct RulesSource;

class Database {
  public:
    using Failure = DatabaseFailure;
    using Bytes = std::vector<std::uint8_t>;

    // The highest rules level this build reads.
    static constexpr std::int64_t supportedLevel = 2;
    // The "format" value of a protected file; any other refuses the file.
    static constexpr std::string_view protectedFormat = "protected-5";

    struct Contents {
        std::string version = "?";  // "?" when the file states none
        std::int64_t level = 0;
        std::int64_t ruleCount = 0;                        // as the file states it
        std::int64_t appCount = 0;                         // as the file states it
        std::map<std::int64_t, std::string> locations;     // id -> path text
        std::vector<Rule> rules;                           // usable rules, ascending id
        std::unordered_map<std::int64_t, Bytes> appLinks;  // rule id -> sealed linked apps
        std::unordered_map<RuleKey, Bytes> appFiles;       // app lookup key -> sealed fingerprint
        // The plain source content; only for a database loaded from the plain source format.
        std::shared_ptr<const RulesSource> source;
    };

    explicit Database(Contents contents);

    const std::string& version() const { return contents_.version; }
    std::int64_t level() const { return contents_.level; }
    std::int64_t ruleCount() const { return contents_.ruleCount; }
    std::int64_t appCount() const { return contents_.appCount; }
    const std::map<std::int64_t, std::string>& locations() const { return contents_.locations; }
    const std::vector<Rule>& rules() const { return contents_.rules; }
    const std::unordered_map<std::int64_t, Bytes>& appLinks() const { return contents_.appLinks; }
    const std::unordered_map<RuleKey, Bytes>& appFiles() const { return contents_.appFiles; }
    const std::shared_ptr<const RulesSource>& source() const { return contents_.source; }

    // --- Loading ---

    // Loads a rules file: as plain source when it begins with the 16-byte SQLite header, else as
    // protected. A file that cannot be opened for that test throws std::system_error.
    static Database load(std::string_view path);
    // Whether the file begins with "SQLite format 3" and a zero byte. Throws std::system_error
    // naming the file when it cannot be opened or read or is no regular file; a pipe in its
    // place is refused at once, never waited on.
    static bool isPlainSQLite(std::string_view path);
    // Loads a protected file; the result has no source.
    static Database loadProtected(std::string_view path);
    // Loads protected content held in memory, from a private copy that SQLite reads through a
    // file system of the engine's own: what is loaded is exactly these bytes, whatever happens
    // meanwhile to the file they were read from.
    static Database loadProtected(std::span<const std::uint8_t> bytes);
    // Converts a plain source: rules compiled into matchers (a rule that does not compile is left
    // out and still counted), linked applications and fingerprints sealed. Keeps the source.
    static Database converting(RulesSource source);

    // --- Writing the protected format ---

    // Reads and converts the plain source at `source`, a file from outside, and writes it to
    // `output` as protected. Throws std::invalid_argument, touching nothing, when `output` is
    // the source itself (the same file by another name or a hard link). Failures name the file
    // they concern, except DatabaseFailure, which only the source's contents raise.
    static void protect(std::string_view source, std::string_view output);
    // Writes a temporary file beside `output` and renames it over `output`, so a failed write
    // never touches what was there. Throws SQLiteDatabase::Failure naming `output`, or
    // std::system_error when the temporary file cannot be created (naming the folder) or the
    // finished file cannot be moved into place (naming `output`).
    void writeProtected(std::string_view output) const;
    // The ten values of a rule's row: id, action, scope, kind, key, flag, probe, probe length,
    // regex and sealed links.
    std::vector<SQLiteDatabase::Value> rowValues(const Rule& rule) const;
    // The rows of app_files: each application's lookup key (16 bytes) and sealed fingerprint.
    std::vector<std::vector<SQLiteDatabase::Value>> appFileRows() const;

    // --- Sealed payloads ---

    // The fingerprint payload sealed for a lower-cased bundle identifier; none when the box is
    // malformed, sealed for another identifier or damaged.
    static std::optional<Bytes> openFingerprint(std::span<const std::uint8_t> box,
                                                std::string_view bundleID);
    static Bytes sealFingerprint(std::span<const std::uint8_t> payload, std::string_view bundleID);
    // The known applications of an opened app-links payload: a count, then per application its
    // id, name and bundle identifier. Throws PayloadReader::Truncated.
    static std::vector<KnownApp> linkedApps(std::span<const std::uint8_t> payload);
    static Bytes linkedAppsPayload(std::span<const KnownApp> apps);

    // --- Queries ---

    // The rules of scope any and of the given scopes, in id order; rules without scope never.
    RuleSet rules(RuleScope scope) const;
    RuleSet rules(std::span<const RuleScope> scopes) const;
    RuleSet rulesForAnyScope() const;
    // The same sets, each built once and kept for the life of the database (and of its copies):
    // what the scanners use, since every scan asks for the same few.
    std::shared_ptr<const RuleSet> sharedRules(RuleScope scope) const;
    std::shared_ptr<const RuleSet> sharedRules(std::span<const RuleScope> scopes) const;
    std::shared_ptr<const RuleSet> sharedRulesForAnyScope() const;
    // The large-file rules that can match inside a package: names, path tails, expressions not
    // beginning with "/" or "~", and fragments not taken from a path.
    RuleSet largeFilesBundleRules() const;
    // The application's fingerprint, whatever the letter case of the identifier; empty when the
    // rules hold none or it cannot be opened or read.
    AppFingerprint fingerprint(std::string_view bundleID) const;
    std::optional<std::string> appName(std::string_view bundleID) const;
    // The path of a named location: "~" and "~/..." below `home`, anything else below
    // `systemRoot`; none for an unknown id or an empty path text.
    std::optional<std::string> locationPath(std::int64_t id, std::string_view home,
                                            std::string_view systemRoot) const;

  private:
    Contents contents_;
    std::shared_ptr<RuleSetCache> ruleSets_;
};

}  // namespace lumora::engine
