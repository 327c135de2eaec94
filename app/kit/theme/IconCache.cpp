#include "app/kit/theme/IconCache.h"

#include <mutex>
#include <vector>

#include "app/kit/theme/FileIcon.h"
#include "app/kit/theme/IconReads.h"

namespace lumora::app {

struct IconCache::State {
    State(Fetcher fetcher, std::size_t limit) : fetcher(std::move(fetcher)), limit(limit) {}
    // Keeps the fetched icon and answers those who asked for it.
    void keep(const QString& path, const QImage& image);

    const Fetcher fetcher;
    const std::size_t limit;
    struct Entry {
        QString path;
        QImage image;
    };
    mutable std::mutex lock;   // over everything below
    std::list<Entry> entries;  // most recently used first
    std::unordered_map<QString, std::list<Entry>::iterator> index;
    std::unordered_map<QString, std::vector<Answer>> waiting;  // fetches out, with their askers
};

void IconCache::State::keep(const QString& path, const QImage& image) {
    std::vector<Answer> answers;
    {
        std::lock_guard guard(lock);
        if (auto found = waiting.find(path); found != waiting.end()) {
            answers = std::move(found->second);
            waiting.erase(found);
        }
        if (!image.isNull() && !index.contains(path)) {
            entries.push_front({path, image});
            index[path] = entries.begin();
            if (entries.size() > limit) {
                index.erase(entries.back().path);
                entries.pop_back();
            }
        }
    }
    for (const Answer& answer : answers) answer(image);
}

IconCache::IconCache(Fetcher fetcher, std::shared_ptr<IconReads> reads, std::size_t limit)
    : reads_(std::move(reads)), state_(std::make_shared<State>(std::move(fetcher), limit)) {}

std::optional<QImage> IconCache::cached(const QString& path) {
    std::lock_guard guard(state_->lock);
    const auto found = state_->index.find(path);
    if (found == state_->index.end()) return std::nullopt;
    state_->entries.splice(state_->entries.begin(), state_->entries, found->second);
    return found->second->image;
}

void IconCache::icon(const QString& path, Answer answer) {
    if (std::optional<QImage> held = cached(path)) return answer(*held);
    {
        std::lock_guard guard(state_->lock);
        auto [asked, first] = state_->waiting.try_emplace(path);
        asked->second.push_back(std::move(answer));
        if (!first) return;  // its fetch is out
    }
    reads_->run(
        path.toStdString(),
        [state = state_, path] {
            QImage image;
            try {
                image = state->fetcher(path);
            } catch (...) {
                // Answered with no picture and not kept: shown again, it is fetched anew.
            }
            state->keep(path, image);
        },
        [state = state_, path] { state->keep(path, QImage()); });
}

bool IconCache::contains(const QString& path) const {
    std::lock_guard guard(state_->lock);
    return state_->index.contains(path);
}

std::size_t IconCache::size() const {
    std::lock_guard guard(state_->lock);
    return state_->index.size();
}

std::size_t IconCache::fetching() const {
    std::lock_guard guard(state_->lock);
    return state_->waiting.size();
}

IconCache& iconCache() {
    static IconCache* const cache = new IconCache(
        [](const QString& path) { return fileIcon(path); }, std::make_shared<IconReads>());
    return *cache;
}

}  // namespace lumora::app
