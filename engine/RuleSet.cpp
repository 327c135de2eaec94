#include "engine/RuleSet.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <set>

#include "engine/Database.h"
#include "engine/PayloadReader.h"
#include "engine/SealedBox.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::kit {
namespace {

namespace text = platform::text;
namespace path = platform::path;

const std::vector<Rule>* lookUp(const RuleSet::Index& index, std::string_view candidate,
                                RuleKey::Purpose purpose) {
    auto found = index.find(RuleKey(RuleKey::digest(candidate, purpose, false)));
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

}  // namespace

// --- Subject ---------------------------------------------------------------------------------

RuleSet::Subject RuleSet::Subject::of(std::string_view itemPath, std::string_view root,
                                      std::string_view home) {
    std::string full = path::plain(itemPath);
    std::string rootPath = path::plain(root);
    std::string homePath = path::plain(home);
    Subject subject;
    subject.name = path::lastComponent(full);
    subject.relativePath =
        path::isInside(full, rootPath) ? full.substr(rootPath.size() + 1) : subject.name;
    subject.tildePath =
        path::isInside(full, homePath) ? "~/" + full.substr(homePath.size() + 1) : full;
    subject.fullPath = std::move(full);
    return subject;
}

RuleSet::Subject RuleSet::Subject::named(std::string_view name) {
    std::string text(name);
    return Subject{text, text, text, text};
}

// --- Building --------------------------------------------------------------------------------

RuleSet::RuleSet(std::span<const Rule> rules) {
    std::set<std::int64_t> lengths;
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
                    lengths.insert(m.length);
                    fragmentFilter_[(m.probe >> 6) & 1023] |= std::uint64_t{1} << (m.probe & 63);
                }
            },
            rule.matcher.value);
    }
    for (std::int64_t length : lengths)
        fragmentLengths_.push_back({length, Matcher::Fragment::power(length)});
}

// --- Collecting hits -------------------------------------------------------------------------

void RuleSet::collectNames(const Subject& subject, std::vector<Found>& found) const {
    if (auto* rules = lookUp(names_, subject.name, RuleKey::Purpose::name))
        for (const Rule& rule : *rules) found.push_back({&rule, subject.name});
    if (auto shortened = withoutPlist(subject.name)) {
        if (auto* rules = lookUp(names_, *shortened, RuleKey::Purpose::name))
            for (const Rule& rule : *rules) found.push_back({&rule, std::string(*shortened)});
    }
}

void RuleSet::collectTails(const Subject& subject, std::vector<Found>& found) const {
    std::vector<std::string_view> candidates{subject.relativePath};
    appendTails(subject.relativePath, candidates);
    appendTails(subject.tildePath, candidates);
    for (std::string_view candidate : candidates) {
        if (auto* rules = lookUp(tails_, candidate, RuleKey::Purpose::pathTail))
            for (const Rule& rule : *rules) found.push_back({&rule, std::string(candidate)});
    }
}

void RuleSet::collectFullPaths(const Subject& subject, std::vector<Found>& found) const {
    std::vector<PathCandidate> candidates;
    appendPathCandidates(subject.fullPath, candidates);
    appendPathCandidates(subject.tildePath, candidates);
    for (const PathCandidate& candidate : candidates) {
        auto* rules = lookUp(fullPaths_, candidate.text, RuleKey::Purpose::fullPath);
        if (!rules) continue;
        for (const Rule& rule : *rules) {
            const auto* matcher = std::get_if<Matcher::FullPath>(&rule.matcher.value);
            if (matcher && (candidate.whole || matcher->prefixAllowed))
                found.push_back({&rule, std::string(candidate.text)});
        }
    }
}

void RuleSet::collectFragments(const Subject& subject, std::vector<Found>& found) const {
    std::vector<std::string_view> texts;
    for (const std::string* t :
         {&subject.fullPath, &subject.tildePath, &subject.relativePath, &subject.name})
        if (!contains(texts, *t)) texts.push_back(*t);

    const std::uint64_t multiplier = RuleKey::probeParameters().multiplier;
    std::vector<const Rule*> done;
    std::string scratch;
    for (std::string_view original : texts) {
        std::string_view normal = RuleKey::normalized(original, scratch);
        const auto* b = reinterpret_cast<const std::uint8_t*>(normal.data());
        const std::size_t size = normal.size();
        const std::size_t lastPart = afterLastSlash(normal);
        for (const FragmentLength& entry : fragmentLengths_) {
            if (entry.length < 1 || static_cast<std::uint64_t>(entry.length) > size) continue;
            const auto n = static_cast<std::size_t>(entry.length);
            std::uint64_t hash = Matcher::Fragment::rollingHash({b, n});
            for (std::size_t o = 0;; ++o) {
                std::uint64_t probe = Matcher::Fragment::probeOf(hash);
                if (filterHas(fragmentFilter_, probe)) {
                    auto rules = fragments_.find(probe);
                    if (rules != fragments_.end()) {
                        for (const Rule& rule : rules->second) {
                            const auto* m = std::get_if<Matcher::Fragment>(&rule.matcher.value);
                            if (!m || m->length != entry.length) continue;
                            if (std::find(done.begin(), done.end(), &rule) != done.end()) continue;
                            if (!sitsAt(m->place, o, n, size, lastPart)) continue;
                            done.push_back(&rule);
                            found.push_back({&rule, text::repairedUTF8(normal.substr(o, n))});
                        }
                    }
                }
                if (o + n == size) break;
                hash = (hash - (std::uint64_t{b[o]} + 1) * entry.power) * multiplier + b[o + n] + 1;
            }
        }
    }
}

void RuleSet::collectRegexes(const Subject& subject, std::vector<Found>& found) const {
    for (const RegexRule& entry : regexes_) {
        for (const std::string* t :
             {&subject.name, &subject.relativePath, &subject.fullPath, &subject.tildePath}) {
            if (entry.regex.findsMatch(*t)) {
                found.push_back({&entry.rule, entry.regex.pattern()});
                break;
            }
        }
    }
}

void RuleSet::collect(const Subject& subject, std::vector<Found>& found) const {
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
    for (Found& f : found) out.push_back({*f.rule, std::move(f.text)});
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
std::vector<KnownApp> linkedApps(const Rule& rule, const std::string& hitText,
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

std::vector<KnownApp> attributedApps(const std::vector<const RuleSet::Hit*>& hits,
                                     const Database& database) {
    // Grouped by text in hit order; the longest text first, equal lengths in string order.
    std::vector<std::pair<std::string, std::vector<const Rule*>>> groups;
    for (const RuleSet::Hit* hit : hits) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == hit->text; });
        if (group == groups.end())
            groups.push_back({hit->text, {&hit->rule}});
        else
            group->second.push_back(&hit->rule);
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
    std::vector<Found> found;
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

    std::vector<Hit> kept;
    for (Found& f : found)
        if (isAttribution(f.rule->action)) kept.push_back({*f.rule, std::move(f.text)});
    std::vector<const Hit*> hits;
    for (const Hit& hit : kept) hits.push_back(&hit);
    std::vector<KnownApp> apps = attributedApps(hits, *database);
    if (apps.empty()) return {};
    return RuleVerdict::appFile(std::move(apps));
}

}  // namespace lumora::kit
