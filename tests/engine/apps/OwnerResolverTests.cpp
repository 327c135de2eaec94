/*
 * Checks which owner the resolver gives to an item, judged by its name and the folder it lies in.
 * The fixture supplies a fake Mac folder tree, and each test combines it with a hand-made list of
 * installed applications into a ScanEnvironment, builds an OwnerResolver and compares the answer
 * with the expected one. An empty optional stands for "no owner found". The tables send names
 * through the whole resolver, so a row also pins which step wins when several could match. Further
 * tests call the lookups by identifier and by maker directly, and use one resolver from several
 * threads.
 */
#include "engine/apps/OwnerResolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "FakePlatform.h"
#include "OwnerPrinting.h"
#include "engine/rules/RulesSource.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;
using lumora::testing::PlistFormat;
using Removed = FolderOwner::Removed;
using Owner = std::optional<FolderOwner>;

// The path is derived from the name, so applications with different names also differ in path.
// lastUsed stays empty unless a test gives it, and the expected order of a maker's applications
// depends on that.
InstalledApp app(const std::string& name, const std::string& id, bool isSystem = false,
                 std::optional<double> lastUsed = std::nullopt) {
    return InstalledApp("/Applications/" + name + ".app", name, id, "1", std::nullopt, isSystem,
                        lastUsed);
}

// Both identifiers start with com.acme: either application alone is the maker's only one, and the
// two together make the maker itself the expected owner.
const InstalledApp editor = app("Acme Editor", "com.acme.editor");
const InstalledApp paint = app("Acme Paint", "com.acme.paint");
const InstalledApp systemTool = app("Sys Tool", "com.sys.tool", true);

// A rules database whose name rules attribute items to known applications.
std::shared_ptr<const Database> rulesNaming(
    const std::vector<std::pair<std::string, KnownApp>>& names) {
    // Rule ids count up from 1 in the order of the list, and the same id ties the rule to its
    // application through appsByRule.
    RulesSource source;
    std::int64_t id = 0;
    for (const auto& [name, known] : names) {
        ++id;
        source.rules[id] = {id, RuleAction::app, name, false, RuleScope::any};
        // Two rules may name one application. "GoneStuff" and "com.gone.app.helper" both carry the
        // known application with id 2, so the second assignment only stores the same value again.
        source.apps[known.id] = known;
        source.appsByRule[id] = {known.id};
    }
    return std::make_shared<const Database>(Database::converting(std::move(source)));
}

class OwnerResolverTest : public ::testing::Test {
  protected:
    // Home and system root both point into the fake tree, so a test sees the system files it has
    // placed itself and not those of the machine it runs on. The lookup for applications outside
    // the list is empty unless a test passes one.
    ScanEnvironment env(std::vector<InstalledApp> apps, AppInventory::ExternalApp external = {}) {
        ScanEnvironment e;
        e.home = mac_.homeFolder();
        e.systemRoot = mac_.root();
        e.inventory = AppInventory(std::move(apps), {}, std::move(external));
        e.ownBundleID = "com.zelto.Lumora";
        return e;
    }
    std::string caches() const { return mac_.path(MacTree::home, "Library/Caches"); }
    std::string logs() const { return mac_.path(MacTree::home, "Library/Logs"); }
    // The root is passed beside the full path because it takes part in the decision: "pip" belongs
    // to a tool under Caches and to nobody under Logs.
    Owner ownerIn(const OwnerResolver& resolver, const std::string& root,
                  const std::string& name) const {
        return resolver.owner(root + "/" + name, root);
    }

    // GoogleTest builds a new fixture object for each test, so folders and launch jobs added by
    // one test do not reach another.
    MacTree mac_;
};

// Returns the optional type of the tables, so that a removed application can stand in the same
// column as std::nullopt.
Owner removed(std::string name, std::optional<std::string> id, std::optional<InstalledApp> older,
              bool confirmed) {
    return FolderOwner::removed(
        Removed{std::move(name), std::move(id), std::move(older), confirmed});
}

// Each name is asked under two unlike roots, the user's caches and the system's logs. A row passes
// only if both give the same owner, which shows that these steps do not depend on the folder.
TEST_F(OwnerResolverTest, NamesTablesAndInstalledApplications) {
    OwnerResolver resolver(env({editor, systemTool}));
    // The near misses mark where a match ends. "sentrycrash" matches in either letter case but
    // "sentrycrash.old" does not, so that name counts only as a whole. "io.sentry.cache" matches
    // while "io.sentryx" does not, so a prefix has to end at a dot or at the end of the name.
    struct Case {
        const char* name;
        Owner owner;
    } cases[] = {
        {".plist", std::nullopt},
        {"com.apple.something.plist", FolderOwner::macOS()},
        {"COM.ACME.EDITOR", FolderOwner::app(editor)},
        {"com.acme.editor.plist", FolderOwner::app(editor)},
        {"com.acme.editor.savedState", FolderOwner::app(editor)},
        {"com.acme.Editor.agent", FolderOwner::app(editor)},
        // A system application's identifier falls through to the later steps.
        {"com.sys.tool", removed("com.sys.tool", "com.sys.tool", std::nullopt, false)},
        {"KSCrashReports", FolderOwner::shared("KSCrash")},
        {"SentryCrash", FolderOwner::shared("Sentry")},
        {"sentrycrash", FolderOwner::shared("Sentry")},
        {"sentrycrash.old", std::nullopt},
        {"io.sentry", FolderOwner::shared("Sentry")},
        {"io.sentry.cache", FolderOwner::shared("Sentry")},
        {"io.sentryx", std::nullopt},
        {"io.sentryapp", std::nullopt},
        {"com.github.squirrel.shipit", FolderOwner::shared("Squirrel")},
        {"com.zelto.lumora.updates.Feed", FolderOwner::shared("Lumora Updates")},
        {"com.microsoft.appcenter", FolderOwner::shared("App Center")},
        {"DiagnosticReports", FolderOwner::macOS()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ownerIn(resolver, caches(), c.name), c.owner) << c.name;
        EXPECT_EQ(ownerIn(resolver, mac_.path(MacTree::system, "Library/Logs"), c.name), c.owner)
            << c.name;
    }
}

// The last part of the root selects the table, which is why the home and the system Caches folder
// give the same answer and Application Support gives none. Names are compared with their letter
// case, so "homebrew" finds nothing.
TEST_F(OwnerResolverTest, DeveloperToolsUnderCachesAndLogs) {
    OwnerResolver resolver(env({editor}));
    std::string systemCaches = mac_.path(MacTree::system, "Library/Caches");
    struct Case {
        std::string root;
        const char* name;
        Owner owner;
    } cases[] = {
        {caches(), "Homebrew", FolderOwner::developerTool("Homebrew")},
        {systemCaches, "Homebrew", FolderOwner::developerTool("Homebrew")},
        {logs(), "Homebrew", FolderOwner::developerTool("Homebrew")},
        {caches(), "pip", FolderOwner::developerTool("pip")},
        {logs(), "pip", std::nullopt},  // the Logs table has three rows
        {caches(), "homebrew", std::nullopt},
        {mac_.path(MacTree::home, "Library/Application Support"), "Homebrew", std::nullopt},
        {caches(), "org.swift.swiftpm", FolderOwner::developerTool("Swift Package Manager")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ownerIn(resolver, c.root, c.name), c.owner) << c.root << " " << c.name;
}

TEST_F(OwnerResolverTest, BundleIdentifierNames) {
    // Shares no prefix with com.acme, so it shows that another maker's application does not claim
    // the item.
    InstalledApp other = app("Other", "org.other.one");
    // A number attached directly to a known identifier marks another version: "com.acme.editor5"
    // without its 5 is com.acme.editor, so the owner is a removed application that points to the
    // installed one. After a dot the same kind of number only extends the identifier, so
    // "com.acme.editor.2" belongs to the installed application. The removed owner keeps the
    // identifier as the item spells it, without ".plist".
    struct Case {
        std::vector<InstalledApp> apps;
        const char* name;
        Owner owner;
    } cases[] = {
        // An older version of an installed application.
        {{editor}, "com.acme.editor5", removed("Acme Editor", "com.acme.editor5", editor, true)},
        {{editor},
         "com.acme.Editor5.plist",
         removed("Acme Editor", "com.acme.Editor5", editor, true)},
        {{editor}, "com.acme.editor.2", FolderOwner::app(editor)},  // extends the identifier
        // The maker's only application, the maker itself, or a removed unknown.
        {{editor}, "com.acme.gone", FolderOwner::app(editor)},
        {{editor, paint},
         "com.acme.gone",
         FolderOwner::vendor(Vendor{"com.acme", "Acme", {editor, paint}})},
        {{other}, "com.acme.gone", removed("com.acme.gone", "com.acme.gone", std::nullopt, false)},
        {{}, "com.acme.gone", removed("com.acme.gone", "com.acme.gone", std::nullopt, false)},
    };
    for (const Case& c : cases) {
        // The installed applications differ from row to row, so each row needs a resolver of its
        // own.
        OwnerResolver resolver(env(c.apps));
        EXPECT_EQ(ownerIn(resolver, caches(), c.name), c.owner) << c.name;
    }
}

TEST_F(OwnerResolverTest, ApplicationsFoundOutside) {
    InstalledApp outside = app("Outside", "com.other.thing");
    std::vector<std::string> asked;
    // The lambda refers to asked, outside and the fixture, so all of them have to outlive the
    // resolvers that call it.
    auto external = [&](const std::string& id, const AppInventory::Avoiding& avoiding) {
        asked.push_back(id);
        // The predicate answers true for places the search must stay out of. The Desktop is one of
        // the consent places, while the Applications folder in the home is not.
        EXPECT_TRUE(avoiding(mac_.homeFolder() + "/Desktop/X.app"));
        EXPECT_FALSE(avoiding(mac_.homeFolder() + "/Applications/X.app"));
        // Both branches need the same type, and std::nullopt alone does not supply one, hence the
        // spelled-out optional.
        return id == "com.other.thing" ? std::optional<InstalledApp>(outside) : std::nullopt;
    };
    ScanEnvironment e = env({editor}, external);
    // Goes with the expectation inside the lambda that the Desktop is avoided, and is set before
    // the resolver is built.
    e.skipsConsentPlaces = true;
    OwnerResolver resolver(e);
    EXPECT_EQ(ownerIn(resolver, caches(), "com.other.thing.cache"), FolderOwner::app(outside));
    // The whole name is asked first, then the name less its last part. The second question finds
    // the application, so nothing shorter is asked.
    EXPECT_EQ(asked, (std::vector<std::string>{"com.other.thing.cache", "com.other.thing"}));
    // Emptied so that the next comparison sees only the questions for the second name.
    asked.clear();
    // With four parts and no match, the questions stop at three parts, and the removed owner
    // carries the full name, not a shortened one.
    EXPECT_EQ(ownerIn(resolver, caches(), "com.none.x.y"),
              removed("com.none.x.y", "com.none.x.y", std::nullopt, false));
    EXPECT_EQ(asked, (std::vector<std::string>{"com.none.x.y", "com.none.x"}));  // never com.none

    // An outside application of a maker with two installed applications names the maker.
    InstalledApp acmeOutside = app("Acme Outside", "com.acme.outside");
    OwnerResolver byVendor(env({editor, paint}, [&](const std::string& id, const auto&) {
        return id == "com.acme.outside" ? std::optional<InstalledApp>(acmeOutside) : std::nullopt;
    }));
    // The outside application leads to the maker through its identifier but does not join the
    // list, which holds just the two installed ones.
    EXPECT_EQ(ownerIn(byVendor, caches(), "com.acme.outside"),
              FolderOwner::vendor(Vendor{"com.acme", "Acme", {editor, paint}}));
}

// These names are not identifiers, so they are matched by words. Spaces, hyphens, underscores and
// letter case do not count: "acme-editor-updater" and "AcmeEditor_updater" both lead to Acme
// Editor.
TEST_F(OwnerResolverTest, PlainNames) {
    // Neither "One" nor "Two" contains the word Acme, so "Acme Tools" can reach them only through
    // the com.acme prefix of their identifiers.
    InstalledApp one = app("One", "com.acme.one");
    InstalledApp two = app("Two", "com.acme.two");
    InstalledApp acme = app("Acme", "net.acme.app");
    InstalledApp quad = app("Quad", "com.quad.app");
    // The order inside the vendor is part of the comparison. Neither application has a last use,
    // so they are expected in the order in which they were installed in the list.
    Vendor acmeTools{"com.acme", "Acme", {one, two}};
    // The same name gives different owners as the list changes. "Acme" means the editor while it
    // is the maker's only application, the maker once Paint is there too, and the application
    // called Acme when one is installed, even though its identifier starts with net.acme.
    struct Case {
        std::vector<InstalledApp> apps;
        const char* name;
        Owner owner;
    } cases[] = {
        {{editor}, "Acme Editor Updater", FolderOwner::app(editor)},
        {{editor}, "acme-editor-updater", FolderOwner::app(editor)},
        {{editor}, "AcmeEditor_updater", FolderOwner::app(editor)},
        {{editor}, "Acme Editor Pro Updater", FolderOwner::app(editor)},
        {{editor}, "Acm Updater", std::nullopt},  // too short a key
        {{editor}, "AcmeEditorHelper", FolderOwner::app(editor)},
        {{editor}, "Acme Editor", FolderOwner::app(editor)},
        {{quad}, "QuadHelper", std::nullopt},  // a four-letter name claims nothing by prefix
        {{quad}, "Quad Updater", FolderOwner::app(quad)},
        {{editor}, "Acme", FolderOwner::app(editor)},
        {{editor, paint}, "acme", FolderOwner::vendor(Vendor{"com.acme", "Acme", {editor, paint}})},
        {{editor, acme}, "Acme", FolderOwner::app(acme)},
        {{one, two}, "Acme Tools", FolderOwner::vendor(acmeTools)},
        {{one}, "Acme Tools", FolderOwner::app(one)},
        {{one, two}, "Tool Box", std::nullopt},
        {{one, two}, "Acme", FolderOwner::vendor(acmeTools)},
    };
    for (const Case& c : cases) {
        // A fresh resolver again, because each row brings its own installed applications.
        OwnerResolver resolver(env(c.apps));
        EXPECT_EQ(ownerIn(resolver, caches(), c.name), c.owner) << c.name;
    }
}

TEST_F(OwnerResolverTest, FirstWordNamesAMakerByItsName) {
    // The prefix com.zz has no likeness to "Bright", so the maker can be recognised only by the
    // name in the signature.
    InstalledApp one = app("Studio", "com.zz.one");
    InstalledApp two = app("Paint", "com.zz.two");
    // Declared before the resolver, so that it is destroyed after it.
    fakes::CodeSignatures signatures;
    // Only the first application has a signature, and that is enough to name the maker. "Bright"
    // is what remains of the summary without the certificate type, "Inc." and the team in
    // brackets, and it equals the first word of "Bright Labs Shared".
    signatures.summaries[one.url] = "Developer ID Application: Bright Inc. (TEAM000001)";
    OwnerResolver resolver(env({one, two}), signatures);
    EXPECT_EQ(ownerIn(resolver, caches(), "Bright Labs Shared"),
              FolderOwner::vendor(Vendor{"com.zz", "Bright", {one, two}}));
}

TEST_F(OwnerResolverTest, KnownApplicationsOfTheRules) {
    // Each known application stands in a different relation to the installed editor: the same
    // identifier, none at all, the identifier with a number attached, the same name apart from a
    // hyphen, and the same maker prefix.
    KnownApp installed{1, "Acme Editor", "com.acme.editor"};
    KnownApp gone{2, "Gone App", "com.gone.app"};
    KnownApp older{3, "Acme Editor 4", "com.acme.editor4"};
    KnownApp namesake{4, "Acme-Editor", "org.old.acmeeditor"};
    KnownApp sibling{5, "Acme Draw", "com.acme.draw"};
    auto database = rulesNaming({{"EditorStuff", installed},
                                 {"GoneStuff", gone},
                                 {"OlderStuff", older},
                                 {"NamesakeStuff", namesake},
                                 {"SiblingStuff", sibling},
                                 {"com.gone.app.helper", gone}});
    ScanEnvironment e = env({editor});
    // Has to be in place before the resolver is built from this environment.
    e.database = database;
    OwnerResolver resolver(e);
    // Owners found through a rule are confirmed when removed. For "OlderStuff" and "NamesakeStuff"
    // the owner takes the installed application's name but keeps the known application's
    // identifier. "com.gone.app.helper" looks like an identifier itself, yet the rule comes first
    // and gives com.gone.app.
    struct Case {
        const char* name;
        Owner owner;
    } cases[] = {
        {"EditorStuff", FolderOwner::app(editor)},
        {"GoneStuff", removed("Gone App", "com.gone.app", std::nullopt, true)},
        {"OlderStuff", removed("Acme Editor", "com.acme.editor4", editor, true)},
        {"NamesakeStuff", removed("Acme Editor", "org.old.acmeeditor", editor, true)},
        {"SiblingStuff", FolderOwner::app(editor)},  // the maker's only application
        {"com.gone.app.helper", removed("Gone App", "com.gone.app", std::nullopt, true)},
    };
    for (const Case& c : cases) EXPECT_EQ(ownerIn(resolver, caches(), c.name), c.owner) << c.name;

    // A running application that is not installed gives no owner through the rules.
    e.runningBundleIDs = {"com.gone.app"};
    // The running identifiers are part of the environment, so the change is tested with a second
    // resolver built after it.
    OwnerResolver running(e);
    EXPECT_EQ(ownerIn(running, caches(), "GoneStuff"), std::nullopt);
    // With the rule out of play, the name is still a well-formed identifier, so a later step
    // reports it as removed but unconfirmed. "GoneStuff" above has no such second chance.
    EXPECT_EQ(ownerIn(running, caches(), "com.gone.app.helper"),
              removed("com.gone.app.helper", "com.gone.app.helper", std::nullopt, false));
}

TEST_F(OwnerResolverTest, SystemComponents) {
    // Places one example for each way a name can belong to macOS: framework, core service, tool
    // folder, and the program of a launch job. The counterexamples are a job file that does not
    // end in .plist, a framework with a name of three letters, and a broken property list that
    // must not keep the other jobs from being read.
    mac_.folder(MacTree::system, "System/Library/PrivateFrameworks/SkyLight.framework")
        .folder(MacTree::system, "System/Library/Frameworks/AppKit.framework")
        .folder(MacTree::system, "System/Library/CoreServices/Finder.app")
        .file(MacTree::system, "usr/libexec/trustd")
        .file(MacTree::system, "usr/sbin/cfprefsd")
        .file(MacTree::system, "sbin/launchd")
        .launchJob(MacTree::system, "System/Library/LaunchDaemons/com.apple.fooagent.plist",
                   "com.apple.fooagent", {"/usr/libexec/fooagentd", "-x"}, PlistFormat::binary)
        .launchJob(MacTree::system, "System/Library/LaunchAgents/com.apple.bar.plist",
                   "com.apple.bar", {"/System/Library/bard"}, PlistFormat::xml, true)
        .launchJob(MacTree::system, "System/Library/LaunchAgents/com.apple.baz.txt",
                   "com.apple.baz", {"/usr/bin/bazd"})
        .contents(MacTree::system, "System/Library/LaunchAgents/broken.plist", "<plist")
        .folder(MacTree::system, "System/Library/PrivateFrameworks/Abc.framework");
    OwnerResolver resolver(env({editor}));
    // "fooagentd" and "bard" exist only as the last part of a program path in a launch job, so
    // they prove that the jobs are read in both formats. "skylight" fails because letter case
    // counts.
    struct Case {
        const char* name;
        bool macOS;
    } cases[] = {
        {"SkyLight", true}, {"AppKit", true},  {"Finder", true},    {"trustd", true},
        {"cfprefsd", true}, {"launchd", true}, {"fooagentd", true}, {"bard", true},
        {"bazd", false},    {"Abc", false},    {"Unknown", false},  {"skylight", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ownerIn(resolver, caches(), c.name),
                  c.macOS ? Owner(FolderOwner::macOS()) : std::nullopt)
            << c.name;

    // The checks are recorded in the task's probe, the launch jobs read once per resolver.
    OwnerResolver probed(env({editor}));
    // A new resolver is paired with this context because the one above has already answered
    // questions and read the launch jobs, so its reads would no longer show up in the probe.
    TaskContext context;
    context.probe = std::make_shared<AccessProbe>();
    EXPECT_EQ(probed.owner(caches() + "/Unknown", caches(), context), std::nullopt);
    // A second, different name makes the resolver check the system folders again, while the launch
    // jobs should come from what it has already read.
    EXPECT_EQ(probed.owner(caches() + "/Unknown2", caches(), context), std::nullopt);
    std::vector<std::string> recorded = context.probe->recorded();
    std::string job =
        mac_.path(MacTree::system, "System/Library/LaunchDaemons/com.apple.fooagent.plist");
    // Exactly one after two questions: zero would mean the read was not recorded, and two that the
    // jobs were read again.
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), job), 1);
    // The checks for a name itself do happen for each new name, here once for the second one.
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(),
                         mac_.path(MacTree::system, "usr/libexec/Unknown2")),
              1);
}

// An identifier matches an installed one when it is equal or continues it after a dot, in any
// letter case.
TEST_F(OwnerResolverTest, ApplicationByIdentifier) {
    InstalledApp pro = app("Editor Pro", "com.acme.editor.pro");
    InstalledApp outside = app("Outside", "org.outside.app");
    OwnerResolver resolver(env({editor, pro, systemTool}, [&](const std::string& id, const auto&) {
        return id == "org.outside.app" ? std::optional<InstalledApp>(outside) : std::nullopt;
    }));
    EXPECT_EQ(resolver.app("COM.ACME.EDITOR"), editor);
    EXPECT_EQ(resolver.app("com.acme.editor.pro.agent"), pro);  // the longest identifier
    EXPECT_EQ(resolver.app("com.acme.editor.agent"), editor);
    EXPECT_EQ(resolver.app("com.acme"), std::nullopt);
    EXPECT_EQ(resolver.app("com.sys.tool"), std::nullopt);  // system applications are not asked
    EXPECT_EQ(resolver.app("org.outside.app"), outside);
    // The identical identifier is the application itself, not another version of it.
    EXPECT_EQ(resolver.otherVersion("com.acme.editor"), std::nullopt);
    // This also continues com.acme.editor after a dot, but the match with the longer identifier,
    // less its 2, decides.
    EXPECT_EQ(resolver.otherVersion("com.acme.editor.pro2"), pro);
    EXPECT_EQ(resolver.otherVersion("com.acme.editor.x2"), std::nullopt);  // extends editor
    EXPECT_EQ(resolver.otherVersion("com.acme.editor3"), editor);
}

// The most recent use comes first, so c with 300 precedes a with 100. b and d were never used and
// follow in the order of the inventory, and the system application s is left out.
TEST_F(OwnerResolverTest, VendorsMostRecentlyUsedFirstAndCached) {
    InstalledApp a = app("A", "com.acme.a", false, 100.0);
    InstalledApp b = app("B", "com.acme.b");
    InstalledApp c = app("C", "com.acme.c", false, 300.0);
    InstalledApp d = app("D", "com.acme.d");
    InstalledApp s = app("S", "com.acme.s", true);
    OwnerResolver resolver(env({a, b, c, d, s}));
    auto vendor = resolver.vendor("com.acme");
    // A fatal check, since the next line looks into the optional.
    ASSERT_TRUE(vendor);
    EXPECT_EQ(vendor->apps, (std::vector<InstalledApp>{c, a, b, d}));
    EXPECT_EQ(resolver.vendor("com.none"), std::nullopt);
    EXPECT_EQ(resolver.vendor("COM.ACME"), std::nullopt);  // prefixes are compared unchanged

    // Eight threads ask one resolver 50 times each, mixing a maker it has already answered with a
    // name that runs through all the steps without a match. The answers must stay the same
    // throughout.
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            for (int j = 0; j < 50; ++j) {
                EXPECT_EQ(resolver.vendor("com.acme"), vendor);
                EXPECT_EQ(ownerIn(resolver, caches(), "Unknown Thing"), std::nullopt);
            }
        });
    // The threads use the resolver and vendor by reference, and destroying a thread that was not
    // joined would end the program.
    for (std::thread& t : threads) t.join();
}

}  // namespace
}  // namespace lumora::engine
