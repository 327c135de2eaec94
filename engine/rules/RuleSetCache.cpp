/*
 * Folds the scopes into a bit mask, the key under which their set is found or built.
 */
#include "engine/rules/RuleSetCache.h"

namespace lumora::engine {

std::shared_ptr<const RuleSet> RuleSetCache::get(std::span<const RuleScope> scopes,
                                                 const Build& build) {
    std::uint32_t mask = 0;
    for (RuleScope scope : scopes) mask |= 1u << static_cast<unsigned>(scope);
    std::lock_guard hold(lock_);
    std::shared_ptr<const RuleSet>& set = sets_[mask];
    // If build throws, the slot stays null and the next call retries; build must not reenter this
    // cache, as lock_ is held.
    if (!set) set = std::make_shared<const RuleSet>(build(scopes));
    return set;
}

}  // namespace lumora::engine
