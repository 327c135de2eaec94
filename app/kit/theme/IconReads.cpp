#include "app/kit/theme/IconReads.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/MountTable.h"

namespace lumora::app {
namespace {

std::vector<std::string> systemMountPoints() {
    std::vector<std::string> points;
    for (const platform::MountRecord& record : platform::MountTable::read())
        points.push_back(record.mountPoint);
    return points;
}

// Starts a detached thread; false when the system has none to give.
bool detach(std::function<void()> work) {
    try {
        std::thread(std::move(work)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

// What the reads' threads share with each other and with the object that asks them, which may
// go before them.
struct IconReads::State {
    using Read = std::function<void()>;
    State(int threads, Mounts mounts) : threads(threads), mounts(std::move(mounts)) {}

    // Places the reads asked so far, on a thread of its own: the mount table is read there.
    static void sort(const std::shared_ptr<State>& state);
    // Reads one place's queue until it is empty.
    static void drain(const std::shared_ptr<State>& state, const std::string& place);
    // Gives waiting places threads while there are threads to give; under `lock`.
    static void startPlaces(const std::shared_ptr<State>& state);

    const int threads;
    const Mounts mounts;
    std::mutex lock;  // over everything below
    std::vector<std::pair<std::string, Read>> unsorted;
    bool sorting = false;
    std::map<std::string, std::deque<Read>> queues;  // reads not yet begun, by place
    std::set<std::string> reading;                   // places with a thread
    std::deque<std::string> waiting;                 // places with reads and no thread yet
};

void IconReads::State::sort(const std::shared_ptr<State>& state) {
    for (;;) {
        std::vector<std::pair<std::string, Read>> batch;
        {
            std::lock_guard guard(state->lock);
            if (state->unsorted.empty()) {
                state->sorting = false;
                return;
            }
            batch.swap(state->unsorted);
        }
        const std::vector<std::string> points = state->mounts();
        std::lock_guard guard(state->lock);
        for (auto& [path, read] : batch) {
            const std::string place = placeOf(path, points);
            std::deque<Read>& queue = state->queues[place];
            const bool idle = queue.empty() && !state->reading.contains(place);
            queue.push_back(std::move(read));
            if (idle) state->waiting.push_back(place);
        }
        startPlaces(state);
    }
}

void IconReads::State::startPlaces(const std::shared_ptr<State>& state) {
    while (!state->waiting.empty() && static_cast<int>(state->reading.size()) < state->threads) {
        const std::string place = state->waiting.front();
        if (!detach([state, place] { drain(state, place); })) return;  // tried again later
        state->waiting.pop_front();
        state->reading.insert(place);
    }
}

void IconReads::State::drain(const std::shared_ptr<State>& state, const std::string& place) {
    for (;;) {
        Read read;
        {
            std::lock_guard guard(state->lock);
            auto queue = state->queues.find(place);
            if (queue == state->queues.end() || queue->second.empty()) {
                if (queue != state->queues.end()) state->queues.erase(queue);
                state->reading.erase(place);
                startPlaces(state);
                return;
            }
            read = std::move(queue->second.front());
            queue->second.pop_front();
        }
        try {
            read();
        } catch (...) {
            // A read that fails answers nothing; the place's next read goes on.
        }
    }
}

IconReads::IconReads(int threads, Mounts mounts)
    : state_(std::make_shared<State>(threads < 1 ? 1 : threads,
                                     mounts ? std::move(mounts) : Mounts(systemMountPoints))) {}

IconReads::~IconReads() = default;

void IconReads::run(const std::string& path, std::function<void()> read) {
    std::lock_guard guard(state_->lock);
    state_->unsorted.emplace_back(path, std::move(read));
    if (state_->sorting) return;
    state_->sorting = detach([state = state_] { State::sort(state); });
}

std::string IconReads::placeOf(const std::string& path, const std::vector<std::string>& mounts) {
    if (!path.starts_with('/')) return {};
    std::string place = "/";
    for (const std::string& point : mounts) {
        if (point.size() <= place.size() || !path.starts_with(point)) continue;
        if (path.size() == point.size() || path[point.size()] == '/') place = point;
    }
    return place;
}

}  // namespace lumora::app
