#pragma once
// The one icon cache: at most 400 icons keyed by file path (not percent-encoded). A miss asks the
// fetcher and stores its answer; when full, the least recently used icon is evicted and is fetched
// again the next time it is shown.
#include <QImage>
#include <QString>
#include <functional>
#include <list>
#include <unordered_map>

namespace lumora::app {

class IconCache {
  public:
    using Fetcher = std::function<QImage(const QString& path)>;
    static constexpr std::size_t defaultLimit = 400;

    explicit IconCache(Fetcher fetcher, std::size_t limit = defaultLimit);

    QImage icon(const QString& path);
    bool contains(const QString& path) const { return index_.contains(path); }
    std::size_t size() const { return index_.size(); }

  private:
    struct Entry {
        QString path;
        QImage image;
    };
    Fetcher fetcher_;
    std::size_t limit_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<QString, std::list<Entry>::iterator> index_;
};

// The icon a file manager shows for the file: the freedesktop icon theme's icon for its MIME type
// (its generic icon, then a plain document as fallbacks), rendered at `size` pixels.
QImage fileIcon(const QString& path, int size = 64);

// The shared cache, made on first use, fetching with fileIcon.
IconCache& iconCache();

}  // namespace lumora::app
