// The rules database the application ships: its build, its applications, and the verdicts it
// gives where the scanners look, from the plain source and from the protected file alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ShippedRules.h"
#include "engine/apps/ScanEnvironment.h"
#include "engine/rules/RulesSource.h"
#include "engine/rules/RulesVersion.h"
#include "engine/uninstall/FootprintResolver.h"
#include "platform/PathRules.h"
#include "platform/Text.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

using Kind = RuleVerdict::Kind;
using Role = AppFingerprint::File::Role;

constexpr std::string_view home = "/Users/a";

// The rule sets the scanners judge with: the leftovers scanner and the owner resolver (scope
// any), the caches scanners, the user's and the system's logs scanners, the broken login items.
enum class Judge { leftovers, caches, userLogs, systemLogs, launchJobs };

struct JudgeSets {
    explicit JudgeSets(const Database& database) {
        const RuleScope caches[] = {RuleScope::userLibrary, RuleScope::systemLibrary};
        sets.emplace(Judge::leftovers, database.rulesForAnyScope());
        sets.emplace(Judge::caches, database.rules(caches));
        sets.emplace(Judge::userLogs, database.rules(RuleScope::userLibrary));
        sets.emplace(Judge::systemLogs, database.rules(RuleScope::systemLibrary));
        sets.emplace(Judge::launchJobs, database.rules(RuleScope::launchJobs));
    }
    std::map<Judge, RuleSet> sets;
};

// "~/..." below the test's home folder; anything else as written, below the root "/".
std::string expanded(std::string_view path) {
    if (path.substr(0, 2) == "~/") return std::string(home) + std::string(path.substr(1));
    return std::string(path);
}

// The verdict on an item as the scanners ask it: a child of the folder it lies in.
RuleVerdict verdictOn(const RuleSet& set, const Database& database, std::string_view path) {
    std::string full = expanded(path);
    auto subject = RuleSet::Subject::of(full, platform::path::parent(full), home);
    return set.verdict(subject, &database);
}

bool names(const RuleVerdict& verdict, std::string_view bundleID) {
    return std::any_of(verdict.apps.begin(), verdict.apps.end(),
                       [&](const KnownApp& app) { return app.bundleID == bundleID; });
}

const char* kindName(Kind kind) {
    static const char* const texts[] = {"appFile", "keep",      "system", "contentsOnly",
                                        "expand",  "quitFirst", "junk",   "unknown"};
    return texts[static_cast<int>(kind)];
}

// --- What the build made ---

TEST(ShippedRulesTest, BothFilesStateOneVersionAtTheLevelThisBuildReads) {
    auto source = shipped::sourceDatabase();
    auto protectedFile = shipped::protectedDatabase();
    EXPECT_TRUE(Database::isPlainSQLite(shipped::resource("database.sqlite")));
    EXPECT_FALSE(Database::isPlainSQLite(shipped::resource("rules.dat")));
    EXPECT_TRUE(RulesVersion::parse(source->version())) << source->version();
    EXPECT_EQ(protectedFile->version(), source->version());
    EXPECT_EQ(source->level(), Database::supportedLevel);
    EXPECT_EQ(protectedFile->level(), Database::supportedLevel);
    EXPECT_EQ(protectedFile->ruleCount(), source->ruleCount());
    EXPECT_EQ(protectedFile->appCount(), source->appCount());
    EXPECT_GE(source->appCount(), 300);
}

// A rule that does not compile is left out of the loaded rules but still counted.
TEST(ShippedRulesTest, EveryRuleCompilesAndTheProtectedFileHoldsTheSameRules) {
    auto source = shipped::sourceDatabase();
    auto protectedFile = shipped::protectedDatabase();
    EXPECT_EQ(static_cast<std::int64_t>(source->rules().size()), source->ruleCount());
    EXPECT_EQ(protectedFile->rules(), source->rules());
    EXPECT_EQ(protectedFile->locations(), source->locations());
}

// Reverse-DNS: two or more dot-separated labels of letters, digits and hyphens, the first
// beginning with a letter.
bool isWellFormedBundleID(std::string_view id) {
    std::size_t labels = 0;
    std::size_t start = 0;
    while (start <= id.size()) {
        std::size_t dot = std::min(id.find('.', start), id.size());
        std::string_view label = id.substr(start, dot - start);
        if (label.empty()) return false;
        for (char c : label)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
        if (labels == 0 && !std::isalpha(static_cast<unsigned char>(label[0]))) return false;
        ++labels;
        start = dot + 1;
    }
    return labels >= 2;
}

TEST(ShippedRulesTest, EveryApplicationHasAWellFormedBundleIdentifierOfItsOwn) {
    const RulesSource& source = *shipped::sourceDatabase()->source();
    std::set<std::string> seen;
    for (const auto& [id, app] : source.apps) {
        EXPECT_FALSE(app.name.empty()) << app.bundleID;
        EXPECT_TRUE(isWellFormedBundleID(app.bundleID)) << app.bundleID;
        EXPECT_TRUE(seen.insert(platform::text::lower(app.bundleID)).second)
            << app.bundleID << " is there twice";
    }
}

// Each application's files, as the uninstaller and the scanners read them, whichever file the
// application opened.
TEST(ShippedRulesTest, EveryApplicationHasItsFingerprintInBothFiles) {
    auto source = shipped::sourceDatabase();
    auto protectedFile = shipped::protectedDatabase();
    for (const auto& [id, app] : source->source()->apps) {
        AppFingerprint fingerprint = source->fingerprint(app.bundleID);
        EXPECT_FALSE(fingerprint.files.empty()) << app.bundleID;
        EXPECT_EQ(fingerprint.appName, app.name) << app.bundleID;
        EXPECT_EQ(protectedFile->fingerprint(platform::text::lower(app.bundleID)), fingerprint)
            << app.bundleID;
    }
}

// The number of folders an expression spans below its literal leading folders, as the
// footprint resolver lists them.
std::size_t spannedDepth(std::string_view rest) {
    auto components = FootprintResolver::pathComponents(rest);
    std::size_t literal = 0;
    while (literal + 1 < components.size() && FootprintResolver::literal(components[literal]))
        ++literal;
    return components.size() - literal;
}

// A file the resolver could never find is a mistake in the rules: a path anchored nowhere, a
// trailing "/", or an expression deeper than the resolver lists.
TEST(ShippedRulesTest, EveryFileOfAnApplicationCanBeFound) {
    auto source = shipped::sourceDatabase();
    for (const auto& [id, app] : source->source()->apps) {
        for (const auto& file : source->fingerprint(app.bundleID).files) {
            std::string what = app.bundleID + ": " + file.pattern;
            if (file.isPackage) {
                EXPECT_EQ(file.pattern.find('/'), std::string::npos) << what;
                continue;
            }
            EXPECT_FALSE(file.root) << what;
            std::string_view pattern = file.pattern;
            std::size_t anchor = pattern.substr(0, 2) == "~/" ? 2 : 1;
            ASSERT_TRUE(anchor == 2 || pattern.substr(0, 1) == "/") << what;
            EXPECT_NE(pattern.back(), '/') << what;
            if (file.isRegex) {
                EXPECT_LE(spannedDepth(pattern.substr(anchor)),
                          static_cast<std::size_t>(FootprintResolver::maximumPatternDepth))
                    << what;
            }
        }
    }
}

// --- Verdicts where the scanners look ---

class ShippedVerdictTest : public ::testing::TestWithParam<const char*> {
  protected:
    ShippedVerdictTest()
        : database_(std::string(GetParam()) == "rules.dat" ? shipped::protectedDatabase()
                                                           : shipped::sourceDatabase()),
          sets_(*database_) {}

    std::shared_ptr<const Database> database_;
    JudgeSets sets_;
};

TEST_P(ShippedVerdictTest, TableOfPaths) {
    struct Case {
        std::string_view path;
        Judge judge;
        Kind kind;
        std::string_view app = {};  // one of the applications of an appFile verdict
    };
    const Case cases[] = {
        // The user's files and the data of macOS's own applications.
        {"~/Documents", Judge::leftovers, Kind::keep},
        {"~/Documents/Taxes 2025.pdf", Judge::caches, Kind::keep},
        {"~/Desktop/Screenshot.png", Judge::leftovers, Kind::keep},
        {"~/Downloads/Installer.dmg", Judge::leftovers, Kind::keep},
        {"~/Pictures/Photos Library.photoslibrary", Judge::leftovers, Kind::keep},
        {"~/Movies/Holiday.mov", Judge::userLogs, Kind::keep},
        {"~/Music/Music/Media.localized", Judge::leftovers, Kind::keep},
        {"~/.ssh/id_ed25519", Judge::leftovers, Kind::keep},
        {"~/Library/Mail/V10", Judge::leftovers, Kind::keep},
        {"~/Library/Messages/chat.db", Judge::leftovers, Kind::keep},
        {"~/Library/Keychains/login.keychain-db", Judge::caches, Kind::keep},
        {"~/Library/Mobile Documents/com~apple~CloudDocs", Judge::leftovers, Kind::keep},
        {"~/Library/CloudStorage/Dropbox", Judge::leftovers, Kind::keep},
        {"~/Library/Application Support/MobileSync", Judge::leftovers, Kind::keep},
        {"~/Library/Application Support/AddressBook", Judge::leftovers, Kind::keep},
        {"~/Library/Safari/Bookmarks.plist", Judge::leftovers, Kind::keep},
        // The system's folders.
        {"/System", Judge::leftovers, Kind::keep},
        {"/System/Library/Caches/com.apple.coresymbolicationd", Judge::caches, Kind::keep},
        {"/System/Library/LaunchDaemons/com.apple.backupd.plist", Judge::launchJobs, Kind::keep},
        {"/Library/Apple/System/Library/Receipts", Judge::systemLogs, Kind::keep},
        {"/usr/bin/python3", Judge::leftovers, Kind::keep},
        {"/private/var/db/receipts", Judge::leftovers, Kind::keep},
        {"/Library/Keychains/System.keychain", Judge::caches, Kind::keep},
        {"/Library/Preferences/SystemConfiguration/preferences.plist", Judge::leftovers,
         Kind::keep},
        // macOS's items whose names are not Apple bundle identifiers.
        {"~/Library/Caches/CloudKit", Judge::caches, Kind::system},
        {"~/Library/Caches/GeoServices", Judge::caches, Kind::system},
        {"/Library/Caches/ColorSync", Judge::caches, Kind::system},
        {"~/Library/Group Containers/group.com.apple.notes", Judge::leftovers, Kind::system},
        {"~/Library/Group Containers/243LU875E5.groups.com.apple.podcasts", Judge::leftovers,
         Kind::system},
        {"~/Library/Preferences/org.cups.PrinterBrowser.plist", Judge::leftovers, Kind::system},
        {"/Library/LaunchDaemons/com.apple.installer.osmessagetracing.plist", Judge::launchJobs,
         Kind::system},
        // Junk, and folders shown item by item; neither reaches the leftovers.
        {"~/Library/Caches/com.apple.Safari", Judge::caches, Kind::junk},
        {"~/Library/Caches/com.apple.helpd", Judge::caches, Kind::junk},
        {"~/Library/Caches/com.apple.Safari", Judge::leftovers, Kind::unknown},
        {"~/Library/Logs/DiagnosticReports", Judge::userLogs, Kind::contentsOnly},
        {"/Library/Logs/DiagnosticReports", Judge::systemLogs, Kind::contentsOnly},
        {"~/Library/Logs/DiagnosticReports", Judge::leftovers, Kind::contentsOnly},
        {"~/Library/Caches/Google", Judge::caches, Kind::expand},
        {"~/Library/Logs/JetBrains", Judge::userLogs, Kind::expand},
        // Applications' own items, named by the rules.
        {"~/Library/Application Support/Slack", Judge::leftovers, Kind::appFile,
         "com.tinyspeck.slackmacgap"},
        {"~/Library/Containers/com.tinyspeck.slackmacgap", Judge::leftovers, Kind::appFile,
         "com.tinyspeck.slackmacgap"},
        {"~/Library/Logs/Slack", Judge::userLogs, Kind::appFile, "com.tinyspeck.slackmacgap"},
        {"~/Library/Preferences/com.spotify.client.plist", Judge::leftovers, Kind::appFile,
         "com.spotify.client"},
        {"~/Library/Caches/com.spotify.client", Judge::caches, Kind::appFile, "com.spotify.client"},
        {"~/Library/Caches/Google/Chrome", Judge::caches, Kind::appFile, "com.google.Chrome"},
        {"~/Library/Application Support/Code", Judge::leftovers, Kind::appFile,
         "com.microsoft.VSCode"},
        {"~/Library/Application Support/Firefox", Judge::leftovers, Kind::appFile,
         "org.mozilla.firefoxdeveloperedition"},
        {"~/Library/Group Containers/UBF8T346G9.Office", Judge::leftovers, Kind::appFile,
         "com.microsoft.Excel"},
        {"~/Library/Group Containers/6N38VWS5BX.ru.keepcoder.Telegram", Judge::leftovers,
         Kind::appFile, "ru.keepcoder.Telegram"},
        {"/Library/LaunchDaemons/us.zoom.ZoomDaemon.plist", Judge::launchJobs, Kind::appFile,
         "us.zoom.xos"},
        {"/Library/PrivilegedHelperTools/com.docker.vmnetd", Judge::leftovers, Kind::appFile,
         "com.docker.docker"},
        // What the rules do not know is the scanners' to judge.
        {"~/Library/Application Support/Acme Widget", Judge::leftovers, Kind::unknown},
        {"~/Library/Caches/com.acme.widget", Judge::caches, Kind::unknown},
        // Applications the shipped rules leave out, and their data.
        {"~/Library/Application Support/Setapp", Judge::leftovers, Kind::unknown},
        {"~/Library/Containers/com.setapp.DesktopClient", Judge::leftovers, Kind::unknown},
        {"~/Library/Containers/com.macpaw.site.theunarchiver", Judge::leftovers, Kind::unknown},
        {"~/Library/Preferences/com.macpaw.site.theunarchiver.plist", Judge::leftovers,
         Kind::unknown},
    };
    for (const auto& c : cases) {
        RuleVerdict verdict = verdictOn(sets_.sets.at(c.judge), *database_, c.path);
        EXPECT_EQ(kindName(verdict.kind), std::string(kindName(c.kind))) << c.path;
        if (!c.app.empty()) {
            EXPECT_TRUE(names(verdict, c.app)) << c.path << " names no " << c.app;
        }
    }
}

// The scanners that judge an item where it lies: the owner resolver everywhere, and the scanner
// of the Library folder it lies in.
std::vector<Judge> judgesOf(std::string_view path) {
    auto in = [&](std::string_view folder) {
        return path.substr(0, folder.size()) == folder && path.size() > folder.size() &&
               path[folder.size()] == '/';
    };
    std::vector<Judge> judges = {Judge::leftovers};
    if (in("~/Library/Caches") || in("/Library/Caches")) judges.push_back(Judge::caches);
    if (in("~/Library/Logs")) judges.push_back(Judge::userLogs);
    if (in("/Library/Logs")) judges.push_back(Judge::systemLogs);
    if (in("~/Library/LaunchAgents") || in("/Library/LaunchAgents") || in("/Library/LaunchDaemons"))
        judges.push_back(Judge::launchJobs);
    return judges;
}

// No keep, system or junk rule takes an application's item from it: wherever a scanner judges
// one of the literal paths of an application's fingerprint, the rules attribute it to that
// application.
TEST_P(ShippedVerdictTest, EveryApplicationsItemIsAttributedToIt) {
    std::size_t judged = 0;
    for (const auto& [id, app] : shipped::sourceDatabase()->source()->apps) {
        for (const auto& file : database_->fingerprint(app.bundleID).files) {
            if (file.isRegex || file.isPackage) continue;
            for (Judge judge : judgesOf(file.pattern)) {
                RuleVerdict verdict = verdictOn(sets_.sets.at(judge), *database_, file.pattern);
                EXPECT_EQ(kindName(verdict.kind), std::string("appFile")) << file.pattern;
                EXPECT_TRUE(names(verdict, app.bundleID))
                    << file.pattern << " names no " << app.bundleID;
                ++judged;
            }
        }
    }
    EXPECT_GT(judged, 4000u);
}

INSTANTIATE_TEST_SUITE_P(BothFiles, ShippedVerdictTest,
                         ::testing::Values("database.sqlite", "rules.dat"));

// --- Large files ---

// A folder with an extension is measured as one item when a bundle rule of the large-file scope
// matches its name.
TEST(ShippedRulesTest, LargeFileBundles) {
    RuleSet bundles = shipped::protectedDatabase()->largeFilesBundleRules();
    struct Case {
        std::string_view name;
        bool bundle;
    };
    const Case cases[] = {
        {"Research.dtBase2", true},    {"Novel.scriv", true},   {"Catalog.lrcat-data", true},
        {"Model.mlpackage", true},     {"Contacts.abbu", true}, {"Notes.textbundle", true},
        {"Novel.scriv.zip", false},    {"Report.pdf", false},   {"scriv", false},
        {"Backup.sparseimage", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!bundles.matchingRules(RuleSet::Subject::named(c.name)).empty(), c.bundle)
            << c.name;
}

// --- Fingerprints resolved on a Mac ---

// The expressions of the fingerprints find what real applications leave, and only that: every
// profile's caches of a Chromium browser, a JetBrains IDE's folders of each release but not its
// other edition's, Photoshop's settings of each release, launch daemons and installer receipts.
TEST(ShippedRulesTest, FingerprintsFindTheItemsOfAMac) {
    using lumora::testing::MacTree;
    MacTree mac;
    const std::string chrome = "Library/Application Support/Google/Chrome";
    mac.folder(MacTree::home, chrome + "/Default/Service Worker/CacheStorage")
        .folder(MacTree::home, chrome + "/Profile 1/GPUCache")
        .folder(MacTree::home, chrome + "/Profile 1/Extensions")
        .folder(MacTree::home, "Library/Caches/Google/Chrome/Default/Cache")
        .folder(MacTree::home, "Library/Application Support/JetBrains/PyCharm2024.3")
        .folder(MacTree::home, "Library/Application Support/JetBrains/PyCharm2025.1")
        .folder(MacTree::home, "Library/Application Support/JetBrains/PyCharmCE2024.3")
        .folder(MacTree::home, "Library/Caches/JetBrains/PyCharm2024.3")
        .folder(MacTree::home, "Library/Preferences/Adobe Photoshop 2025 Settings")
        .folder(MacTree::home, "Library/Preferences/Adobe Illustrator 29 Settings")
        .file(MacTree::system, "Library/LaunchDaemons/us.zoom.ZoomDaemon.plist", 10)
        .file(MacTree::system, "private/var/db/receipts/us.zoom.pkg.videomeeting.bom", 10)
        .file(MacTree::system, "private/var/db/receipts/us.zoom.pkg.videomeeting.plist", 10);
    ScanEnvironment env;
    env.home = mac.homeFolder();
    env.systemRoot = mac.root();
    env.database = shipped::protectedDatabase();
    FootprintResolver resolver(env);

    auto found = [&](std::string_view bundleID) {
        std::set<std::string> paths;
        for (const auto& file : env.database->fingerprint(bundleID).files)
            for (const std::string& url : resolver.candidates(file))
                paths.insert(url.rfind(mac.homeFolder() + "/", 0) == 0
                                 ? "~" + url.substr(mac.homeFolder().size())
                                 : url.substr(mac.root().size()));
        return paths;
    };
    using Paths = std::set<std::string>;
    EXPECT_EQ(found("com.google.Chrome"),
              (Paths{"~/" + chrome, "~/" + chrome + "/Default/Service Worker/CacheStorage",
                     "~/" + chrome + "/Profile 1/GPUCache", "~/Library/Caches/Google/Chrome"}));
    EXPECT_EQ(found("com.jetbrains.pycharm"),
              (Paths{"~/Library/Application Support/JetBrains/PyCharm2024.3",
                     "~/Library/Application Support/JetBrains/PyCharm2025.1",
                     "~/Library/Caches/JetBrains/PyCharm2024.3"}));
    EXPECT_EQ(found("com.adobe.Photoshop"),
              (Paths{"~/Library/Preferences/Adobe Photoshop 2025 Settings"}));
    EXPECT_EQ(found("us.zoom.xos"),
              (Paths{"/Library/LaunchDaemons/us.zoom.ZoomDaemon.plist",
                     "/private/var/db/receipts/us.zoom.pkg.videomeeting.bom",
                     "/private/var/db/receipts/us.zoom.pkg.videomeeting.plist"}));
}

// The roles the scanners act on: an application's caches may be offered, its data only with a
// caution mark.
TEST(ShippedRulesTest, RolesOfAnElectronApplicationsItems) {
    auto roleOf = [](std::string_view bundleID, std::string_view pattern) {
        for (const auto& file : shipped::protectedDatabase()->fingerprint(bundleID).files)
            if (file.pattern == pattern) return static_cast<int>(file.role);
        return -1;
    };
    const std::string slack = "~/Library/Application Support/Slack";
    EXPECT_EQ(roleOf("com.tinyspeck.slackmacgap", slack), static_cast<int>(Role::data));
    EXPECT_EQ(roleOf("com.tinyspeck.slackmacgap", slack + "/Code Cache"),
              static_cast<int>(Role::cache));
    EXPECT_EQ(roleOf("com.tinyspeck.slackmacgap", slack + "/Service Worker/CacheStorage"),
              static_cast<int>(Role::cache));
    EXPECT_EQ(roleOf("com.tinyspeck.slackmacgap",
                     "~/Library/Preferences/com.tinyspeck.slackmacgap.plist"),
              static_cast<int>(Role::file));
    EXPECT_EQ(roleOf("com.tinyspeck.slackmacgap", "~/Library/Containers/com.tinyspeck.slackmacgap"),
              static_cast<int>(Role::data));
}

}  // namespace
}  // namespace lumora::engine
