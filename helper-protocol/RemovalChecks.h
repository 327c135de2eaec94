// Whether an item may be removed at all: by the logged-in user's own process, or by the
// privileged helper on a user's behalf.
//
// The helper's decision is an allow-list: it removes only below one of the allowed roots, never a
// root itself and never in a forbidden area, and both the path and its resolved twin must pass.
// The user's decision allows the home folder's contents (not its standard folders) wherever the
// home lies and however it is reached (in "/var/home" too, though no other path below "/var" is
// ever the user's), application
// bundles in "/Applications" and other volumes; never another account's home
// (`isInOtherUsersHome`). Neither removes an entry directly under "/" or a path holding a NUL. Both
// answer only yes or no; neither says why. They read nothing but the volume entries in "/Volumes",
// through the given probe.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AccountHomes.h"
#include "platform/FileProbe.h"

namespace lumora::helper_protocol::SafetyPolicy {

// In a forbidden area of the Mac's table (its exceptions lifted) or a Linux system folder, or
// holding a NUL.
bool isForbidden(std::string_view path);

// The components below "/Applications": a bundle (also one in a folder of applications, never
// one inside another bundle), or a single folder or file that is not hidden and not "Utilities".
// Components are compared folded.
bool applicationsChildAllowed(const std::vector<std::string>& components);
bool applicationsChildAllowed(const std::vector<std::string_view>& components);

// Whether the user's own process may remove `path`; `home` is the user's home folder, judged
// among the accounts `probe` lists (`platform::AccountHomes`).
bool userRemovalAllowed(std::string_view path, std::string_view home,
                        const platform::FileProbe& probe = platform::FileProbe::system());
// The same by the homes judged once for as many paths as are judged by them.
bool userRemovalAllowed(std::string_view path, const platform::AccountHomes& homes,
                        const platform::FileProbe& probe = platform::FileProbe::system());

// Whether the helper may remove `path`, whose parent folder resolves to `resolvedParent`, for
// the user whose home is `clientHome` (none: nothing in a home folder is removed).
bool privilegedRemovalAllowed(std::string_view path, std::string_view resolvedParent,
                              std::optional<std::string_view> clientHome);

}  // namespace lumora::helper_protocol::SafetyPolicy
