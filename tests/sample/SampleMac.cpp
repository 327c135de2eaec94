/*
 * Builds the sample in two stages: writeSampleMac makes sure the folder may be used, clears an
 * earlier sample and makes the home and root folders, then writeContents fills them through one
 * MacTree. Each helper adds one kind of content, and several depend on each other by path or
 * identifier: launch jobs name programs other helpers write, and privacy rows name applications
 * that are installed or removed. Change such a name in all of them together. Exceptions thrown
 * while filling become the error text and a false result.
 */
#include "sample/SampleMac.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/privacy/TCCDatabase.h"
#include "engine/privacy/TCCFixture.h"
#include "support/MacTree.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;
// writeContents writes this file and writeSampleMac looks for it. After a change of name, samples
// written earlier would no longer be recognised and so not replaced.
constexpr const char* marker = ".lumora-sample";
// Typed as std::size_t so that products are computed in that type: 4'700 * mb is 4,928,307,200,
// far more than an int holds.
constexpr std::size_t kb = 1024, mb = 1024 * 1024;

// Seconds since the epoch, counted back from the moment of writing, so a sample ages: a file
// written as 3 days old is 10 days old a week later. Widening before the multiplication matters,
// as an int product would overflow beyond 24,855 days.
std::int64_t daysAgo(int days) {
    return static_cast<std::int64_t>(std::time(nullptr)) - std::int64_t{days} * 86'400;
}

// A file of `size` bytes of which the first `blocks` bytes are reserved on the disk without
// being written (what the large-file search measures), the rest a hole.
void largeFile(const std::string& path, std::uintmax_t size, off_t blocks, int daysUnopened) {
    // MacTree does not make this file, so its parent folders must be made here before open, which
    // creates no folders.
    fs::create_directories(fs::path(path).parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        // A file system that cannot reserve blocks still gets the file, found by no search.
        static_cast<void>(::posix_fallocate(fd, 0, blocks));
        ::close(fd);
    }
    // Must follow the reservation, which makes the file `blocks` bytes long; this extends it to
    // `size` without using more disk. For 3'200 MB with 110 MB reserved, the remaining 3'090 MB
    // are a hole. If the file could not be opened and is absent, this call throws, and
    // writeSampleMac reports it.
    fs::resize_file(path, size);
    // Comes last, since resizing would set the modification time to now. With daysUnopened 700 the
    // two times lie 700 and 730 days back.
    setTimes(path, daysAgo(daysUnopened), daysAgo(daysUnopened + 30));
}

// Four bundles go below the system root and the last below the home, so both Applications folders
// are filled. In the third, the bundle's file name, its display name and its executable all
// differ, which shows up code that takes one for another.
void installedApplications(MacTree& mac) {
    mac.app(MacTree::system, "Applications/Slack.app")
        .id("com.tinyspeck.slackmacgap")
        .name("Slack")
        .version("4.36.140")
        .executable("Slack", 300 * kb);
    mac.app(MacTree::system, "Applications/Spotify.app")
        .id("com.spotify.client")
        .name("Spotify")
        .version("1.2.31")
        .executable("Spotify", 300 * kb);
    mac.app(MacTree::system, "Applications/Visual Studio Code.app")
        .id("com.microsoft.VSCode")
        .name("Code")
        .version("1.88.1")
        .executable("Electron", 300 * kb);
    mac.app(MacTree::system, "Applications/Safari.app")
        .id("com.apple.Safari")
        .name("Safari")
        .version("17.4")
        .executable("Safari", 300 * kb);
    mac.app(MacTree::home, "Applications/Telegram.app")
        .id("ru.keepcoder.Telegram")
        .name("Telegram")
        .version("10.9")
        .executable("Telegram", 300 * kb);
}

// Mixes caches and logs of installed applications with some whose application is not among them,
// such as the browser and package-manager caches, and puts them in both trees.
void cachesAndLogs(MacTree& mac) {
    mac.file(MacTree::home, "Library/Caches/com.spotify.client/Data/cache.bin", 6 * mb)
        .file(MacTree::home, "Library/Caches/com.tinyspeck.slackmacgap/Cache.db", 1 * mb)
        .file(MacTree::home, "Library/Caches/com.microsoft.VSCode.ShipIt/update.zip", 1 * mb)
        .file(MacTree::home, "Library/Caches/Google/Chrome/Default/Cache/data_1", 3 * mb)
        .file(MacTree::home, ".npm/_cacache/content-v2/sha512/ab/cd", 1 * mb)
        .file(MacTree::home, "Library/Logs/Slack/main.log", 1 * mb)
        .file(MacTree::home, "Library/Logs/DiagnosticReports/Spotify-2024-03-02.ips", 200 * kb)
        .file(MacTree::system, "Library/Caches/com.apple.iconservices.store/store.index", 1 * mb)
        .file(MacTree::system, "Library/Caches/com.microsoft.autoupdate.helper/cache.db", 2 * mb)
        .file(MacTree::system, "Library/Logs/DiagnosticReports/kernel-2024-02-11.panic", 400 * kb)
        .file(MacTree::system, "Library/Logs/install.log.0.gz", 1 * mb);
    // A sandboxed application's caches inside its container.
    mac.file(MacTree::home,
             "Library/Containers/ru.keepcoder.Telegram/Data/Library/Caches/media/1.bin", 2 * mb)
        .file(MacTree::home, "Library/Containers/ru.keepcoder.Telegram/Data/tmp/upload.part",
              1 * mb);
}

// These stay leftovers only while installedApplications adds no bundle with the same identifiers.
// The daemon's program is written just before its launch job, so the job itself still points at an
// existing file.
void removedApplications(MacTree& mac) {
    // Zoom and Discord were removed; their data, logs and daemon stayed.
    mac.file(MacTree::home, "Library/Application Support/zoom.us/data/zoomus.enc.db", 1 * mb)
        .file(MacTree::home, "Library/Logs/zoom.us/zoom_stdout_stderr.log", 2 * mb)
        .file(MacTree::home, "Library/Logs/zoominstall.log", 100 * kb)
        .file(MacTree::home, "Library/Caches/us.zoom.xos/Cache.db", 1 * mb)
        .file(MacTree::home, "Library/Preferences/us.zoom.xos.plist", 8 * kb)
        .file(MacTree::home, "Library/Application Support/discord/Cache/data_0", 3 * mb)
        .file(MacTree::home, "Library/Saved Application State/com.hnc.Discord.savedState/data",
              64 * kb)
        .file(MacTree::system, "Library/PrivilegedHelperTools/us.zoom.ZoomDaemon", 1 * mb)
        .launchJob(MacTree::system, "Library/LaunchDaemons/us.zoom.ZoomDaemon.plist",
                   "us.zoom.ZoomDaemon", {"/Library/PrivilegedHelperTools/us.zoom.ZoomDaemon"});
}

// Two projects share DerivedData, 5 MB and 2 MB, so a listing by project has more than one entry.
void developerJunk(MacTree& mac) {
    mac.file(MacTree::home,
             "Library/Developer/Xcode/DerivedData/Weather-abcdef/Build/Products/app.o", 5 * mb)
        .file(MacTree::home, "Library/Developer/Xcode/DerivedData/Notes-123456/Index/store", 2 * mb)
        .file(MacTree::home, "Library/Developer/Xcode/iOS DeviceSupport/17.2 (21C62)/symbols",
              7 * mb)
        .file(MacTree::home, "Library/Developer/Xcode/Archives/2023-11-04/Weather.xcarchive/x",
              2 * mb)
        .file(MacTree::home, "Library/Caches/com.apple.dt.Xcode/cache.db", 1 * mb);
}

// The first image carries the version that installedApplications gives the same application,
// 4.36.140. The last one lies in a subfolder of the Desktop, out of reach of a search limited to
// Downloads.
void installers(MacTree& mac) {
    mac.file(MacTree::home, "Downloads/Slack-4.36.140-macOS.dmg", 11 * mb)
        .file(MacTree::home, "Downloads/Zoom.pkg", 5 * mb)
        .file(MacTree::home, "Desktop/old installers/Spotify.dmg", 3 * mb);
}

// The reserved parts add up to 110 + 80 + 60 + 55 + 50 = 355 MB of disk, while the sizes shown add
// up to 11,380 MB. The ages run from 3 to 700 days, so recent files stand beside long-forgotten
// ones.
void largeFiles(MacTree& mac) {
    // Each holds 50 MB of blocks and more, so the large-file search finds it.
    largeFile(mac.path(MacTree::home, "Movies/Holiday 2021.mov"), 3'200 * mb, 110 * mb, 700);
    largeFile(mac.path(MacTree::home, "Documents/Backups/phone-backup.zip"), 2'400 * mb, 80 * mb,
              400);
    largeFile(mac.path(MacTree::home, "Downloads/ubuntu-22.04-desktop-amd64.iso"), 4'700 * mb,
              60 * mb, 500);
    largeFile(mac.path(MacTree::home, "Music/Concert recording.wav"), 900 * mb, 55 * mb, 20);
    largeFile(mac.path(MacTree::home, "Pictures/Raw/DSC_0412.NEF"), 180 * mb, 50 * mb, 3);
}

// Programs are named as the Mac sees them, below the sample's root, so the sample reads the
// same wherever it is written or moved to. The Spotify and Acme programs do not exist.
void launchJobs(MacTree& mac) {
    // The paths are matched by hand: the second job runs the executable named in
    // installedApplications, and the last runs the helper file written just before it.
    mac.launchJob(MacTree::home, "Library/LaunchAgents/com.spotify.webhelper.plist",
                  "com.spotify.webhelper",
                  {"/Applications/Spotify.app/Contents/MacOS/SpotifyWebHelper"})
        .launchJob(MacTree::home, "Library/LaunchAgents/com.tinyspeck.slackmacgap.helper.plist",
                   "com.tinyspeck.slackmacgap.helper",
                   {"/Applications/Slack.app/Contents/MacOS/Slack"})
        .launchJob(MacTree::system, "Library/LaunchAgents/com.acme.updater.plist",
                   "com.acme.updater", {"/Library/Application Support/Acme/updater"})
        .file(MacTree::system, "Library/PrivilegedHelperTools/com.microsoft.autoupdate.helper",
              1 * mb)
        .launchJob(MacTree::system, "Library/LaunchDaemons/com.microsoft.autoupdate.helper.plist",
                   "com.microsoft.autoupdate.helper",
                   {"/Library/PrivilegedHelperTools/com.microsoft.autoupdate.helper"});
}

// The user database is placed from the home folder and the system one from the root. The first two
// user rows name an application that removedApplications treats as gone. Only the row with auth(0)
// sets that value; the others keep the default of TCCRow.
void privacyDatabases(MacTree& mac) {
    writeTCCDatabase(
        engine::TCCDatabase::userDatabase(mac.homeFolder()), TCCSchema::current,
        {TCCRow{}.service("kTCCServiceCamera").client("us.zoom.xos"),
         TCCRow{}.service("kTCCServiceMicrophone").client("us.zoom.xos"),
         TCCRow{}.service("kTCCServiceMicrophone").client("com.tinyspeck.slackmacgap"),
         TCCRow{}.service("kTCCServiceScreenCapture").client("com.tinyspeck.slackmacgap"),
         TCCRow{}.service("kTCCServiceAppleEvents").client("com.microsoft.VSCode").auth(0)});
    writeTCCDatabase(
        engine::TCCDatabase::systemDatabase(mac.root()), TCCSchema::current,
        {TCCRow{}.service("kTCCServiceSystemPolicyAllFiles").client("com.microsoft.VSCode"),
         TCCRow{}.service("kTCCServiceAccessibility").client("com.spotify.client")});
}

// The settings of an application whose onboarding is done (the settings file of test mode).
void settings(MacTree& mac) {
    mac.contents(MacTree::home, ".config/com.zelto.Lumora/settings.json",
                 "{\"onboarded\": true}\n");
}

// Expects the home and root folders to exist. The marker goes first, so that a failure at any
// later step still leaves a folder the next run may replace.
void writeContents(const std::string& folder, SampleContents contents) {
    writeFile((fs::path(folder) / marker).string(), "a sample Mac for test mode\n");
    // The root comes before the home; both are strings, so the compiler would not notice a swap.
    MacTree mac((fs::path(folder) / "root").string(), (fs::path(folder) / "home").string());
    mac.libraries();
    installedApplications(mac);
    cachesAndLogs(mac);
    removedApplications(mac);
    developerJunk(mac);
    installers(mac);
    if (contents == SampleContents::everything) largeFiles(mac);
    launchJobs(mac);
    privacyDatabases(mac);
    settings(mac);
}

}  // namespace

bool writeSampleMac(const std::string& folder, std::string& error, SampleContents contents) {
    std::error_code code;
    if (fs::exists(folder, code) && !fs::is_empty(folder, code)) {
        // The marker alone tells an earlier sample from somebody's own files, so this check has to
        // come before remove_all. An absent or empty folder needs no marker.
        if (!fs::exists(fs::path(folder) / marker)) {
            error = folder + " holds something other than a sample; it is left alone";
            return false;
        }
        fs::remove_all(folder, code);
        if (code) {
            error = "cannot replace " + folder + ": " + code.message();
            return false;
        }
    }
    // remove_all deletes the folder itself as well, so a replaced sample gets it back here, as
    // does a path whose parents do not exist yet.
    fs::create_directories(fs::path(folder) / "home", code);
    fs::create_directories(fs::path(folder) / "root", code);
    if (code) {
        error = "cannot make " + folder + ": " + code.message();
        return false;
    }
    try {
        writeContents(folder, contents);
    } catch (const std::exception& failure) {
        // A full disk or a refused write leaves a half sample, still marked, replaced next time.
        error = "cannot write the sample into " + folder + ": " + failure.what();
        return false;
    }
    return true;
}

}  // namespace lumora::testing
