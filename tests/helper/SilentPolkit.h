// A polkit that never decides, on a bus of the test's own (PolkitMock's bus without polkit): it
// keeps every CheckAuthorization unanswered and records its cancellation id, and records every
// CancelCheckAuthorization. Served by a thread of its own, through sd-bus.
#pragma once

#include <systemd/sd-bus.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumora::testing {

// Call `start` first, then the waits and getters from the test's thread. The serving thread fills
// the lists under `lock_` and signals `changed_` after each question or cancellation.
class SilentPolkit {
  public:
    SilentPolkit() = default;
    SilentPolkit(const SilentPolkit&) = delete;
    SilentPolkit& operator=(const SilentPolkit&) = delete;
    // The thread must have ended before the messages and the bus are released, because a bus
    // connection may not be used from two threads at once.
    ~SilentPolkit() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        for (sd_bus_message* m : held_) sd_bus_message_unref(m);
        if (bus_) sd_bus_flush_close_unref(bus_);
    }

    // Empty when serving on the bus at `address`, else why not.
    std::string start(const std::string& address) {
        // Being a bus client makes the connection introduce itself to the daemon, without which it
        // could not own a name.
        if (sd_bus_new(&bus_) < 0 || sd_bus_set_address(bus_, address.c_str()) < 0 ||
            sd_bus_set_bus_client(bus_, 1) < 0 || sd_bus_start(bus_) < 0)
            return "cannot reach the bus";
        // Static because sd-bus keeps a pointer to the table and does not copy it.
        static const sd_bus_vtable vtable[] = {
            SD_BUS_VTABLE_START(0),
            SD_BUS_METHOD("CheckAuthorization", "(sa{sv})sa{ss}us", "(bba{ss})", check,
                          SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_METHOD("CancelCheckAuthorization", "s", "", cancel, SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_VTABLE_END};
        // The object is in place before the name is requested, so whoever sees the name finds its
        // methods. `this` comes back to the handlers as `self`.
        if (sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/PolicyKit1/Authority",
                                     "org.freedesktop.PolicyKit1.Authority", vtable, this) < 0 ||
            sd_bus_request_name(bus_, "org.freedesktop.PolicyKit1", 0) < 0)
            return "cannot serve polkit's name";
        thread_ = std::thread([this] {
            while (!stopping_) {
                // A positive result means work was done and more may be queued, so it waits only
                // when there is none. The wait is in microseconds: 50 ms at most before
                // `stopping_` is looked at again.
                if (sd_bus_process(bus_, nullptr) > 0) continue;
                sd_bus_wait(bus_, 50'000);  // a tick to see `stopping_`
            }
        });
        return {};
    }

    // Until `count` questions (or cancellations) have come, at most `limit`.
    bool awaitQuestions(std::size_t count, std::chrono::seconds limit = std::chrono::seconds(20)) {
        std::unique_lock guard(lock_);
        // Counts everything since `start`, so it returns at once if enough have already come, and
        // false when the limit passes.
        return changed_.wait_for(guard, limit, [&] { return asked_.size() >= count; });
    }
    bool awaitCancellations(std::size_t count,
                            std::chrono::seconds limit = std::chrono::seconds(20)) {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, limit, [&] { return cancelled_.size() >= count; });
    }
    std::vector<std::string> asked() {
        std::lock_guard guard(lock_);
        // A copy made under the lock, as the serving thread may append at any moment.
        return asked_;
    }
    std::vector<std::string> cancelled() {
        std::lock_guard guard(lock_);
        return cancelled_;
    }

  private:
    static int check(sd_bus_message* m, void* self, sd_bus_error*) {
        const char* id = nullptr;
        // The cancellation id is the last argument, so the four before it are skipped.
        if (sd_bus_message_skip(m, "(sa{sv})sa{ss}u") < 0 || sd_bus_message_read(m, "s", &id) < 0)
            return -EINVAL;
        auto* polkit = static_cast<SilentPolkit*>(self);
        std::lock_guard guard(polkit->lock_);
        polkit->asked_.push_back(id);
        // The extra reference keeps the message alive after the handler returns; the destructor
        // drops it.
        polkit->held_.push_back(sd_bus_message_ref(m));  // never answered
        polkit->changed_.notify_all();
        // Positive marks the call as handled, so sd-bus sends no error reply of its own.
        return 1;
    }
    static int cancel(sd_bus_message* m, void* self, sd_bus_error*) {
        const char* id = nullptr;
        if (sd_bus_message_read(m, "s", &id) < 0) return -EINVAL;
        auto* polkit = static_cast<SilentPolkit*>(self);
        {
            std::lock_guard guard(polkit->lock_);
            // Recorded before the reply goes out, so a caller that has its reply is already in the
            // list.
            polkit->cancelled_.push_back(id);
            polkit->changed_.notify_all();
        }
        return sd_bus_reply_method_return(m, "");
    }

    sd_bus* bus_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<std::string> asked_;
    std::vector<std::string> cancelled_;
    std::vector<sd_bus_message*> held_;
};

}  // namespace lumora::testing
