#include "app/kit/theme/IconCache.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "app/kit/theme/FileIcon.h"
#include "app/kit/theme/IconReads.h"

namespace lumora::app {

struct IconCache::State {
    struct Asker {
        Answer answer;
        Wanted wanted;  // none: always wanted
    };
    using Askers = std::vector<Asker>;

    State(Fetcher fetcher, std::shared_ptr<IconReads> reads, std::size_t limit,
          std::chrono::milliseconds retry)
        : fetcher(std::move(fetcher)), reads(std::move(reads)), limit(limit), retry(retry) {}

    // Fetches the path on the icon reads.
    static void fetch(const std::shared_ptr<State>& state, const QString& path);
    // Keeps the fetched icon and answers those who asked for it; a fetch that failed (no
    // picture) is answered and not kept.
    void keep(const QString& path, const QImage& image);
    // The path's mount did not answer: its askers wait for it to be asked again.
    static void park(const std::shared_ptr<State>& state, const QString& path);
    // After `retry`, asks again every path parked that some asker still wants.
    static void askAgain(const std::shared_ptr<State>& state);

    const Fetcher fetcher;
    const std::shared_ptr<IconReads> reads;
    const std::size_t limit;
    const std::chrono::milliseconds retry;
    struct Entry {
        QString path;
        QImage image;
    };
    mutable std::mutex lock;  // over everything below
    std::condition_variable closing;
    bool closed = false;       // the cache went: nothing is asked again
    bool askingAgain = false;  // a thread waits to ask the parked paths again
    std::list<Entry> entries;  // most recently used first
    std::unordered_map<QString, std::list<Entry>::iterator> index;
    std::unordered_map<QString, Askers> waiting;  // fetches out, with their askers
    std::unordered_map<QString, Askers> parked;   // mounts that did not answer, with the askers
};

void IconCache::State::fetch(const std::shared_ptr<State>& state, const QString& path) {
    state->reads->run(
        path.toStdString(),
        [state, path] {
            QImage image;
            try {
                image = state->fetcher(path);
            } catch (...) {
                // Answered with no picture and not kept: shown again, it is fetched anew.
            }
            state->keep(path, image);
        },
        [state, path] { park(state, path); });
}

void IconCache::State::keep(const QString& path, const QImage& image) {
    Askers askers;
    {
        std::lock_guard guard(lock);
        if (auto found = waiting.find(path); found != waiting.end()) {
            askers = std::move(found->second);
            waiting.erase(found);
        }
        if (!image.isNull()) {
            if (auto found = parked.find(path); found != parked.end()) {
                askers.insert(askers.end(), found->second.begin(), found->second.end());
                parked.erase(found);
            }
            if (!index.contains(path)) {
                entries.push_front({path, image});
                index[path] = entries.begin();
                if (entries.size() > limit) {
                    index.erase(entries.back().path);
                    entries.pop_back();
                }
            }
        }
    }
    for (const Asker& asker : askers) asker.answer(image);
}

void IconCache::State::park(const std::shared_ptr<State>& state, const QString& path) {
    {
        std::lock_guard guard(state->lock);
        auto found = state->waiting.find(path);
        if (found == state->waiting.end()) return;
        Askers& askers = state->parked[path];
        askers.insert(askers.end(), found->second.begin(), found->second.end());
        state->waiting.erase(found);
        if (state->askingAgain || state->closed) return;
        state->askingAgain = true;
    }
    try {
        std::thread([state] { askAgain(state); }).detach();
    } catch (const std::system_error&) {
        std::lock_guard guard(state->lock);
        state->askingAgain = false;  // no thread to give: asked again when next one is parked
    }
}

void IconCache::State::askAgain(const std::shared_ptr<State>& state) {
    std::vector<QString> paths;
    {
        std::unique_lock guard(state->lock);
        state->closing.wait_for(guard, state->retry, [&] { return state->closed; });
        state->askingAgain = false;
        if (state->closed) return;
        for (auto it = state->parked.begin(); it != state->parked.end();) {
            std::erase_if(it->second,
                          [](const Asker& asker) { return asker.wanted && !asker.wanted(); });
            if (!it->second.empty()) {
                auto [asked, first] = state->waiting.try_emplace(it->first);
                asked->second.insert(asked->second.end(), it->second.begin(), it->second.end());
                if (first) paths.push_back(it->first);  // else its fetch is out already
            }
            it = state->parked.erase(it);
        }
    }
    for (const QString& path : paths) fetch(state, path);
}

IconCache::IconCache(Fetcher fetcher, std::shared_ptr<IconReads> reads, std::size_t limit,
                     std::chrono::milliseconds retry)
    : state_(std::make_shared<State>(std::move(fetcher), std::move(reads), limit, retry)) {}

IconCache::~IconCache() {
    {
        std::lock_guard guard(state_->lock);
        state_->closed = true;
    }
    state_->closing.notify_all();
}

std::optional<QImage> IconCache::cached(const QString& path) {
    std::lock_guard guard(state_->lock);
    const auto found = state_->index.find(path);
    if (found == state_->index.end()) return std::nullopt;
    state_->entries.splice(state_->entries.begin(), state_->entries, found->second);
    return found->second->image;
}

void IconCache::icon(const QString& path, Answer answer, Wanted wanted) {
    if (std::optional<QImage> held = cached(path)) return answer(*held);
    {
        std::lock_guard guard(state_->lock);
        auto [asked, first] = state_->waiting.try_emplace(path);
        asked->second.push_back({std::move(answer), std::move(wanted)});
        if (!first) return;  // its fetch is out
    }
    State::fetch(state_, path);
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
    std::size_t count = state_->waiting.size();
    for (const auto& [path, askers] : state_->parked) count += !state_->waiting.contains(path);
    return count;
}

IconCache& iconCache() {
    static IconCache* const cache = new IconCache(
        [](const QString& path) { return fileIcon(path); }, std::make_shared<IconReads>());
    return *cache;
}

}  // namespace lumora::app
