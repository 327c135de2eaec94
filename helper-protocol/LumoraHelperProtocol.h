// The seven operations the application asks of the privileged helper.
//
// Every operation is asynchronous and answers through its reply exactly once. The helper
// implements this interface; the application's client calls it over the local transport. Both
// sides gate each request with the same path-safety policy.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "helper-protocol/OneShotReply.h"
#include "helper-protocol/RemovalFailureKind.h"
#include "platform/ItemIdentity.h"

namespace lumora::helper_protocol {

// Why one path was not removed: the reason's text, and its kind (`other` unless known).
struct RemovalFailure {
    std::string text;
    RemovalFailureKind kind = RemovalFailureKind::other;

    RemovalFailure() = default;
    // A bare text is a failure of no known kind.
    RemovalFailure(std::string text, RemovalFailureKind kind = RemovalFailureKind::other)
        : text(std::move(text)), kind(kind) {}
    RemovalFailure(const char* text) : text(text) {}

    bool operator==(const RemovalFailure&) const = default;
};

// Failed path, exactly as it was sent -> why. Empty when every path was removed.
using RemovalFailures = std::map<std::string, RemovalFailure>;
// An error text, or none on success.
using ErrorText = std::optional<std::string>;
// What the application listed at each path of a removal, in the order of the paths. A request
// carries one identity for every path (the wire refuses one without); the helper takes only the
// item it examined itself before asking, which must be the one listed. An item given here with
// none (only from within the helper's own process) is bound to what the helper examined alone.
using ListedItems = std::vector<std::optional<platform::ItemIdentity>>;

// The operations in the order the protocol declares them; the selectors name them on the wire.
enum class HelperOperation {
    removeItems,
    removeChosenItems,
    unloadLaunchDaemon,
    version,
    setMotionSensor,
    resetPrivacyPermission,
    setLaunchJob,
};

inline constexpr int helperOperationCount = 7;

std::string_view selector(HelperOperation op);
std::optional<HelperOperation> operationForSelector(std::string_view selector);

class LumoraHelperProtocol {
  public:
    virtual ~LumoraHelperProtocol() = default;

    // 0: cleaning and uninstall targets, gated by the privileged removal check.
    virtual void removeItems(const std::vector<std::string>& paths, const ListedItems& listed,
                             bool toTrash, OneShotReply<RemovalFailures> reply) = 0;
    // 1: items picked in the storage browser, gated by the storage route.
    virtual void removeChosenItems(const std::vector<std::string>& paths, const ListedItems& listed,
                                   bool toTrash, OneShotReply<RemovalFailures> reply) = 0;
    // 2: a system launch job booted out and its property list removed or trashed: only the one
    // the helper examined before asking, which must be `listed`.
    virtual void unloadLaunchDaemon(const std::string& label, const std::string& plistPath,
                                    const std::optional<platform::ItemIdentity>& listed,
                                    bool toTrash, OneShotReply<ErrorText> reply) = 0;
    // 3: the helper's protocol version.
    virtual void version(OneShotReply<std::string> reply) = 0;
    // 4: the motion sensor switched on or off.
    virtual void setMotionSensor(bool enabled, OneShotReply<bool> reply) = 0;
    // 5: one privacy permission of one application reset in the system store.
    virtual void resetPrivacyPermission(const std::string& service, const std::string& bundleID,
                                        OneShotReply<ErrorText> reply) = 0;
    // 6: a job in /Library/LaunchAgents or /Library/LaunchDaemons switched on or off.
    virtual void setLaunchJob(const std::string& label, const std::string& plistPath, bool enabled,
                              OneShotReply<ErrorText> reply) = 0;
};

}  // namespace lumora::helper_protocol
