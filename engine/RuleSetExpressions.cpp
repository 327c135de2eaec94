// Regular expressions: the rules that did not reduce to fragments, run one by one with ICU,
// except where a text lacks what every match shows (the expression's gate), or where a text's
// suffix cannot match because the text did not.
#include <array>
#include <optional>

#include "engine/RuleSet.h"
#include "platform/Text.h"

namespace lumora::kit {
namespace {

namespace text = platform::text;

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

}  // namespace

void RuleSet::planRegexes() {
    for (const RegexRule& entry : regexes_) {
        const std::string& pattern = entry.regex.pattern();
        regexPlans_.push_back({RuleSetRegexGate::of(pattern), isSuffixSafe(pattern)});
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
    // The gates read lower-cased ASCII only: outside ASCII, case-insensitive matching can match
    // text that lower-casing does not produce. A text that ends an ASCII text is ASCII too; the
    // lower-cased forms are made when first needed.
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
    std::array<std::optional<RuleSetRegexGate::Text>, 4> lowered;
    auto lowerOf = [&](std::size_t t) -> const RuleSetRegexGate::Text& {
        if (!lowered[t]) lowered[t].emplace(RuleKey::normalized(texts[t], scratch[t]));
        return *lowered[t];
    };
    std::array<std::optional<RuleSetRegex::Input>, 4> inputs;

    for (std::size_t r = 0; r < regexes_.size(); ++r) {
        const RegexPlan& plan = regexPlans_[r];
        std::array<bool, 4> tried{};
        bool hit = false;
        for (std::size_t t = 0; t < texts.size() && !hit; ++t) {
            if (repeated[t]) continue;
            tried[t] = true;
            // What a suffix matches, the text matches; and a text the gate turns away has none.
            const Relation& relation = ends[t];
            if (plan.suffixSafe && relation.to >= 0 && relation.skip == 0 &&
                tried[static_cast<std::size_t>(relation.to)])
                continue;
            if (ascii[t] && !plan.gate.isOpen() && !plan.gate.mayMatch(lowerOf(t))) continue;
            if (!inputs[t]) inputs[t].emplace(texts[t]);
            hit = regexes_[r].regex.findsMatch(*inputs[t]);
        }
        if (hit) found.push_back({&regexes_[r].rule, regexes_[r].regex.pattern()});
    }
}

}  // namespace lumora::kit
