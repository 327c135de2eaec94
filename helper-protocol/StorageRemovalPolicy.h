// Who may remove an item the user picked in the storage browser, if anyone.
//
// A deny-list: the system's places, every entry directly under "/", the home and the folders
// holding it, the user's standard folders and home trash, the insides of application bundles and
// the program's own data are refused; the user's own process removes what lies in the home
// folder or on another volume, the helper everything else. Text compares lower-cased (full Unicode
// case mapping) under canonical equivalence. Paths below "/private" are judged by the helper's
// removal check. The home is the user's wherever it lies and however it is reached: its items in
// "/var/home" are a home's, not the system's "/var"'s, and so are those where its links resolve
// ("/home" a link to "var/home") or where a bind mount shows it ("/home" bound from "/srv/homes");
// other accounts' homes, as the account database lists them, are never removable
// (`platform::AccountHomes`). Only the "/Volumes" entries, the mount table, the account database
// and the homes' folders are read, through the given probe; a caller judging many paths judges the
// homes once and hands them in.
//
// On Linux the mounted volumes a user sees (`UserVolumes`) stand where "/Volumes/<name>" does:
// their mount points and the folders above one are refused, what lies inside is the user's but
// for the volume's trash folders. An item that lives elsewhere (a file system the system mounts
// itself, shown again at a user's place; an overlay's changes) is judged, and routed, where it
// lives as well, and refused when the system shows it nowhere. An item a system mount shows is
// judged as well where the root file system (or a wider system mount) shows it. A caller judging
// many paths reads the mount table once and hands it in prepared (`UserVolumes::Table`).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "helper-protocol/UserVolumes.h"
#include "platform/AccountHomes.h"
#include "platform/FileProbe.h"

namespace lumora::helper_protocol::StorageRemovalPolicy {

enum class Route { user, privileged };

// Tables, in lower case.
extern const std::array<std::string_view, 17> rootLayout;  // the startup volume's top level
extern const std::array<std::string_view, 10> homeFolders;
extern const std::array<std::string_view, 11> forbiddenRoots;
extern const std::array<std::string_view, 1> forbiddenExceptions;
extern const std::array<std::string_view, 3> cloudDriveRoot;  // below a home folder

// The route for removing `path`, whose parent resolves to `resolvedParent`, for the user whose
// home is `home`; none when refused. `protectedPaths` are further paths never to be touched.
std::optional<Route> route(std::string_view path, std::string_view resolvedParent,
                           std::string_view home, const std::vector<std::string>& protectedPaths,
                           const platform::FileProbe& probe = platform::FileProbe::system());
// The same by the mount table `mounts`, read once for as many paths as are judged by it.
std::optional<Route> route(std::string_view path, std::string_view resolvedParent,
                           std::string_view home, const std::vector<std::string>& protectedPaths,
                           const UserVolumes::Table& mounts,
                           const platform::FileProbe& probe = platform::FileProbe::system());
// The same by the homes `homes`, judged once (with `mounts`' records) for as many paths.
std::optional<Route> route(std::string_view path, std::string_view resolvedParent,
                           const platform::AccountHomes& homes,
                           const std::vector<std::string>& protectedPaths,
                           const UserVolumes::Table& mounts,
                           const platform::FileProbe& probe = platform::FileProbe::system());

// Without trailing "/"; none when relative, holding a NUL or an empty, "." or ".." component.
// Letter case and Unicode form are kept.
std::optional<std::string> normalized(std::string_view path);

// `path` begins with `root` and "/", lower-cased; everything absolute is inside "/".
bool isInside(std::string_view path, std::string_view root);

// Below the top level of a "/Volumes" entry that is not the startup volume.
bool isOnOtherVolume(std::string_view path,
                     const platform::FileProbe& probe = platform::FileProbe::system());

// Whether `path` may be removed at all; `protectedPaths` are already normalized.
bool targetAllowed(std::string_view path, std::string_view home,
                   const std::vector<std::string>& protectedPaths,
                   const platform::FileProbe& probe = platform::FileProbe::system());

}  // namespace lumora::helper_protocol::StorageRemovalPolicy
