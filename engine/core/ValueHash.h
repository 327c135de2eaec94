// Combines the hashes of a value record's fields into one, for the records that are hashable.
#pragma once

#include <cstddef>
#include <functional>

namespace lumora::engine {

template <typename T>
void hashCombine(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace lumora::engine
