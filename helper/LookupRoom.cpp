/*
 * Runs each piece of work on a detached thread while the caller waits on a condition variable.
 * `runUntil` takes a place for the account, starts the thread, and sleeps until the thread sets
 * `done` or the deadline passes. The counts live in `Places` and the end signal in a per-call
 * `Finish`; the thread holds both by shared pointer, so a late one can still finish after its
 * caller has left.
 */
#include "helper/LookupRoom.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

namespace lumora::helper {

struct LookupRoom::Places {
    explicit Places(std::size_t limit) : limit(limit) {}
    const std::size_t limit;
    mutable std::mutex lock;
    std::map<uid_t, std::size_t> held;

    bool take(uid_t account) {
        std::lock_guard guard(lock);
        // An unknown account starts at 0. With a limit of 8, the eighth call raises 7 to 8 and the
        // ninth is turned away.
        std::size_t& count = held[account];
        if (count >= limit) return false;
        ++count;
        return true;
    }
    void give(uid_t account) {
        std::lock_guard guard(lock);
        auto found = held.find(account);
        // Erasing at 0 keeps idle accounts from piling up in the map.
        if (found != held.end() && --found->second == 0) held.erase(found);
    }
};

namespace {

struct Finish {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
};

}  // namespace

LookupRoom::LookupRoom(std::size_t placesPerAccount)
    : places_(std::make_shared<Places>(placesPerAccount)) {}

LookupRoom::Outcome LookupRoom::run(uid_t account, std::chrono::steady_clock::time_point deadline,
                                    std::function<void()> work) {
    return runUntil(account, deadline, std::move(work));
}

LookupRoom::Outcome LookupRoom::runToEnd(uid_t account, std::function<void()> work) {
    return runUntil(account, std::nullopt, std::move(work));
}

LookupRoom::Outcome LookupRoom::runUntil(
    uid_t account, std::optional<std::chrono::steady_clock::time_point> deadline,
    std::function<void()> work) {
    if (!places_->take(account)) return Outcome::noRoom;
    auto finish = std::make_shared<Finish>();
    try {
        std::thread([places = places_, account, finish, work = std::move(work)] {
            work();
            // The place is given back before the end is told, so that whoever waited finds it.
            places->give(account);
            std::lock_guard guard(finish->lock);
            finish->done = true;
            finish->ended.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread was started, so nothing else would give the place back.
        places_->give(account);
        return Outcome::noRoom;
    }
    std::unique_lock guard(finish->lock);
    auto ended = [&finish] { return finish->done; };
    if (!deadline) {
        finish->ended.wait(guard, ended);
        return Outcome::done;
    }
    // The predicate is tested once more at the deadline, so work that has just ended counts as
    // `done`.
    return finish->ended.wait_until(guard, *deadline, ended) ? Outcome::done : Outcome::late;
}

std::size_t LookupRoom::held(uid_t account) const {
    std::lock_guard guard(places_->lock);
    auto found = places_->held.find(account);
    return found == places_->held.end() ? 0 : found->second;
}

}  // namespace lumora::helper
