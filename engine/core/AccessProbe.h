// A recorder of the paths that file-system operations touched, in the order they touched them.
// Shared between the threads of one task; used to see what a scan looks at.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Locked.h"

namespace lumora::engine {

class AccessProbe {
  public:
    // Appends the plain form of path.
    void record(std::string_view path);
    std::vector<std::string> recorded() const;

  private:
    Locked<std::vector<std::string>> recorded_;
};

}  // namespace lumora::engine
