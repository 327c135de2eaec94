// A work counter that a scan shares between its threads: units announced and units finished.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Locked.h"

namespace lumora::engine {

class ScanWork {
  public:
    // Announces units of work; amounts below 1 do nothing.
    void plan(std::int64_t units);
    // One unit finished.
    void finish();
    // Finished over planned, at most 1; none while nothing is planned.
    std::optional<double> fraction() const;

  private:
    struct Counts {
        std::int64_t planned = 0;
        std::int64_t done = 0;
    };
    Locked<Counts> counts_;
};

}  // namespace lumora::engine
