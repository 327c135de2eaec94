// How the storage browser's rows are sorted: by name, size or date, either way. The default
// is the largest first.
#pragma once

#include <cstddef>
#include <functional>

namespace lumora::engine {

struct DiskSort {
    enum class Key { name, size, modified };

    Key key = Key::size;
    bool ascending = false;

    static constexpr DiskSort byDefault() { return DiskSort{Key::size, false}; }

    bool operator==(const DiskSort&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::DiskSort> {
    std::size_t operator()(const lumora::engine::DiskSort& s) const noexcept {
        return static_cast<std::size_t>(s.key) * 2 + (s.ascending ? 1 : 0);
    }
};
