#include "app/kit/theme/IconCache.h"

#include <QIcon>
#include <QMimeDatabase>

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

QImage fileIcon(const QString& path, int size) {
    static const QMimeDatabase mimes;
    const QMimeType type = mimes.mimeTypeForFile(path);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull()) icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull()) icon = QIcon::fromTheme(QStringLiteral("text-x-generic"));
    if (icon.isNull()) return {};
    return icon.pixmap(size, size).toImage();
}

IconCache& iconCache() {
    static IconCache cache([](const QString& path) { return fileIcon(path); });
    return cache;
}

}  // namespace lumora::app
