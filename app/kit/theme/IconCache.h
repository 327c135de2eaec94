#pragma once
// The one icon cache: at most 400 icons keyed by file path (not percent-encoded). An icon it does
// not hold is fetched on the icon reads' threads (IconReads), never on the asking thread: the
// fetch may look at the item's own files, on a file system that may not answer. However often a
// path is asked while its fetch is out, it is fetched once and every asker answered; a path whose
// mount does not answer is answered with no picture, not kept, and fetched anew when asked again
// (its mount asked again now and then). When full,
// the least recently used icon is evicted and is fetched again the next time it is shown. Safe
// from any thread.
#include <QImage>
#include <QString>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>

namespace lumora::app {

class IconReads;

class IconCache {
  public:
    using Fetcher = std::function<QImage(const QString& path)>;
    using Answer = std::function<void(const QImage& icon)>;
    static constexpr std::size_t defaultLimit = 400;

    // `reads` runs the fetches.
    IconCache(Fetcher fetcher, std::shared_ptr<IconReads> reads, std::size_t limit = defaultLimit);

    // The icon when it is held (now the most recently used).
    std::optional<QImage> cached(const QString& path);
    // Answers at once, on this thread, when the icon is held; else fetches it and answers on
    // the thread that fetched it, once it is fetched (never, should the fetch never end).
    void icon(const QString& path, Answer answer);
    bool contains(const QString& path) const;
    std::size_t size() const;
    // Paths whose fetch is out: asked, not answered yet.
    std::size_t fetching() const;

  private:
    struct State;
    std::shared_ptr<IconReads> reads_;
    // Shared with the fetches, which may outlive the cache.
    std::shared_ptr<State> state_;
};

// The shared cache, made on first use, fetching with fileIcon (FileIcon.h) on the program's
// icon reads. It is never destroyed: a fetch may still be out when the program ends.
IconCache& iconCache();

}  // namespace lumora::app
