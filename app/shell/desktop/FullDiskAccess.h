// Whether the application may read the places the system guards for Full Disk Access, and
// the way to the settings that grant it.
//
// The probe looks at three places below the real home folder (also in test mode): the user's
// privacy database, the browser's bookmarks and the mail folder. It answers false as soon as
// one that exists cannot be read (a folder listed, anything else opened read-only). Where none
// exists, as on a Linux home, nothing withholds them: the answer is true. Cheap and
// synchronous; it may run from a screen's timer. The settings links are those of macOS: on a
// system without that pane they open nothing, and the functions answer false so the screen
// can say so.
#pragma once

#include <string>
#include <vector>

#include "engine/privacy/PrivacyCategory.h"

namespace lumora::app {

class Workspace;
struct MainBundle;

std::vector<std::string> fullDiskAccessProbePaths(const std::string& home);
bool hasFullDiskAccess(const std::string& home);

// The Full Disk Access pane: the older link first, the newer only when that did not open.
bool openFullDiskAccessSettings(Workspace& workspace);
// The category's links in order, up to the first that opens.
bool openPrivacySettings(Workspace& workspace, const engine::PrivacyCategory& category);
// Shows the application's own program in the file manager.
bool revealAppInFinder(Workspace& workspace, const MainBundle& bundle);

}  // namespace lumora::app
