// A list of rules indexed for matching, and the verdict of the rules on an item.
//
// Names, path tails and full paths are found by digesting the item's texts and looking the keys
// up; literal fragments by one rolling hash per fragment length over the item's case-folded
// texts, with a bit filter in front of the probe table, answering as the expression they came
// from does under ICU; only the expressions that did not reduce to fragments are run, each
// within ICU's time limit (RuleSetRegex::timeLimit). A rule set is built once and then only read,
// from any number of threads.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/rules/Rule.h"
#include "engine/rules/RuleKey.h"
#include "engine/rules/RuleSetRegex.h"
#include "engine/rules/RuleSetRegexGate.h"
#include "engine/rules/RuleVerdict.h"

namespace lumora::engine {

class Database;
class RuleSetTexts;

class RuleSet {
  public:
    using Regex = RuleSetRegex;

    // An item as the rules see it.
    struct Subject {
        std::string name;          // last path component
        std::string relativePath;  // below the scanned root, no leading "/"; else the name
        std::string fullPath;      // absolute, no trailing "/"
        std::string tildePath;     // "~/..." below the home folder; else the full path

        // The subject of a path below a scanned root, for a home folder.
        static Subject of(std::string_view path, std::string_view root, std::string_view home);
        // A subject whose four texts are all `name`.
        static Subject named(std::string_view name);

        bool operator==(const Subject&) const = default;
    };

    // A rule that hit, and the item's text that it matched: the name, tail, path or path prefix
    // for key matchers, the matched bytes of the case-folded text for fragments, the pattern for
    // expressions. The rule's linked applications are sealed under that text.
    struct Hit {
        Rule rule;
        std::string text;
        bool operator==(const Hit&) const = default;
    };

    struct RegexRule {
        Rule rule;
        Regex regex;
    };
    struct FragmentLength {
        std::int64_t length;
        std::uint64_t power;  // M^(length-1)
    };
    // 65,536 bits; the low 16 bits of a probe choose its bit.
    using Filter = std::array<std::uint64_t, 1024>;
    using Index = std::unordered_map<RuleKey, std::vector<Rule>>;

    RuleSet() = default;
    // Indexes the rules in the given order.
    explicit RuleSet(std::span<const Rule> rules);

    const Index& names() const { return names_; }
    const Index& tails() const { return tails_; }
    const Index& fullPaths() const { return fullPaths_; }
    const std::vector<RegexRule>& regexes() const { return regexes_; }
    const std::unordered_map<std::uint64_t, std::vector<Rule>>& fragments() const {
        return fragments_;
    }
    const std::vector<FragmentLength>& fragmentLengths() const { return fragmentLengths_; }
    const Filter& fragmentFilter() const { return fragmentFilter_; }

    // Every hit, by rule id ascending (hits of one rule in the order they were found).
    std::vector<Hit> hits(const Subject& subject) const;
    // The rules of hits(for:), one entry per hit.
    std::vector<Rule> matchingRules(const Subject& subject) const;
    // What the rules decide. The database supplies the sealed application links; without one an
    // attribution yields unknown.
    RuleVerdict verdict(const Subject& subject, const Database* database) const;

    static bool filterHas(const Filter& filter, std::uint64_t probe) {
        return (filter[(probe >> 6) & 1023] >> (probe & 63)) & 1;
    }

  private:
    // A hit while it is collected: its text is a view of the subject, of a rule's pattern or of
    // this thread's matching buffers, valid until the thread's next collection.
    struct Found {
        const Rule* rule;
        std::string_view text;
    };
    // What matching needs beyond the fields, derived from them when the set is built: for each
    // fragment length M^length and the places its fragments ask for; a filter over the hashes
    // whose probes are in the table, tested before a probe is computed; and for each expression
    // what a text must show before it can match, and whether it can match a suffix of a text
    // without matching the text.
    struct LengthPlan {
        std::uint64_t lengthPower;
        unsigned places;
    };
    struct RegexPlan {
        RuleSetRegexGate gate;    // what an ASCII text must show first
        bool suffixSafe = false;  // a match in a text's suffix is a match in the text
    };

    void planFragments();
    void planRegexes();
    void collect(const Subject& subject, std::vector<Found>& found) const;
    void collectNames(RuleSetTexts& texts, std::vector<Found>& found) const;
    void collectTails(RuleSetTexts& texts, std::vector<Found>& found) const;
    void collectFullPaths(RuleSetTexts& texts, std::vector<Found>& found) const;
    void collectFragments(const RuleSetTexts& texts, std::vector<Found>& found) const;
    void collectRegexes(const RuleSetTexts& texts, std::vector<Found>& found) const;

    Index names_;
    Index tails_;
    Index fullPaths_;
    std::vector<RegexRule> regexes_;
    std::unordered_map<std::uint64_t, std::vector<Rule>> fragments_;
    std::vector<FragmentLength> fragmentLengths_;
    Filter fragmentFilter_{};

    // A bit per key of each index, chosen by its low 16 bits: most texts of an item have no rule,
    // and the filter tells so before the map is searched.
    Filter nameKeys_{};
    Filter tailKeys_{};
    Filter pathKeys_{};

    // A number no other rule set object of the process has had, copies and moves included: the
    // per-thread memo of fragment windows belongs to one set's tables.
    struct Identity {
        std::uint64_t value = next();
        Identity() = default;
        Identity(const Identity&) : value(next()) {}
        Identity(Identity&& other) noexcept : value(next()) { other.value = next(); }
        Identity& operator=(const Identity&) {
            value = next();
            return *this;
        }
        Identity& operator=(Identity&& other) noexcept {
            value = next();
            other.value = next();
            return *this;
        }
        static std::uint64_t next() noexcept;
    };

    std::vector<LengthPlan> lengthPlans_;
    std::vector<std::size_t> firstLengths_;  // lengths with fragments that begin a text
    Filter hashFilter_{};
    std::vector<RegexPlan> regexPlans_;
    Identity identity_;
};

}  // namespace lumora::engine
