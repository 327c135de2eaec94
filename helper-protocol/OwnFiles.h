// The program's own files, which no removal may touch: the application bundle, the installed
// helper tool, the helper's launchd property list, and whatever the application keeps under its
// bundle identifier in any "Library" folder. A folder holding one of them is protected too. On
// Linux the installed program's files (`installedFiles`) are protected alike, by the
// application and by the helper: one list for both.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::helper_protocol::OwnFiles {

inline constexpr std::string_view helperToolPath =
    "/Library/PrivilegedHelperTools/com.zelto.Lumora.Helper";
inline constexpr std::string_view helperDaemonPlistPath =
    "/Library/LaunchDaemons/com.zelto.Lumora.Helper.plist";
// The application's bundle identifier in lower case: what its data is named after.
inline constexpr std::string_view ownDataMarker = "com.zelto.lumora";

// The bundle path when given, then the helper tool, then the helper's property list.
std::vector<std::string> protectedPaths(std::optional<std::string_view> bundle);

// Everything the installation puts in place: the application program and its resource folder,
// the helper program, its register and unregister scripts, its systemd units and boot-time
// entry, its polkit actions, and where a development build's registration installs the units.
std::vector<std::string> installedFiles();

// True when `path`, or its twin under `resolvedParent`, is, lies in or holds one of
// `protectedPaths`, or lies below a "Library" component in an item named after the application.
// Compared folded; the path need not be normalized. A path or parent holding a NUL is protected.
bool isProtected(std::string_view path, std::string_view resolvedParent,
                 const std::vector<std::string>& protectedPaths);

}  // namespace lumora::helper_protocol::OwnFiles
