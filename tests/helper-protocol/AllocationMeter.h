// How much heap memory a piece of code takes at its peak: this test program's operator new and
// delete count every byte they hand out (as malloc sized it), and a meter reads the highest
// count since it was made, beyond what was held then. Counts every thread's allocations.
#pragma once

#include <cstddef>

namespace lumora::testing {

class AllocationMeter {
  public:
    AllocationMeter();
    // The most bytes held at once since construction, beyond those held at construction.
    std::size_t peakBeyondStart() const;

  private:
    std::size_t start_;
};

}  // namespace lumora::testing
