/*
 * Puts one authorisation question to polkit and waits for its answer while also watching for the
 * caller giving up. Each `check` opens its own bus connection, sends the call asynchronously and
 * lets `awaitAnswer` drive the bus, since nothing else does. The reply reaches `received`, which
 * stores it in a `Pending` on the stack of `check`; `readAnswer` then decodes it. Failures of the
 * bus or an error reply give `unavailable`, while a reply that cannot be read gives `refused`, so
 * no failure path ends in `authorized`.
 */
#include "helper/PolkitAuthority.h"

#include <poll.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace lumora::helper {
namespace {

constexpr const char* destination = "org.freedesktop.PolicyKit1";
constexpr const char* objectPath = "/org/freedesktop/PolicyKit1/Authority";
constexpr const char* interface = "org.freedesktop.PolicyKit1.Authority";
constexpr std::uint32_t allowUserInteraction = 1;

struct BusCloser {
    // The flush matters after `cancel`, which only queues its message: closing without it could
    // drop the cancellation.
    void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
};
using Bus = std::unique_ptr<sd_bus, BusCloser>;

struct MessageUnref {
    void operator()(sd_bus_message* m) const { sd_bus_message_unref(m); }
};
using Message = std::unique_ptr<sd_bus_message, MessageUnref>;

Bus connect(const std::optional<std::string>& address) {
    sd_bus* bus = nullptr;
    if (!address) return sd_bus_open_system(&bus) >= 0 ? Bus(bus) : Bus();
    if (sd_bus_new(&bus) < 0) return {};
    // Owned from here on, so the early returns below release the half-configured bus.
    Bus owned(bus);
    // Being a bus client makes sd-bus do the Hello exchange that a message bus expects before
    // other calls.
    if (sd_bus_set_address(bus, address->c_str()) < 0 || sd_bus_set_bus_client(bus, 1) < 0 ||
        sd_bus_start(bus) < 0)
        return {};
    return owned;
}

// A cancellation id no other request of this process uses.
std::string cancellationID() {
    // Atomic because checks may run on several threads at once; the first id ends in 1.
    static std::atomic<unsigned long> next{0};
    return "lumora-helper-" + std::to_string(::getpid()) + "-" + std::to_string(++next);
}

// Appends an array of string pairs; empty `details` still give an empty array, which the call's
// signature needs. After a false return the message is incomplete and must not be sent.
bool appendDetails(sd_bus_message* m, const AuthorizationDetails& details) {
    if (sd_bus_message_open_container(m, 'a', "{ss}") < 0) return false;
    for (const auto& [key, value] : details.pairs())
        if (sd_bus_message_append(m, "{ss}", key.c_str(), value.c_str()) < 0) return false;
    return sd_bus_message_close_container(m) >= 0;
}

// Appends the arguments in the order of the signature `(sa{sv})sa{ss}us`: subject, action,
// details, flags, cancellation id. The 3 is the number of dictionary entries that follow, each a
// key, a variant type and a value. The casts matter because sd-bus reads variadic arguments by the
// width its type string names.
bool appendRequest(sd_bus_message* m, const helper_protocol::PeerCheck::Peer& caller,
                   std::string_view action, const AuthorizationDetails& details,
                   const std::string& cancellation) {
    // A `string_view` need not end in a NUL, which the C call relies on.
    std::string actionID(action);
    return sd_bus_message_append(m, "(sa{sv})", "unix-process", 3, "pid", "u",
                                 static_cast<std::uint32_t>(caller.pid), "start-time", "t",
                                 static_cast<std::uint64_t>(caller.startTime), "uid", "i",
                                 static_cast<std::int32_t>(caller.uid)) >= 0 &&
           sd_bus_message_append(m, "s", actionID.c_str()) >= 0 && appendDetails(m, details) &&
           sd_bus_message_append(m, "u", allowUserInteraction) >= 0 &&
           sd_bus_message_append(m, "s", cancellation.c_str()) >= 0;
}

// The answer's (is_authorized, is_challenge, details): authorised only on a plain yes.
AuthorizationAnswer readAnswer(sd_bus_message* reply) {
    // sd-bus stores a D-Bus boolean as an `int`, so a `bool` here would be overwritten past its
    // end.
    int authorized = 0;
    int challenge = 0;
    if (sd_bus_message_enter_container(reply, 'r', "bba{ss}") < 0 ||
        sd_bus_message_read(reply, "bb", &authorized, &challenge) < 0 ||
        sd_bus_message_enter_container(reply, 'a', "{ss}") < 0)
        return AuthorizationAnswer::refused;
    bool dismissed = false;
    const char* key = nullptr;
    const char* value = nullptr;
    // `key` and `value` point into `reply` and are not freed here. The loop stops at the end of
    // the array and also on a read error.
    while (sd_bus_message_read(reply, "{ss}", &key, &value) > 0)
        if (std::strcmp(key, "polkit.dismissed") == 0 && std::strcmp(value, "true") == 0)
            dismissed = true;
    // `challenge` is read only to get past it: a challenge without authorisation counts as
    // refused, or as dismissed when the details say so.
    if (authorized) return AuthorizationAnswer::authorized;
    return dismissed ? AuthorizationAnswer::dismissed : AuthorizationAnswer::refused;
}

void cancel(sd_bus* bus, const std::string& cancellation) {
    // With no callback and no slot, nobody waits for the outcome of the cancellation.
    sd_bus_call_method_async(bus, nullptr, destination, objectPath, interface,
                             "CancelCheckAuthorization", nullptr, nullptr, "s",
                             cancellation.c_str());
}

struct SlotUnref {
    void operator()(sd_bus_slot* slot) const { sd_bus_slot_unref(slot); }
};
using Slot = std::unique_ptr<sd_bus_slot, SlotUnref>;

// The answer to the call, once it has come.
struct Pending {
    bool done = false;
    Message answer;
};

// Takes a reference of its own, because sd-bus drops its reference once the handler returns.
int received(sd_bus_message* m, void* userdata, sd_bus_error*) {
    auto* pending = static_cast<Pending*>(userdata);
    pending->done = true;
    pending->answer = Message(sd_bus_message_ref(m));
    return 0;
}

enum class Outcome { answered, abandoned, timedOut, failed };

// Runs the bus until the answer has come, the wait is abandoned, or `deadline` has passed.
Outcome awaitAnswer(sd_bus* bus, const Pending& pending, const helper_protocol::DecisionWait* wait,
                    std::chrono::steady_clock::time_point deadline) {
    while (!pending.done) {
        // A positive result means progress was made, so the bus is drained before sleeping:
        // messages already read into its buffer would not wake `poll`. An answer at hand therefore
        // also wins over an abandoned wait.
        int r = sd_bus_process(bus, nullptr);
        if (r < 0) return Outcome::failed;
        if (r > 0) continue;
        if (wait && wait->abandoned()) return Outcome::abandoned;
        // Rounded up so that 0.4 ms left becomes 1 ms, not a time-out before the deadline.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline -
                                                                 std::chrono::steady_clock::now());
        if (left.count() <= 0) return Outcome::timedOut;
        // Rebuilt on each round because the events the bus wants change, for example while output
        // is still queued.
        std::vector<pollfd> fds = wait ? wait->watched() : std::vector<pollfd>{};
        fds.push_back({sd_bus_get_fd(bus), static_cast<short>(sd_bus_get_events(bus)), 0});
        // Capped before the narrowing to `int`. With 90,000 ms left, one poll lasts at most 60,000
        // ms and the next round takes the rest.
        int limit = static_cast<int>(std::min<long long>(left.count(), 60'000));
        // An interrupted poll just starts another round, which works out the time left afresh.
        if (::poll(fds.data(), fds.size(), limit) < 0 && errno != EINTR) return Outcome::failed;
    }
    return Outcome::answered;
}

}  // namespace

AuthorizationAnswer PolkitAuthority::check(const helper_protocol::PeerCheck::Peer& caller,
                                           std::string_view action,
                                           const AuthorizationDetails& details,
                                           std::chrono::milliseconds timeout,
                                           const helper_protocol::DecisionWait* wait) const {
    Bus bus = connect(busAddress_);
    if (!bus) return AuthorizationAnswer::unavailable;
    sd_bus_message* raw = nullptr;
    if (sd_bus_message_new_method_call(bus.get(), &raw, destination, objectPath, interface,
                                       "CheckAuthorization") < 0)
        return AuthorizationAnswer::unavailable;
    Message request(raw);
    std::string cancellation = cancellationID();
    if (!appendRequest(request.get(), caller, action, details, cancellation))
        return AuthorizationAnswer::refused;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    Pending pending;
    sd_bus_slot* rawSlot = nullptr;
    // The bus's own time-out comes after ours, which cancels the question.
    auto busTimeout =
        std::chrono::duration_cast<std::chrono::microseconds>(timeout + std::chrono::seconds(5));
    if (sd_bus_call_async(bus.get(), &rawSlot, request.get(), received, &pending,
                          static_cast<std::uint64_t>(busTimeout.count())) < 0)
        return AuthorizationAnswer::unavailable;
    // Declared after `pending`, so it is destroyed first and the callback can no longer write to a
    // `Pending` that is gone. The bus, declared before both, closes last.
    Slot slot(rawSlot);
    switch (awaitAnswer(bus.get(), pending, wait, deadline)) {
        case Outcome::answered:
            break;
        // No one awaits the decision any more, or it came too late: no dialog stays open.
        case Outcome::abandoned:
            cancel(bus.get(), cancellation);
            return AuthorizationAnswer::withdrawn;
        case Outcome::timedOut:
            cancel(bus.get(), cancellation);
            return AuthorizationAnswer::timedOut;
        case Outcome::failed:
            return AuthorizationAnswer::unavailable;
    }
    // An error reply also arrives through `received`, so `answered` alone does not mean there is a
    // result to read.
    if (sd_bus_message_is_method_error(pending.answer.get(), nullptr))
        return AuthorizationAnswer::unavailable;
    return readAnswer(pending.answer.get());
}

// The lambda holds a copy of this object, so the Authorizer may outlive it.
Authorizer PolkitAuthority::authorizer() const {
    return
        [authority = *this](const helper_protocol::PeerCheck::Peer& caller, std::string_view action,
                            const AuthorizationDetails& details, std::chrono::milliseconds timeout,
                            const helper_protocol::DecisionWait* wait) {
            return authority.check(caller, action, details, timeout, wait);
        };
}

}  // namespace lumora::helper
