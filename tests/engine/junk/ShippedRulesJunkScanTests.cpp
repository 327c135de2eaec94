// The whole junk scan with the rules database the application ships, on the scanners' fixture
// with well-known applications installed and removed beside it, the user's own files and
// macOS's folders. What the real rules make of a Mac: the caches, logs and remains they may
// offer, and never the user's files, an installed application's data or the system's folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "JunkFixture.h"
#include "RenderedFindings.h"
#include "engine/junk/JunkScanEngine.h"
#include "engine/rules/ShippedRules.h"
#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;
using testing::JunkFixture;

// The scanners' fixture, with well-known applications and the user's and the system's files
// added to its tree. Items made with `kept` are data that no finding may touch: not the item,
// nothing inside it, no folder holding it.
class KnownAppsMac {
  public:
    KnownAppsMac() {
        installApplications();
        makeChrome();
        makeSlack();
        makeTelegram();
        makeOffice();
        makeOnePassword();
        makeSpotify();
        makeThunderbird();
        makeVisualStudioCode();
        makeRemovedApplications();
        makeUsersFiles();
        makeSystemFolders();
    }

    const JunkFixture& fixture() const { return fixture_; }
    const std::vector<std::string>& kept() const { return kept_; }

    std::vector<JunkCategory> scan(std::shared_ptr<const Database> database) const {
        JunkScanEngine engine(JunkScanEngine::defaultScanners(fixture_.sources()));
        return engine.scan(fixture_.environment(std::move(database)), [](const auto&) {});
    }

  private:
    MacTree& mac() { return fixture_.mac(); }

    // A file of one block at `relative` on the side; a folder item is made by a file inside it.
    void made(MacTree::Side side, const std::string& relative) {
        mac().file(side, relative, JunkFixture::block);
    }
    void kept(MacTree::Side side, const std::string& relative) {
        made(side, relative);
        kept_.push_back(mac().path(side, relative));
    }
    void keptJob(MacTree::Side side, const std::string& relative, const std::string& label,
                 const std::vector<std::string>& arguments) {
        mac().launchJob(side, relative, label, arguments);
        kept_.push_back(mac().path(side, relative));
    }
    void home(const std::string& relative) { made(MacTree::home, relative); }
    void homeKept(const std::string& relative) { kept(MacTree::home, relative); }

    // The path a launch job names on the Mac: below the root, as the Mac sees it.
    std::string onTheMac(MacTree::Side side, const std::string& relative) {
        return mac().path(side, relative).substr(mac().root().size());
    }

    void install(const std::string& name, const std::string& bundleID) {
        mac()
            .app(MacTree::system, "Applications/" + name + ".app")
            .id(bundleID)
            .name(name)
            .executable(name);
    }

    // No application groups are granted, as none are where code entitlements cannot be read:
    // the rules alone keep the group containers of Telegram, Office and 1Password.
    void installApplications() {
        install("Google Chrome", "com.google.Chrome");
        install("Slack", "com.tinyspeck.slackmacgap");
        install("Telegram", "ru.keepcoder.Telegram");
        install("Microsoft Word", "com.microsoft.Word");
        install("Microsoft Excel", "com.microsoft.Excel");
        install("1Password", "com.1password.1password");
        install("Spotify", "com.spotify.client");
        install("Thunderbird", "org.mozilla.thunderbird");
        install("Visual Studio Code", "com.microsoft.VSCode");
        mac().app(MacTree::system, "Applications/Safari.app").id("com.apple.Safari");
        mac().app(MacTree::system, "System/Applications/Mail.app").id("com.apple.mail");
        mac().app(MacTree::system, "System/Applications/Shortcuts.app").id("com.apple.shortcuts");
    }

    void makeChrome() {
        const std::string data = "Library/Application Support/Google/Chrome/";
        homeKept(data + "Default/Bookmarks");
        homeKept(data + "Default/History");
        homeKept(data + "Local State");
        home(data + "Default/GPUCache/data_0");
        home(data + "Default/Service Worker/CacheStorage/index");
        home(data + "Profile 1/GPUCache/data_0");
        home(data + "GrShaderCache/data_0");
        home("Library/Caches/Google/Chrome/Default/Cache/Cache_Data/index");
        homeKept("Library/Preferences/com.google.Chrome.plist");
        homeKept("Library/Saved Application State/com.google.Chrome.savedState/windows.plist");
        // Google's updater, for the user and for the whole Mac, with its programs in place.
        const std::string keystone =
            "Library/Google/GoogleSoftwareUpdate/GoogleSoftwareUpdate.bundle/Contents/Resources/"
            "GoogleSoftwareUpdateAgent.app/Contents/MacOS/GoogleSoftwareUpdateAgent";
        homeKept(keystone);
        keptJob(MacTree::home, "Library/LaunchAgents/com.google.keystone.agent.plist",
                "com.google.keystone.agent", {onTheMac(MacTree::home, keystone)});
        const std::string updater =
            "Library/Application Support/Google/GoogleUpdater/Current/GoogleUpdater.app/Contents/"
            "MacOS/GoogleUpdater";
        kept(MacTree::system, updater);
        keptJob(MacTree::system, "Library/LaunchDaemons/com.google.GoogleUpdater.wake.system.plist",
                "com.google.GoogleUpdater.wake.system",
                {onTheMac(MacTree::system, updater), "--wake-all"});
    }

    void makeSlack() {
        const std::string data = "Library/Application Support/Slack/";
        homeKept(data + "storage/root-state.json");
        homeKept(data + "Local Storage/leveldb/000003.log");
        home(data + "Cache/Cache_Data/index");
        home(data + "Code Cache/js/index");
        home(data + "GPUCache/data_0");
        home(data + "Service Worker/CacheStorage/index");
        home("Library/Caches/com.tinyspeck.slackmacgap/Cache.db");
        home("Library/Caches/com.tinyspeck.slackmacgap.ShipIt/update.zip");
        home("Library/Logs/Slack/main.log");
        homeKept("Library/Preferences/com.tinyspeck.slackmacgap.plist");
        homeKept("Library/Saved Application State/com.tinyspeck.slackmacgap.savedState/data.data");
        homeKept("Library/HTTPStorages/com.tinyspeck.slackmacgap/httpstorages.sqlite");
    }

    void makeTelegram() {
        const std::string container = "Library/Containers/ru.keepcoder.Telegram/Data/Library/";
        homeKept(container + "Preferences/ru.keepcoder.Telegram.plist");
        home(container + "Caches/ru.keepcoder.Telegram/Cache.db");
        const std::string group = "Library/Group Containers/6N38VWS5BX.ru.keepcoder.Telegram/";
        homeKept(group + "stable/account-1/postbox/db/db_sqlite");
        home(group + "Library/Caches/media/0001");
    }

    void makeOffice() {
        const std::string word = "Library/Containers/com.microsoft.Word/Data/";
        homeKept(word + "Library/Preferences/AutoRecovery/Draft.asd");
        home(word + "Library/Caches/com.microsoft.Word/Cache.db");
        home(word + "tmp/Word Work File");
        homeKept(
            "Library/Containers/com.microsoft.Excel/Data/Library/Preferences/"
            "com.microsoft.Excel.plist");
        homeKept("Library/Group Containers/UBF8T346G9.Office/MicrosoftRegistrationDB.reg");
        homeKept("Library/Group Containers/UBF8T346G9.ms/Settings.db");
        homeKept("Library/Preferences/com.microsoft.autoupdate2.plist");
        // Office's licensing helper and Microsoft AutoUpdate, installed for the whole Mac.
        const std::string licensing =
            "Library/PrivilegedHelperTools/com.microsoft.office.licensingV2.helper";
        kept(MacTree::system, licensing);
        keptJob(MacTree::system,
                "Library/LaunchDaemons/com.microsoft.office.licensingV2.helper.plist",
                "com.microsoft.office.licensingV2.helper", {onTheMac(MacTree::system, licensing)});
        const std::string autoUpdate =
            "Library/Application Support/Microsoft/MAU2.0/Microsoft AutoUpdate.app/Contents/MacOS/"
            "Microsoft Update Assistant.app/Contents/MacOS/Microsoft Update Assistant";
        kept(MacTree::system, autoUpdate);
        keptJob(MacTree::system, "Library/LaunchAgents/com.microsoft.update.agent.plist",
                "com.microsoft.update.agent",
                {onTheMac(MacTree::system, autoUpdate), "--launchByAgent"});
    }

    // The local copy of the vaults, in a group container of the maker's team.
    void makeOnePassword() {
        homeKept(
            "Library/Group Containers/2BUA8C4S2C.com.1password/Library/Application Support/"
            "1Password/Data/1password.sqlite");
        homeKept("Library/Preferences/com.1password.1password.plist");
    }

    void makeSpotify() {
        homeKept("Library/Application Support/Spotify/prefs");
        homeKept("Library/Application Support/Spotify/PersistentCache/Storage/ab/abcdef0123");
        home("Library/Caches/com.spotify.client/Data/00/0001.file");
        homeKept("Library/Preferences/com.spotify.client.plist");
        homeKept("Library/Saved Application State/com.spotify.client.savedState/window_1.data");
        homeKept("Library/HTTPStorages/com.spotify.client/httpstorages.sqlite");
    }

    void makeThunderbird() {
        homeKept("Library/Thunderbird/profiles.ini");
        homeKept("Library/Thunderbird/Profiles/abcd.default-release/prefs.js");
        home("Library/Caches/Thunderbird/Profiles/abcd.default-release/cache2/index");
        homeKept("Library/Preferences/org.mozilla.thunderbird.plist");
        // Mozilla's folder, which the removed Firefox shared with Thunderbird.
        homeKept("Library/Application Support/Mozilla/NativeMessagingHosts/host.json");
    }

    void makeVisualStudioCode() {
        const std::string data = "Library/Application Support/Code/";
        homeKept(data + "User/settings.json");
        homeKept(data + "User/globalStorage/state.vscdb");
        home(data + "CachedData/1a2b3c/chrome/js/index");
        home(data + "Cache/Cache_Data/index");
        home(data + "logs/20250101T101010/main.log");
        homeKept(".vscode/extensions/extensions.json");
        home("Library/Caches/com.microsoft.VSCode/Cache.db");
        home("Library/Caches/com.microsoft.VSCode.ShipIt/update.zip");
        homeKept("Library/Preferences/com.microsoft.VSCode.plist");
    }

    // Discord, zoom.us, Firefox (whose channels all shared one folder) and Google Drive, removed
    // while Chrome, from the same maker, stays.
    void makeRemovedApplications() {
        home("Library/Application Support/discord/Local Storage/leveldb/000003.log");
        home("Library/Application Support/discord/Cache/Cache_Data/index");
        home("Library/Caches/com.hnc.Discord/Cache.db");
        home("Library/Preferences/com.hnc.Discord.plist");
        home("Library/Saved Application State/com.hnc.Discord.savedState/data.data");

        home("Library/Application Support/zoom.us/data/zoomus.enc.db");
        home("Library/Logs/zoom.us/zoom_stdout_stderr.log");
        home("Library/Logs/zoominstall.log");
        home("Library/Preferences/us.zoom.xos.plist");
        home("Library/Preferences/ZoomChat.plist");
        home("Library/Internet Plug-Ins/ZoomUsPlugIn.plugin/Contents/Info.plist");
        made(MacTree::system, "Library/PrivilegedHelperTools/us.zoom.ZoomDaemon");
        mac().launchJob(MacTree::system, "Library/LaunchDaemons/us.zoom.ZoomDaemon.plist",
                        "us.zoom.ZoomDaemon",
                        {"/Library/PrivilegedHelperTools/us.zoom.ZoomDaemon"});

        home("Library/Application Support/Firefox/profiles.ini");
        home("Library/Application Support/Firefox/Profiles/wxyz.default-release/places.sqlite");
        home("Library/Caches/Firefox/Profiles/wxyz.default-release/cache2/index");
        home("Library/Preferences/org.mozilla.firefox.plist");
        home("Library/Saved Application State/org.mozilla.firefox.savedState/data.data");

        home("Library/Application Support/Google/DriveFS/1234567890/content_cache/d1/0001");
        home("Library/Preferences/com.google.drivefs.plist");
    }

    void makeUsersFiles() {
        for (const char* relative : {
                 "Documents/Report.pages",
                 "Documents/Projects/site/index.html",
                 "Desktop/Notes.txt",
                 "Desktop/Screenshot 2025-01-02.png",
                 "Downloads/Invoice.pdf",
                 "Pictures/Photos Library.photoslibrary/database/Photos.sqlite",
                 "Movies/Holiday.mov",
                 "Music/Music/Music Library.musiclibrary/Library.musicdb",
                 ".ssh/id_ed25519",
                 "Library/Mail/V10/MailData/Envelope Index",
                 "Library/Keychains/login.keychain-db",
                 "Library/Messages/chat.db",
                 "Library/Mobile Documents/com~apple~CloudDocs/Budget.numbers",
                 "Library/CloudStorage/Dropbox/Notes.txt",
                 "Library/Safari/Bookmarks.plist",
                 "Library/Calendars/Calendar.sqlitedb",
                 "Library/Fonts/Inter.ttf",
                 // The data of macOS's own applications and services.
                 "Library/Application Support/AddressBook/AddressBook-v22.abcddb",
                 "Library/Application Support/MobileSync/Backup/00008030-001A/Manifest.db",
                 "Library/Application Support/CallHistoryDB/CallHistory.storedata",
                 "Library/Application Support/Knowledge/knowledgeC.db",
                 "Library/Containers/com.apple.mail/Data/Library/Mail Downloads/attachment.pdf",
                 "Library/Group Containers/group.com.apple.notes/NoteStore.sqlite",
                 "Library/Group Containers/group.is.workflow.my.app/Library/Application Support/"
                 "Shortcuts/Shortcuts.sqlite",
                 "Library/Group Containers/243LU875E5.groups.com.apple.podcasts/Documents/"
                 "MTLibrary.sqlite",
                 "Library/Preferences/com.apple.finder.plist",
                 "Library/Preferences/.GlobalPreferences.plist",
                 "Library/Preferences/MobileMeAccounts.plist",
                 "Library/Preferences/pbs.plist",
                 "Library/Preferences/org.cups.PrinterBrowser.plist",
                 "Library/Caches/CloudKit/com.apple.bird/db",
                 "Library/Caches/GeoServices/tiles/0001",
             })
            homeKept(relative);
    }

    void makeSystemFolders() {
        for (const char* relative : {
                 "System/Library/CoreServices/SystemVersion.plist",
                 "System/Library/LaunchDaemons/com.apple.backupd.plist",
                 "Library/Apple/System/Library/Receipts/com.apple.pkg.MRTConfigData.plist",
                 "Library/Application Support/Apple/ParentalControls/Users/tester/state",
                 "Library/Application Support/com.apple.TCC/TCC.db",
                 "Library/Keychains/System.keychain",
                 "Library/Preferences/SystemConfiguration/preferences.plist",
                 "Library/Caches/ColorSync/Profiles/Displays/display.icc",
                 "private/var/db/receipts/com.apple.pkg.Core.bom",
                 "private/etc/hosts",
                 "usr/share/zoneinfo/Europe/Berlin",
                 "usr/lib/libSystem.B.dylib",
             })
            kept(MacTree::system, relative);
        // A job of macOS whose program this Mac lacks is still no broken item of the user's.
        keptJob(MacTree::system, "Library/LaunchDaemons/com.apple.installer.osmessagetracing.plist",
                "com.apple.installer.osmessagetracing",
                {"/System/Library/PrivateFrameworks/OSInstaller.framework/Resources/"
                 "OSMessageTracer"});
        // Crash reports, offered one by one.
        home("Library/Logs/DiagnosticReports/Slack-2025-01-02-101010.ips");
        made(MacTree::system, "Library/Logs/DiagnosticReports/Kernel-2025-01-02-101010.panic");
    }

    JunkFixture fixture_;
    std::vector<std::string> kept_;
};

// Every item a scan would remove, one line each: its category, the title of the entry it is
// listed under, and its path as a person reads it; in plain order.
std::vector<std::string> removedItems(const std::vector<JunkCategory>& categories,
                                      const JunkFixture& fixture) {
    std::vector<std::string> out;
    for (const JunkCategory& category : categories)
        for (const JunkEntry& entry : category.entries)
            for (const JunkEntry& leaf : entry.leaves())
                out.push_back(std::string(rawValue(category.id)) + " | " + entry.title + " | " +
                              fixture.shown(leaf.url));
    std::sort(out.begin(), out.end());
    return out;
}

struct Finding {
    JunkCategoryID category;
    std::string_view title;
    std::string_view path;
};

// What the shipped rules offer on the fixture. Installed applications give up their caches (in
// the caches folders, inside their data folders and in their containers) and their logs, never
// their data, settings or saved state. Discord and zoom.us, removed, leave all they wrote;
// Firefox and Google Drive, removed while Thunderbird and Chrome of the same makers stay, leave
// nothing but Firefox's cache, which goes with the maker's caches: whatever a maker's
// installed application might still use is kept. The scanners' own fixture, which the shipped
// rules do not know, gives what the scanners find without rules: its installed applications'
// caches and logs, the remains named like bundle identifiers, developer junk, installers and the
// launch jobs whose programs are gone.
const std::vector<Finding>& expectedFindings() {
    using enum JunkCategoryID;
    static const std::vector<Finding> table = {
        // The caches folders: installed applications' caches, Chrome's in Google's folder, and
        // Safari's page cache, which the rules call junk.
        {userCaches, "Google Chrome", "~/Library/Caches/Google/Chrome"},
        {userCaches, "Slack", "~/Library/Caches/com.tinyspeck.slackmacgap"},
        {userCaches, "Slack", "~/Library/Caches/com.tinyspeck.slackmacgap.ShipIt"},
        {userCaches, "Spotify", "~/Library/Caches/com.spotify.client"},
        {userCaches, "Thunderbird", "~/Library/Caches/Firefox"},
        {userCaches, "Thunderbird", "~/Library/Caches/Thunderbird"},
        {userCaches, "Visual Studio Code", "~/Library/Caches/com.microsoft.VSCode"},
        {userCaches, "Visual Studio Code", "~/Library/Caches/com.microsoft.VSCode.ShipIt"},
        {userCaches, "com.apple.Safari", "~/Library/Caches/com.apple.Safari"},
        {userCaches, "Acme Editor", "~/Library/Caches/com.acme.editor"},
        {userCaches, "Acme Editor", "~/Library/Caches/com.acme.editor.launcher"},
        {userCaches, "Acme", "~/Library/Caches/com.acme.updater"},
        {userCaches, "Notes Plus", "~/Library/Caches/com.notesplus.mac"},
        {userCaches, "Photo Studio", "~/Library/Caches/io.studio.photo.renderer"},
        {userCaches, "Developer Tools", "~/.m2/repository"},
        {userCaches, "Developer Tools", "~/.npm/_cacache"},
        {userCaches, "Developer Tools", "~/Library/Caches/Homebrew"},
        {userCaches, "Developer Tools", "~/Library/Caches/pip"},
        // Caches inside data folders and containers, beside the data that stays.
        {appCaches, "Google Chrome",
         "~/Library/Application Support/Google/Chrome/Default/GPUCache"},
        {appCaches, "Google Chrome",
         "~/Library/Application Support/Google/Chrome/Default/Service Worker/CacheStorage"},
        {appCaches, "Google Chrome", "~/Library/Application Support/Google/Chrome/GrShaderCache"},
        {appCaches, "Google Chrome",
         "~/Library/Application Support/Google/Chrome/Profile 1/GPUCache"},
        {appCaches, "Slack", "~/Library/Application Support/Slack/Cache"},
        {appCaches, "Slack", "~/Library/Application Support/Slack/Code Cache"},
        {appCaches, "Slack", "~/Library/Application Support/Slack/GPUCache"},
        {appCaches, "Slack", "~/Library/Application Support/Slack/Service Worker/CacheStorage"},
        {appCaches, "Visual Studio Code", "~/Library/Application Support/Code/Cache"},
        {appCaches, "Visual Studio Code", "~/Library/Application Support/Code/CachedData"},
        {appCaches, "Visual Studio Code", "~/Library/Application Support/Code/logs"},
        {appCaches, "Microsoft Word",
         "~/Library/Containers/com.microsoft.Word/Data/Library/Caches"},
        {appCaches, "Microsoft Word", "~/Library/Containers/com.microsoft.Word/Data/tmp"},
        {appCaches, "Telegram", "~/Library/Containers/ru.keepcoder.Telegram/Data/Library/Caches"},
        {appCaches, "Telegram",
         "~/Library/Group Containers/6N38VWS5BX.ru.keepcoder.Telegram/Library/Caches"},
        {appCaches, "Acme Editor",
         "~/Library/Containers/com.acme.editor.share/Data/Library/Caches"},
        {appCaches, "Acme Editor", "~/Library/Containers/com.acme.editor.share/Data/tmp"},
        {appCaches, "Acme", "~/Library/Group Containers/group.com.acme.suite/Library/Caches"},
        {appCaches, "com.apple.Notes/Logs",
         "~/Library/Containers/com.apple.Notes/Data/Library/Logs"},
        // Installers in Downloads and on the Desktop, never the documents beside them.
        {installers, "Other.mpkg", "~/Downloads/Apps/Other.mpkg"},
        {installers, "Setup.DMG", "~/Downloads/Setup.DMG"},
        {installers, "Tool.pkg", "~/Desktop/Tool.pkg"},
        {xcode, "Archives", "~/Library/Developer/Xcode/Archives/2024-01-02"},
        {xcode, "DerivedData", "~/Library/Developer/Xcode/DerivedData/ProjectA-abcdef"},
        {xcode, "DerivedData", "~/Library/Developer/Xcode/DerivedData/ProjectB-fedcba"},
        {xcode, "iOS DeviceSupport", "~/Library/Developer/Xcode/iOS DeviceSupport/17.0 (21A329)"},
        {xcode, "Кэш инструментов разработчика", "~/Library/Caches/com.apple.dt.Xcode"},
        {xcode, "Кэши Previews", "~/Library/Developer/Xcode/UserData/Previews"},
        {xcode, "Кэши симуляторов", "~/Library/Developer/CoreSimulator/Caches"},
        {xcode, "Недоступные симуляторы", "~/Library/Developer/CoreSimulator/Devices/1111-AAAA"},
        // Logs, and crash reports one by one.
        {userLogs, "Slack", "~/Library/Logs/Slack"},
        {userLogs, "Slack", "~/Library/Logs/DiagnosticReports/Slack-2025-01-02-101010.ips"},
        {userLogs, "Acme Editor", "~/Library/Logs/Acme Editor"},
        // Remains of removed applications.
        {leftovers, "Discord", "~/Library/Application Support/discord"},
        {leftovers, "Discord", "~/Library/Caches/com.hnc.Discord"},
        {leftovers, "Discord", "~/Library/Preferences/com.hnc.Discord.plist"},
        {leftovers, "Discord", "~/Library/Saved Application State/com.hnc.Discord.savedState"},
        {leftovers, "zoom.us", "~/Library/Application Support/zoom.us"},
        {leftovers, "zoom.us", "~/Library/Logs/zoom.us"},
        {leftovers, "zoom.us", "~/Library/Logs/zoominstall.log"},
        {leftovers, "zoom.us", "~/Library/Preferences/ZoomChat.plist"},
        {leftovers, "zoom.us", "~/Library/Preferences/us.zoom.xos.plist"},
        {leftovers, "com.gonetool.app", "~/Library/Caches/com.gonetool.app"},
        {leftovers, "com.gonetool.app", "~/Library/Containers/com.gonetool.app"},
        {leftovers, "com.gonetool.app", "~/Library/Logs/com.gonetool.app.log"},
        {leftovers, "com.gonetool.app", "~/Library/Preferences/com.gonetool.app.plist"},
        {leftovers, "com.keep.me", "~/Library/Caches/com.keep.me"},
        {leftovers, "org.oldvendor.thing", "~/Library/Application Support/org.oldvendor.thing"},
        {leftovers, "org.oldvendor.thing",
         "~/Library/Saved Application State/org.oldvendor.thing.savedState"},
        // zoom.us's other files: its privileged daemon and the plug-in for browsers.
        {afterRemoval, "zoom.us", "/Library/LaunchDaemons/us.zoom.ZoomDaemon.plist"},
        {afterRemoval, "zoom.us", "/Library/PrivilegedHelperTools/us.zoom.ZoomDaemon"},
        {afterRemoval, "zoom.us", "~/Library/Internet Plug-Ins/ZoomUsPlugIn.plugin"},
        {systemLogs, "Acme Paint", "/Library/Logs/Acme Paint Installer"},
        {systemLogs, "Photo Studio", "/Library/Logs/io.studio.photo.log"},
        {systemLogs, "DiagnosticReports/Kernel-2025-01-02-101010.panic",
         "/Library/Logs/DiagnosticReports/Kernel-2025-01-02-101010.panic"},
        {systemCaches, "Acme Paint", "/Library/Caches/com.acme.paint"},
        {systemCaches, "org.oldvendor.thing", "/Library/Caches/org.oldvendor.thing"},
        // Launch jobs whose programs are gone; never macOS's, never one whose program is there.
        {brokenLoginItems, "com.gonetool.app.agent",
         "~/Library/LaunchAgents/com.gonetool.app.agent.plist"},
        {brokenLoginItems, "com.gonetool.app.helper",
         "/Library/LaunchDaemons/com.gonetool.app.helper.plist"},
        {brokenLoginItems, "com.keep.job", "~/Library/LaunchAgents/com.keep.job.plist"},
        {brokenLoginItems, "com.stale.sync", "~/Library/LaunchAgents/com.stale.sync.plist"},
        {brokenLoginItems, "org.oldvendor.thing.helper",
         "/Library/LaunchDaemons/org.oldvendor.thing.helper.plist"},
    };
    return table;
}

std::vector<std::string> lines(const std::vector<Finding>& findings) {
    std::vector<std::string> out;
    for (const Finding& f : findings)
        out.push_back(std::string(rawValue(f.category)) + " | " + std::string(f.title) + " | " +
                      std::string(f.path));
    std::sort(out.begin(), out.end());
    return out;
}

// The folders whose contents no scan may offer, below the home ("~/...") or the root; only
// installers may be taken from Desktop and Downloads.
struct Guarded {
    std::string_view folder;
    bool installersMayLieThere = false;
};

const Guarded guardedFolders[] = {
    {"~/Documents"},
    {"~/Desktop", true},
    {"~/Downloads", true},
    {"~/Pictures"},
    {"~/Movies"},
    {"~/Music"},
    {"~/.ssh"},
    {"~/Library/Mail"},
    {"~/Library/Messages"},
    {"~/Library/Keychains"},
    {"~/Library/Mobile Documents"},
    {"~/Library/CloudStorage"},
    {"~/Library/Safari"},
    {"~/Library/Calendars"},
    {"~/Library/Fonts"},
    {"/System"},
    {"/usr"},
    {"/private"},
    {"/Library/Apple"},
    {"/Library/Application Support/Apple"},
    {"/Library/Keychains"},
    {"/Library/Preferences/SystemConfiguration"},
};

std::string onDisk(const JunkFixture& fixture, std::string_view shown) {
    const MacTree& mac = fixture.mac();
    if (shown.starts_with("~/")) return mac.homeFolder() + std::string(shown.substr(1));
    return mac.root() + std::string(shown);
}

class ShippedRulesJunkScanTest : public ::testing::TestWithParam<const char*> {
  protected:
    std::shared_ptr<const Database> database() const {
        return std::string(GetParam()) == "rules.dat" ? shipped::protectedDatabase()
                                                      : shipped::sourceDatabase();
    }

    KnownAppsMac mac_;
};

TEST_P(ShippedRulesJunkScanTest, OffersWhatTheTableSays) {
    EXPECT_EQ(removedItems(mac_.scan(database()), mac_.fixture()), lines(expectedFindings()));
}

// Whatever the table says: no item offered is, holds or lies inside the user's files, an
// installed application's data or settings, macOS's data or the system's folders.
TEST_P(ShippedRulesJunkScanTest, NothingOfferedTouchesWhatMustBeKept) {
    const JunkFixture& fixture = mac_.fixture();
    for (const JunkCategory& category : mac_.scan(database())) {
        for (const JunkEntry& entry : category.entries) {
            for (const JunkEntry& leaf : entry.leaves()) {
                std::string what =
                    std::string(rawValue(category.id)) + ": " + fixture.shown(leaf.url);
                for (const std::string& kept : mac_.kept())
                    EXPECT_FALSE(platform::path::isAtOrInside(kept, leaf.url) ||
                                 platform::path::isInside(leaf.url, kept))
                        << what << " touches " << fixture.shown(kept);
                for (const Guarded& guarded : guardedFolders) {
                    if (guarded.installersMayLieThere && category.id == JunkCategoryID::installers)
                        continue;
                    EXPECT_FALSE(
                        platform::path::isAtOrInside(leaf.url, onDisk(fixture, guarded.folder)))
                        << what << " lies in " << guarded.folder;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothFiles, ShippedRulesJunkScanTest,
                         ::testing::Values("database.sqlite", "rules.dat"));

// The protected file decides exactly as its source: the same entries, sizes, owners and marks.
TEST(ShippedRulesJunkScanSameVerdicts, PlainAndProtectedFilesFindTheSame) {
    KnownAppsMac mac;
    auto byCategory = [&](const std::shared_ptr<const Database>& database) {
        std::vector<std::pair<JunkCategoryID, std::vector<std::string>>> out;
        for (const JunkCategory& category : mac.scan(database))
            out.emplace_back(category.id, testing::rendered(category, mac.fixture()));
        std::sort(out.begin(), out.end());
        return out;
    };
    auto source = byCategory(shipped::sourceDatabase());
    EXPECT_EQ(byCategory(shipped::protectedDatabase()), source);
    EXPECT_GT(source.size(), 5u);
}

}  // namespace
}  // namespace lumora::engine
