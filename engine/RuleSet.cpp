#include "engine/RuleSet.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <map>

#include "engine/Database.h"
#include "engine/PayloadReader.h"
#include "engine/SealedBox.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::kit {
namespace {

namespace text = platform::text;
namespace path = platform::path;

// A fast hash of a text, for the memo below; not for anything stored.
std::uint64_t quickHash(std::string_view s, std::uint64_t seed) {
    std::uint64_t h = seed ^ (s.size() * 0x9E3779B97F4A7C15ULL);
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, s.data() + i, s.size() - i);
    h = (h ^ rest) * 0xC4CEB9FE1A85EC53ULL;
    return h ^ (h >> 29);
}

// The lookup key of a text. The keys this thread made last are remembered: a scan meets the
// items of one folder together, and their path prefixes repeat from one item to the next.
RuleKey lookupKey(std::string_view candidate, RuleKey::Purpose purpose) {
    struct Entry {
        std::uint64_t tag = 0;
        std::string text;
        RuleKey key;
        RuleKey::Purpose purpose = RuleKey::Purpose::name;
        bool used = false;
    };
    constexpr std::size_t size = 4096;
    thread_local std::vector<Entry> memo(size);
    std::uint64_t tag = quickHash(candidate, static_cast<std::uint64_t>(purpose) + 1);
    Entry& entry = memo[tag & (size - 1)];
    if (entry.used && entry.tag == tag && entry.purpose == purpose && entry.text == candidate)
        return entry.key;
    entry.key = RuleKey(RuleKey::digest(candidate, purpose, false));
    entry.tag = tag;
    entry.purpose = purpose;
    entry.text.assign(candidate);
    entry.used = true;
    return entry.key;
}

const std::vector<Rule>* lookUp(const RuleSet::Index& index, std::string_view candidate,
                                RuleKey::Purpose purpose) {
    auto found = index.find(lookupKey(candidate, purpose));
    return found == index.end() ? nullptr : &found->second;
}

bool contains(const std::vector<std::string_view>& seen, std::string_view candidate) {
    return std::find(seen.begin(), seen.end(), candidate) != seen.end();
}

// The non-empty remainders after each "/": "~/Library/x" gives "Library/x" and "x".
void appendTails(std::string_view p, std::vector<std::string_view>& out) {
    for (std::size_t slash = p.find('/'); slash != std::string_view::npos;
         slash = p.find('/', slash + 1)) {
        std::string_view rest = p.substr(slash + 1);
        if (!rest.empty() && !contains(out, rest)) out.push_back(rest);
    }
}

struct PathCandidate {
    std::string_view text;
    bool whole;
};

// Every prefix ending just before a "/" that is not the first character, and the whole path.
void appendPathCandidates(std::string_view p, std::vector<PathCandidate>& out) {
    auto add = [&out](std::string_view candidate, bool whole) {
        for (PathCandidate& known : out) {
            if (known.text == candidate) {
                known.whole = known.whole || whole;
                return;
            }
        }
        out.push_back({candidate, whole});
    };
    for (std::size_t slash = p.find('/', 1); slash != std::string_view::npos;
         slash = p.find('/', slash + 1))
        add(p.substr(0, slash), false);
    add(p, true);
}

// The name without a final ".plist" (any letter case) when it has more than six characters.
std::optional<std::string_view> withoutPlist(std::string_view name) {
    constexpr std::string_view plist = ".plist";
    if (name.size() <= plist.size()) return std::nullopt;
    std::string_view tail = name.substr(name.size() - plist.size());
    for (std::size_t i = 0; i < plist.size(); ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != plist[i]) return std::nullopt;
    }
    // Outside ASCII, the six bytes must also be the last six characters, with more before them.
    if (!text::isASCII(name)) {
        std::size_t count = text::graphemeCount(name);
        if (count <= plist.size() || text::dropGraphemes(name, count - plist.size()) != tail)
            return std::nullopt;
    }
    return name.substr(0, name.size() - plist.size());
}

std::size_t afterLastSlash(std::string_view bytes) {
    std::size_t slash = bytes.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

unsigned placeBit(FragmentPlace place) {
    return 1u << static_cast<unsigned>(place);
}

// The bit of a hash in the hash filter: its top 16 bits, which every byte of the window reaches.
std::uint64_t filterPosition(std::uint64_t hash) {
    return hash >> 48;
}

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

// A window of normalised bytes as text. One that cuts a character in two is repaired, and kept
// until the thread's next collection.
std::deque<std::string>& repairedWindows() {
    thread_local std::deque<std::string> windows;
    return windows;
}

std::string_view windowText(std::string_view bytes) {
    if (text::isValidUTF8(bytes)) return bytes;
    return repairedWindows().emplace_back(text::repairedUTF8(bytes));
}

}  // namespace

// --- Subject ---------------------------------------------------------------------------------

RuleSet::Subject RuleSet::Subject::of(std::string_view itemPath, std::string_view root,
                                      std::string_view home) {
    // Plain paths: one trailing "/" dropped from a path of two or more characters.
    auto plain = [](std::string_view p) {
        return p.size() >= 2 && p.back() == '/' ? p.substr(0, p.size() - 1) : p;
    };
    std::string_view full = plain(itemPath);
    std::string_view rootPath = plain(root);
    std::string_view homePath = plain(home);
    Subject subject;
    subject.name = path::lastComponent(full);
    if (path::isInside(full, rootPath))
        subject.relativePath.assign(full.substr(rootPath.size() + 1));
    else
        subject.relativePath = subject.name;
    if (path::isInside(full, homePath)) {
        subject.tildePath.reserve(full.size() - homePath.size() + 1);
        subject.tildePath.assign("~");
        subject.tildePath.append(full.substr(homePath.size()));
    } else {
        subject.tildePath.assign(full);
    }
    subject.fullPath.assign(full);
    return subject;
}

RuleSet::Subject RuleSet::Subject::named(std::string_view name) {
    std::string text(name);
    return Subject{text, text, text, text};
}

// --- Building --------------------------------------------------------------------------------

RuleSet::RuleSet(std::span<const Rule> rules) {
    std::map<std::int64_t, unsigned> lengths;  // length -> places asked for
    for (const Rule& rule : rules) {
        std::visit(
            [&](const auto& m) {
                using T = std::decay_t<decltype(m)>;
                if constexpr (std::is_same_v<T, Matcher::Name>) {
                    names_[m.key].push_back(rule);
                } else if constexpr (std::is_same_v<T, Matcher::PathTail>) {
                    tails_[m.key].push_back(rule);
                } else if constexpr (std::is_same_v<T, Matcher::FullPath>) {
                    fullPaths_[m.key].push_back(rule);
                } else if constexpr (std::is_same_v<T, Matcher::Regex>) {
                    regexes_.push_back({rule, m});
                } else {
                    fragments_[m.probe].push_back(rule);
                    lengths[m.length] |= placeBit(m.place);
                    fragmentFilter_[(m.probe >> 6) & 1023] |= std::uint64_t{1} << (m.probe & 63);
                    std::uint64_t hash = filterPosition(Matcher::Fragment::hashOf(m.probe));
                    hashFilter_[(hash >> 6) & 1023] |= std::uint64_t{1} << (hash & 63);
                }
            },
            rule.matcher.value);
    }
    const std::uint64_t multiplier = RuleKey::probeParameters().multiplier;
    for (const auto& [length, places] : lengths) {
        std::uint64_t power = Matcher::Fragment::power(length);
        fragmentLengths_.push_back({length, power});
        lengthPlans_.push_back({length >= 1 ? power * multiplier : 1, places});
    }
    // Only a literal in ASCII can be looked for in lower-cased ASCII text before the expression
    // runs: case-insensitive matching of other scripts may match text of another length.
    for (const RegexRule& entry : regexes_) {
        const std::string& pattern = entry.regex.pattern();
        auto literal = RuleSetRegex::literal(pattern);
        bool usable = literal && text::isASCII(literal->literal) && !mayUseFreeSpacing(pattern);
        std::string text = usable ? literal->literal : std::string();
        ByteSet bytes = byteSetOf(text);
        regexPlans_.push_back({std::move(text), bytes, isSuffixSafe(pattern)});
    }
}

// --- Collecting hits -------------------------------------------------------------------------

void RuleSet::collectNames(const Subject& subject, std::vector<Found>& found) const {
    if (auto* rules = lookUp(names_, subject.name, RuleKey::Purpose::name))
        for (const Rule& rule : *rules) found.push_back({&rule, subject.name});
    if (auto shortened = withoutPlist(subject.name)) {
        if (auto* rules = lookUp(names_, *shortened, RuleKey::Purpose::name))
            for (const Rule& rule : *rules) found.push_back({&rule, *shortened});
    }
}

void RuleSet::collectTails(const Subject& subject, std::vector<Found>& found) const {
    thread_local std::vector<std::string_view> candidates;
    candidates.assign(1, subject.relativePath);
    appendTails(subject.relativePath, candidates);
    appendTails(subject.tildePath, candidates);
    for (std::string_view candidate : candidates) {
        if (auto* rules = lookUp(tails_, candidate, RuleKey::Purpose::pathTail))
            for (const Rule& rule : *rules) found.push_back({&rule, candidate});
    }
}

void RuleSet::collectFullPaths(const Subject& subject, std::vector<Found>& found) const {
    thread_local std::vector<PathCandidate> candidates;
    candidates.clear();
    appendPathCandidates(subject.fullPath, candidates);
    appendPathCandidates(subject.tildePath, candidates);
    for (const PathCandidate& candidate : candidates) {
        auto* rules = lookUp(fullPaths_, candidate.text, RuleKey::Purpose::fullPath);
        if (!rules) continue;
        for (const Rule& rule : *rules) {
            const auto* matcher = std::get_if<Matcher::FullPath>(&rule.matcher.value);
            if (matcher && (candidate.whole || matcher->prefixAllowed))
                found.push_back({&rule, candidate.text});
        }
    }
}

void RuleSet::collectFragments(const Subject& subject, std::vector<Found>& found) const {
    // The distinct texts, normalised, in their order.
    thread_local std::array<std::string, 4> scratch;
    std::array<std::string_view, 4> texts;
    std::size_t count = 0;
    for (const std::string* t :
         {&subject.fullPath, &subject.tildePath, &subject.relativePath, &subject.name}) {
        bool seen = false;
        for (std::size_t i = 0; i < count && !seen; ++i) seen = texts[i] == *t;
        if (!seen) texts[count++] = *t;
    }

    // Window hashes come from prefix hashes: prefix[i] is the rolling hash of the first i
    // bytes, and the window of n bytes at o hashes to prefix[o + n] - prefix[o] * M^n, the value
    // the window rolls to. A text that ends an earlier one, perhaps after its first byte (as
    // "~/x" ends "/Users/a/x"), reads the earlier text's prefix hashes from `covered` on; and
    // there a fragment that may sit anywhere has already been looked for.
    struct Text {
        std::string_view bytes;
        std::size_t lastPart;
        const std::uint64_t* prefix;
        std::size_t shift;
        std::size_t covered;
    };
    thread_local std::array<std::vector<std::uint64_t>, 4> prefixes;
    const std::uint64_t multiplier = RuleKey::probeParameters().multiplier;
    std::array<Text, 4> views;
    for (std::size_t t = 0; t < count; ++t) {
        Text& view = views[t];
        view.bytes = RuleKey::normalized(texts[t], scratch[t]);
        view.lastPart = afterLastSlash(view.bytes);
        const std::size_t size = view.bytes.size();
        view.covered = size + 1;
        for (std::size_t k = 0; k < 2 && k <= size && view.covered > size; ++k) {
            for (std::size_t u = 0; u < t && view.covered > size; ++u) {
                const Text& earlier = views[u];
                if (earlier.covered == 0 || !earlier.bytes.ends_with(view.bytes.substr(k)))
                    continue;
                view.covered = k;
                view.prefix = earlier.prefix;
                view.shift = earlier.shift + earlier.bytes.size() - size;
            }
        }
        if (view.covered > size) {
            std::vector<std::uint64_t>& own = prefixes[t];
            own.resize(size + 1);
            own[0] = 0;
            const auto* b = reinterpret_cast<const std::uint8_t*>(view.bytes.data());
            for (std::size_t i = 0; i < size; ++i) own[i + 1] = own[i] * multiplier + b[i] + 1;
            view.prefix = own.data();
            view.shift = 0;
        }
    }

    std::vector<const Rule*> done;
    for (std::size_t t = 0; t < count; ++t) {
        const Text& view = views[t];
        const std::size_t size = view.bytes.size();
        for (std::size_t li = 0; li < fragmentLengths_.size(); ++li) {
            const std::int64_t length = fragmentLengths_[li].length;
            if (length < 1 || static_cast<std::uint64_t>(length) > size) continue;
            const auto n = static_cast<std::size_t>(length);
            const LengthPlan& plan = lengthPlans_[li];
            // A text that is all an earlier text's end has only its first windows to offer.
            constexpr unsigned firstPlaces = (1u << static_cast<unsigned>(FragmentPlace::start)) |
                                             (1u << static_cast<unsigned>(FragmentPlace::whole));
            if (view.covered == 0 && !(plan.places & firstPlaces)) continue;

            // The rare window whose hash passes the filter: its probe, the table, the places.
            auto examine = [&](std::size_t o, std::uint64_t hash) {
                std::uint64_t probe = Matcher::Fragment::probeOf(hash);
                if (!filterHas(fragmentFilter_, probe)) return;
                auto rules = fragments_.find(probe);
                if (rules == fragments_.end()) return;
                for (const Rule& rule : rules->second) {
                    const auto* m = std::get_if<Matcher::Fragment>(&rule.matcher.value);
                    if (!m || m->length != length) continue;
                    if (std::find(done.begin(), done.end(), &rule) != done.end()) continue;
                    if (!sitsAt(m->place, o, n, size, view.lastPart)) continue;
                    done.push_back(&rule);
                    found.push_back({&rule, windowText(view.bytes.substr(o, n))});
                }
            };
            // The windows from `from` to `to`, both included, in ascending order. What the loop
            // reads is copied into locals, so that it stays in registers across `examine`.
            auto scan = [&](std::size_t from, std::size_t to) {
                const std::size_t width = n;
                std::size_t o = from;
                const std::uint64_t* prefix = view.prefix + view.shift;
                if (o == 0 && view.covered == 1 && o <= to) {
                    // Its first byte is its own, the rest is the earlier text's.
                    auto head = static_cast<std::uint8_t>(view.bytes[0]);
                    std::uint64_t power = fragmentLengths_[li].power;  // M^(n-1)
                    std::uint64_t hash =
                        (std::uint64_t{head} + 1) * power + prefix[width] - prefix[1] * power;
                    if (filterHas(hashFilter_, filterPosition(hash))) examine(0, hash);
                    ++o;
                }
                const std::uint64_t power = plan.lengthPower;
                const std::uint64_t* filter = hashFilter_.data();
                for (; o <= to; ++o) {
                    std::uint64_t hash = prefix[o + width] - prefix[o] * power;
                    std::uint64_t position = filterPosition(hash);
                    if ((filter[(position >> 6) & 1023] >> (position & 63)) & 1) examine(o, hash);
                }
            };

            // Only the offsets where a fragment of this length may still hit, ascending: the
            // first (start, whole); and below `limit`, every offset (anywhere), those that end
            // in the last component (lastPart) and the last (end). From `covered` on, the
            // windows of a text are windows of an earlier text, and there these three places
            // accept a window exactly when they accepted it in the earlier text, which ends
            // the same way and has the same last component.
            const std::size_t last = size - n;
            const std::size_t limit = std::min(view.covered, last + 1);
            const unsigned places = plan.places;
            bool first = (places & placeBit(FragmentPlace::start)) ||
                         ((places & placeBit(FragmentPlace::whole)) && n == size);
            std::size_t anywhereEnd = (places & placeBit(FragmentPlace::anywhere)) ? limit : 0;
            std::size_t from = last + 1;  // last-part offsets from here, below `limit`
            if (places & placeBit(FragmentPlace::lastPart))
                from = view.lastPart > n ? view.lastPart - n : 0;
            bool final = (places & placeBit(FragmentPlace::end)) && last < limit;

            std::size_t next = 0;  // offsets below it are done
            if (first && anywhereEnd == 0) {
                scan(0, 0);
                next = 1;
            }
            if (anywhereEnd > next) {
                scan(next, anywhereEnd - 1);
                next = anywhereEnd;
            }
            from = std::max(from, next);
            if (from < limit) {
                scan(from, limit - 1);
                next = limit;
            }
            if (final && last >= next) scan(last, last);
        }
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
                if (texts[u].size() > texts[t].size() - skip &&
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

void RuleSet::collect(const Subject& subject, std::vector<Found>& found) const {
    found.clear();
    repairedWindows().clear();
    if (!names_.empty()) collectNames(subject, found);
    if (!tails_.empty()) collectTails(subject, found);
    if (!fullPaths_.empty()) collectFullPaths(subject, found);
    if (!fragments_.empty()) collectFragments(subject, found);
    if (!regexes_.empty()) collectRegexes(subject, found);
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.rule->id < b.rule->id; });
}

std::vector<RuleSet::Hit> RuleSet::hits(const Subject& subject) const {
    std::vector<Found> found;
    collect(subject, found);
    std::vector<Hit> out;
    out.reserve(found.size());
    for (const Found& f : found) out.push_back({*f.rule, std::string(f.text)});
    return out;
}

std::vector<Rule> RuleSet::matchingRules(const Subject& subject) const {
    std::vector<Found> found;
    collect(subject, found);
    std::vector<Rule> out;
    out.reserve(found.size());
    for (const Found& f : found) out.push_back(*f.rule);
    return out;
}

// --- Verdict ---------------------------------------------------------------------------------

namespace {

// The applications a hit opens: its rule's sealed link opened under the sealing digest of the
// hit's text. Anything that fails contributes nothing.
std::vector<KnownApp> linkedApps(const Rule& rule, std::string_view hitText,
                                 const Database& database) {
    auto link = database.appLinks().find(rule.id);
    if (link == database.appLinks().end()) return {};
    RuleKey::Digest key = RuleKey::digest(hitText, rule.matcher.purpose(), true);
    auto payload = SealedBox::open(link->second, key);
    OPENSSL_cleanse(key.data(), key.size());
    if (!payload) return {};
    try {
        return Database::linkedApps(*payload);
    } catch (const PayloadReader::Truncated&) {
        return {};
    }
}

// The applications of the attribution hits (rule and text, in hit order): grouped by text, the
// longest text first and equal lengths in string order; within a text by bundle identifier
// lower-cased, then by name; not merged across texts.
std::vector<KnownApp> attributedApps(
    const std::vector<std::pair<const Rule*, std::string_view>>& hits, const Database& database) {
    std::vector<std::pair<std::string_view, std::vector<const Rule*>>> groups;
    for (const auto& [rule, hitText] : hits) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == hitText; });
        if (group == groups.end())
            groups.push_back({hitText, {rule}});
        else
            group->second.push_back(rule);
    }
    std::vector<std::size_t> counts;
    for (const auto& group : groups) counts.push_back(text::graphemeCount(group.first));
    std::vector<std::size_t> order(groups.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (counts[a] != counts[b]) return counts[a] > counts[b];
        return text::compare(groups[a].first, groups[b].first) < 0;
    });

    std::vector<KnownApp> result;
    for (std::size_t index : order) {
        const auto& [hitText, rules] = groups[index];
        std::vector<KnownApp> apps;
        for (const Rule* rule : rules) {
            std::vector<KnownApp> opened = linkedApps(*rule, hitText, database);
            apps.insert(apps.end(), opened.begin(), opened.end());
        }
        std::stable_sort(apps.begin(), apps.end(), [](const KnownApp& a, const KnownApp& b) {
            int byID = text::compare(text::lower(a.bundleID), text::lower(b.bundleID));
            if (byID != 0) return byID < 0;
            return text::compare(a.name, b.name) < 0;
        });
        result.insert(result.end(), apps.begin(), apps.end());
    }
    return result;
}

}  // namespace

RuleVerdict RuleSet::verdict(const Subject& subject, const Database* database) const {
    thread_local std::vector<Found> found;
    collect(subject, found);
    if (found.empty()) return {};

    unsigned actions = 0;
    for (const Found& f : found) actions |= 1u << static_cast<unsigned>(f.rule->action);
    auto has = [actions](RuleAction a) { return (actions >> static_cast<unsigned>(a)) & 1u; };
    if (has(RuleAction::keep)) return {RuleVerdict::Kind::keep, {}};
    if (has(RuleAction::system)) return {RuleVerdict::Kind::system, {}};
    if (has(RuleAction::contents)) return {RuleVerdict::Kind::contentsOnly, {}};
    if (has(RuleAction::expand)) return {RuleVerdict::Kind::expand, {}};
    if (has(RuleAction::quit)) return {RuleVerdict::Kind::quitFirst, {}};
    if (has(RuleAction::junk)) return {RuleVerdict::Kind::junk, {}};
    bool attribution = has(RuleAction::app) || has(RuleAction::cache) || has(RuleAction::data);
    if (!attribution || database == nullptr) return {};

    std::vector<std::pair<const Rule*, std::string_view>> hits;
    for (const Found& f : found)
        if (isAttribution(f.rule->action)) hits.emplace_back(f.rule, f.text);
    std::vector<KnownApp> apps = attributedApps(hits, *database);
    if (apps.empty()) return {};
    return RuleVerdict::appFile(std::move(apps));
}

}  // namespace lumora::kit
