// Regular expressions: the rules that did not reduce to fragments, run one by one with ICU,
// except where a text lacks what every match shows (the expression's gate), or where a text's
// suffix cannot match because the text did not.
#include <array>
#include <optional>

#include "engine/rules/RuleSet.h"
#include "engine/rules/RuleSetTexts.h"

namespace lumora::engine {
namespace {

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

// The pairs of a text's folder part, up to and with its last "/", kept from the text before on
// this thread: the items of one folder come together in a walk, and only their names differ.
class FolderPairs {
  public:
    // The pairs of the whole text.
    RuleSetRegexGate::Bigrams with(std::string_view text) {
        std::size_t slash = text.rfind('/');
        std::string_view folder =
            slash == std::string_view::npos ? std::string_view() : text.substr(0, slash + 1);
        if (!known_ || folder != folder_) {
            known_ = false;  // until both are the new folder's
            folder_.assign(folder);
            pairs_.clear();
            pairs_.add(folder);
            known_ = true;
        }
        RuleSetRegexGate::Bigrams all = pairs_;
        all.add(text.substr(folder.empty() ? 0 : folder.size() - 1));
        return all;
    }

  private:
    std::string folder_;
    RuleSetRegexGate::Bigrams pairs_;
    bool known_ = false;
};

FolderPairs& folderPairs() {
    thread_local FolderPairs pairs;
    return pairs;
}

}  // namespace

void RuleSet::planRegexes() {
    for (const RegexRule& entry : regexes_) {
        const std::string& pattern = entry.regex.pattern();
        regexPlans_.push_back({RuleSetRegexGate::of(pattern), isSuffixSafe(pattern)});
    }
}

void RuleSet::collectRegexes(const RuleSetTexts& texts, std::vector<Found>& found) const {
    // A rule hits when any of the four texts matches, and its hit text is the pattern whichever
    // text matched; so the texts may be tried in any order, the long ones first.
    //
    // The gates read lower-cased ASCII only: outside ASCII, case-insensitive matching can match
    // text that lower-casing does not produce. When every text is ASCII, the pairs of bytes they
    // hold together turn away at once the expressions whose literal runs none of them shows.
    bool allASCII = true;
    thread_local RuleSetRegexGate::Bigrams present;
    for (std::size_t t = 0; t < RuleSetTexts::count; ++t) {
        const RuleSetTexts::Text& text = texts[t];
        if (text.same >= 0) continue;
        allASCII = allASCII && text.ascii;
        // A text that ends an earlier one adds at most the pair its own first byte begins.
        if (t == RuleSetTexts::full)
            present = folderPairs().with(text.normal);
        else if (text.ends < 0)
            present.add(text.normal);
        else if (text.skip == 1)
            present.add(text.normal.substr(0, 2));
    }
    std::array<std::optional<RuleSetRegex::Input>, RuleSetTexts::count> inputs;

    for (std::size_t r = 0; r < regexes_.size(); ++r) {
        const RegexPlan& plan = regexPlans_[r];
        if (allASCII && !plan.gate.runsMayOccurIn(present)) continue;
        std::array<bool, RuleSetTexts::count> tried{};
        bool hit = false;
        for (std::size_t t = 0; t < RuleSetTexts::count && !hit; ++t) {
            const RuleSetTexts::Text& text = texts[t];
            if (text.same >= 0) continue;
            tried[t] = true;
            // What a suffix matches, the text matches; and a text the gate turns away has none.
            if (plan.suffixSafe && text.ends >= 0 && text.skip == 0 &&
                tried[static_cast<std::size_t>(text.ends)])
                continue;
            if (text.ascii && !plan.gate.isOpen() && !plan.gate.mayMatch(text.normal)) continue;
            if (!inputs[t]) inputs[t].emplace(text.raw);
            hit = regexes_[r].regex.findsMatch(*inputs[t]);
        }
        if (hit) found.push_back({&regexes_[r].rule, regexes_[r].regex.pattern()});
    }
}

}  // namespace lumora::engine
