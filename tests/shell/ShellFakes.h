// Stand-ins for what the shell takes from outside: time, threads, the log, the settings and the
// helper service. Tests move time on by hand and run the GUI thread's work when they choose.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/shell/helper/CallTimer.h"
#include "app/shell/helper/HelperService.h"
#include "app/shell/model/VolumeReader.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellLog.h"
#include "app/shell/settings/SettingsStore.h"

namespace lumora::app::testing {

// One time line for the shell's sleeps and the helper calls' timers. `advance` fires what falls
// due, earliest first, with `now` set to each due time; a sleep whose task was cancelled, before
// or during it, ends at the next `advance`, also `advance(0)`.
class FakeClock : public ShellClock, public CallTimer {
  public:
    explicit FakeClock(double start = 1'700'000'000) : now_(start) {}

    double now() const override {
        std::lock_guard guard(lock_);
        return now_;
    }

    void sleep(Seconds seconds, const std::shared_ptr<ShellTask>& task,
               std::function<void()> resume) override {
        std::lock_guard guard(lock_);
        // A task cancelled before its sleep does not wait it out.
        double due = task->isCancelled() ? now_ : now_ + seconds;
        auto entry = std::make_shared<Entry>(Entry{due, std::move(resume)});
        sleeps_.push_back(seconds);
        pending_.push_back(entry);
        task->setWake([this, entry] {
            std::lock_guard inner(lock_);
            entry->due = std::min(entry->due, now_);
        });
    }

    std::shared_ptr<void> start(double seconds, std::function<void()> expired) override {
        std::lock_guard guard(lock_);
        auto entry = std::make_shared<Entry>(Entry{now_ + seconds, std::move(expired)});
        timers_.push_back(entry);
        pending_.push_back(entry);
        changed_.notify_all();
        // Releasing the handle disarms the timer.
        return std::shared_ptr<void>(nullptr, [this, entry](void*) {
            std::lock_guard inner(lock_);
            entry->run = nullptr;
        });
    }

    void advance(double seconds) {
        double target;
        {
            std::lock_guard guard(lock_);
            target = now_ + seconds;
        }
        for (;;) {
            std::function<void()> run;
            {
                std::lock_guard guard(lock_);
                auto next = std::min_element(pending_.begin(), pending_.end(),
                                             [](auto& a, auto& b) { return a->due < b->due; });
                if (next == pending_.end() || (*next)->due > target) {
                    now_ = target;
                    return;
                }
                now_ = std::max(now_, (*next)->due);
                run = std::exchange((*next)->run, nullptr);
                pending_.erase(next);
            }
            if (run) run();
        }
    }

    void setNow(double now) {
        std::lock_guard guard(lock_);
        now_ = now;
    }

    // Every sleep asked for, in order.
    std::vector<double> sleeps() const {
        std::lock_guard guard(lock_);
        return sleeps_;
    }
    // Sleeps and armed timers not yet over.
    std::size_t pending() const {
        std::lock_guard guard(lock_);
        return std::count_if(pending_.begin(), pending_.end(), [](auto& e) { return e->run; });
    }
    // Waits until `count` timers have been started in all (a call has begun).
    bool awaitTimers(std::size_t count) {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, std::chrono::seconds(20),
                                 [&] { return timers_.size() >= count; });
    }

  private:
    struct Entry {
        double due;
        std::function<void()> run;
    };
    mutable std::mutex lock_;
    std::condition_variable changed_;
    double now_;
    std::vector<double> sleeps_;
    std::vector<std::shared_ptr<Entry>> pending_;
    std::vector<std::shared_ptr<Entry>> timers_;
};

// Background work on threads of its own, held back while the test says so; work for the GUI
// thread waits in a queue until the test runs it.
class TestDispatcher : public Dispatcher {
  public:
    // Work still queued is dropped; what it holds may queue more as it goes, which is dropped
    // in turn.
    ~TestDispatcher() override {
        joinBackground();
        for (;;) {
            std::deque<std::function<void()>> dropped;
            {
                std::lock_guard guard(lock_);
                if (queue_.empty()) return;
                dropped.swap(queue_);
            }
        }
    }
    void background(std::function<void()> work) override {
        std::lock_guard guard(lock_);
        ++backgroundRuns_;
        if (held_)
            waiting_.push_back(std::move(work));
        else
            threads_.emplace_back(std::move(work));
    }
    // While held, background work waits to start until let go (or joined): what the GUI
    // thread's own work did, and left for the background, can be seen apart.
    void holdBackground(bool on) {
        std::lock_guard guard(lock_);
        held_ = on;
        if (!on) startWaiting();
    }
    // Takes the work held back so far out of the dispatcher, to be handed back (`background`)
    // when the test chooses: pieces held together then run in the order the test gives them.
    std::vector<std::function<void()>> takeHeld() {
        std::lock_guard guard(lock_);
        return std::exchange(waiting_, {});
    }
    // Work that may never end runs on a thread of its own too, not counted as background work,
    // and is waited for like it: a test lets it end (a latch released) before it goes.
    void detached(std::function<void()> work) override {
        std::lock_guard guard(lock_);
        threads_.emplace_back(std::move(work));
    }
    // How many pieces of background work were started.
    std::size_t backgroundRuns() const {
        std::lock_guard guard(lock_);
        return backgroundRuns_;
    }
    // Waits for every background thread, also those started by one being waited for; work held
    // starts first.
    void joinBackground() {
        for (;;) {
            std::vector<std::thread> running;
            {
                std::lock_guard guard(lock_);
                held_ = false;
                startWaiting();
                if (threads_.empty()) return;
                running.swap(threads_);
            }
            for (auto& t : running) t.join();
        }
    }
    void main(std::function<void()> work) override {
        std::lock_guard guard(lock_);
        queue_.push_back(std::move(work));
        changed_.notify_all();
    }
    // Runs what is queued for the GUI thread now, and what that queues in turn.
    int runMain() {
        int ran = 0;
        for (;;) {
            std::function<void()> next;
            {
                std::lock_guard guard(lock_);
                if (queue_.empty()) return ran;
                next = std::move(queue_.front());
                queue_.pop_front();
            }
            next();
            ++ran;
        }
    }
    // Waits until work for the GUI thread arrives (at most 20 s), then runs that one piece only:
    // a reply that a background thread queues while it runs waits for the next call, so a test
    // counts its steps the same however fast the threads are.
    bool awaitMain() {
        std::function<void()> next;
        {
            std::unique_lock guard(lock_);
            if (!changed_.wait_for(guard, std::chrono::seconds(20),
                                   [&] { return !queue_.empty(); }))
                return false;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        next();
        return true;
    }

  private:
    void startWaiting() {
        for (auto& work : waiting_) threads_.emplace_back(std::move(work));
        waiting_.clear();
    }

    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    std::size_t backgroundRuns_ = 0;
    bool held_ = false;
    std::vector<std::function<void()>> waiting_;
};

// A reader of volumes known at once, each its own mount keyed by its URL; none stays none.
inline VolumeReader listedVolumes(std::function<std::vector<engine::Volume>()> volumes) {
    if (!volumes) return {};
    return [volumes = std::move(volumes)] {
        std::vector<MountReading> out;
        for (engine::Volume& volume : volumes())
            out.push_back({volume.url, [volume] { return std::optional<engine::Volume>(volume); }});
        return out;
    };
}

struct LogLine {
    LogCategory category;
    LogLevel level;
    std::string message;
    bool operator==(const LogLine&) const = default;
};

class RecordingLog : public ShellLog {
  public:
    void write(LogCategory category, LogLevel level, const std::string& message) override {
        std::lock_guard guard(lock_);
        lines_.push_back({category, level, message});
    }
    std::vector<LogLine> lines() const {
        std::lock_guard guard(lock_);
        return lines_;
    }

  private:
    mutable std::mutex lock_;
    std::vector<LogLine> lines_;
};

// Settings in memory, with every write and removal recorded in order.
class MemorySettings : public SettingsStore {
  public:
    struct Write {
        std::string key;
        std::optional<SettingValue> value;  // none: removed
        bool operator==(const Write&) const = default;
    };

    std::optional<SettingValue> value(std::string_view key) const override {
        auto found = values_.find(std::string(key));
        if (found == values_.end()) return std::nullopt;
        return found->second;
    }
    void set(std::string_view key, const SettingValue& value) override {
        values_[std::string(key)] = value;
        writes_.push_back({std::string(key), value});
    }
    void remove(std::string_view key) override {
        values_.erase(std::string(key));
        writes_.push_back({std::string(key), std::nullopt});
    }

    const std::vector<Write>& writes() const { return writes_; }
    void clearWrites() { writes_.clear(); }

  private:
    std::map<std::string, SettingValue> values_;
    std::vector<Write> writes_;
};

class FakeHelperService : public HelperService {
  public:
    State state() const override {
        std::shared_future<void> gate;
        State answer;
        {
            std::lock_guard guard(lock_);
            stateThreads_.push_back(std::this_thread::get_id());
            gate = gate_;
            answer = state_;
        }
        if (gate.valid()) gate.wait();
        return answer;
    }
    // Reads begun from now on answer only once `gate` is ready (none: at once).
    void blockReads(std::shared_future<void> gate) {
        std::lock_guard guard(lock_);
        gate_ = std::move(gate);
    }
    // The threads that asked for the state, one entry per call.
    std::vector<std::thread::id> stateThreads() const {
        std::lock_guard guard(lock_);
        return stateThreads_;
    }
    std::optional<HelperFailure> registerService() override {
        std::lock_guard guard(lock_);
        calls_.push_back("register");
        state_ = registeredState_;
        return registerError_;
    }
    std::optional<HelperFailure> unregisterService() override {
        std::lock_guard guard(lock_);
        calls_.push_back("unregister");
        state_ = State::notRegistered;
        return HelperFailure{HelperFailure::Kind::installFailed, "not registered"};
    }
    std::optional<HelperFailure> cannotRegister() const override { return blocked; }
    bool openApprovalSettings() override {
        std::lock_guard guard(lock_);
        calls_.push_back("approval");
        return true;
    }

    void setState(State state) {
        std::lock_guard guard(lock_);
        state_ = state;
    }
    // Why no registration can be tried, as in test mode; set before the model is made.
    std::optional<HelperFailure> blocked;
    // What registering leads to.
    void registering(State state, std::optional<HelperFailure> error = std::nullopt) {
        registeredState_ = state;
        registerError_ = std::move(error);
    }
    std::vector<std::string> calls() const {
        std::lock_guard guard(lock_);
        return calls_;
    }

  private:
    mutable std::mutex lock_;
    State state_ = State::notRegistered;
    State registeredState_ = State::enabled;
    std::optional<HelperFailure> registerError_;
    std::vector<std::string> calls_;
    mutable std::vector<std::thread::id> stateThreads_;
    std::shared_future<void> gate_;
};

}  // namespace lumora::app::testing

#include "app/shell/desktop/Workspace.h"

namespace lumora::app::testing {

// A desktop that opens only the links it is told to, and remembers what was asked of it.
// Quitting signals nothing: the test ends an application by taking it out of `running` and,
// when it likes, firing the termination observers with `applicationEnded`.
class FakeWorkspace : public Workspace {
  public:
    std::vector<platform::RunningApplication> running;
    std::vector<std::string> opens;  // links that open
    std::vector<std::string> asked;  // every link, folder and program asked for, in order
    bool reveals = true;             // a file manager shows revealed items
    // The items are asked for at once but nothing shows them, as the test says later with
    // `revealAnswered`.
    bool revealFailsLater = false;
    bool launches = true;
    int terminations = 0;

    std::vector<platform::RunningApplication> runningApplications() const override {
        return running;
    }
    bool quit(const platform::RunningApplication& app, bool force) override {
        asked.push_back((force ? "forceQuit " : "quit ") + app.bundlePath);
        return true;
    }
    bool openApplication(const std::string& bundlePath) override {
        asked.push_back("open " + bundlePath);
        return launches;
    }
    std::shared_ptr<void> observeTerminations(std::function<void()> ended) override {
        auto observer = std::make_shared<std::function<void()>>(std::move(ended));
        observers.push_back(observer);
        return observer;
    }
    // Calls every observer still kept.
    void applicationEnded() {
        for (auto& weak : observers)
            if (auto observer = weak.lock()) (*observer)();
    }
    std::size_t liveObservers() const {
        return std::count_if(observers.begin(), observers.end(),
                             [](auto& weak) { return !weak.expired(); });
    }
    std::vector<std::weak_ptr<std::function<void()>>> observers;
    // A link in `opens` is taken; with `openFailsLater` its opener then fails, as the test says
    // with `openAnswered`.
    bool openURL(const std::string& url, std::function<void()> failed) override {
        asked.push_back(url);
        const bool taken = std::find(opens.begin(), opens.end(), url) != opens.end();
        if (taken && openFailsLater) openFailures.push_back(failed);
        return taken;
    }
    void openAnswered() {
        for (const std::function<void()>& failed : std::exchange(openFailures, {}))
            if (failed) failed();
    }
    bool openFailsLater = false;
    std::vector<std::function<void()>> openFailures;
    // One line per request: "reveal" and every item of it.
    bool reveal(std::vector<std::string> paths, std::function<void()> failed) override {
        std::string line = "reveal";
        for (const std::string& path : paths) line += " " + path;
        asked.push_back(line);
        if (reveals && revealFailsLater && !paths.empty()) revealFailures.push_back(failed);
        return reveals && !paths.empty();
    }
    // Answers every reveal held by `revealFailsLater`: nothing showed the items.
    void revealAnswered() {
        for (const std::function<void()>& failed : std::exchange(revealFailures, {}))
            if (failed) failed();
    }
    std::vector<std::function<void()>> revealFailures;
    bool launchDetached(const std::string& program,
                        const std::vector<std::string>& arguments) override {
        std::string line = program;
        for (const std::string& a : arguments) line += " [" + a + "]";
        asked.push_back(line);
        return launches;
    }
    // A replacement is recorded like a detached launch, prefixed "replace"; its window shows at
    // once unless the test holds the answer (`holdReplacement`) to give it with `replacementShown`.
    bool launchReplacement(const std::string& program, const std::vector<std::string>& arguments,
                           std::function<void(bool shown)> answered) override {
        std::string line = "replace " + program;
        for (const std::string& a : arguments) line += " [" + a + "]";
        asked.push_back(line);
        if (!launches) return false;
        if (holdReplacement)
            pendingReplacement = std::move(answered);
        else
            answered(true);
        return true;
    }
    void replacementShown(bool shown) { std::exchange(pendingReplacement, nullptr)(shown); }
    bool holdReplacement = false;
    std::function<void(bool shown)> pendingReplacement;
    void terminate() override { ++terminations; }
};

}  // namespace lumora::app::testing
