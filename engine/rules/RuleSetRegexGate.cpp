#include "engine/rules/RuleSetRegexGate.h"

#include <algorithm>
#include <optional>

namespace lumora::engine {
namespace {

using CharSet = RuleSetRegexGate::CharSet;
constexpr CharSet allChars{~0ULL, ~0ULL};
constexpr std::size_t unbounded = static_cast<std::size_t>(-1);

void add(CharSet& set, unsigned c) {
    set[(c >> 6) & 1] |= std::uint64_t{1} << (c & 63);
}

bool has(const CharSet& set, unsigned char c) {
    return c < 128 && ((set[c >> 6] >> (c & 63)) & 1);
}

unsigned lowerASCII(unsigned c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// What a lower-cased text shows where the original had a member of the set: matching ignores
// case, so a member stands for both its cases.
CharSet lowered(const CharSet& set) {
    CharSet out{};
    for (unsigned c = 0; c < 128; ++c)
        if (has(set, static_cast<unsigned char>(c))) add(out, lowerASCII(c));
    return out;
}

CharSet single(unsigned c) {
    CharSet set{};
    add(set, lowerASCII(c));
    return set;
}

CharSet digits() {
    CharSet set{};
    for (unsigned c = '0'; c <= '9'; ++c) add(set, c);
    return set;
}

bool isAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Escapes of a letter that take just that letter: classes, anchors, single control characters.
// Every other escaped letter or digit (\x41, \u0041, \p{L}, \N{..}, \0101, \1, \cA, \Q, \k<n>)
// reads on, and patterns that use one are not modelled.
bool isShortEscape(unsigned char c) {
    return std::string_view("dDsSwWhHvVbBAzZGXRntrfae").find(static_cast<char>(c)) !=
           std::string_view::npos;
}

// One element of a pattern: a character, a set, a group, an anchor, or something that may
// take any number of characters ("other"), with its repetition.
struct Atom {
    enum class Kind { literal, set, group, start, end, other };
    Kind kind = Kind::other;
    char literal = 0;          // lower-cased, for a literal
    CharSet first = allChars;  // what its first character may be, lower-cased
    CharSet last = allChars;   // what its last character may be
    bool nonEmpty = false;     // one repetition takes at least one character
    std::size_t min = 1;
    std::size_t max = 1;

    bool consumes() const { return nonEmpty && min >= 1; }
};

using Sequence = std::vector<Atom>;

class Parser {
  public:
    explicit Parser(std::string_view pattern) : p_(pattern) {}

    // The alternatives between `begin` and `end`, or none when something is not modelled.
    std::optional<std::vector<Sequence>> alternatives(std::size_t begin, std::size_t end) const {
        std::vector<Sequence> out;
        std::size_t from = begin;
        std::size_t i = begin;
        while (i <= end) {
            if (i == end || p_[i] == '|') {
                auto sequence = sequenceOf(from, i);
                if (!sequence) return std::nullopt;
                out.push_back(std::move(*sequence));
                from = i + 1;
                ++i;
                continue;
            }
            auto next = skip(i, end);
            if (!next) return std::nullopt;
            i = *next;
        }
        return out;
    }

  private:
    // Just after one UTF-8 character.
    std::size_t characterEnd(std::size_t at) const {
        std::size_t i = at + 1;
        while (i < p_.size() && (static_cast<unsigned char>(p_[i]) & 0xC0) == 0x80) ++i;
        return i;
    }

    // Just after the element that begins at `at`: an escape, a set, a group or a character.
    std::optional<std::size_t> skip(std::size_t at, std::size_t end) const {
        auto c = static_cast<unsigned char>(p_[at]);
        if (c == '\\') {
            if (at + 1 >= end) return std::nullopt;
            auto e = static_cast<unsigned char>(p_[at + 1]);
            if (e >= 0x80) return characterEnd(at + 1);
            if (isAlnum(e) && !isShortEscape(e)) return std::nullopt;
            return at + 2;
        }
        if (c == '[') return setEnd(at, end, nullptr);
        if (c == '(') return groupEnd(at, end);
        if (c == ')') return std::nullopt;
        return characterEnd(at);
    }

    // Just after the set that begins at `at`, and its characters (lower-cased) in `set`. Sets
    // inside sets, set operations, strings in braces and long escapes are not modelled.
    std::optional<std::size_t> setEnd(std::size_t at, std::size_t end, CharSet* set) const {
        std::size_t i = at + 1;
        bool negated = i < end && p_[i] == '^';
        if (negated) ++i;
        if (i < end && p_[i] == ']') return std::nullopt;
        CharSet members{};
        bool plain = true;  // members listed one by one, so the complement is known too
        while (i < end && p_[i] != ']') {
            auto c = static_cast<unsigned char>(p_[i]);
            if (c == '[' || c == '{' || c == '}') return std::nullopt;
            if ((c == '&' || c == '-') && i + 1 < end && p_[i + 1] == c) return std::nullopt;
            if (c == '\\') {
                if (i + 1 >= end) return std::nullopt;
                auto e = static_cast<unsigned char>(p_[i + 1]);
                if (e >= 0x80) {
                    plain = false;
                    i = characterEnd(i + 1);
                } else if (e == 'd') {
                    for (unsigned d = '0'; d <= '9'; ++d) add(members, d);
                    i += 2;
                } else if (isAlnum(e)) {
                    if (!isShortEscape(e)) return std::nullopt;
                    plain = false;
                    i += 2;
                } else {
                    add(members, e);
                    i += 2;
                }
                continue;
            }
            if (c >= 0x80) {
                plain = false;
                i = characterEnd(i);
                continue;
            }
            if (c == ' ' || c == '$' || c == '&' || c == ':') plain = false;
            if (i + 2 < end && p_[i + 1] == '-' && p_[i + 2] != ']') {
                auto high = static_cast<unsigned char>(p_[i + 2]);
                if (high == '\\' || high == '[' || high >= 0x80 || high < c) return std::nullopt;
                for (unsigned m = c; m <= high; ++m) add(members, m);
                i += 3;
                continue;
            }
            add(members, c);
            ++i;
        }
        if (i >= end) return std::nullopt;
        if (set) {
            if (!plain)
                *set = allChars;
            else if (negated)
                *set = lowered(CharSet{~members[0], ~members[1]});
            else
                *set = lowered(members);
        }
        return i + 1;
    }

    // Just after the ")" that closes the group at `at`.
    std::optional<std::size_t> groupEnd(std::size_t at, std::size_t end) const {
        int depth = 0;
        std::size_t i = at;
        while (i < end) {
            char c = p_[i];
            if (c == '(') {
                ++depth;
                ++i;
            } else if (c == ')') {
                ++i;
                if (--depth == 0) return i;
            } else {
                auto next = skip(i, end);
                if (!next) return std::nullopt;
                i = *next;
            }
        }
        return std::nullopt;
    }

    // A group's atom from its alternatives: it takes a character only when every alternative
    // does, and its first (last) character is the first (last) of some alternative.
    static Atom groupOf(const std::vector<Sequence>& alternatives) {
        Atom atom;
        atom.kind = Atom::Kind::group;
        atom.nonEmpty = true;
        atom.first = {};
        atom.last = {};
        for (const Sequence& s : alternatives) {
            bool takes =
                std::any_of(s.begin(), s.end(), [](const Atom& a) { return a.consumes(); });
            atom.nonEmpty = atom.nonEmpty && takes;
            const CharSet& first = !s.empty() && s.front().consumes() ? s.front().first : allChars;
            const CharSet& last = !s.empty() && s.back().consumes() ? s.back().last : allChars;
            for (int w = 0; w < 2; ++w) {
                atom.first[w] |= first[w];
                atom.last[w] |= last[w];
            }
        }
        return atom;
    }

    // Flags that only narrow case-insensitivity or widen what "." and \b match; free spacing
    // and multi-line anchors change what the characters mean and are not modelled.
    static bool isHarmlessFlagGroup(std::string_view rest) {
        for (char c : rest) {
            if (c == ':' || c == ')') return true;
            if (c != 'i' && c != 's' && c != 'w' && c != '-') return false;
        }
        return false;
    }

    std::optional<Sequence> sequenceOf(std::size_t begin, std::size_t end) const {
        Sequence out;
        std::size_t i = begin;
        while (i < end) {
            Atom atom;
            auto c = static_cast<unsigned char>(p_[i]);
            if (c == '\\') {
                if (i + 1 >= end) return std::nullopt;
                auto e = static_cast<unsigned char>(p_[i + 1]);
                if (e >= 0x80) {
                    atom.nonEmpty = true;
                    i = characterEnd(i + 1);
                } else if (!isAlnum(e)) {
                    atom.kind = Atom::Kind::literal;
                    atom.literal = static_cast<char>(lowerASCII(e));
                    atom.first = atom.last = single(e);
                    atom.nonEmpty = true;
                    i += 2;
                } else if (e == 'd') {
                    atom.kind = Atom::Kind::set;
                    atom.first = atom.last = digits();
                    atom.nonEmpty = true;
                    i += 2;
                } else if (isShortEscape(e)) {
                    i += 2;  // may take no character (\b) or several (\R, \X)
                } else {
                    return std::nullopt;
                }
            } else if (c == '[') {
                CharSet set{};
                auto next = setEnd(i, end, &set);
                if (!next) return std::nullopt;
                atom.kind = Atom::Kind::set;
                atom.first = atom.last = set;
                atom.nonEmpty = true;
                i = *next;
            } else if (c == '(') {
                auto close = groupEnd(i, end);
                if (!close) return std::nullopt;
                std::string_view head = p_.substr(i, 3);
                if (head.size() >= 2 && head[1] == '?' && head != "(?:") {
                    std::string_view rest = p_.substr(i + 2, *close - i - 2);
                    bool aside = rest.starts_with("=") || rest.starts_with("!") ||
                                 rest.starts_with("<=") || rest.starts_with("<!") ||
                                 rest.starts_with(">");
                    bool named = rest.starts_with("<") && !aside;
                    if (!aside && !named && !isHarmlessFlagGroup(rest)) return std::nullopt;
                } else {
                    std::size_t inner = i + (head == "(?:" ? 3 : 1);
                    auto alternatives = this->alternatives(inner, *close - 1);
                    if (!alternatives) return std::nullopt;
                    atom = groupOf(*alternatives);
                }
                i = *close;
            } else if (c == ')' || c == '|' || c == '*' || c == '+' || c == '?' || c == '{') {
                return std::nullopt;
            } else if (c == '.') {
                atom.kind = Atom::Kind::set;
                atom.nonEmpty = true;
                ++i;
            } else if (c == '^' || c == '$') {
                atom.kind = c == '^' ? Atom::Kind::start : Atom::Kind::end;
                ++i;
            } else if (c >= 0x80) {
                atom.nonEmpty = true;  // may stand for other characters once case is folded
                i = characterEnd(i);
            } else {
                atom.kind = Atom::Kind::literal;
                atom.literal = static_cast<char>(lowerASCII(c));
                atom.first = atom.last = single(c);
                atom.nonEmpty = true;
                ++i;
            }

            auto quantified = quantifier(i, end, atom);
            if (!quantified) return std::nullopt;
            if (*quantified != i) {
                i = *quantified;
                if (atom.kind == Atom::Kind::start || atom.kind == Atom::Kind::end)
                    atom.kind = Atom::Kind::other;
            }
            out.push_back(atom);
        }
        return out;
    }

    // Reads a repetition after an atom into it; the position after it, or none when malformed.
    std::optional<std::size_t> quantifier(std::size_t i, std::size_t end, Atom& atom) const {
        if (i >= end) return i;
        char c = p_[i];
        if (c == '*') {
            atom.min = 0;
            atom.max = unbounded;
            ++i;
        } else if (c == '+') {
            atom.min = 1;
            atom.max = unbounded;
            ++i;
        } else if (c == '?') {
            atom.min = 0;
            atom.max = 1;
            ++i;
        } else if (c == '{') {
            auto number = [&](std::size_t& at) -> std::optional<std::size_t> {
                std::size_t value = 0;
                std::size_t from = at;
                while (at < end && p_[at] >= '0' && p_[at] <= '9' && at - from < 6)
                    value = value * 10 + static_cast<std::size_t>(p_[at++] - '0');
                if (at == from) return std::nullopt;
                return value;
            };
            std::size_t at = i + 1;
            auto low = number(at);
            if (!low) return std::nullopt;
            std::size_t high = *low;
            if (at < end && p_[at] == ',') {
                ++at;
                if (at < end && p_[at] == '}') {
                    high = unbounded;
                } else {
                    auto value = number(at);
                    if (!value) return std::nullopt;
                    high = *value;
                }
            }
            if (at >= end || p_[at] != '}') return std::nullopt;
            atom.min = *low;
            atom.max = high;
            i = at + 1;
        } else {
            return i;
        }
        if (i < end && (p_[i] == '?' || p_[i] == '+')) ++i;
        return i;
    }

    std::string_view p_;
};

}  // namespace

RuleSetRegexGate RuleSetRegexGate::of(std::string_view pattern) {
    RuleSetRegexGate gate;
    Parser parser(pattern);
    auto alternatives = parser.alternatives(0, pattern.size());
    if (!alternatives || alternatives->size() != 1) return gate;
    const Sequence& atoms = alternatives->front();
    constexpr std::size_t longest = 64;  // positions read from either end, at most

    // Characters at fixed places from an anchor: single-character atoms repeated a fixed
    // number of times, then the first (last) character of the atom where lengths start to vary.
    auto fixed = [&](auto begin, auto end, bool fromStart, std::vector<CharSet>& out) {
        for (auto a = begin; a != end && out.size() < longest; ++a) {
            const CharSet& set = fromStart ? a->first : a->last;
            bool single = a->kind == Atom::Kind::literal || a->kind == Atom::Kind::set;
            if (single && a->nonEmpty) {
                for (std::size_t k = 0; k < a->min && out.size() < longest; ++k) out.push_back(set);
                if (a->max != a->min) return;
            } else {
                if (a->consumes()) out.push_back(set);
                return;
            }
        }
    };
    if (!atoms.empty() && atoms.front().kind == Atom::Kind::start)
        fixed(atoms.begin() + 1, atoms.end(), true, gate.start_);
    if (!atoms.empty() && atoms.back().kind == Atom::Kind::end)
        fixed(atoms.rbegin() + 1, atoms.rend(), false, gate.end_);

    // Runs of single literal characters: every match holds each of them whole.
    for (std::size_t a = 0; a < atoms.size();) {
        auto isLetter = [&](std::size_t k) {
            return atoms[k].kind == Atom::Kind::literal && atoms[k].min == 1 && atoms[k].max == 1;
        };
        if (!isLetter(a)) {
            ++a;
            continue;
        }
        std::size_t b = a;
        Run run;
        while (b < atoms.size() && isLetter(b)) run.text += atoms[b++].literal;
        if (a > 0 && atoms[a - 1].consumes()) {
            run.before = atoms[a - 1].last;
            run.hasBefore = true;
        }
        if (b < atoms.size() && atoms[b].consumes()) {
            run.after = atoms[b].first;
            run.hasAfter = true;
        }
        for (std::size_t i = 0; i + 1 < run.text.size(); ++i)
            gate.runBigrams_.push_back(static_cast<std::uint16_t>(
                Bigrams::bitOf(static_cast<unsigned char>(run.text[i]),
                               static_cast<unsigned char>(run.text[i + 1]))));
        gate.runs_.push_back(std::move(run));
        a = b;
    }
    std::stable_sort(gate.runs_.begin(), gate.runs_.end(),
                     [](const Run& x, const Run& y) { return x.text.size() > y.text.size(); });
    std::sort(gate.runBigrams_.begin(), gate.runBigrams_.end());
    gate.runBigrams_.erase(std::unique(gate.runBigrams_.begin(), gate.runBigrams_.end()),
                           gate.runBigrams_.end());
    return gate;
}

void RuleSetRegexGate::Bigrams::add(std::string_view lower) {
    for (std::size_t i = 0; i + 1 < lower.size(); ++i) {
        unsigned bit =
            bitOf(static_cast<unsigned char>(lower[i]), static_cast<unsigned char>(lower[i + 1]));
        bits_[bit >> 6] |= std::uint64_t{1} << (bit & 63);
    }
}

bool RuleSetRegexGate::runsMayOccurIn(const Bigrams& all) const {
    for (std::uint16_t bit : runBigrams_)
        if (!all.holds(bit)) return false;
    return true;
}

bool RuleSetRegexGate::mayMatch(std::string_view s) const {
    if (!start_.empty()) {
        if (s.size() < start_.size()) return false;
        for (std::size_t i = 0; i < start_.size(); ++i)
            if (!has(start_[i], static_cast<unsigned char>(s[i]))) return false;
    }
    // "$" also matches before a line end that ends the text.
    if (!end_.empty() && !s.empty() && static_cast<unsigned char>(s.back()) >= 0x20) {
        if (s.size() < end_.size()) return false;
        for (std::size_t i = 0; i < end_.size(); ++i)
            if (!has(end_[i], static_cast<unsigned char>(s[s.size() - 1 - i]))) return false;
    }
    for (const Run& run : runs_) {
        bool found = false;
        const std::size_t n = run.text.size();
        for (std::size_t at = s.find(run.text); at != std::string_view::npos && !found;
             at = s.find(run.text, at + 1)) {
            bool before = !run.hasBefore ||
                          (at > 0 && has(run.before, static_cast<unsigned char>(s[at - 1])));
            bool after = !run.hasAfter || (at + n < s.size() &&
                                           has(run.after, static_cast<unsigned char>(s[at + n])));
            found = before && after;
        }
        if (!found) return false;
    }
    return true;
}

}  // namespace lumora::engine
