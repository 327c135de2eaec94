// A byte counter that a scan shares between its threads; measurements add to it as they go so
// that the scan can show progress.
#pragma once

#include <cstdint>

#include "engine/core/Locked.h"

namespace lumora::engine {

class MeasuredBytes {
  public:
    // Adds bytes (a negative amount lowers the count; 0 does nothing).
    void add(std::int64_t bytes);
    std::int64_t total() const;

  private:
    Locked<std::int64_t> value_{0};
};

}  // namespace lumora::engine
