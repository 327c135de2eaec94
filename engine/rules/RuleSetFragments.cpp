// Literal fragments: one rolling hash per fragment length over the item's case-folded texts, a
// filter over window hashes, then the probe filter and the probe table for the rare window that
// passes. A window counts only where characters begin and end, as ICU matches a literal.
#include <algorithm>
#include <deque>
#include <map>

#include "engine/rules/RuleSet.h"
#include "engine/rules/RuleSetTexts.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace text = platform::text;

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

// A window of normalised bytes as text. One that cuts a character in two is repaired, and kept
// until the thread's next collection.
std::deque<std::string>& repairedWindows() {
    thread_local std::deque<std::string> windows;
    return windows;
}

std::string_view windowText(std::string_view bytes) {
    if (text::isValidUTF8(bytes)) return bytes;
    return repairedWindows().emplace_back(text::lossyUTF8(bytes));
}

}  // namespace

void RuleSet::planFragments() {
    std::map<std::int64_t, unsigned> lengths;  // length -> the places its fragments ask for
    for (const auto& [probe, rules] : fragments_) {
        fragmentFilter_[(probe >> 6) & 1023] |= std::uint64_t{1} << (probe & 63);
        std::uint64_t position = filterPosition(Matcher::Fragment::hashOf(probe));
        hashFilter_[(position >> 6) & 1023] |= std::uint64_t{1} << (position & 63);
        for (const Rule& rule : rules) {
            const auto& fragment = std::get<Matcher::Fragment>(rule.matcher.value);
            lengths[fragment.length] |= placeBit(fragment.place);
        }
    }
    const std::uint64_t multiplier = RuleKey::probeParameters().multiplier;
    for (const auto& [length, places] : lengths) {
        std::uint64_t power = Matcher::Fragment::power(length);
        if (length >= 1 &&
            (places & (placeBit(FragmentPlace::start) | placeBit(FragmentPlace::whole))))
            firstLengths_.push_back(fragmentLengths_.size());
        fragmentLengths_.push_back({length, power});
        lengthPlans_.push_back({length >= 1 ? power * multiplier : 1, places});
    }
}

namespace {

// The windows of n bytes at offsets `from` to `to` (both included, ascending) whose hashes pass
// the hash filter, handed to `examine` with their hashes. prefix[i] is the rolling hash of a
// text's first i bytes, and the window at o hashes to prefix[o + n] - prefix[o] * M^n.
template <class Examine>
inline void scanWindows(const std::uint64_t* prefix, std::size_t from, std::size_t to,
                        std::size_t n, std::uint64_t lengthPower, const std::uint64_t* filter,
                        Examine&& examine) {
    for (std::size_t o = from; o <= to; ++o) {
        std::uint64_t hash = prefix[o + n] - prefix[o] * lengthPower;
        std::uint64_t position = filterPosition(hash);
        if ((filter[position >> 6] >> (position & 63)) & 1) examine(o, hash);
    }
}

// The full path of the item before, on this thread: its prefix hashes, and for each length
// with fragments that may sit anywhere, the offsets of its windows whose probes were in the
// table of the rule set `owner`. The next item of a walk shares most of its full path, and in
// the part both share windows hash alike: those offsets are all that part can hit.
struct FullPathBefore {
    std::string bytes;
    std::vector<std::uint64_t> prefix;
    std::uint64_t owner = 0;
    std::vector<std::vector<std::uint32_t>> offsets;  // by length index
};

FullPathBefore& fullPathBefore() {
    thread_local FullPathBefore before;
    return before;
}

void fillPrefix(std::string_view bytes, std::size_t from, std::uint64_t multiplier,
                std::vector<std::uint64_t>& prefix) {
    prefix.resize(bytes.size() + 1);
    prefix[0] = 0;
    const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.data());
    for (std::size_t i = from; i < bytes.size(); ++i)
        prefix[i + 1] = prefix[i] * multiplier + b[i] + 1;
}

}  // namespace

void RuleSet::collectFragments(const RuleSetTexts& texts, std::vector<Found>& found) const {
    repairedWindows().clear();
    thread_local std::vector<const Rule*> done;
    done.clear();
    const std::uint64_t multiplier = RuleKey::probeParameters().multiplier;
    const std::uint64_t* filter = hashFilter_.data();

    // A window whose hash passed the filter: its probe, the probe filter, the table, and each
    // rule's place in the text. Answers whether the table holds the probe.
    auto examine = [&](std::string_view bytes, const std::vector<bool>* starts,
                       std::size_t lastPart, std::size_t n, std::size_t o, std::uint64_t hash) {
        std::uint64_t probe = Matcher::Fragment::probeOf(hash);
        if (!filterHas(fragmentFilter_, probe)) return false;
        auto rules = fragments_.find(probe);
        if (rules == fragments_.end()) return false;
        if (starts && !((*starts)[o] && (*starts)[o + n])) return true;
        for (const Rule& rule : rules->second) {
            const auto* m = std::get_if<Matcher::Fragment>(&rule.matcher.value);
            if (!m || m->length != static_cast<std::int64_t>(n)) continue;
            if (std::find(done.begin(), done.end(), &rule) != done.end()) continue;
            if (!sitsAt(m->place, o, n, RuleSetTexts::endBeforeTerminator(bytes), lastPart))
                continue;
            done.push_back(&rule);
            found.push_back({&rule, windowText(bytes.substr(o, n))});
        }
        return true;
    };

    // Every window of a text with its own prefix hashes where a fragment may hit, by length,
    // offsets ascending: the first (start, whole), every one (anywhere), those that end in the
    // last component (lastPart), the one that ends where "$" matches last (end). `before` holds,
    // for the full path, the item before's table offsets below `shared` and takes this item's.
    auto scanText = [&](std::string_view bytes, const std::vector<bool>* starts,
                        const std::uint64_t* prefix, FullPathBefore* before, std::size_t shared,
                        std::vector<std::vector<std::uint32_t>>* offsets) {
        const std::size_t size = bytes.size();
        const std::size_t lastPart = afterLastSlash(bytes);
        const std::size_t end = RuleSetTexts::endBeforeTerminator(bytes);
        for (std::size_t li = 0; li < lengthPlans_.size(); ++li) {
            const std::int64_t length = fragmentLengths_[li].length;
            if (length < 1 || static_cast<std::uint64_t>(length) > size) continue;
            const auto n = static_cast<std::size_t>(length);
            const LengthPlan& plan = lengthPlans_[li];
            const std::size_t last = size - n;
            auto look = [&](std::size_t o, std::uint64_t hash) {
                examine(bytes, starts, lastPart, n, o, hash);
            };
            if (plan.places & placeBit(FragmentPlace::anywhere)) {
                std::size_t known = 0;
                if (before) {
                    auto remember = [&](std::size_t o, std::uint64_t hash) {
                        if (examine(bytes, starts, lastPart, n, o, hash))
                            (*offsets)[li].push_back(static_cast<std::uint32_t>(o));
                    };
                    known = std::min(shared >= n ? shared - n + 1 : 0, last + 1);
                    for (std::uint32_t o : before->offsets[li]) {
                        if (o >= known) break;
                        remember(o, prefix[o + n] - prefix[o] * plan.lengthPower);
                    }
                    scanWindows(prefix, known, last, n, plan.lengthPower, filter, remember);
                } else {
                    scanWindows(prefix, 0, last, n, plan.lengthPower, filter, look);
                }
                continue;
            }
            std::size_t next = 0;  // offsets below it are done
            if ((plan.places & placeBit(FragmentPlace::start)) ||
                ((plan.places & placeBit(FragmentPlace::whole)) && n == end)) {
                scanWindows(prefix, 0, 0, n, plan.lengthPower, filter, look);
                next = 1;
            }
            if (plan.places & placeBit(FragmentPlace::lastPart)) {
                std::size_t from = std::max(lastPart > n ? lastPart - n : 0, next);
                if (from <= last)
                    scanWindows(prefix, from, last, n, plan.lengthPower, filter, look);
                next = last + 1;
            }
            // A final line terminator lies after the end window (windows up to `last` that
            // lastPart took are done).
            if ((plan.places & placeBit(FragmentPlace::end)) && end >= n && end - n >= next)
                scanWindows(prefix, end - n, end - n, n, plan.lengthPower, filter, look);
        }
    };

    // The full path first, on prefix hashes that are the item before's as far as both agree.
    FullPathBefore& before = fullPathBefore();
    const RuleSetTexts::Text& fullText = texts[RuleSetTexts::full];
    const std::string_view full = fullText.folded;
    const std::size_t shared = text::sharedPrefixLength(full, before.bytes);
    const bool sameSet = before.owner == identity_.value;
    // Forgotten until this call is done, so that a call cut short leaves nothing half made.
    before.bytes.clear();
    before.owner = 0;
    fillPrefix(full, std::min(shared, before.prefix.empty() ? 0 : before.prefix.size() - 1),
               multiplier, before.prefix);
    thread_local std::vector<std::vector<std::uint32_t>> offsets;
    offsets.resize(lengthPlans_.size());
    for (auto& list : offsets) list.clear();
    if (!sameSet) {
        before.offsets.assign(lengthPlans_.size(), {});
    }
    scanText(full, fullText.starts, before.prefix.data(), &before, sameSet ? shared : 0, &offsets);

    // The other texts. An ASCII one that ends an ASCII full path, perhaps after its own first
    // byte (as "~/x" ends "/Users/a/x"), has only windows that begin with it left to offer: from
    // there on its windows are the full path's, and places accept them there exactly when they
    // did in the full path, which ends the same way and has the same last component. Outside
    // ASCII, where characters begin may differ between the two, each text is read whole.
    thread_local std::vector<std::uint64_t> ownPrefix;
    const std::uint64_t* fullPrefix = before.prefix.data();
    for (std::size_t t = 1; t < RuleSetTexts::count; ++t) {
        if (texts[t].same >= 0) continue;
        const std::string_view bytes = texts[t].folded;
        const std::size_t size = bytes.size();
        const bool ascii = !fullText.starts && !texts[t].starts;
        if (ascii && full.ends_with(bytes)) {
            // Its first windows, for fragments that must begin the text.
            const std::size_t shift = full.size() - size;
            const std::size_t lastPart = afterLastSlash(bytes);
            for (std::size_t li : firstLengths_) {
                const LengthPlan& plan = lengthPlans_[li];
                const auto n = static_cast<std::size_t>(fragmentLengths_[li].length);
                if (n > size) break;
                std::uint64_t hash = fullPrefix[shift + n] - fullPrefix[shift] * plan.lengthPower;
                if (filterHas(hashFilter_, filterPosition(hash)))
                    examine(bytes, nullptr, lastPart, n, 0, hash);
            }
        } else if (ascii && size >= 1 && full.ends_with(bytes.substr(1))) {
            // Its first window of every length holds its own first byte, then n - 1 bytes of
            // the full path from `rest` on.
            const std::size_t rest = full.size() + 1 - size;
            const std::size_t lastPart = afterLastSlash(bytes);
            const std::size_t end = RuleSetTexts::endBeforeTerminator(bytes);
            const std::uint64_t head = static_cast<std::uint8_t>(bytes[0]) + std::uint64_t{1};
            for (std::size_t li = 0; li < lengthPlans_.size(); ++li) {
                const std::int64_t length = fragmentLengths_[li].length;
                if (length < 1 || static_cast<std::uint64_t>(length) > size) continue;
                const auto n = static_cast<std::size_t>(length);
                // Only places that may take the first window are worth its hash.
                const unsigned places = lengthPlans_[li].places;
                const bool wanted =
                    (places &
                     (placeBit(FragmentPlace::anywhere) | placeBit(FragmentPlace::start))) ||
                    ((places & (placeBit(FragmentPlace::end) | placeBit(FragmentPlace::whole))) &&
                     n == end) ||
                    ((places & placeBit(FragmentPlace::lastPart)) && n >= lastPart);
                if (!wanted) continue;
                const std::uint64_t power = fragmentLengths_[li].power;  // M^(n-1)
                std::uint64_t hash =
                    head * power + fullPrefix[rest + n - 1] - fullPrefix[rest] * power;
                if (filterHas(hashFilter_, filterPosition(hash)))
                    examine(bytes, nullptr, lastPart, n, 0, hash);
            }
        } else {
            fillPrefix(bytes, 0, multiplier, ownPrefix);
            scanText(bytes, texts[t].starts, ownPrefix.data(), nullptr, 0, nullptr);
        }
    }
    before.bytes.assign(full);
    before.owner = identity_.value;
    before.offsets.swap(offsets);
}

}  // namespace lumora::engine
