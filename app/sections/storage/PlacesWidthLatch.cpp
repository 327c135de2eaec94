/*
 * Reports a decision only when the narrow state differs from the remembered one; exactly 820
 * counts as wide.
 */
#include "app/sections/storage/PlacesWidthLatch.h"

namespace lumora::app::storage {

std::optional<bool> PlacesWidthLatch::width(double width) {
    bool narrow = width < threshold;
    if (narrow_ == narrow) return std::nullopt;
    narrow_ = narrow;
    return !narrow;
}

}  // namespace lumora::app::storage
