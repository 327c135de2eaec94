#include "helper/PolkitAuthority.h"

#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>

namespace lumora::helper {
namespace {

constexpr const char* destination = "org.freedesktop.PolicyKit1";
constexpr const char* objectPath = "/org/freedesktop/PolicyKit1/Authority";
constexpr const char* interface = "org.freedesktop.PolicyKit1.Authority";
constexpr std::uint32_t allowUserInteraction = 1;

struct BusCloser {
    void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
};
using Bus = std::unique_ptr<sd_bus, BusCloser>;

struct MessageUnref {
    void operator()(sd_bus_message* m) const { sd_bus_message_unref(m); }
};
using Message = std::unique_ptr<sd_bus_message, MessageUnref>;

struct ErrorHolder {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    ~ErrorHolder() { sd_bus_error_free(&error); }
};

Bus connect(const std::optional<std::string>& address) {
    sd_bus* bus = nullptr;
    if (!address) return sd_bus_open_system(&bus) >= 0 ? Bus(bus) : Bus();
    if (sd_bus_new(&bus) < 0) return {};
    Bus owned(bus);
    if (sd_bus_set_address(bus, address->c_str()) < 0 || sd_bus_set_bus_client(bus, 1) < 0 ||
        sd_bus_start(bus) < 0)
        return {};
    return owned;
}

// A cancellation id no other request of this process uses.
std::string cancellationID() {
    static std::atomic<unsigned long> next{0};
    return "lumora-helper-" + std::to_string(::getpid()) + "-" + std::to_string(++next);
}

bool appendDetails(sd_bus_message* m, const AuthorizationDetails& details) {
    if (sd_bus_message_open_container(m, 'a', "{ss}") < 0) return false;
    for (const auto& [key, value] : details.pairs())
        if (sd_bus_message_append(m, "{ss}", key.c_str(), value.c_str()) < 0) return false;
    return sd_bus_message_close_container(m) >= 0;
}

bool appendRequest(sd_bus_message* m, const helper_protocol::PeerCheck::Peer& caller,
                   std::string_view action, const AuthorizationDetails& details,
                   const std::string& cancellation) {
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
    int authorized = 0;
    int challenge = 0;
    if (sd_bus_message_enter_container(reply, 'r', "bba{ss}") < 0 ||
        sd_bus_message_read(reply, "bb", &authorized, &challenge) < 0 ||
        sd_bus_message_enter_container(reply, 'a', "{ss}") < 0)
        return AuthorizationAnswer::refused;
    bool dismissed = false;
    const char* key = nullptr;
    const char* value = nullptr;
    while (sd_bus_message_read(reply, "{ss}", &key, &value) > 0)
        if (std::strcmp(key, "polkit.dismissed") == 0 && std::strcmp(value, "true") == 0)
            dismissed = true;
    if (authorized) return AuthorizationAnswer::authorized;
    return dismissed ? AuthorizationAnswer::dismissed : AuthorizationAnswer::refused;
}

void cancel(sd_bus* bus, const std::string& cancellation) {
    sd_bus_call_method_async(bus, nullptr, destination, objectPath, interface,
                             "CancelCheckAuthorization", nullptr, nullptr, "s",
                             cancellation.c_str());
}

}  // namespace

AuthorizationAnswer PolkitAuthority::check(const helper_protocol::PeerCheck::Peer& caller,
                                           std::string_view action,
                                           const AuthorizationDetails& details,
                                           std::chrono::milliseconds timeout) const {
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
    ErrorHolder error;
    sd_bus_message* answer = nullptr;
    auto usec = std::chrono::duration_cast<std::chrono::microseconds>(timeout).count();
    int r = sd_bus_call(bus.get(), request.get(), static_cast<std::uint64_t>(usec > 0 ? usec : 1),
                        &error.error, &answer);
    if (r == -ETIMEDOUT) {
        cancel(bus.get(), cancellation);
        return AuthorizationAnswer::timedOut;
    }
    if (r < 0) return AuthorizationAnswer::unavailable;
    Message reply(answer);
    return readAnswer(reply.get());
}

Authorizer PolkitAuthority::authorizer() const {
    return [authority = *this](const helper_protocol::PeerCheck::Peer& caller,
                               std::string_view action, const AuthorizationDetails& details,
                               std::chrono::milliseconds timeout) {
        return authority.check(caller, action, details, timeout);
    };
}

}  // namespace lumora::helper
