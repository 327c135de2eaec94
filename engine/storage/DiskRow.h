// A row of the storage browser's table: an entry and its measured size, once it has one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DiskSize.h"
#include "engine/storage/DiskEntry.h"

namespace lumora::engine {

struct DiskRow {
    DiskEntry entry;
    std::optional<DiskSize> size;  // none until measured

    const std::string& id() const { return entry.path; }
    const std::string& name() const { return entry.name; }
    double modified() const { return entry.modified; }
    // The measured bytes, -1 while unmeasured.
    std::int64_t bytes() const { return size ? size->bytes : -1; }
    // Waiting for a measurement that will come.
    bool isPending() const { return !size && entry.isMeasurable(); }

    bool operator==(const DiskRow&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::DiskRow> {
    std::size_t operator()(const lumora::engine::DiskRow& r) const noexcept {
        std::size_t h = std::hash<lumora::engine::DiskEntry>()(r.entry);
        return h * 31 + (r.size ? std::hash<lumora::engine::DiskSize>()(*r.size) + 1 : 0);
    }
};
