// The rule sets of one database by the scopes they were made for, each built once on first use
// and then shared by every caller for as long as the cache lives.
//
// Building a rule set indexes every rule of its scopes, and every scan asks for the same few
// sets again and again (each scanner and each owner resolver). Safe from any thread: a set is
// built under the cache's lock, so two callers asking at once build it once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "engine/rules/RuleScope.h"
#include "engine/rules/RuleSet.h"

namespace lumora::engine {

class RuleSetCache {
  public:
    using Build = std::function<RuleSet(std::span<const RuleScope>)>;

    // The set of these scopes (their order and repeats do not matter), made by `build` the
    // first time.
    std::shared_ptr<const RuleSet> get(std::span<const RuleScope> scopes, const Build& build);

  private:
    std::mutex lock_;
    std::map<std::uint32_t, std::shared_ptr<const RuleSet>> sets_;  // by mask of scopes
};

}  // namespace lumora::engine
