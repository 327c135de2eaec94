#include "app/kit/theme/IconCache.h"

#include "app/kit/theme/FileIcon.h"

namespace lumora::app {

IconCache::IconCache(Fetcher fetcher, std::size_t limit)
    : fetcher_(std::move(fetcher)), limit_(limit) {}

QImage IconCache::icon(const QString& path) {
    if (const auto found = index_.find(path); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->image;
    }
    QImage image = fetcher_(path);
    entries_.push_front({path, image});
    index_[path] = entries_.begin();
    if (entries_.size() > limit_) {
        index_.erase(entries_.back().path);
        entries_.pop_back();
    }
    return image;
}

IconCache& iconCache() {
    static IconCache cache([](const QString& path) { return fileIcon(path); });
    return cache;
}

}  // namespace lumora::app
