#pragma once
// The one icon cache: at most 400 icons keyed by file path (not percent-encoded). A miss asks the
// fetcher and stores its answer; when full, the least recently used icon is evicted and is fetched
// again the next time it is shown. Safe from any thread (Qt's image reader asks beside the GUI
// thread); a fetch runs outside the cache's lock, so a slow one holds no other asker.
#include <QImage>
#include <QString>
#include <functional>
#include <list>
#include <mutex>
#include <unordered_map>

namespace lumora::app {

class IconCache {
  public:
    using Fetcher = std::function<QImage(const QString& path)>;
    static constexpr std::size_t defaultLimit = 400;

    explicit IconCache(Fetcher fetcher, std::size_t limit = defaultLimit);

    QImage icon(const QString& path);
    bool contains(const QString& path) const;
    std::size_t size() const;

  private:
    struct Entry {
        QString path;
        QImage image;
    };
    Fetcher fetcher_;
    std::size_t limit_;
    mutable std::mutex lock_;   // over the entries and the index
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<QString, std::list<Entry>::iterator> index_;
};

// The shared cache, made on first use, fetching with fileIcon (FileIcon.h).
IconCache& iconCache();

}  // namespace lumora::app
