/*
 * Finds out whether guarded places can be read by opening them, and opens the settings links or
 * the file manager through `Workspace`. The probe paths are built from the home folder given, and
 * one that exists but does not open settles the answer as false.
 */
#include "app/shell/desktop/FullDiskAccess.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "app/shell/desktop/Workspace.h"
#include "app/shell/window/MainBundle.h"
#include "platform/FileDescriptor.h"
#include "platform/PathRules.h"

namespace lumora::app {
namespace {

bool canList(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return false;
    ::closedir(listing);
    return true;
}

bool canOpen(const std::string& file) {
    // Without blocking: a pipe under the probed name must not hold the probe.
    platform::FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    return fd.valid();
}

// Later links are not tried once one opens; an empty list gives false.
bool openFirst(Workspace& workspace, const std::vector<std::string>& links) {
    for (const std::string& link : links)
        if (workspace.openURL(link, {})) return true;
    return false;
}

}  // namespace

std::vector<std::string> fullDiskAccessProbePaths(const std::string& home) {
    std::string base = platform::path::plain(home);
    // With "/" kept, the mail probe would read "//Library/Mail"; emptied, it reads
    // "/Library/Mail".
    if (base == "/") base.clear();
    return {base + "/Library/Application Support/com.apple.TCC/TCC.db",
            base + "/Library/Safari/Bookmarks.plist", base + "/Library/Mail"};
}

bool hasFullDiskAccess(const std::string& home) {
    for (const std::string& probe : fullDiskAccessProbePaths(home)) {
        struct stat st;
        // `stat` needs no read right on the entry itself, so it can succeed where opening fails.
        // When it fails, for whatever reason, the probe is skipped and cannot turn the answer to
        // false.
        if (::stat(probe.c_str(), &st) != 0) continue;
        if (!(S_ISDIR(st.st_mode) ? canList(probe) : canOpen(probe))) return false;
    }
    return true;
}

bool openFullDiskAccessSettings(Workspace& workspace) {
    return openFirst(workspace,
                     {"x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles",
                      "x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?"
                      "Privacy_AllFiles"});
}

bool openPrivacySettings(Workspace& workspace, const engine::PrivacyCategory& category) {
    return openFirst(workspace, category.settingsURLs());
}

bool revealAppInFinder(Workspace& workspace, const MainBundle& bundle) {
    return workspace.reveal({bundle.executablePath}, {});
}

}  // namespace lumora::app
