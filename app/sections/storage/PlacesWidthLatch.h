// When the section's width decides the places column: on the first width after the section is
// shown, and then only when the width crosses 820 points. Between those moments the column keeps
// whatever the toolbar button made of it.
#pragma once

#include <optional>

namespace lumora::app::storage {

class PlacesWidthLatch {
  public:
    static constexpr double threshold = 820;

    // The column's new state when this width decides it, else none.
    std::optional<bool> width(double width);
    // The section was hidden: the next width decides again.
    void reset() { narrow_.reset(); }

  private:
    std::optional<bool> narrow_;
};

}  // namespace lumora::app::storage
