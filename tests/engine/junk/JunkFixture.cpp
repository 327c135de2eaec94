/*
 * Builds the temporary home and system tree that the junk scans are tested on, and keeps lists of
 * what they must and must not report. The constructor writes everything to disk, mostly through
 * item(), whose returned path goes into the list of installed items, leftovers or after-removal
 * items where one applies. Then environment() scans the finished tree into an inventory and joins
 * it with the rules, and sources() supplies the simulators, attached images and entitlements. The
 * expected lists are compared for equality, so anything new in the tree that a leftover scanner
 * reports must also be recorded.
 */
#include "JunkFixture.h"

#include <cstdint>
#include <unordered_set>
#include <utility>

#include "RulesBook.h"
#include "engine/junk/ContainerIdentity.h"

namespace lumora::engine::testing {

using lumora::testing::MacTree;
using lumora::testing::Plist;

namespace {

// These numbers tie an application in the rules to the rules that refer to it, so they must differ
// from each other.
constexpr std::int64_t goneTool = 1;
constexpr std::int64_t webBrowser = 2;

// Decides whether item() writes a file or a folder. The endings are compared with case, hence both
// .DMG and .dmg, and "Other.mpkg" matches none of them because ".pkg" needs the dot, so it becomes
// a folder.
bool namedLikeFile(const std::string& relative) {
    for (const char* ending : {".plist", ".log", ".binarycookies", ".DMG", ".dmg", ".pkg"})
        if (relative.ends_with(ending)) return true;
    return false;
}

}  // namespace

// The inventory isn't taken here but in environment(), when all applications are already on disk.
JunkFixture::JunkFixture() {
    mac_.libraries();
    installApplications();
    makeInstalledItems();
    makeRemains();
    makeCachesAndLogs();
    makeDeveloperJunk();
    makeInstallers();
    makeLaunchJobs();
}

// A folder gets its size from a single file named data inside it, yet the returned path is the
// folder's, which is what a scanner reports. With 3 blocks, "Library/Caches/com.acme.editor" holds
// one data file of 3 * block bytes.
std::string JunkFixture::item(MacTree::Side side, const std::string& relative, std::size_t blocks) {
    bool isFile = namedLikeFile(relative);
    mac_.file(side, relative + (isFile ? "" : "/data"), blocks * block);
    return mac_.path(side, relative);
}

// Makes five applications; the launcher, extension, service and helper lie inside them and don't
// count as applications. Several components have identifiers unlike their application's, so
// comparing with the application's identifier alone would take their items for remains.
void JunkFixture::installApplications() {
    std::string editor = "Applications/Acme Editor.app";
    mac_.app(MacTree::system, editor)
        .id("com.acme.editor")
        .name("Acme Editor")
        .copyright("© 2024 Acme Inc.")
        .executable("Acme Editor");
    mac_.app(MacTree::system, editor + "/Contents/Library/LoginItems/Acme Launcher.app")
        .id("com.acme.editor.launcher");
    mac_.app(MacTree::system, editor + "/Contents/PlugIns/Share.appex").id("com.acme.editor.share");
    // A privileged tool whose identifier shares nothing with its application's.
    mac_.file(MacTree::system, editor + "/Contents/Library/LaunchServices/net.acmehelper.daemon",
              8);
    // The groups are keyed by the application's full path in the tree. They are the only link
    // between Acme Editor and the group container ABCDE12345.org.acmecloud.shared.
    entitlements_.groups[mac_.path(MacTree::system, editor)] = {"ABCDE12345.org.acmecloud.shared",
                                                                "group.com.acme.suite"};
    mac_.app(MacTree::system, "Applications/Acme Paint.app")
        .id("com.acme.paint")
        .name("Acme Paint")
        .copyright("© 2024 Acme Inc.");

    std::string studio = "Applications/Photo Studio.app";
    mac_.app(MacTree::system, studio)
        .id("io.studio.photo")
        .name("Photo Studio")
        .executable("Photo Studio");
    mac_.app(MacTree::system, studio + "/Contents/XPCServices/Renderer.xpc")
        .id("io.studio.photo.renderer");
    // The program that the io.studio.updater job starts. The job's label doesn't extend
    // io.studio.photo, so the program's place inside the bundle is what ties the two together.
    mac_.file(MacTree::system, studio + "/Contents/MacOS/updater", 8);

    std::string notes = "Applications/Notes Plus.app";
    mac_.app(MacTree::system, notes).id("com.notesplus.mac").name("Notes Plus");
    // Here "org.np-helper.agent" shares no part with "com.notesplus.mac"; the link is that the
    // helper lies inside the application.
    mac_.app(MacTree::system, notes + "/Contents/Helpers/Notes Plus Helper.app")
        .id("org.np-helper.agent");

    mac_.app(MacTree::system, "Applications/Web Browser.app")
        .id("org.web.browser")
        .name("Web Browser");
}

// Writes what installed applications and their components own. The paths recorded in
// installedItems_ must not equal, contain or lie inside anything reported as remains.
void JunkFixture::makeInstalledItems() {
    // The items are tied to their owners in different ways: by application name, by identifier, by
    // an embedded component's identifier or by a group name with a prefix. Together they cover
    // each kind of match a scanner needs to spare them.
    for (const char* relative : {
             "Application Support/com.acme.editor",
             "Application Support/Acme Editor",
             "Application Support/net.acmehelper.daemon",
             "Application Support/io.studio.photo",
             "Application Support/Photo Studio",
             "Application Support/com.notesplus.mac",
             "Application Support/org.np-helper.agent",
             "Caches/com.acme.editor.launcher",
             "Caches/net.acmehelper.daemon",
             "Caches/io.studio.photo.renderer",
             "Caches/com.notesplus.mac",
             "Caches/org.np-helper.agent",
             "Logs/Acme Editor",
             "Logs/net.acmehelper.daemon.log",
             "Containers/com.acme.editor",
             "Containers/com.acme.editor.share",
             "Containers/4D3C2B1A-RENDERER",
             "Containers/org.np-helper.agent",
             "Group Containers/ABCDE12345.org.acmecloud.shared",
             "Group Containers/group.com.acme.suite",
             "Group Containers/ABCDE12345.com.notesplus.mac",
             "Preferences/com.acme.editor.plist",
             "Preferences/net.acmehelper.daemon.plist",
             "Preferences/io.studio.updater.plist",
             "Preferences/org.np-helper.agent.plist",
             "Saved Application State/com.acme.editor.savedState",
             "Saved Application State/io.studio.photo.savedState",
             "HTTPStorages/com.notesplus.mac",
             "HTTPStorages/com.notesplus.mac.binarycookies",
             "WebKit/com.notesplus.mac",
             "Cookies/com.notesplus.mac.binarycookies",
         })
        installedItems_.push_back(item(MacTree::home, std::string("Library/") + relative));
    installedItems_.push_back(item(MacTree::home, "Library/Caches/com.acme.editor", 3));
    installedItems_.push_back(
        item(MacTree::home, "Library/Application Support/Web Browser/GPUCache", 2));
    // Made for the cache rule on Web Browser and not recorded, unlike GPUCache above.
    item(MacTree::home,
         "Library/Application Support/Web Browser/Default/Service Worker/CacheStorage");
    // The folder name 4D3C2B1A-RENDERER says nothing about its owner. This metadata names
    // io.studio.photo.renderer, the service embedded in Photo Studio, which keeps the container
    // from looking abandoned.
    mac_.plist(
        MacTree::home,
        "Library/Containers/4D3C2B1A-RENDERER/" + std::string(ContainerIdentity::metadataFile),
        Plist::dictionary({{"MCMMetadataIdentifier", Plist::of("io.studio.photo.renderer")}}));
    // The caches, temporary files and logs that sandboxed components keep in their containers.
    item(MacTree::home, "Library/Containers/com.acme.editor.share/Data/Library/Caches", 2);
    item(MacTree::home, "Library/Containers/com.acme.editor.share/Data/tmp");
    item(MacTree::home, "Library/Group Containers/group.com.acme.suite/Library/Caches", 3);
    item(MacTree::home, "Library/Containers/com.apple.Notes/Data/Library/Logs");
    // Left without any data file, so there is also a container whose temporary folder is empty.
    mac_.folder(MacTree::home, "Library/Containers/com.acme.editor/Data/tmp");
    // Launch jobs whose programs are still there.
    mac_.launchJob(MacTree::home, "Library/LaunchAgents/io.studio.updater.plist",
                   "io.studio.updater", {"/Applications/Photo Studio.app/Contents/MacOS/updater"})
        .launchJob(MacTree::home, "Library/LaunchAgents/com.sharedupdater.agent.plist",
                   "com.sharedupdater.agent",
                   {"/Applications/Acme Editor.app/Contents/MacOS/Acme Editor"})
        .file(MacTree::system, "Library/PrivilegedHelperTools/net.acmehelper.daemon", 8)
        .launchJob(MacTree::system, "Library/LaunchDaemons/net.acmehelper.daemon.plist",
                   "net.acmehelper.daemon",
                   {"/Library/PrivilegedHelperTools/net.acmehelper.daemon"});
    // The two agents in the home are recorded by path because launchJob doesn't return one. Their
    // labels match no identifier in the tree, and rules() wrongly gives both to Gone Tool, so only
    // their existing programs speak for them.
    installedItems_.push_back(
        mac_.path(MacTree::home, "Library/LaunchAgents/io.studio.updater.plist"));
    installedItems_.push_back(
        mac_.path(MacTree::home, "Library/LaunchAgents/com.sharedupdater.agent.plist"));
}

// Writes what removed applications left behind, split by the scanner that must report it:
// leftovers_ for the first list, afterRemoval_ for launch jobs and application scripts. Neither
// Gone Tool nor an owner of org.oldvendor.thing is ever installed in the tree.
void JunkFixture::makeRemains() {
    for (const char* relative : {
             "Application Support/Gone Tool",
             "Caches/com.gonetool.app",
             "Preferences/com.gonetool.app.plist",
             "Containers/com.gonetool.app",
             "Logs/com.gonetool.app.log",
             "Application Support/org.oldvendor.thing",
             "Saved Application State/org.oldvendor.thing.savedState",
         })
        leftovers_.push_back(item(MacTree::home, std::string("Library/") + relative));
    // Both jobs name programs that are never created, so nothing is left for them to start.
    mac_.launchJob(MacTree::home, "Library/LaunchAgents/com.gonetool.app.agent.plist",
                   "com.gonetool.app.agent", {"/Applications/Gone Tool.app/Contents/MacOS/agent"})
        .launchJob(MacTree::system, "Library/LaunchDaemons/com.gonetool.app.helper.plist",
                   "com.gonetool.app.helper",
                   {"/Library/PrivilegedHelperTools/com.gonetool.app.helper"});
    // The job files already exist, so only their paths are needed, while item() creates the
    // scripts folder as the list is built.
    afterRemoval_ = {
        mac_.path(MacTree::home, "Library/LaunchAgents/com.gonetool.app.agent.plist"),
        item(MacTree::home, "Library/Application Scripts/com.gonetool.app", 2),
        mac_.path(MacTree::system, "Library/LaunchDaemons/com.gonetool.app.helper.plist"),
    };
}

void JunkFixture::makeCachesAndLogs() {
    // No application here has this identifier, yet it isn't recorded in leftovers_, so the
    // leftover scan must not report it. It shares its "com.acme" beginning with two installed
    // applications.
    item(MacTree::home, "Library/Caches/com.acme.updater");
    item(MacTree::home, "Library/Caches/Homebrew", 2);
    item(MacTree::home, "Library/Caches/pip");
    item(MacTree::home, ".npm/_cacache", 3);
    item(MacTree::home, ".m2/repository");
    // Passed over: the system's, the program's own, and what the rules keep.
    item(MacTree::home, "Library/Caches/com.apple.Safari", 4);
    item(MacTree::home, "Library/Caches/com.zelto.Lumora.Helper", 4);
    // Held back by the keep rule for "com.keep.me" in rules().
    item(MacTree::home, "Library/Caches/com.keep.me", 4);

    item(MacTree::system, "Library/Caches/com.acme.paint", 2);
    // The same name is recorded as a leftover in the home, but this system-wide cache isn't, so
    // neither leftover scanner may report it.
    item(MacTree::system, "Library/Caches/org.oldvendor.thing");
    item(MacTree::system, "Library/Caches/com.apple.iconservices", 4);
    item(MacTree::system, "Library/Logs/io.studio.photo.log", 2);
    item(MacTree::system, "Library/Logs/Acme Paint Installer");
}

// The sizes differ between several neighbours, such as 3 blocks for ProjectA and the default for
// ProjectB, so an order by size can be seen.
void JunkFixture::makeDeveloperJunk() {
    std::string xcode = "Library/Developer/Xcode/";
    item(MacTree::home, xcode + "DerivedData/ProjectA-abcdef", 3);
    item(MacTree::home, xcode + "DerivedData/ProjectB-fedcba");
    item(MacTree::home, xcode + "iOS DeviceSupport/17.0 (21A329)", 2);
    item(MacTree::home, xcode + "Archives/2024-01-02");
    item(MacTree::home, xcode + "UserData/Previews", 2);
    item(MacTree::home, "Library/Developer/CoreSimulator/Caches");
    item(MacTree::home, "Library/Caches/com.apple.dt.Xcode", 3);
    // The data folder of the first simulator that sources() returns; the identifier has to be the
    // same in both places.
    item(MacTree::home, "Library/Developer/CoreSimulator/Devices/1111-AAAA/data", 2);
}

// Three of these are there to be passed over, each for its own reason: Mounted.dmg is named as
// attached by sources(), Deep.dmg lies two folders down, and Inner.pkg is inside an application.
void JunkFixture::makeInstallers() {
    item(MacTree::home, "Downloads/Setup.DMG", 3);
    item(MacTree::home, "Downloads/Mounted.dmg", 4);
    item(MacTree::home, "Downloads/Apps/Other.mpkg", 2);
    item(MacTree::home, "Downloads/Apps/Old/Deep.dmg", 4);
    item(MacTree::home, "Downloads/Tool.app/Contents/Inner.pkg", 4);
    item(MacTree::home, "Desktop/Tool.pkg");
}

// Adds jobs whose programs are missing too but which aren't in afterRemoval_, so the after-removal
// scan must not claim them. The oldvendor job is written as a plain property list because it has
// no label, and the com.keep.job file is covered by a keep rule.
void JunkFixture::makeLaunchJobs() {
    mac_.launchJob(MacTree::home, "Library/LaunchAgents/com.stale.sync.plist", "com.stale.sync",
                   {"/Applications/Stale Sync.app/Contents/MacOS/sync"})
        .plist(
            MacTree::system, "Library/LaunchDaemons/org.oldvendor.thing.helper.plist",
            Plist::dictionary(
                {{"ProgramArguments",
                  Plist::array({Plist::of("/Library/PrivilegedHelperTools/oldvendor-helper")})}}))
        .launchJob(MacTree::system, "Library/LaunchAgents/com.apple.gone.plist", "com.apple.gone",
                   {"/System/Library/Gone/gone"})
        .launchJob(MacTree::home, "Library/LaunchAgents/com.keep.job.plist", "com.keep.job",
                   {"/Applications/Kept.app/Contents/MacOS/kept"});
}

// Builds a new database on each call. Rules for Gone Tool come first, then cache rules for the
// installed Web Browser and two keep rules, each limited to its own scope.
std::shared_ptr<const Database> JunkFixture::rules() const {
    RulesBook book;
    book.app(goneTool, "Gone Tool", "com.gonetool.app")
        .rule("Gone Tool", RuleAction::app, {goneTool});
    // What the rules know of Gone Tool, wrongly including some installed applications' items.
    for (const char* known : {
             "~/Library/Caches/com.gonetool.app",
             "~/Library/Preferences/com.gonetool.app.plist",
             "~/Library/Containers/com.gonetool.app",
             "~/Library/LaunchAgents/com.gonetool.app.agent.plist",
             "~/Library/Application Scripts/com.gonetool.app",
             "/Library/LaunchDaemons/com.gonetool.app.helper.plist",
             "~/Library/LaunchAgents/com.sharedupdater.agent.plist",
             "~/Library/LaunchAgents/io.studio.updater.plist",
             "~/Library/Application Support/net.acmehelper.daemon",
             "~/Library/Application Support/Acme Editor",
             "~/Library/Caches/com.acme.editor",
             "~/Library/Caches/org.np-helper.agent",
             "~/Library/Containers/com.acme.editor.share",
             "~/Library/Group Containers/ABCDE12345.org.acmecloud.shared",
             "~/Library/Preferences/org.np-helper.agent.plist",
         })
        book.rule(known, RuleAction::app, {goneTool});
    // Both the number and the identifier matter: the number links the cache rules to this entry,
    // and org.web.browser is the identifier of the application installed in the tree.
    book.app(webBrowser, "Web Browser", "org.web.browser")
        .rule("~/Library/Application Support/Web Browser/GPUCache", RuleAction::cache, {webBrowser})
        .rule("~/Library/Application Support/Web Browser/Default/Service Worker/CacheStorage",
              RuleAction::cache, {webBrowser})
        .rule("com.keep.me", RuleAction::keep, {}, RuleScope::userLibrary)
        .rule("com.keep.job.plist", RuleAction::keep, {}, RuleScope::launchJobs);
    return book.database();
}

ScanEnvironment JunkFixture::environment() const {
    return environment(rules());
}

// Lets a test supply its own rules while the tree, inventory and running application stay the
// same.
ScanEnvironment JunkFixture::environment(std::shared_ptr<const Database> database) const {
    ScanEnvironment env;
    env.home = mac_.homeFolder();
    env.systemRoot = mac_.root();
    env.ownBundleID = ownBundleID;
    // Needs home and systemRoot set above. It reads the disk at the time of the call, so
    // applications added afterwards are missing from this environment.
    env.inventory = AppInventory::scan(env.home, env.systemRoot, false);
    env.database = std::move(database);
    // Acme Editor counts as running, and it has a cache of 3 blocks in the home, so scans meet a
    // cache whose owner is open.
    env.runningBundleIDs = {"com.acme.editor"};
    return env;
}

JunkScanEngine::Sources JunkFixture::sources() const {
    std::string devices = mac_.path(MacTree::home, "Library/Developer/CoreSimulator/Devices/");
    // The second simulator's data lies outside the home's Devices folder, and the fixture never
    // creates it.
    std::vector<Simulator> simulators{
        {"1111-AAAA", "iPhone 8", devices + "1111-AAAA/data"},
        {"2222-BBBB", "iPad Air", mac_.path(MacTree::system, "Shared/Devices/2222-BBBB/data")},
    };
    std::unordered_set<std::string> attached{mac_.path(MacTree::home, "Downloads/Mounted.dmg")};
    // The two functions hold copies of their data, but the entitlements are passed as a pointer to
    // a member, so the fixture must outlive any engine built from these sources.
    return {
        [simulators](std::stop_token) { return simulators; },
        [attached](std::stop_token) { return attached; },
        &entitlements_,
    };
}

// Shortens paths for messages. The home is tried before the root, so a home inside the root still
// shows as "~": with home /t/Users/a, "/t/Users/a/Library" becomes "~/Library". The added slash
// keeps a neighbour such as /t/Users/ab from matching.
std::string JunkFixture::shown(const std::string& path) const {
    const std::string& home = mac_.homeFolder();
    if (path == home) return "~";
    if (path.starts_with(home + "/")) return "~" + path.substr(home.size());
    if (path.starts_with(mac_.root() + "/")) return path.substr(mac_.root().size());
    return path;
}

}  // namespace lumora::engine::testing
