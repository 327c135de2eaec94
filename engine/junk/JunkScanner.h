// A category scanner of the junk scan: it fills one category from the scan environment.
//
// A scanner never fails: what it cannot list, read or measure contributes nothing. Once `stop`
// is requested it returns early with what it has. It measures through the context it is given,
// so the scan engine sees its progress; the engine binds fresh counters for every scanner.
// Scanners are immutable values, shared between threads.
#pragma once

#include <stop_token>

#include "engine/apps/ScanEnvironment.h"
#include "engine/core/TaskContext.h"
#include "engine/junk/JunkCategory.h"

namespace lumora::engine {

class JunkScanner {
  public:
    virtual ~JunkScanner() = default;

    // The category this scanner fills.
    virtual JunkCategoryID category() const = 0;

    // Blocking. The category `category()` with its findings, largest first.
    virtual JunkCategory scan(const ScanEnvironment& env, std::stop_token stop,
                              const TaskContext& context) const = 0;
};

}  // namespace lumora::engine
