// The loaded rules database through which the engine asks its questions.
//
// Made once from a rules file and immutable afterwards, so every scan reads it concurrently
// without a lock. Names and paths are held only as keyed digests inside the rules' matchers;
// the applications linked to a rule and each application's fingerprint are held sealed, under
// keys derived from the rule's text and the application's bundle identifier.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DatabaseFailure.h"
#include "engine/KnownApp.h"
#include "engine/Rule.h"
#include "engine/RuleKey.h"

namespace lumora::kit {

struct RulesSource;

class Database {
  public:
    using Failure = DatabaseFailure;
    using Bytes = std::vector<std::uint8_t>;

    // The highest rules level this build reads.
    static constexpr std::int64_t supportedLevel = 2;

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

    explicit Database(Contents contents) : contents_(std::move(contents)) {}

    const std::string& version() const { return contents_.version; }
    std::int64_t level() const { return contents_.level; }
    std::int64_t ruleCount() const { return contents_.ruleCount; }
    std::int64_t appCount() const { return contents_.appCount; }
    const std::map<std::int64_t, std::string>& locations() const { return contents_.locations; }
    const std::vector<Rule>& rules() const { return contents_.rules; }
    const std::unordered_map<std::int64_t, Bytes>& appLinks() const { return contents_.appLinks; }
    const std::unordered_map<RuleKey, Bytes>& appFiles() const { return contents_.appFiles; }
    const std::shared_ptr<const RulesSource>& source() const { return contents_.source; }

    // The known applications of an opened app-links payload: a count, then per application its
    // id, name and bundle identifier. Throws PayloadReader::Truncated.
    static std::vector<KnownApp> linkedApps(std::span<const std::uint8_t> payload);

  private:
    Contents contents_;
};

}  // namespace lumora::kit
