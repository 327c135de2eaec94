// How the storage browser's rows are sorted: by name, size or date, either way. The default
// is the largest first.
#pragma once

namespace lumora::kit {

struct DiskSort {
    enum class Key { name, size, modified };

    Key key = Key::size;
    bool ascending = false;

    static constexpr DiskSort byDefault() { return DiskSort{Key::size, false}; }

    bool operator==(const DiskSort&) const = default;
};

}  // namespace lumora::kit
