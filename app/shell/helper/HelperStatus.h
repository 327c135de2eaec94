// What the application knows about its helper: installed or not, waiting for the user's
// approval, running the application's protocol, running an older one, or not to be had.
#pragma once

#include <string>

namespace lumora::app {

struct HelperStatus {
    enum class Kind { outdated, notInstalled, needsApproval, enabled, unavailable };

    Kind kind = Kind::notInstalled;
    std::string running;  // the version an outdated helper answered

    static HelperStatus outdated(std::string running) {
        return {Kind::outdated, std::move(running)};
    }
    static HelperStatus of(Kind kind) { return {kind, {}}; }

    // The helper takes requests: it runs, in this protocol version or an older one.
    bool takesRequests() const { return kind == Kind::enabled || kind == Kind::outdated; }

    // The case's name; an outdated helper with the version it answered.
    std::string text() const;

    bool operator==(const HelperStatus&) const = default;
};

}  // namespace lumora::app
