// polkit's CheckAuthorization, asked over the system bus (sd-bus) for a `unix-process`
// subject: the caller's pid, its start time and its uid, with the request's details. User
// interaction is allowed, so polkit may show its authentication dialog to the caller's session.
// polkit itself checks that the process with that pid still has that start time, so a later process
// given a recycled pid cannot borrow the caller's authorisation.
//
// The bus is the system bus, found the way sd-bus finds it (DBUS_SYSTEM_BUS_ADDRESS, else the
// standard socket), unless an address is given. A call that times out, or whose request is
// abandoned while it waits (DecisionWait), is cancelled (CancelCheckAuthorization), so no dialog
// stays open for a request that was given up.
#pragma once

#include <optional>
#include <string>

#include "helper/CallerAuthorization.h"

namespace lumora::helper {

class PolkitAuthority {
  public:
    explicit PolkitAuthority(std::optional<std::string> busAddress = std::nullopt)
        : busAddress_(std::move(busAddress)) {}

    // With `wait`, a wait abandoned (the caller hung up, the request withdrawn) cancels the
    // question and answers `withdrawn`.
    AuthorizationAnswer check(const helper_protocol::PeerCheck::Peer& caller,
                              std::string_view action, const AuthorizationDetails& details,
                              std::chrono::milliseconds timeout,
                              const helper_protocol::DecisionWait* wait = nullptr) const;

    // This authority as the helper's Authorizer.
    Authorizer authorizer() const;

  private:
    std::optional<std::string> busAddress_;
};

}  // namespace lumora::helper
