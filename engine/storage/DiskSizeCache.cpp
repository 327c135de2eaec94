/*
 * Keeps sizes by path in a map that is copied only when a writer finds it shared. Each change
 * takes a new version number, then reaches the map through `own`. Measurements and single sizes
 * are written straight in, while taking a path out also affects the totals above it: `remove`
 * knows the bytes freed and subtracts them, `forget` does not and drops those totals.
 */
#include "engine/storage/DiskSizeCache.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>

namespace lumora::engine {

DiskSizeCache::DiskSizeCache() : sizes_(std::make_shared<Sizes>()) {}

std::optional<DiskSize> DiskSizeCache::operator[](const std::string& path) const {
    auto found = sizes_->find(path);
    if (found == sizes_->end()) return std::nullopt;
    return found->second;
}

// Writers must come through here: with two holders the map is copied first, so the other keeps the
// sizes it had.
DiskSizeCache::Sizes& DiskSizeCache::own() {
    if (sizes_.use_count() > 1) {
        sizes_ = std::make_shared<Sizes>(*sizes_);
    } else {
        // The last other copy may have been let go on another thread: what it read comes first.
        std::atomic_thread_fence(std::memory_order_acquire);
    }
    return *sizes_;
}

// One counter serves all caches, so two that change separately never get the same number.
std::uint64_t DiskSizeCache::nextVersion() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void DiskSizeCache::set(const std::string& path, std::optional<DiskSize> size) {
    version_ = nextVersion();
    if (size)
        own()[path] = *size;
    else
        own().erase(path);
}

// Nearest first, without the path itself: "/a/b" gives "/a" and "/", while "/" gives nothing. A
// relative "a/b" ends at "a".
std::vector<std::string> DiskSizeCache::ancestors(std::string_view path) {
    std::vector<std::string> out;
    std::string current(path);
    while (current != "/") {
        std::size_t slash = current.rfind('/');
        if (slash == std::string::npos) break;
        current = slash == 0 ? "/" : current.substr(0, slash);
        out.push_back(current);
    }
    return out;
}

void DiskSizeCache::store(const DiskMeasurement& measurement) {
    version_ = nextVersion();
    Sizes& sizes = own();
    for (const auto& [path, size] : measurement.folders) sizes[path] = size;
    // Written last, so this total wins if `folders` holds the same path.
    sizes[measurement.path] = measurement.size;
}

void DiskSizeCache::remove(const std::unordered_map<std::string, std::int64_t>& removed) {
    if (removed.empty()) return;
    version_ = nextVersion();
    Sizes& sizes = own();
    // Drops the removed paths and what lies below them first, so the subtraction only meets
    // entries that stay.
    std::erase_if(sizes, [&removed](const auto& entry) {
        if (removed.count(entry.first)) return true;
        for (const std::string& above : ancestors(entry.first))
            if (removed.count(above)) return true;
        return false;
    });
    for (const auto& [path, freed] : removed)
        for (const std::string& above : ancestors(path)) {
            auto cached = sizes.find(above);
            // Freeing 30 under a folder cached at 100 leaves 70; one cached at 20 stops at 0.
            if (cached != sizes.end())
                cached->second.bytes = std::max<std::int64_t>(cached->second.bytes - freed, 0);
        }
}

void DiskSizeCache::forget(const std::string& path) {
    version_ = nextVersion();
    std::vector<std::string> above = ancestors(path);
    std::unordered_set<std::string> totals(above.begin(), above.end());
    // The closing slash keeps "/ab" when "/a" is forgotten; the root already ends in one.
    std::string prefix = path == "/" ? "/" : path + "/";
    std::erase_if(own(), [&](const auto& entry) {
        return entry.first == path || entry.first.starts_with(prefix) || totals.count(entry.first);
    });
}

void DiskSizeCache::forget(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    version_ = nextVersion();
    std::unordered_set<std::string_view> gone(paths.begin(), paths.end());
    std::unordered_set<std::string> totals;
    for (const std::string& p : paths)
        for (std::string& above : ancestors(p)) totals.insert(std::move(above));
    std::erase_if(own(), [&](const auto& entry) {
        if (gone.count(entry.first) || totals.count(entry.first)) return true;
        // Below a path forgotten: one of its folders above is.
        for (std::string_view above = entry.first;;) {
            const std::size_t slash = above.rfind('/');
            if (slash == std::string_view::npos) return false;
            above = slash == 0 ? std::string_view("/") : above.substr(0, slash);
            // With "/a" forgotten, "/a/b/c" climbs to "/a/b", then "/a", and goes. The cost per
            // entry follows its depth, not the number of paths.
            if (above != entry.first && gone.count(above)) return true;
            if (above == "/") return false;
        }
    });
}

}  // namespace lumora::engine
