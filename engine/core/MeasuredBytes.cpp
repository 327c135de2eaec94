/*
 * Keeps a running byte sum behind a lock, so additions from several threads all count.
 */
#include "engine/core/MeasuredBytes.h"

namespace lumora::engine {

void MeasuredBytes::add(std::int64_t bytes) {
    if (bytes == 0) return;
    value_.withLock([bytes](std::int64_t& value) { value += bytes; });
}

std::int64_t MeasuredBytes::total() const {
    return value_.load();
}

}  // namespace lumora::engine
