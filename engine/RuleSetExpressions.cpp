// Regular expressions: the rules that did not reduce to fragments, run one by one with ICU,
// except where a literal that every match contains is missing, or where a text's suffix cannot
// match because the text did not.
#include <array>
#include <optional>

#include "engine/RuleSet.h"
#include "platform/Text.h"

namespace lumora::kit {
namespace {

namespace text = platform::text;

// An inline flag group that turns on free spacing ("(?x)", "(?ix-s:"): literal characters of
// the pattern then no longer stand for themselves.
bool mayUseFreeSpacing(std::string_view pattern) {
    for (std::size_t at = pattern.find("(?"); at != std::string_view::npos;
         at = pattern.find("(?", at + 1)) {
        for (std::size_t i = at + 2; i < pattern.size(); ++i) {
            char c = pattern[i];
            if (c == 'x') return true;
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) break;
        }
    }
    return false;
}

// Whether a match in a suffix of a text (one that begins where a character begins) is always a
// match in the whole text: nothing in the expression looks at the start of the text or before
// the match. Conservative: "^" anywhere but right after "[", the escapes \A \G \b \B \X \Q
// and every group that begins "(?" other than "(?:" make it unsafe.
bool isSuffixSafe(std::string_view pattern) {
    bool afterOpenClass = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        bool openClass = false;
        if (c == '\\') {
            if (i + 1 < pattern.size() &&
                std::string_view("AGbBXQ").find(pattern[i + 1]) != std::string_view::npos)
                return false;
            ++i;
        } else if (c == '^') {
            if (!afterOpenClass) return false;
        } else if (c == '(') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '?' &&
                !(i + 2 < pattern.size() && pattern[i + 2] == ':'))
                return false;
        } else if (c == '[') {
            openClass = true;
        }
        afterOpenClass = openClass;
    }
    return true;
}

// Where `part` last occurs in `text`, or npos; found forwards, the fast direction.
std::size_t lastOccurrence(std::string_view text, std::string_view part) {
    std::size_t last = std::string_view::npos;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + 1))
        last = at;
    return last;
}

// The set of ASCII bytes in a text: a literal with a byte the text lacks cannot occur in it.
using ByteSet = std::array<std::uint64_t, 2>;

ByteSet byteSetOf(std::string_view ascii) {
    ByteSet set{};
    for (char c : ascii) {
        auto byte = static_cast<unsigned char>(c) & 127u;
        set[byte >> 6] |= std::uint64_t{1} << (byte & 63);
    }
    return set;
}

bool isWithin(const ByteSet& part, const ByteSet& whole) {
    return ((part[0] & ~whole[0]) | (part[1] & ~whole[1])) == 0;
}

}  // namespace

void RuleSet::planRegexes() {
    // Only a literal in ASCII can be looked for in lower-cased ASCII text before the expression
    // runs: case-insensitive matching of other scripts may match text of another length.
    for (const RegexRule& entry : regexes_) {
        const std::string& pattern = entry.regex.pattern();
        auto literal = RuleSetRegex::literal(pattern);
        bool usable = literal && text::isASCII(literal->literal) && !mayUseFreeSpacing(pattern);
        std::string required = usable ? literal->literal : std::string();
        ByteSet bytes = byteSetOf(required);
        regexPlans_.push_back({std::move(required), bytes, isSuffixSafe(pattern)});
    }
}

void RuleSet::collectRegexes(const Subject& subject, std::vector<Found>& found) const {
    // A rule hits when any of the four texts matches, and its hit text is the pattern whichever
    // text matched; so the texts may be tried in any order, the long ones first.
    const std::array<std::string_view, 4> texts{subject.fullPath, subject.tildePath,
                                                subject.relativePath, subject.name};
    // How each text relates to an earlier one: equal to it, or ending it from its first byte
    // (skip 0) or from its second (skip 1, as "~/x" ends "/Users/a/x").
    struct Relation {
        int to = -1;
        std::size_t skip = 0;
    };
    std::array<bool, 4> repeated{};
    std::array<Relation, 4> ends{};
    for (std::size_t t = 1; t < texts.size(); ++t) {
        for (std::size_t u = 0; u < t && ends[t].to < 0; ++u) {
            if (texts[u] == texts[t]) {
                repeated[t] = true;
                break;
            }
            for (std::size_t skip = 0; skip < 2 && skip < texts[t].size(); ++skip) {
                // The shared part must begin a character: one cut from inside a character
                // decodes differently on its own.
                bool continuation = (static_cast<unsigned char>(texts[t][skip]) & 0xC0) == 0x80;
                if (!continuation && texts[u].size() > texts[t].size() - skip &&
                    texts[u].ends_with(texts[t].substr(skip))) {
                    ends[t] = {static_cast<int>(u), skip};
                    break;
                }
            }
        }
    }
    // The literal test works on lower-cased ASCII only: outside ASCII, case-insensitive matching
    // can match text that lower-casing does not produce. A text that ends an ASCII text is
    // ASCII too; the lower-cased forms are made when first needed.
    std::array<bool, 4> ascii{};
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const Relation& relation = ends[t];
        if (relation.to >= 0)
            ascii[t] = ascii[static_cast<std::size_t>(relation.to)] &&
                       (relation.skip == 0 || static_cast<unsigned char>(texts[t][0]) < 0x80);
        else
            ascii[t] = text::isASCII(texts[t]);
    }
    thread_local std::array<std::string, 4> scratch;
    std::array<std::optional<std::string_view>, 4> lowered;
    auto lowerOf = [&](std::size_t t) {
        if (!lowered[t]) lowered[t] = RuleKey::normalized(texts[t], scratch[t]);
        return *lowered[t];
    };
    std::array<std::optional<RuleSetRegex::Input>, 4> inputs;
    std::array<std::optional<ByteSet>, 4> byteSets;

    for (std::size_t r = 0; r < regexes_.size(); ++r) {
        const RegexPlan& plan = regexPlans_[r];
        const std::string& literal = plan.literal;
        // Where the literal last occurs in each text (npos: nowhere), or unknown.
        std::array<std::optional<std::size_t>, 4> lastAt;
        auto contains = [&](std::size_t t) {
            if (literal.empty() || !ascii[t]) return true;
            const Relation& relation = ends[t];
            if (relation.to >= 0 && lastAt[static_cast<std::size_t>(relation.to)]) {
                // An occurrence in the part shared with the earlier text shows there; only
                // one that begins at a first byte of its own is new.
                auto u = static_cast<std::size_t>(relation.to);
                std::size_t shared = texts[t].size() - relation.skip;
                std::size_t at = *lastAt[u];
                if (at != std::string_view::npos && at >= texts[u].size() - shared) return true;
                return relation.skip == 1 && lowerOf(t).starts_with(literal);
            }
            std::string_view lower = lowerOf(t);
            if (!byteSets[t]) byteSets[t] = byteSetOf(lower);
            lastAt[t] = isWithin(plan.bytes, *byteSets[t]) ? lastOccurrence(lower, literal)
                                                           : std::string_view::npos;
            return *lastAt[t] != std::string_view::npos;
        };
        std::array<bool, 4> tried{};
        bool hit = false;
        for (std::size_t t = 0; t < texts.size() && !hit; ++t) {
            if (repeated[t]) continue;
            tried[t] = true;
            // Every match contains the literal; and what a suffix matches, the text matches.
            if (!contains(t)) continue;
            const Relation& relation = ends[t];
            if (plan.suffixSafe && relation.to >= 0 && relation.skip == 0 &&
                tried[static_cast<std::size_t>(relation.to)])
                continue;
            if (!inputs[t]) inputs[t].emplace(texts[t]);
            hit = regexes_[r].regex.findsMatch(*inputs[t]);
        }
        if (hit) found.push_back({&regexes_[r].rule, regexes_[r].regex.pattern()});
    }
}

}  // namespace lumora::kit
