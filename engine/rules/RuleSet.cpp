#include "engine/rules/RuleSet.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/rules/Database.h"
#include "engine/rules/PayloadReader.h"
#include "engine/rules/RuleSetTexts.h"
#include "engine/rules/SealedBox.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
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

// The lookup key of a normalised text. The keys of short texts this thread made last are
// remembered: names and the short tails of paths recur from folder to folder. Longer texts hold
// a folder path and seldom recur; their digests already start from a remembered first block.
RuleKey lookupKey(std::string_view normal, RuleKey::Purpose purpose) {
    constexpr std::size_t longest = 38;
    struct Entry {
        std::uint64_t tag = 0;
        RuleKey key;
        std::uint8_t length = 0;
        RuleKey::Purpose purpose = RuleKey::Purpose::name;
        std::array<char, longest> text{};
        bool used = false;
    };
    if (normal.size() > longest)
        return RuleKey(RuleKey::digestOfNormalized(normal, purpose, false));
    constexpr std::size_t size = 2048;
    thread_local std::vector<Entry> memo(size);
    std::uint64_t tag = quickHash(normal, static_cast<std::uint64_t>(purpose) + 1);
    Entry& entry = memo[tag & (size - 1)];
    if (entry.used && entry.tag == tag && entry.purpose == purpose &&
        entry.length == normal.size() &&
        std::memcmp(entry.text.data(), normal.data(), normal.size()) == 0)
        return entry.key;
    entry.key = RuleKey(RuleKey::digestOfNormalized(normal, purpose, false));
    entry.tag = tag;
    entry.purpose = purpose;
    entry.length = static_cast<std::uint8_t>(normal.size());
    std::memcpy(entry.text.data(), normal.data(), normal.size());
    entry.used = true;
    return entry.key;
}

const std::vector<Rule>* lookUp(const RuleSet::Index& index, const RuleSet::Filter& keys,
                                std::string_view normal, RuleKey::Purpose purpose) {
    RuleKey key = lookupKey(normal, purpose);
    if (!RuleSet::filterHas(keys, key.low)) return nullptr;
    auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second;
}

// A path-tail candidate: a text of the item, and where it lies in one of the item's texts.
struct TailCandidate {
    std::string_view text;
    std::size_t slot;
    std::size_t from;
};

// The non-empty remainders after each "/" of a slot's text: "~/Library/x" gives "Library/x" and
// "x". A text met before keeps its first place.
void appendTails(const RuleSetTexts& texts, std::size_t slot, std::vector<TailCandidate>& out) {
    std::string_view p = texts[slot].raw;
    for (std::size_t slash = p.find('/'); slash != std::string_view::npos;
         slash = p.find('/', slash + 1)) {
        std::string_view rest = p.substr(slash + 1);
        if (rest.empty()) continue;
        bool known = std::any_of(out.begin(), out.end(),
                                 [rest](const TailCandidate& c) { return c.text == rest; });
        if (!known) out.push_back({rest, slot, slash + 1});
    }
}

struct PathCandidate {
    std::string_view text;
    bool whole;
    RuleKey key;
};

// The full-path keys of a path's prefixes, each ending just before a "/" that is not the first
// character, and of the whole path, appended as candidates (a text met before keeps one entry,
// whole if either was). The keys of the last path of each slot are kept: the next item of a
// walk shares most of its folders, and a prefix both paths have keeps its key.
void appendPathCandidates(RuleSetTexts& texts, std::size_t slot, std::vector<PathCandidate>& out) {
    const std::string_view p = texts[slot].raw;
    struct Known {
        std::string path;
        std::vector<std::pair<std::size_t, RuleKey>> keys;  // by prefix length, ascending
    };
    thread_local std::array<Known, RuleSetTexts::count> lastPaths;
    thread_local std::vector<std::pair<std::size_t, RuleKey>> keys;
    Known& last = lastPaths[slot];
    const std::size_t common = text::sharedPrefixLength(p, last.path);
    keys.clear();
    // Below `common` both paths have the same slashes, and their prefixes keep their keys.
    std::size_t reuse = 0;
    while (reuse < last.keys.size() && last.keys[reuse].first < common)
        keys.push_back(last.keys[reuse++]);
    auto addKey = [&](std::size_t end) {
        while (reuse < last.keys.size() && last.keys[reuse].first < end) ++reuse;
        if (end <= common && reuse < last.keys.size() && last.keys[reuse].first == end)
            keys.emplace_back(end, last.keys[reuse].second);
        else
            keys.emplace_back(end,
                              lookupKey(texts.normalOf(slot, 0, end), RuleKey::Purpose::fullPath));
    };
    for (std::size_t i = keys.empty() ? 1 : keys.back().first + 1; i < p.size(); ++i)
        if (p[i] == '/') addKey(i);
    addKey(p.size());
    last.path.assign(p);
    last.keys.swap(keys);

    // Every candidate begins with its path's first byte: those of a path that begins otherwise
    // ("~/x" after "/Users/a/x") are all new.
    const bool mayRepeat =
        !out.empty() && !p.empty() && !out.front().text.empty() && out.front().text[0] == p[0];
    const std::size_t known = mayRepeat ? out.size() : 0;
    for (std::size_t k = 0; k < last.keys.size(); ++k) {
        std::string_view candidate = p.substr(0, last.keys[k].first);
        bool whole = k + 1 == last.keys.size();
        std::size_t i = 0;
        while (i < known && out[i].text != candidate) ++i;
        if (i < known)
            out[i].whole = out[i].whole || whole;
        else
            out.push_back({candidate, whole, last.keys[k].second});
    }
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

std::uint64_t RuleSet::Identity::next() noexcept {
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

// --- Building --------------------------------------------------------------------------------

RuleSet::RuleSet(std::span<const Rule> rules) {
    for (const Rule& rule : rules) {
        std::visit(
            [&](const auto& m) {
                using T = std::decay_t<decltype(m)>;
                if constexpr (std::is_same_v<T, Matcher::Name>)
                    names_[m.key].push_back(rule);
                else if constexpr (std::is_same_v<T, Matcher::PathTail>)
                    tails_[m.key].push_back(rule);
                else if constexpr (std::is_same_v<T, Matcher::FullPath>)
                    fullPaths_[m.key].push_back(rule);
                else if constexpr (std::is_same_v<T, Matcher::Regex>)
                    regexes_.push_back({rule, m});
                else
                    fragments_[m.probe].push_back(rule);
            },
            rule.matcher.value);
    }
    auto mark = [](const Index& index, Filter& keys) {
        for (const auto& entry : index)
            keys[(entry.first.low >> 6) & 1023] |= 1ULL << (entry.first.low & 63);
    };
    mark(names_, nameKeys_);
    mark(tails_, tailKeys_);
    mark(fullPaths_, pathKeys_);
    planFragments();
    planRegexes();
}

// --- Collecting hits -------------------------------------------------------------------------

void RuleSet::collectNames(RuleSetTexts& texts, std::vector<Found>& found) const {
    const RuleSetTexts::Text& name = texts[RuleSetTexts::name];
    if (auto* rules = lookUp(names_, nameKeys_, name.normal, RuleKey::Purpose::name))
        for (const Rule& rule : *rules) found.push_back({&rule, name.raw});
    if (auto shortened = withoutPlist(name.raw)) {
        std::string_view normal = texts.normalOf(RuleSetTexts::name, 0, shortened->size());
        if (auto* rules = lookUp(names_, nameKeys_, normal, RuleKey::Purpose::name))
            for (const Rule& rule : *rules) found.push_back({&rule, *shortened});
    }
}

void RuleSet::collectTails(RuleSetTexts& texts, std::vector<Found>& found) const {
    thread_local std::vector<TailCandidate> candidates;
    candidates.assign(1, {texts[RuleSetTexts::relative].raw, RuleSetTexts::relative, 0});
    appendTails(texts, RuleSetTexts::relative, candidates);
    appendTails(texts, RuleSetTexts::tilde, candidates);
    for (const TailCandidate& candidate : candidates) {
        std::string_view normal =
            texts.normalOf(candidate.slot, candidate.from, candidate.from + candidate.text.size());
        if (auto* rules = lookUp(tails_, tailKeys_, normal, RuleKey::Purpose::pathTail))
            for (const Rule& rule : *rules) found.push_back({&rule, candidate.text});
    }
}

void RuleSet::collectFullPaths(RuleSetTexts& texts, std::vector<Found>& found) const {
    thread_local std::vector<PathCandidate> candidates;
    candidates.clear();
    appendPathCandidates(texts, RuleSetTexts::full, candidates);
    if (texts[RuleSetTexts::tilde].same < 0)
        appendPathCandidates(texts, RuleSetTexts::tilde, candidates);
    for (const PathCandidate& candidate : candidates) {
        if (!filterHas(pathKeys_, candidate.key.low)) continue;
        auto rules = fullPaths_.find(candidate.key);
        if (rules == fullPaths_.end()) continue;
        for (const Rule& rule : rules->second) {
            const auto* matcher = std::get_if<Matcher::FullPath>(&rule.matcher.value);
            if (matcher && (candidate.whole || matcher->prefixAllowed))
                found.push_back({&rule, candidate.text});
        }
    }
}

void RuleSet::collect(const Subject& subject, std::vector<Found>& found) const {
    found.clear();
    if (names_.empty() && tails_.empty() && fullPaths_.empty() && fragments_.empty() &&
        regexes_.empty())
        return;
    thread_local RuleSetTexts texts;
    texts.prepare(subject.fullPath, subject.tildePath, subject.relativePath, subject.name);
    if (!names_.empty()) collectNames(texts, found);
    if (!tails_.empty()) collectTails(texts, found);
    if (!fullPaths_.empty()) collectFullPaths(texts, found);
    if (!fragments_.empty()) collectFragments(texts, found);
    if (!regexes_.empty()) collectRegexes(texts, found);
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
std::vector<KnownApp> openedLink(const Rule& rule, std::string_view hitText,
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
                                  [&, text = hitText](const auto& g) { return g.first == text; });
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
            std::vector<KnownApp> opened = openedLink(*rule, hitText, database);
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

}  // namespace lumora::engine
