#pragma once
// The one icon cache: at most 400 icons keyed by file path (not percent-encoded). An icon it does
// not hold is fetched on the icon reads' threads (IconReads), never on the asking thread: the
// fetch may look at the item's own files, on a file system that may not answer. However often a
// path is asked while its fetch is out, it is fetched once and every asker answered. A path whose
// mount does not answer is not kept and its askers are not answered yet: it is asked again every
// `retry` (its mount itself asked again now and then) while one of them still wants it, and they
// are answered once its mount answers, so a picture already on screen shows it without being
// asked again; a path asked anew meanwhile is fetched at once. When full, the least recently used
// icon is evicted and is fetched again the next time it is shown. Safe from any thread.
#include <QImage>
#include <QString>
#include <chrono>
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
    // Whether the asker still wants its answer; called on any thread, under the cache's lock.
    using Wanted = std::function<bool()>;
    static constexpr std::size_t defaultLimit = 400;
    static constexpr std::chrono::milliseconds defaultRetry{3000};

    // `reads` runs the fetches.
    IconCache(Fetcher fetcher, std::shared_ptr<IconReads> reads, std::size_t limit = defaultLimit,
              std::chrono::milliseconds retry = defaultRetry);
    // A path still asked again is asked no more.
    ~IconCache();
    IconCache(const IconCache&) = delete;
    IconCache& operator=(const IconCache&) = delete;

    // The icon when it is held (now the most recently used).
    std::optional<QImage> cached(const QString& path);
    // Answers at once, on this thread, when the icon is held; else fetches it and answers on
    // the thread that fetched it, once it is fetched (never, should the fetch never end). An
    // asker whose `wanted` (by default always) says no more is forgotten while its path's mount
    // is asked again.
    void icon(const QString& path, Answer answer, Wanted wanted = {});
    bool contains(const QString& path) const;
    std::size_t size() const;
    // Paths whose icon is still to come: their fetch out, or their mount asked again now and then.
    std::size_t fetching() const;

  private:
    struct State;
    // Shared with the fetches and the asking again, which may outlive the cache.
    std::shared_ptr<State> state_;
};

// The shared cache, made on first use, fetching with fileIcon (FileIcon.h) on the program's
// icon reads. It is never destroyed: a fetch may still be out when the program ends.
IconCache& iconCache();

}  // namespace lumora::app
