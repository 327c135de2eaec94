// Every folder size the storage browser has measured, by path, kept truthful after removals.
//
// A value without a lock: each copy is kept on one thread. Copies share their entries until one
// of them is written, so handing the cache to a background job costs nothing however many
// folders a large measurement recorded. Storing a measurement records its subfolders and then
// the folder's own total. Removing items drops their entries and those below them and takes the
// freed bytes off every cached folder above them (never below 0, completeness kept). Forgetting
// a path drops it, everything below it and every total above it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/DiskSize.h"
#include "engine/walk/DiskMeasurement.h"

namespace lumora::engine {

class DiskSizeCache {
  public:
    using Sizes = std::unordered_map<std::string, DiskSize>;

    DiskSizeCache();
    // A moved cache is copied: a copy is as cheap, and no cache is ever left without entries.
    DiskSizeCache(const DiskSizeCache&) = default;
    DiskSizeCache& operator=(const DiskSizeCache&) = default;

    std::optional<DiskSize> operator[](const std::string& path) const;
    // Sets the entry, or clears it with none.
    void set(const std::string& path, std::optional<DiskSize> size);
    std::size_t count() const { return sizes_->size(); }
    const Sizes& sizes() const { return *sizes_; }

    void store(const DiskMeasurement& measurement);
    // Removed path -> the bytes its removal freed.
    void remove(const std::unordered_map<std::string, std::int64_t>& removed);
    void forget(const std::string& path);
    // Forgets each path as `forget` does, in one pass over the entries however many they are.
    void forget(const std::vector<std::string>& paths);

    // The folders above a path, nearest first: /a/b/c gives /a/b, /a and "/"; a/b gives a.
    static std::vector<std::string> ancestors(std::string_view path);

    // Changes with every write and differs between caches made apart, so whatever was worked out
    // from a copy still holds while the versions agree.
    std::uint64_t version() const { return version_; }

  private:
    static std::uint64_t nextVersion();
    // The entries to write, this copy's own from now on.
    Sizes& own();

    std::shared_ptr<Sizes> sizes_;  // written only through own()
    std::uint64_t version_ = nextVersion();
};

}  // namespace lumora::engine
