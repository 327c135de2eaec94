// launchd's state of the listed jobs: the overrides of the user's domain and of "system", and
// whether each distinct target is loaded.
#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "engine/startup/LaunchdOverrides.h"
#include "engine/startup/StartupScanner.h"
#include "helper-protocol/LaunchJobPlan.h"

namespace lumora::engine {
namespace {

// A scanner given no runner learns nothing from launchd, as from one that refuses every call.
helper_protocol::LaunchctlResult ask(const std::shared_ptr<const LaunchctlRunning>& launchctl,
                                     const LaunchctlRunning::Arguments& arguments,
                                     std::stop_token stop) {
    if (!launchctl) return {-1, "", "Not allowed"};
    return launchctl->run(arguments, std::move(stop));
}

}  // namespace

// Works in two rounds: the overrides of both domains first, then one print for each distinct
// target; only after that are the items filled in. They keep their order, and one without a label
// passes through untouched.
std::vector<StartupItem> StartupScanner::withState(std::vector<StartupItem> items,
                                                   std::stop_token stop) const {
    const std::string userDomain = "gui/" + std::to_string(uid);
    auto overridesOf = [&](const std::string& domain) {
        return LaunchdOverrides::parse(ask(launchctl, {"print-disabled", domain}, stop).output);
    };
    std::map<std::string, LaunchdOverrides::Map> overrides;
    {
        // The second thread fills this local map, since two threads adding to `overrides` at once
        // would race. Declared before the thread, it outlives it even when the call on this thread
        // throws.
        LaunchdOverrides::Map system;
        std::jthread systemCall([&] { system = overridesOf("system"); });
        overrides[userDomain] = overridesOf(userDomain);
        // Until this join the thread may still be writing to `system`, so the move has to come
        // after it.
        systemCall.join();
        overrides["system"] = std::move(system);
    }

    std::vector<std::string> targets;
    for (const StartupItem& item : items)
        if (item.label)
            targets.push_back(
                helper_protocol::LaunchJobPlan::target(item.domain(uid), *item.label));
    std::sort(targets.begin(), targets.end());
    // unique drops only equal neighbours, hence the sort: two items with the same domain and label
    // cost one print.
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    std::set<std::string> loaded = loadedTargets(targets, stop);

    for (StartupItem& item : items) {
        if (!item.label) continue;
        std::string domain = item.domain(uid);
        // A domain that was not asked about gets an empty map here, so its items end up without an
        // override.
        const LaunchdOverrides::Map& known = overrides[domain];
        auto entry = known.find(*item.label);
        item.override = entry == known.end() ? std::nullopt : std::optional(entry->second);
        item.isLoaded =
            loaded.count(helper_protocol::LaunchJobPlan::target(domain, *item.label)) > 0;
    }
    return items;
}

std::set<std::string> StartupScanner::loadedTargets(const std::vector<std::string>& targets,
                                                    std::stop_token stop) const {
    // One char per target, not a vector of bool, whose packed bits would make neighbouring writes
    // from different workers race.
    std::vector<char> isLoaded(targets.size(), 0);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each index is handed out once: with 3 targets and 2 workers the draws 0, 1 and 2 are
        // worked on, and 3 and 4 end the two loops.
        for (std::size_t i; (i = next.fetch_add(1)) < targets.size();)
            isLoaded[i] = ask(launchctl, {"print", targets[i]}, stop).succeeded();
    };
    {
        // Each worker starts the next waiting target as soon as its call has answered.
        std::vector<std::jthread> workers;
        std::size_t count = std::min(targets.size(), maximumConcurrentPrints);
        for (std::size_t w = 0; w < count; ++w) workers.emplace_back(work);
    }
    // The workers were joined when the block above closed, so the answers are read without a lock.
    std::set<std::string> loaded;
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (isLoaded[i]) loaded.insert(targets[i]);
    return loaded;
}

}  // namespace lumora::engine
