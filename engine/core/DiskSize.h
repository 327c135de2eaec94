// A measured size: allocated bytes, and whether everything below the item could be read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace lumora::engine {

struct DiskSize {
    std::int64_t bytes = 0;
    bool complete = true;  // false when part of the folder was unreadable and bytes may be low

    friend bool operator==(const DiskSize&, const DiskSize&) = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::DiskSize> {
    std::size_t operator()(const lumora::engine::DiskSize& s) const noexcept {
        return std::hash<std::int64_t>()(s.bytes) * 2 + (s.complete ? 1 : 0);
    }
};
