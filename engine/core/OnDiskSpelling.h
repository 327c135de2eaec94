// The spelling of a path with every component in the letter case the disk stores.
//
// A component that exists as written keeps its spelling; one that is missing takes the name of
// the folder entry that equals it case-insensitively (compared folded, so composed and
// decomposed accents match too); otherwise it stays as written. Relative paths are answered
// unchanged. Each distinct ancestor is read from the disk once per object: make one per scan or
// lookup, so that it never goes stale. Safe to share between threads.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Locked.h"
#include "engine/core/TaskContext.h"

namespace lumora::engine {

class OnDiskSpelling {
  public:
    OnDiskSpelling();
    // Records every path it reads from the disk in the context's probe.
    std::string spelling(const std::string& path, const TaskContext& context = {});

  private:
    Locked<std::unordered_map<std::string, std::string>> cache_;
};

}  // namespace lumora::engine
