#include "engine/rules/RuleSetRegex.h"

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/rules/RuleKey.h"
#include "engine/rules/RuleSetTexts.h"
#include "platform/Text.h"

namespace lumora::engine {

struct RuleSetRegex::Input::Storage {
    icu::UnicodeString text;
};

RuleSetRegex::Input::Input(std::string_view text)
    : storage_(std::make_unique<Storage>(Storage{icu::UnicodeString::fromUTF8(
          icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))})) {}
RuleSetRegex::Input::Input(Input&&) noexcept = default;
RuleSetRegex::Input& RuleSetRegex::Input::operator=(Input&&) noexcept = default;
RuleSetRegex::Input::~Input() = default;

struct RuleSetRegex::Compiled {
    std::string pattern;
    std::unique_ptr<icu::RegexPattern> expression;
};

namespace {

// --- Matching --------------------------------------------------------------------------------

// A matcher per thread and expression. An entry holds its expression alive, so a cached matcher
// never outlives the pattern it was made from and no address is reused while it is cached.
struct CachedMatcher {
    std::shared_ptr<const RuleSetRegex::Compiled> owner;
    std::unique_ptr<icu::RegexMatcher> matcher;
};

constexpr std::size_t matcherCacheLimit = 4096;

icu::RegexMatcher& matcherFor(const std::shared_ptr<const RuleSetRegex::Compiled>& compiled) {
    thread_local std::unordered_map<const RuleSetRegex::Compiled*, CachedMatcher> cache;
    auto found = cache.find(compiled.get());
    if (found != cache.end()) return *found->second.matcher;
    if (cache.size() >= matcherCacheLimit) cache.clear();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->expression->matcher(status));
    if (U_SUCCESS(status) && matcher) matcher->setTimeLimit(RuleSetRegex::timeLimit, status);
    if (U_FAILURE(status) || !matcher) throw std::runtime_error("ICU regex matcher unavailable");
    auto& entry = cache[compiled.get()];
    entry.owner = compiled;
    entry.matcher = std::move(matcher);
    return *entry.matcher;
}

// --- Literal extraction ----------------------------------------------------------------------

using Characters = std::vector<std::string>;

bool letterOrNumber(const std::string& character) {
    int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(character.data()), i,
            static_cast<int32_t>(character.size()), c);
    if (c < 0) return false;
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) ||
           u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

enum class Repeat { once, optional, atLeastOnce };

struct Atom {
    std::size_t begin;
    std::size_t end;  // just after the atom, before its repetition
    std::optional<std::string> literal;
    Repeat repeat = Repeat::once;
};

// Just after the character class that begins at `at` ("["), or the end of the pattern.
std::size_t endOfClass(const Characters& p, std::size_t at) {
    std::size_t i = at + 1;
    if (i < p.size() && p[i] == "^") ++i;
    if (i < p.size() && p[i] == "]") ++i;
    while (i < p.size()) {
        if (p[i] == "\\")
            i += 2;
        else if (p[i] == "]")
            return i + 1;
        else
            ++i;
    }
    return p.size();
}

// Just after the group that begins at `at` ("("), or the end of the pattern.
std::size_t endOfGroup(const Characters& p, std::size_t at) {
    int depth = 0;
    std::size_t i = at;
    while (i < p.size()) {
        if (p[i] == "\\") {
            i += 2;
        } else if (p[i] == "[") {
            i = endOfClass(p, i);
        } else if (p[i] == "(") {
            ++depth;
            ++i;
        } else if (p[i] == ")") {
            --depth;
            ++i;
            if (depth == 0) return i;
        } else {
            ++i;
        }
    }
    return p.size();
}

// The atoms of a pattern, or none when the pattern has something the analysis does not model.
std::optional<std::vector<Atom>> atomsOf(const Characters& p) {
    std::vector<Atom> atoms;
    std::size_t i = 0;
    while (i < p.size()) {
        Atom atom{i, i, std::nullopt};
        const std::string& c = p[i];
        if (c == "\\") {
            if (i + 1 >= p.size()) return std::nullopt;
            const std::string& next = p[i + 1];
            if (next == "Q") return std::nullopt;
            if (!letterOrNumber(next)) atom.literal = next;
            i += 2;
        } else if (c == "[") {
            i = endOfClass(p, i);
        } else if (c == "(") {
            i = endOfGroup(p, i);
        } else if (c == "|" || c == "*" || c == "+" || c == "?" || c == "{") {
            return std::nullopt;
        } else if (c == "." || c == "^" || c == "$") {
            ++i;
        } else {
            atom.literal = c;
            ++i;
        }
        atom.end = i;

        if (i < p.size()) {
            bool quantified = true;
            if (p[i] == "*" || p[i] == "?") {
                atom.repeat = Repeat::optional;
                ++i;
            } else if (p[i] == "+") {
                atom.repeat = Repeat::atLeastOnce;
                ++i;
            } else if (p[i] == "{") {
                std::size_t close = i + 1;
                while (close < p.size() && p[close] != "}") ++close;
                if (close >= p.size()) return std::nullopt;
                bool fromZero = i + 1 < p.size() && (p[i + 1] == "0" || p[i + 1] == ",");
                atom.repeat = fromZero ? Repeat::optional : Repeat::atLeastOnce;
                i = close + 1;
            } else {
                quantified = false;
            }
            if (quantified && i < p.size() && (p[i] == "?" || p[i] == "+")) ++i;
        }
        atoms.push_back(std::move(atom));
    }
    return atoms;
}

std::string joined(const Characters& p, std::size_t begin, std::size_t end) {
    std::string out;
    for (std::size_t i = begin; i < end && i < p.size(); ++i) out += p[i];
    return out;
}

// Whether a search for the normalised literal in a case-folded text finds what ICU's
// case-insensitive match of the written literal finds: ICU compares case foldings, neither
// lower case nor composed forms, and its "$" and "." treat line terminators apart.
bool searchesAsICU(const RuleSetRegex::Literal& found) {
    if (RuleSetTexts::findsLineTerminator(found.literal)) return false;
    return platform::text::caseFolded(found.written) == found.literal;
}

}  // namespace

std::optional<RuleSetRegex> RuleSetRegex::compile(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size())));
    std::unique_ptr<icu::RegexPattern> expression(
        icu::RegexPattern::compile(text, UREGEX_CASE_INSENSITIVE, where, status));
    if (U_FAILURE(status) || !expression) return std::nullopt;
    auto compiled = std::make_shared<Compiled>();
    compiled->pattern.assign(pattern);
    compiled->expression = std::move(expression);
    return RuleSetRegex(std::move(compiled));
}

const std::string& RuleSetRegex::pattern() const {
    return compiled_->pattern;
}

bool RuleSetRegex::findsMatch(std::string_view text) const {
    return findsMatch(Input(text));
}

bool RuleSetRegex::findsMatch(const Input& input) const {
    icu::RegexMatcher& matcher = matcherFor(compiled_);
    matcher.reset(input.storage_->text);
    UErrorCode status = U_ZERO_ERROR;
    bool found = matcher.find(status);  // U_REGEX_TIME_OUT when the time limit ran out
    // The matcher is kept for the next text; it must not hold on to this one.
    // Never destroyed: a read left running at exit may still ask.
    static const auto& nothing = *new const icu::UnicodeString();
    matcher.reset(nothing);
    return U_SUCCESS(status) && found;
}

std::optional<RuleSetRegex::Literal> RuleSetRegex::literal(std::string_view pattern) {
    if (pattern.find(placeholder) != std::string_view::npos) return std::nullopt;
    Characters p = platform::text::graphemes(pattern);
    auto atoms = atomsOf(p);
    if (!atoms) return std::nullopt;

    // Runs of consecutive literal atoms that occur exactly once; the longest in bytes wins, the
    // first of equally long ones.
    std::optional<std::size_t> bestFirst;
    std::size_t bestLast = 0;
    std::string best;
    std::optional<std::size_t> first;
    std::string run;
    auto endRun = [&](std::size_t last) {
        if (first && (!bestFirst || run.size() > best.size())) {
            bestFirst = first;
            bestLast = last;
            best = run;
        }
        first.reset();
        run.clear();
    };
    for (std::size_t a = 0; a < atoms->size(); ++a) {
        const Atom& atom = (*atoms)[a];
        if (atom.literal && atom.repeat == Repeat::once) {
            if (!first) first = a;
            run += *atom.literal;
        } else if (first) {
            endRun(a - 1);
        }
    }
    if (first) endRun(atoms->size() - 1);
    if (!bestFirst) return std::nullopt;

    std::string literal = RuleKey::normalized(best);
    if (literal.size() < 3) return std::nullopt;
    std::string skeleton = joined(p, 0, (*atoms)[*bestFirst].begin);
    skeleton += placeholder;
    skeleton += joined(p, (*atoms)[bestLast].end, p.size());
    return Literal{std::move(literal), std::move(skeleton), std::move(best)};
}

std::optional<RuleSetRegex::PlacedLiteral> RuleSetRegex::fragment(std::string_view pattern) {
    auto found = literal(pattern);
    if (!found) return std::nullopt;
    std::size_t at = found->skeleton.find(placeholder);
    std::string_view skeleton = found->skeleton;
    std::string_view prefix = skeleton.substr(0, at);
    std::string_view suffix = skeleton.substr(at + placeholder.size());
    if (!searchesAsICU(*found)) return std::nullopt;
    // ".*" may match nothing, so it asks nothing of the text; "^.*" and ".*$" ask that no line
    // terminator come between the literal and the text's start or end, which no place says.
    if (prefix == ".*") prefix = {};
    if (suffix == ".*") suffix = {};

    std::optional<FragmentPlace> place;
    if (prefix.empty() && suffix.empty())
        place = FragmentPlace::anywhere;
    else if (prefix == "^" && suffix.empty())
        place = FragmentPlace::start;
    else if (prefix.empty() && suffix == "$")
        place = FragmentPlace::end;
    else if (prefix == "^" && suffix == "$")
        place = FragmentPlace::whole;
    else if (prefix.empty() && suffix == "[^/]*$")
        place = FragmentPlace::lastPart;
    if (!place) return std::nullopt;
    return PlacedLiteral{std::move(found->literal), *place};
}

}  // namespace lumora::engine
