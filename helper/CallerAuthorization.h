// Whether the calling process may have a request that changes the machine done: the decision
// the helper leaves to polkit, as the system's own services do.
//
// Each such request has an action of its own under "com.zelto.Lumora.Helper." (the helper's
// polkit policy file declares them); the version and the motion-sensor switch change nothing
// of the machine's files and ask for none. The caller is the process at the other end of the
// connection: its pid with its start time, and its uid. Anything but a clear yes (a refusal, a
// dismissed dialog, no polkit to ask, no answer in time, a request withdrawn while it waited, a
// caller gone) refuses the request with a text that says which; nothing of the request is done
// then. Each question carries what is asked (the kind of request, how many items, the paths up
// to a budget and how many more), so an authentication agent can show it.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "helper-protocol/DecisionWait.h"
#include "helper-protocol/LumoraHelperProtocol.h"
#include "helper-protocol/PeerCheck.h"
#include "helper-protocol/RemovalBatch.h"

namespace lumora::helper {

// `withdrawn`: the caller hung up, or the helper gave the request's place to another account,
// before the decision came; `callerGone`: the process that connected has exited.
enum class AuthorizationAnswer {
    authorized,
    refused,
    dismissed,
    unavailable,
    timedOut,
    withdrawn,
    callerGone
};

// A path a request acts on, and the path the caller sent for it, which differs where a symbolic
// link on the way was resolved. The path acted on may be given as its folder and its name, so
// that the items of one folder share the folder's path.
struct AskedPath {
    std::string_view path;  // the path acted on, or its folder where `name` is given
    std::string_view sent;
    std::string_view name = {};

    // The path acted on, whole.
    std::string whole() const;
};

// What one request asks, for the person who approves it.
struct AuthorizationDetails {
    // The most paths a question names; with each shown in at most `dialogPathLimit` bytes (twice
    // that with the path sent beside it), the details stay small whatever the request holds.
    static constexpr std::size_t pathBudget = helper_protocol::RemovalBatch::namedPaths;

    std::string request;  // the kind of request, in a few words
    std::size_t items = 0;
    // The first paths, up to the budget, as a dialog shows them (quoted, escaped and cut short:
    // DialogPath); none for a request without.
    std::vector<std::string> paths;
    std::size_t unnamed = 0;  // paths beyond the budget

    static AuthorizationDetails of(std::string request, std::size_t items,
                                   std::span<const std::string> paths);
    // Each path named as what is acted on, with the path sent beside it where they differ.
    static AuthorizationDetails of(std::string request, std::size_t items,
                                   std::span<const AskedPath> paths);
    // As polkit's details: "request", "items", the first path as "path" and those after it as
    // "path2" ... "path8", and "more" with how many paths are not named, when there are any.
    std::vector<std::pair<std::string, std::string>> pairs() const;
    bool operator==(const AuthorizationDetails&) const = default;
};

// Asks for `action` on behalf of `caller`, waiting at most `timeout` for the answer, and only
// while `wait` (when there is one) is not abandoned: then the question is cancelled and the answer
// is `withdrawn`.
using Authorizer = std::function<AuthorizationAnswer(
    const helper_protocol::PeerCheck::Peer& caller, std::string_view action,
    const AuthorizationDetails& details, std::chrono::milliseconds timeout,
    const helper_protocol::DecisionWait* wait)>;

// The polkit action of a request, none for those that need no authorisation.
std::optional<std::string_view> actionFor(helper_protocol::HelperOperation op);

// The refusal text of every answer but `authorized`.
std::string refusalText(AuthorizationAnswer answer);

// How long the helper waits for the decision, the administrator's password included: less
// than the application waits for the request's answer, so an authorisation never arrives after
// the application has given the request up.
std::chrono::milliseconds authorizationTimeout(helper_protocol::HelperOperation op);

}  // namespace lumora::helper
