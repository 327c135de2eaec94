/*
 * Finds running application bundles by walking the process table, and signals one of them on
 * request. Listing filters the numbered folders by owner, follows each one's "exe" link to a
 * program path, derives the bundle from it and reads the bundle's Info.plist. Signalling repeats
 * the owner and bundle checks on the live process, since an entry from an earlier listing may be
 * out of date.
 */
#include "platform/RunningApplications.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cctype>
#include <climits>

#include "platform/FileDescriptor.h"
#include "platform/PathRules.h"
#include "platform/PropertyList.h"
#include "platform/RegularFile.h"

namespace lumora::platform::RunningApplications {
namespace {

std::optional<std::string> executableOf(const std::string& processFolder) {
    char buffer[PATH_MAX];
    std::string link = processFolder + "/exe";
    // readlink writes no terminating NUL, so the string is built from the returned length.
    ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer - 1);
    if (n <= 0) return std::nullopt;
    std::string target(buffer, static_cast<std::size_t>(n));
    // A program replaced while it runs is shown with this mark.
    constexpr std::string_view deleted = " (deleted)";
    if (target.ends_with(deleted)) target.resize(target.size() - deleted.size());
    return target;
}

bool ownedBy(const std::string& processFolder, uid_t user) {
    struct stat st;
    return ::stat(processFolder.c_str(), &st) == 0 && st.st_uid == user;
}

// Picks out process folders; names such as "self" or ".." are not numbers.
bool isNumber(const char* name) {
    if (*name == '\0') return false;
    for (; *name; ++name)
        if (!std::isdigit(static_cast<unsigned char>(*name))) return false;
    return true;
}

RunningApplication describe(pid_t pid, const std::string& bundle) {
    // Starts with what the path alone tells; a missing, oversized or unreadable Info.plist leaves
    // these values standing.
    RunningApplication app{pid, bundle, std::nullopt,
                           path::deletingExtension(path::lastComponent(bundle))};
    std::string plist = path::appending(bundle, "Contents/Info.plist");
    std::optional<std::string> bytes = readRegularFile(plist, {.sizeLimit = 1 << 20});
    std::optional<PropertyList> info = bytes ? PropertyList::parse(*bytes) : std::nullopt;
    if (!info || !info->keys()) return app;
    if (const PropertyList* id = info->value("CFBundleIdentifier"))
        if (const std::string* text = id->string()) app.bundleID = *text;
    // An empty or non-string name does not replace the one taken from the path.
    if (const PropertyList* name = info->value("CFBundleName"))
        if (const std::string* text = name->string(); text && !text->empty()) app.name = *text;
    return app;
}

bool signal(const RunningApplication& app, uid_t user, int number) {
    // The pidfd must be opened before the checks below, so that they and the signal concern the
    // same process.
    FileDescriptor process(static_cast<int>(::syscall(SYS_pidfd_open, app.pid, 0)));
    if (!process) return false;
    // Checked after the pidfd holds the process: the number cannot be reused meanwhile.
    std::string folder = "/proc/" + std::to_string(app.pid);
    std::optional<std::string> executable = executableOf(folder);
    // An executable outside a bundle gives none, which never equals bundlePath, so it is refused
    // too.
    if (!ownedBy(folder, user) || !executable || bundleOfExecutable(*executable) != app.bundlePath)
        return false;
    return ::syscall(SYS_pidfd_send_signal, process.get(), number, nullptr, 0) == 0;
}

}  // namespace

std::optional<std::string> bundleOfExecutable(const std::string& executable) {
    constexpr std::string_view marker = ".app/Contents/MacOS/";
    // The last marker wins, so a program in a nested bundle belongs to the inner one. A further
    // slash after the marker means the program lies deeper, and there is no bundle.
    std::size_t at = executable.rfind(marker);
    if (at == std::string::npos || executable.find('/', at + marker.size()) != std::string::npos)
        return std::nullopt;
    // The 4 keeps ".app": in "/Applications/X.app/Contents/MacOS/x" the marker is at 15, and the
    // first 19 characters are "/Applications/X.app".
    std::string bundle = executable.substr(0, at + 4);
    // A bundle needs a name before its extension.
    if (path::lastComponent(bundle) == ".app") return std::nullopt;
    return bundle;
}

std::vector<RunningApplication> list(uid_t user, const std::string& proc) {
    std::vector<RunningApplication> apps;
    DIR* table = ::opendir(proc.c_str());
    if (table == nullptr) return apps;
    while (dirent* entry = ::readdir(table)) {
        if (!isNumber(entry->d_name)) continue;
        std::string folder = path::appending(proc, entry->d_name);
        if (!ownedBy(folder, user)) continue;
        // The process may end during the walk; the link then cannot be read and the entry is
        // skipped.
        std::optional<std::string> executable = executableOf(folder);
        std::optional<std::string> bundle =
            executable ? bundleOfExecutable(*executable) : std::nullopt;
        if (bundle) apps.push_back(describe(static_cast<pid_t>(std::stol(entry->d_name)), *bundle));
    }
    ::closedir(table);
    return apps;
}

bool quit(const RunningApplication& app, uid_t user) {
    // SIGTERM can be handled or ignored by the application, so true means sent, not ended.
    return signal(app, user, SIGTERM);
}

bool forceQuit(const RunningApplication& app, uid_t user) {
    return signal(app, user, SIGKILL);
}

}  // namespace lumora::platform::RunningApplications
