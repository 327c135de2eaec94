#include "engine/junk/JunkScanEngine.h"

#include <algorithm>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>

#include "platform/ItemIdentity.h"
#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;

std::int64_t totalOf(const std::vector<JunkCategory>& categories) {
    std::int64_t total = 0;
    for (const JunkCategory& c : categories) total += c.totalSize();
    return total;
}

// Whether a folder strictly above the path is among the keys: removing the folder removes the
// path, so counting both would count its bytes twice.
bool hasAncestorIn(const std::string& key, const std::unordered_set<std::string>& keys) {
    std::string p = key;
    while (true) {
        std::string up = path::parent(p);
        if (up == p || up.empty()) return false;
        if (keys.contains(up)) return true;
        p = std::move(up);
    }
}

// Each leaf's own item as found now, for its removal to take only that item. A simulator is
// taken by its tool, not from its path.
void noteListed(std::vector<JunkEntry>& entries) {
    for (JunkEntry& entry : entries) {
        if (!entry.isLeaf())
            noteListed(entry.children);
        else if (entry.action.kind() != CleanAction::Kind::deleteSimulator)
            entry.listed = platform::ItemIdentity::at(path::plain(entry.url));
    }
}

// Keeps the leaves `keep` accepts (it may record them), groups shrunk to their kept children.
template <typename Keep>
std::optional<JunkEntry> filtered(const JunkEntry& entry, Keep& keep) {
    if (entry.isLeaf()) {
        if (!keep(path::plain(entry.url))) return std::nullopt;
        return entry;
    }
    std::vector<JunkEntry> children;
    for (const JunkEntry& child : entry.children)
        if (std::optional<JunkEntry> kept = filtered(child, keep)) children.push_back(*kept);
    if (children.empty()) return std::nullopt;
    return entry.withChildren(std::move(children));
}

template <typename Keep>
std::vector<JunkCategory> filtered(std::vector<JunkCategory> categories, Keep keep) {
    std::vector<JunkCategory> kept;
    for (JunkCategory& category : categories) {
        std::vector<JunkEntry> entries;
        for (const JunkEntry& entry : category.entries)
            if (std::optional<JunkEntry> survivor = filtered(entry, keep))
                entries.push_back(std::move(*survivor));
        if (!entries.empty()) kept.emplace_back(category.id, std::move(entries));
    }
    return kept;
}

}  // namespace

JunkScanEngine::JunkScanEngine(std::vector<std::shared_ptr<const JunkScanner>> scanners,
                               std::shared_ptr<const ProgressClock> clock)
    : scanners_(std::move(scanners)), clock_(std::move(clock)) {}

std::vector<JunkCategory> JunkScanEngine::scan(const ScanEnvironment& env,
                                               const ProgressHandler& onProgress,
                                               std::stop_token stop,
                                               const TaskContext& context) const {
    const double steps = static_cast<double>(std::max<std::size_t>(scanners_.size(), 1));
    const double stepFraction = 1.0 / steps;
    std::vector<JunkCategory> collected;
    for (std::size_t i = 0; i < scanners_.size(); ++i) {
        if (stop.stop_requested()) break;
        const JunkScanner& scanner = *scanners_[i];
        const double fraction = stepFraction * static_cast<double>(i);
        const std::int64_t found = totalOf(collected);
        auto measured = std::make_shared<MeasuredBytes>();
        auto work = std::make_shared<ScanWork>();
        if (onProgress)
            onProgress(
                {collected, scanner.category(), fraction, found, stepFraction, std::nullopt});

        // `collected` does not change while the ticker runs: it is joined before the append.
        // Without a handler there is nothing to tick for.
        std::jthread ticker([&](std::stop_token tickerStop) {
            while (onProgress && !tickerStop.stop_requested()) {
                clock_->sleep(tickInterval, tickerStop);
                if (tickerStop.stop_requested()) return;
                onProgress({collected, scanner.category(), fraction, found + measured->total(),
                            stepFraction, work->fraction()});
            }
        });
        TaskContext step = context;
        step.measured = measured;
        step.work = work;
        JunkCategory category = scanner.scan(env, stop, step);
        ticker.request_stop();
        ticker.join();
        noteListed(category.entries);
        collected.push_back(std::move(category));
    }
    if (onProgress) onProgress({collected, std::nullopt, 1.0, totalOf(collected), 0, std::nullopt});
    return removingDuplicates(std::move(collected));
}

std::vector<JunkCategory> JunkScanEngine::removingDuplicates(std::vector<JunkCategory> categories) {
    // The first report of a path keeps it; then a path inside any folder that is itself a
    // finding goes, whichever was reported first.
    std::unordered_set<std::string> seen;
    std::vector<JunkCategory> kept = filtered(
        std::move(categories), [&seen](const std::string& key) { return seen.insert(key).second; });
    kept = filtered(std::move(kept),
                    [&seen](const std::string& key) { return !hasAncestorIn(key, seen); });
    std::stable_sort(kept.begin(), kept.end(), [](const JunkCategory& a, const JunkCategory& b) {
        return a.totalSize() > b.totalSize();
    });
    return kept;
}

}  // namespace lumora::engine
