#include "app/kit/theme/IconReads.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/MountResponsiveness.h"

namespace lumora::app {
namespace {

std::optional<std::string> programPlace(const std::string& path) {
    return platform::MountResponsiveness::shared().leadsTo(path);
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

// Runs what the caller gave; what it throws ends only itself.
void runGuarded(const std::function<void()>& work) {
    if (!work) return;
    try {
        work();
    } catch (...) {
    }
}

}  // namespace

// What the reads' threads share with each other and with the object that asks them, which may
// go before them.
struct IconReads::State {
    using Read = std::function<void()>;
    struct Asked {
        std::string path;
        Read read;
        Read unreached;
    };
    State(int threads, Place place) : threads(threads), placeOf(std::move(place)) {}

    // Files asked reads under the places their paths lead to, one at a time, until none is left.
    static void place(const std::shared_ptr<State>& state);
    // Reads one place's queue until it is empty.
    static void drain(const std::shared_ptr<State>& state, const std::string& place);
    // Gives waiting places threads while there are threads to give; under `lock`.
    static void startPlaces(const std::shared_ptr<State>& state);
    // Files `read` under `place`; under `lock`.
    static void file(const std::shared_ptr<State>& state, const std::string& place, Read read);

    const int threads;
    const Place placeOf;
    std::mutex lock;  // over everything below
    std::deque<Asked> unplaced;
    int placing = 0;                                 // threads placing reads
    std::map<std::string, std::deque<Read>> queues;  // reads not yet begun, by place
    std::set<std::string> reading;                   // places with a thread
    std::deque<std::string> waiting;                 // places with reads and no thread yet
};

void IconReads::State::place(const std::shared_ptr<State>& state) {
    for (;;) {
        Asked asked;
        {
            std::lock_guard guard(state->lock);
            if (state->unplaced.empty()) {
                --state->placing;
                return;
            }
            asked = std::move(state->unplaced.front());
            state->unplaced.pop_front();
        }
        std::optional<std::string> place;
        if (!asked.path.starts_with('/')) {
            place.emplace();  // a name that is no path reads only the icon theme
        } else {
            try {
                place = state->placeOf(asked.path);
            } catch (...) {
                // Where it leads could not be asked: it is not read.
            }
        }
        if (!place) {
            runGuarded(asked.unreached);
            continue;
        }
        std::lock_guard guard(state->lock);
        file(state, *place, std::move(asked.read));
        startPlaces(state);
    }
}

void IconReads::State::file(const std::shared_ptr<State>& state, const std::string& place,
                            Read read) {
    std::deque<Read>& queue = state->queues[place];
    const bool idle = queue.empty() && !state->reading.contains(place);
    queue.push_back(std::move(read));
    if (idle) state->waiting.push_back(place);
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
        runGuarded(read);  // a read that fails answers nothing; the place's next read goes on
    }
}

IconReads::IconReads(int threads, Place place)
    : state_(std::make_shared<State>(threads < 1 ? 1 : threads,
                                     place ? std::move(place) : Place(programPlace))) {}

IconReads::~IconReads() = default;

void IconReads::run(const std::string& path, std::function<void()> read,
                    std::function<void()> unreached) {
    std::lock_guard guard(state_->lock);
    state_->unplaced.push_back({path, std::move(read), std::move(unreached)});
    if (state_->placing >= state_->threads) return;
    if (detach([state = state_] { State::place(state); })) ++state_->placing;
}

}  // namespace lumora::app
