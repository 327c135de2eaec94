// The findings among the immediate children of one Library folder ("Caches" or "Logs", the
// user's or the system's), each with its owner, ready for owner grouping.
//
// Each child is asked of the rules (the given scopes and scope any) and of the owner resolver.
// Passed over: excluded children, the ones the rules keep or call system, the program's own (by
// name or owner), with `skipAppleByDefault` the operating system's maker's unless the rules call
// them junk, and with `leavesRemovedToLeftovers` those of removed applications (the leftovers
// scanner lists them) unless the rules ask for their contents. A child the rules ask to open
// (contentsOnly, expand) that is a folder gives one finding per visible item inside it, titled
// "<child>/<item>" and carrying the child as its folder; any other child is one finding.
// Findings of 0 bytes are dropped. Nothing is thrown; what cannot be listed gives nothing.
//
// The children are judged in parallel on the walk lane; `scan` must not be called from that
// lane. Once `stop` is requested no further child is chosen and measurement stops early.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/apps/FolderOwner.h"
#include "engine/apps/OwnerResolver.h"
#include "engine/apps/ScanEnvironment.h"
#include "engine/core/TaskContext.h"
#include "engine/junk/JunkCategory.h"
#include "engine/junk/OwnerGrouping.h"
#include "engine/rules/RuleScope.h"
#include "engine/rules/RuleSet.h"
#include "engine/rules/RuleVerdict.h"

namespace lumora::engine {

struct LibraryFolderScanner {
    std::string root;  // the Library folder whose children are judged
    std::vector<RuleScope> scopes;
    bool skipAppleByDefault = false;
    bool privileged = false;  // every finding needs the privileged helper
    bool leavesRemovedToLeftovers = false;

    // A child that passed the selection, with what the rules and the resolver said of it.
    struct Candidate {
        std::string url;
        RuleVerdict verdict;
        std::optional<FolderOwner> owner;
    };

    // Blocking. The findings of the candidates, candidate by candidate.
    std::vector<OwnerGrouping::Item> scan(const ScanEnvironment& env, std::stop_token stop,
                                          const TaskContext& context) const;

    // The findings of one candidate.
    std::vector<OwnerGrouping::Item> items(const Candidate& candidate, const ScanEnvironment& env,
                                           const RuleSet& rules, const OwnerResolver& resolver,
                                           std::stop_token stop, const TaskContext& context) const;

    // The running application that must quit first: an owning application's name when it runs,
    // else the item's name stem when a running application has exactly that identifier.
    static std::optional<std::string> quitName(const std::optional<FolderOwner>& owner,
                                               const std::string& url, const ScanEnvironment& env);

    // The findings grouped by owner, largest first.
    static JunkCategory category(JunkCategoryID id, const std::vector<OwnerGrouping::Item>& items);

  private:
    std::vector<Candidate> candidates(const ScanEnvironment& env, const RuleSet& rules,
                                      const OwnerResolver& resolver, std::stop_token stop,
                                      const TaskContext& context) const;
    // The findings inside a candidate folder the rules open.
    std::vector<OwnerGrouping::Item> contents(const Candidate& candidate,
                                              const ScanEnvironment& env, const RuleSet& rules,
                                              const OwnerResolver& resolver, std::stop_token stop,
                                              const TaskContext& context) const;
    JunkEntry finding(const std::string& url, std::string title, std::int64_t size, bool isGray,
                      const std::optional<FolderOwner>& owner, const ScanEnvironment& env,
                      const TaskContext& context) const;
};

}  // namespace lumora::engine
