// Where something that starts by itself lives, and how it was found.
//
// `StartupKind`: `loginItem` holds everything outside the three launch-job folders (helper
// applications and launch jobs inside application bundles, and the user's login items);
// `userAgent` the launch agents of the user's Library; `systemAgent` and `systemDaemon` the
// launch agents and daemons of the system root's Library. `allStartupKinds` is the order in
// which the list shows them. `StartupSource`: a property list in a launch-job folder, a helper
// application, an agent or a daemon inside an application bundle, or an entry of the user's
// login-items list. Raw values are the case names, parsed exactly.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace lumora::engine {

enum class StartupKind { loginItem, userAgent, systemAgent, systemDaemon };
inline constexpr std::array<StartupKind, 4> allStartupKinds = {
    StartupKind::loginItem, StartupKind::userAgent, StartupKind::systemAgent,
    StartupKind::systemDaemon};

std::string_view rawValue(StartupKind kind);
std::optional<StartupKind> startupKind(std::string_view raw);

enum class StartupSource { launchJob, appLoginItem, appAgent, appDaemon, legacyLoginItem };

std::string_view rawValue(StartupSource source);
std::optional<StartupSource> startupSource(std::string_view raw);

}  // namespace lumora::engine
