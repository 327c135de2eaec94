// Literal fragments: one rolling hash per fragment length over the item's texts, a filter over
// window hashes, then the probe filter and the probe table for the rare window that passes.
#include <algorithm>
#include <deque>
#include <map>

#include "engine/RuleSet.h"
#include "engine/RuleSetTexts.h"
#include "platform/Text.h"

namespace lumora::kit {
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
        fragmentLengths_.push_back({length, power});
        lengthPlans_.push_back({length >= 1 ? power * multiplier : 1, places});
    }
}

void RuleSet::collectFragments(const RuleSetTexts& texts, std::vector<Found>& found) const {
    repairedWindows().clear();
    // The distinct texts, normalised, in their order.
    std::array<std::string_view, RuleSetTexts::count> normals;
    std::size_t count = 0;
    for (std::size_t t = 0; t < RuleSetTexts::count; ++t)
        if (texts[t].same < 0) normals[count++] = texts[t].normal;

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

    // The full path of the item before, on this thread: its prefix hashes, and for each length
    // with fragments that may sit anywhere, the offsets of its windows whose probes are in this
    // set's table. The next item of a walk shares most of its full path, and in the part both
    // share, windows hash alike: those offsets are all that part can hit.
    struct Before {
        std::string bytes;
        std::uint64_t owner = 0;  // the rule set whose table the offsets are of
        std::vector<std::vector<std::uint32_t>> offsets;  // by length index
    };
    thread_local Before before;
    thread_local std::vector<std::vector<std::uint32_t>> offsets;
    const std::string_view fullBytes = normals[0];
    const std::size_t shared = static_cast<std::size_t>(
        std::mismatch(fullBytes.begin(), fullBytes.end(), before.bytes.begin(), before.bytes.end())
            .first -
        fullBytes.begin());
    const bool sameSet = before.owner == identity_.value;
    // Forgotten until this call is done, so that a call cut short leaves nothing half made.
    before.bytes.clear();
    before.owner = 0;
    offsets.resize(fragmentLengths_.size());
    for (auto& list : offsets) list.clear();
    std::array<Text, 4> views;
    for (std::size_t t = 0; t < count; ++t) {
        Text& view = views[t];
        view.bytes = normals[t];
        view.lastPart = afterLastSlash(view.bytes);
        const std::size_t size = view.bytes.size();
        view.covered = size + 1;
        for (std::size_t k = 0; k < 2 && k <= size && view.covered > size; ++k) {
            for (std::size_t u = 0; u < t && view.covered > size; ++u) {
                const Text& earlier = views[u];
                bool ownHashes = earlier.covered > earlier.bytes.size();
                if (!ownHashes || !earlier.bytes.ends_with(view.bytes.substr(k))) continue;
                view.covered = k;
                view.prefix = earlier.prefix;
                view.shift = earlier.shift + earlier.bytes.size() - size;
            }
        }
        if (view.covered > size) {
            // The full path's prefix hashes are the item before's as far as both agree.
            std::vector<std::uint64_t>& own = prefixes[t];
            std::size_t from = t == 0 && !own.empty() ? std::min(shared, own.size() - 1) : 0;
            own.resize(size + 1);
            own[0] = 0;
            const auto* b = reinterpret_cast<const std::uint8_t*>(view.bytes.data());
            for (std::size_t i = from; i < size; ++i) own[i + 1] = own[i] * multiplier + b[i] + 1;
            view.prefix = own.data();
            view.shift = 0;
        }
    }

    thread_local std::vector<const Rule*> done;
    done.clear();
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
            const LengthPlan& lengthPlan = plan;
            const bool remember = t == 0 && (lengthPlan.places & placeBit(FragmentPlace::anywhere));
            auto examine = [&](std::size_t o, std::uint64_t hash) {
                std::uint64_t probe = Matcher::Fragment::probeOf(hash);
                if (!filterHas(fragmentFilter_, probe)) return;
                auto rules = fragments_.find(probe);
                if (rules == fragments_.end()) return;
                if (remember) offsets[li].push_back(static_cast<std::uint32_t>(o));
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
                // Of the full path's windows inside the part it shares with the item before,
                // only those whose probes were in the table then can be now.
                std::size_t known = remember && sameSet && shared >= n ? shared - n + 1 : next;
                known = std::min(std::max(known, next), anywhereEnd);
                if (known > next) {
                    const std::uint64_t* prefix = view.prefix + view.shift;
                    for (std::uint32_t o : before.offsets[li]) {
                        if (o < next) continue;
                        if (o >= known) break;
                        examine(o, prefix[o + n] - prefix[o] * plan.lengthPower);
                    }
                }
                if (anywhereEnd > known) scan(known, anywhereEnd - 1);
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
    before.bytes.assign(fullBytes);
    before.owner = identity_.value;
    before.offsets.swap(offsets);
}

}  // namespace lumora::kit
