/*
 * Offers to copy the running .app bundle to an applications folder and, once accepted, starts the
 * copy in place of this process. The offer records the source, the destination and any disk image
 * mount, and accepting it works from that record. The copy is made first; a failure there is
 * logged and leaves this process running. A detached shell script then waits for this process to
 * end, starts the copy and detaches the image.
 */
#include "app/shell/window/MoveToApplications.h"

#include <unistd.h>

#include <filesystem>

#include "app/shell/desktop/Workspace.h"
#include "app/shell/runtime/ShellLog.h"
#include "engine/apps/InstallLocation.h"
#include "engine/process/ProcessRunner.h"
#include "helper-protocol/AnchoredFiles.h"
#include "platform/PathRules.h"

namespace lumora::app {
namespace {

namespace fs = std::filesystem;
namespace path = platform::path;

bool executable(const std::string& tool) {
    return ::access(tool.c_str(), X_OK) == 0;
}

}  // namespace

MoveToApplications::MoveToApplications(std::string executablePath, System system,
                                       Workspace& workspace, ShellLog& log)
    : executablePath_(std::move(executablePath)),
      system_(std::move(system)),
      workspace_(workspace),
      log_(log) {}

// Only the exact layout passes: "/x/Lumora.app/Contents/MacOS/lumora" gives "/x/Lumora.app", while
// "/usr/bin/lumora" gives nothing and so never leads to an offer.
std::optional<std::string> MoveToApplications::bundleOf(const std::string& executablePath) {
    std::string macos = path::parent(executablePath);
    std::string contents = path::parent(macos);
    std::string bundle = path::parent(contents);
    if (path::lastComponent(macos) != "MacOS" || path::lastComponent(contents) != "Contents" ||
        !path::lastComponent(bundle).ends_with(".app") || path::lastComponent(bundle) == ".app")
        return std::nullopt;
    return bundle;
}

std::optional<std::string> MoveToApplications::mountPoint(const std::string& p) {
    // The components without the leading "/".
    std::vector<std::string> parts = path::components(p);
    // "/Volumes/Disk/Lumora.app" gives "/Volumes/Disk"; "/Volumes" alone has too few components
    // and gives nothing.
    if (!p.starts_with('/') || parts.size() < 2 || parts[0] != "Volumes") return std::nullopt;
    return "/Volumes/" + parts[1];
}

std::optional<MoveToApplications::Offer> MoveToApplications::offer() const {
    std::optional<std::string> bundle = bundleOf(path::plain(executablePath_));
    if (!bundle) return std::nullopt;
    engine::InstallLocation::Verdict verdict =
        engine::InstallLocation::verdict(*bundle, *bundle, system_.home);
    if (verdict.kind == engine::InstallLocation::Verdict::Kind::installed) return std::nullopt;
    // A missing check counts as not writable.
    bool writable = system_.systemApplicationsWritable && system_.systemApplicationsWritable();
    Offer offer;
    offer.bundle = *bundle;
    offer.program = executablePath_.substr(bundle->size() + 1);
    offer.destination =
        engine::InstallLocation::destination(path::lastComponent(*bundle), system_.home, writable);
    if (verdict.fromDiskImage) offer.mountPoint = mountPoint(*bundle);
    return offer;
}

void MoveToApplications::copyBundle(const std::string& from, const std::string& to) const {
    fs::create_directories(path::parent(to));
    std::error_code missing;
    // The status of the link itself is read, so a dangling link at the destination is also moved
    // away. What stood there has to go first, since the recursive copy has no overwrite option and
    // would fail on files already present.
    if (fs::exists(fs::symlink_status(to, missing)))
        helper_protocol::AnchoredFiles::moveToTrash(path::lastComponent(to), path::parent(to),
                                                    system_.home, ::getuid(), ::getgid());
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // Where the quarantine tool exists, the copy loses the mark of its download.
    if (executable(system_.xattr))
        engine::ProcessRunner::run(system_.xattr, {"-d", "-r", "com.apple.quarantine", to},
                                   engine::ProcessRunner::Seconds(60),
                                   engine::ProcessRunner::ErrorOutput::discard, false, {});
}

// After "-c" and the script, "relaunch" becomes $0, the process number $1, the program $2 and the
// mount $3. Passed as parameters, the two paths need no quoting for spaces or quotes. `kill -0`
// sends no signal and only tests that the process still exists.
std::vector<std::string> MoveToApplications::relaunchArguments(
    const System& system, const std::string& program, const std::optional<std::string>& mount) {
    // The program of the copy is started in a session of its own, as the desktop would.
    std::string script =
        "while kill -0 \"$1\" 2>/dev/null; do sleep 0.1; done; " + system.setsid + " -f \"$2\"";
    // setsid -f returns without waiting for the program, so the detach follows at once, after the
    // old process has ended and no longer runs from the image.
    if (mount) script += "; " + system.hdiutil + " detach -quiet \"$3\" || true";
    return {
        "-c", script, "relaunch", std::to_string(system.processID), program, mount.value_or("")};
}

bool MoveToApplications::accept(const Offer& offer) {
    try {
        copyBundle(offer.bundle, offer.destination);
    } catch (const std::exception& error) {
        log_.write(LogCategory::location, LogLevel::error,
                   std::string("move to Applications failed: ") + error.what());
        return false;
    }
    // From here the answer is true even if the relaunch fails, because the copy is already in
    // place; that failure is only logged.
    relaunch(offer);
    return true;
}

void MoveToApplications::relaunch(const Offer& offer) {
    std::string program = path::appending(offer.destination, offer.program);
    std::optional<std::string> mount = offer.mountPoint;
    // Without the detach tool the mount is dropped, and the script only relaunches.
    if (mount && !executable(system_.hdiutil)) mount.reset();
    if (!workspace_.launchDetached("/bin/sh", relaunchArguments(system_, program, mount))) {
        log_.write(LogCategory::location, LogLevel::error,
                   "relaunch after the move failed: /bin/sh could not be started");
        return;
    }
    // Asked for only once the script has started, as the script waits for this process to end; if
    // it could not start, the application keeps running.
    workspace_.terminate();
}

}  // namespace lumora::app
