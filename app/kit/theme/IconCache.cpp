#include "app/kit/theme/IconCache.h"

#include "app/kit/theme/FileIcon.h"

namespace lumora::app {

IconCache::IconCache(Fetcher fetcher, std::size_t limit)
    : fetcher_(std::move(fetcher)), limit_(limit) {}

QImage IconCache::icon(const QString& path) {
    {
        std::lock_guard guard(lock_);
        if (const auto found = index_.find(path); found != index_.end()) {
            entries_.splice(entries_.begin(), entries_, found->second);
            return found->second->image;
        }
    }
    QImage image = fetcher_(path);
    std::lock_guard guard(lock_);
    if (index_.contains(path)) return image;  // fetched meanwhile by another asker
    entries_.push_front({path, image});
    index_[path] = entries_.begin();
    if (entries_.size() > limit_) {
        index_.erase(entries_.back().path);
        entries_.pop_back();
    }
    return image;
}

bool IconCache::contains(const QString& path) const {
    std::lock_guard guard(lock_);
    return index_.contains(path);
}

std::size_t IconCache::size() const {
    std::lock_guard guard(lock_);
    return index_.size();
}

IconCache& iconCache() {
    static IconCache cache([](const QString& path) { return fileIcon(path); });
    return cache;
}

}  // namespace lumora::app
