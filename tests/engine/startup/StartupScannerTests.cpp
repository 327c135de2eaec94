#include "engine/startup/StartupScanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/junk/RulesBook.h"
#include "engine/startup/SimulatedLaunchJobSwitch.h"
#include "engine/startup/SimulatedLaunchctl.h"
#include "engine/startup/StartupToggler.h"
#include "engine/startup/SystemLaunchctl.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;
using lumora::testing::Plist;
using Arguments = LaunchctlRunning::Arguments;
using Result = helper_protocol::LaunchctlResult;

// launchctl as it is on this machine: nothing can run it.
std::shared_ptr<const LaunchctlRunning> absentLaunchctl() {
    // With this runner a scan leaves override empty and isLoaded false, so isEnabled() rests on
    // what the item itself carries. It is the default for scanner(), which keeps tests about files
    // free of launchd state.
    auto runner = std::make_shared<SystemLaunchctl>(false);
    runner->tool = "/nonexistent/launchctl";
    return runner;
}

// Answers "print-disabled" per domain and "print" per target from fixed texts and records calls.
class ScriptedLaunchctl : public LaunchctlRunning {
  public:
    std::map<std::string, std::string> disabled;  // domain -> print-disabled output
    // Full targets, with the domain in front, such as "system/com.example.same".
    std::set<std::string> loaded;
    Result run(const Arguments& arguments, std::stop_token) const override {
        // The scanner may issue several "print" calls at the same time, so recording them needs
        // the lock. run() is const in the interface, which is why the mutex and the list are
        // mutable.
        std::lock_guard<std::mutex> guard(mutex_);
        calls_.push_back(arguments);
        // For both subcommands arguments[1] is the lookup key: a domain here, a full target for
        // "print". An unlisted domain still succeeds, with empty output, while an unlisted target
        // gets a nonzero status, which the scanner takes as not loaded.
        if (arguments[0] == "print-disabled")
            return {0, disabled.count(arguments[1]) ? disabled.at(arguments[1]) : "", ""};
        if (arguments[0] == "print") return {loaded.count(arguments[1]) ? 0 : 113, "", ""};
        return {-1, "", "Not allowed"};
    }
    std::vector<Arguments> calls() const {
        // Returns a copy made under the lock, so a test can look through it, or count the calls
        // from a progress callback, without holding anything.
        std::lock_guard<std::mutex> guard(mutex_);
        return calls_;
    }

  private:
    mutable std::mutex mutex_;
    mutable std::vector<Arguments> calls_;
};

class StartupScannerTest : public ::testing::Test {
  protected:
    StartupScannerTest() { mac_.libraries(); }

    // Home and system libraries have the same layout, so the side alone decides whether a job in
    // LaunchAgents becomes a userAgent or a systemAgent.
    MacTree& job(MacTree::Side side, const std::string& inLibrary, const Plist& dictionary) {
        return mac_.plist(side, "Library/" + inLibrary, dictionary);
    }
    static Plist labelled(const std::string& label, const std::string& program) {
        return Plist::dictionary({{"Label", Plist::of(label)}, {"Program", Plist::of(program)}});
    }
    // An installed application below the system root, in the inventory.
    InstalledApp install(const std::string& relative, const std::string& id,
                         const std::string& name) {
        MacTree::Bundle bundle = mac_.app(MacTree::system, relative);
        bundle.id(id).name(name).executable(name);
        // The application is read back from disk, so the inventory holds what the reader finds in
        // the bundle and not the arguments given here. The result is dereferenced unchecked: the
        // bundle must be complete enough to be read before this line.
        apps_.push_back(*InstalledApp::read(bundle.path(), false));
        return apps_.back();
    }
    // Takes a snapshot of apps_, database_, exclusions_ and legacy_, so a test must set them
    // before this call. Job files are different: they are read when scan() runs. The user id 501
    // reappears in the tests as the domain "gui/501".
    StartupScanner scanner(std::shared_ptr<const LaunchctlRunning> launchctl = absentLaunchctl()) {
        ScanEnvironment env;
        env.home = mac_.homeFolder();
        env.systemRoot = mac_.root();
        env.inventory = AppInventory(apps_);
        env.database = database_;
        env.exclusions = exclusions_;
        env.ownBundleID = "com.zelto.Lumora";
        return {env, std::move(launchctl), 501, legacy_};
    }
    static std::map<std::string, StartupItem> byID(const std::vector<StartupItem>& items) {
        std::map<std::string, StartupItem> out;
        // emplace keeps the first of two items with the same id, so a duplicate makes the map
        // smaller than the list and the size check below reports it.
        for (const StartupItem& item : items) out.emplace(item.id, item);
        EXPECT_EQ(out.size(), items.size());
        return out;
    }
    std::string agent(const std::string& file) const {
        return mac_.path(MacTree::home, "Library/LaunchAgents/" + file);
    }
    std::string system(const std::string& relative) const {
        return mac_.path(MacTree::system, relative);
    }

    MacTree mac_;
    // Only applications added through install() get in here; a bundle made directly with
    // mac_.app() exists on disk but stays out of the inventory.
    std::vector<InstalledApp> apps_;
    std::vector<std::string> exclusions_;
    // Paths of the user's own login items, in the order in which the scan must return them.
    std::vector<std::string> legacy_;
    // Stays null unless a test builds a rules database, so the scanner has to work without one.
    std::shared_ptr<const Database> database_;
};

TEST_F(StartupScannerTest, ReadsTheKeysOfEachListAndLeavesOutWhatIsNoJob) {
    // Without a Label the file name minus its extension takes its place, giving
    // "com.example.nolabel".
    job(MacTree::home, "LaunchAgents/com.example.nolabel.plist",
        Plist::dictionary({{"Program", Plist::of("/usr/bin/true")}}));
    // A KeepAlive dictionary counts as true as soon as it has an entry, whatever that entry says,
    // and StartCalendarInterval counts by its presence, even as an empty array.
    job(MacTree::home, "LaunchAgents/keys.plist",
        Plist::dictionary({{"Label", Plist::of("com.example.keys")},
                           {"RunAtLoad", Plist::of(true)},
                           {"KeepAlive", Plist::dictionary({{"SuccessfulExit", Plist::of(false)}})},
                           {"StartInterval", Plist::of(3600)},
                           {"StartCalendarInterval", Plist::array({})},
                           {"Disabled", Plist::of(true)}}));
    // Values of the wrong type are ignored, not converted: the text "yes" is not true for
    // RunAtLoad, nor is the number 1 for Disabled. An empty KeepAlive dictionary counts as false,
    // and an interval must be above zero to be kept.
    job(MacTree::home, "LaunchAgents/wrong.plist",
        Plist::dictionary({{"Label", Plist::of("com.example.wrong")},
                           {"RunAtLoad", Plist::of("yes")},
                           {"KeepAlive", Plist::dictionary()},
                           {"StartInterval", Plist::of(0)},
                           {"Disabled", Plist::of(1)}}));
    job(MacTree::home, "LaunchAgents/alive.plist",
        Plist::dictionary({{"Label", Plist::of("com.example.alive")},
                           {"KeepAlive", Plist::of(true)},
                           {"StartInterval", Plist::of(-5)}}));
    job(MacTree::home, "LaunchAgents/said.plist",
        Plist::dictionary({{"Label", Plist::of("com.example.said")},
                           {"KeepAlive", Plist::of("yes")},
                           {"StartInterval", Plist::of("60")}}));
    // A list that cannot be parsed still yields an item, named after its file; it carries no
    // program and its toggle is blocked.
    mac_.contents(MacTree::home, "Library/LaunchAgents/com.example.unreadable.plist", "no list");
    // The five files from here on, apart from their neighbours above, must produce nothing: the
    // extension has to be lowercase, README is no list, the com.apple prefix is dropped in any
    // letter case, and an excluded path is skipped.
    job(MacTree::home, "LaunchAgents/upper.PLIST", labelled("com.example.upper", "/bin/true"));
    mac_.contents(MacTree::home, "Library/LaunchAgents/README", "read me");
    job(MacTree::home, "LaunchAgents/apple.plist", labelled("com.apple.something", "/bin/true"));
    job(MacTree::home, "LaunchAgents/apple2.plist", labelled("com.Apple.x", "/bin/true"));
    job(MacTree::home, "LaunchAgents/excluded.plist",
        labelled("com.example.excluded", "/bin/true"));
    exclusions_ = {agent("excluded.plist")};

    struct Expected {
        std::string file;
        std::string label;
        bool runAtLoad, keepAlive;
        std::optional<std::int64_t> startInterval;
        bool hasCalendar, disabledInPlist;
    } expected[] = {
        {"com.example.nolabel.plist", "com.example.nolabel", false, false, std::nullopt, false,
         false},
        {"keys.plist", "com.example.keys", true, true, 3600, true, true},
        {"wrong.plist", "com.example.wrong", false, false, std::nullopt, false, false},
        {"alive.plist", "com.example.alive", false, true, std::nullopt, false, false},
        {"said.plist", "com.example.said", false, false, std::nullopt, false, false},
        {"com.example.unreadable.plist", "com.example.unreadable", false, false, std::nullopt,
         false, false},
    };
    std::map<std::string, StartupItem> items = byID(scanner().scan({}));
    // Eleven files were written and six are expected, so the count is what proves that the other
    // five were left out.
    ASSERT_EQ(items.size(), std::size(expected));
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.file);
        auto found = items.find("userAgent:" + agent(e.file));
        ASSERT_NE(found, items.end());
        const StartupItem& item = found->second;
        EXPECT_EQ(item.kind, StartupKind::userAgent);
        EXPECT_EQ(item.source, StartupSource::launchJob);
        EXPECT_EQ(item.label, e.label);
        // None of these jobs runs a program inside an application bundle, so the name falls back
        // on the label.
        EXPECT_EQ(item.name, e.label);
        EXPECT_EQ(item.url, agent(e.file));
        EXPECT_EQ(item.runAtLoad, e.runAtLoad);
        EXPECT_EQ(item.keepAlive, e.keepAlive);
        EXPECT_EQ(item.startInterval, e.startInterval);
        EXPECT_EQ(item.hasCalendar, e.hasCalendar);
        EXPECT_EQ(item.disabledInPlist, e.disabledInPlist);
        EXPECT_EQ(item.override, std::nullopt);
        EXPECT_FALSE(item.isLoaded);
    }
    const StartupItem& unreadable = items.at("userAgent:" + agent("com.example.unreadable.plist"));
    EXPECT_EQ(unreadable.program, std::nullopt);
    EXPECT_FALSE(unreadable.isBroken);
    EXPECT_EQ(unreadable.toggleBlock, StartupToggleBlock::protected_);  // its label is no list's
    EXPECT_EQ(items.at("userAgent:" + agent("keys.plist")).toggleBlock, std::nullopt);
}

TEST_F(StartupScannerTest, ProgramsResolveBelowTheRootsAndNameTheirApplication) {
    InstalledApp foo = install("Applications/Foo.app", "com.example.foo", "Foo");
    // Loose.app is on disk but not in the inventory, and it gets no executable. Its owner must
    // therefore be read from the bundle itself, and the job that runs it is broken.
    mac_.app(MacTree::system, "Applications/Loose.app").id("org.loose.app").name("Loose");
    const std::string daemons = "LaunchDaemons/";
    job(MacTree::system, daemons + "foo.plist",
        labelled("com.example.foo.daemon", "/Applications/Foo.app/Contents/MacOS/Foo"));
    // The program lies in an application nested inside another. Name and programApp come from the
    // inner bundle, Foo Helper, while the owner is the installed application around it, Foo. The
    // job is broken because that inner program was not created.
    job(MacTree::system, daemons + "helper.plist",
        labelled("net.helper.job",
                 "/Applications/Foo.app/Contents/Library/LoginItems/Foo Helper.app/Contents/"
                 "MacOS/Foo Helper"));
    job(MacTree::system, daemons + "gone.plist",
        labelled("org.unrelated.gone", "/Applications/Gone.app/Contents/MacOS/Gone"));
    job(MacTree::system, daemons + "redis.plist",
        labelled("homebrew.mxcl.redis", "/opt/homebrew/opt/redis/bin/redis-server"));
    Plist associated = labelled("org.unrelated.sync", "/usr/local/bin/sync");
    // Neither the label nor the program points to Foo, so this key alone makes Foo the owner. It
    // is given as a single string here, not as an array.
    associated.set("AssociatedBundleIdentifiers", Plist::of("com.example.foo"));
    job(MacTree::system, daemons + "sync.plist", associated);
    job(MacTree::system, daemons + "loose.plist",
        labelled("org.loose.agent", "/Applications/Loose.app/Contents/MacOS/Loose"));
    // The next three programs are not written as absolute paths. "~/" resolves below the home
    // folder and a relative path below the system root, which is enough to find programApp. None
    // of the three is reported as broken, although no such program was created, while the missing
    // absolute paths above are.
    job(MacTree::home, "LaunchAgents/tilde.plist",
        labelled("org.unrelated.tilde", "~/Applications/Bar.app/Contents/MacOS/Bar"));
    job(MacTree::home, "LaunchAgents/relative.plist",
        labelled("org.unrelated.relative", "Applications/Rel.app/Contents/MacOS/Rel"));
    job(MacTree::home, "LaunchAgents/home.plist", labelled("org.unrelated.home", "~"));

    const StartupOwner fooOwner = StartupOwner::of(foo);
    // An owner is written as name, application path, bundle identifier and a flag that is true for
    // a removed application. An item's id is its kind, a colon and the full path of its list, so
    // the same file name in two folders gives two ids.
    struct Expected {
        std::string id;
        std::string name;
        std::optional<std::string> programApp;
        std::optional<StartupOwner> owner;
        bool isBroken;
    } expected[] = {
        {"systemDaemon:" + system("Library/LaunchDaemons/foo.plist"), "Foo",
         system("Applications/Foo.app"), fooOwner, false},
        {"systemDaemon:" + system("Library/LaunchDaemons/helper.plist"), "Foo Helper",
         system("Applications/Foo.app/Contents/Library/LoginItems/Foo Helper.app"), fooOwner, true},
        {"systemDaemon:" + system("Library/LaunchDaemons/gone.plist"), "Gone",
         system("Applications/Gone.app"), std::nullopt, true},
        {"systemDaemon:" + system("Library/LaunchDaemons/redis.plist"), "homebrew.mxcl.redis",
         std::nullopt, StartupOwner{"Homebrew", std::nullopt, std::nullopt, false}, true},
        {"systemDaemon:" + system("Library/LaunchDaemons/sync.plist"), "org.unrelated.sync",
         std::nullopt, fooOwner, true},
        {"systemDaemon:" + system("Library/LaunchDaemons/loose.plist"), "Loose",
         system("Applications/Loose.app"),
         StartupOwner{"Loose", system("Applications/Loose.app"), "org.loose.app", false}, true},
        {"userAgent:" + agent("tilde.plist"), "Bar",
         mac_.path(MacTree::home, "Applications/Bar.app"), std::nullopt, false},
        {"userAgent:" + agent("relative.plist"), "Rel", system("Applications/Rel.app"),
         std::nullopt, false},
        {"userAgent:" + agent("home.plist"), "org.unrelated.home", std::nullopt, std::nullopt,
         false},
    };
    std::map<std::string, StartupItem> items = byID(scanner().scan({}));
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        auto found = items.find(e.id);
        ASSERT_NE(found, items.end());
        EXPECT_EQ(found->second.name, e.name);
        EXPECT_EQ(found->second.programApp, e.programApp);
        EXPECT_EQ(found->second.owner, e.owner);
        EXPECT_EQ(found->second.isBroken, e.isBroken);
    }
    // The program is kept as the list writes it.
    EXPECT_EQ(items.at("userAgent:" + agent("tilde.plist")).program,
              "~/Applications/Bar.app/Contents/MacOS/Bar");
}

// Jobs that neither name nor run an installed application get their owner from the owner
// resolver: a maker, a removed application the rules or a newer version vouch for, a shared
// component; a name's shape alone names nobody.
TEST_F(StartupScannerTest, OwnersFromTheResolver) {
    install("Applications/Acme Editor.app", "com.acme.editor5", "Acme Editor");
    install("Applications/Acme Viewer.app", "com.acme.viewer", "Acme Viewer");
    InstalledApp solo = install("Applications/Solo.app", "net.solo.app", "Solo");
    // The database knows application 1, which is not installed, and has a rule that ties the
    // helper's label to it. That backing is what lets com.goneapp.mac.helper be reported as
    // belonging to a removed application.
    database_ = testing::RulesBook()
                    .app(1, "Gone App", "com.goneapp.mac")
                    .rule("com.goneapp.mac.helper", RuleAction::app, {1})
                    .database();
    // This path lies in no application bundle and the lists name no associated bundle, so the
    // label is all that the owner can be derived from.
    const std::string program = "/usr/local/libexec/tool";
    struct Case {
        const char* label;
        std::optional<StartupOwner> owner;
    } cases[] = {
        // A maker of two applications, shown with the first of them.
        {"com.acme.sync",
         StartupOwner{"Acme", system("Applications/Acme Editor.app"), std::nullopt, false}},
        // A maker of one application is that application.
        {"net.solo.updater", StartupOwner::of(solo)},
        {"com.goneapp.mac.helper", StartupOwner{"Gone App", std::nullopt, "com.goneapp.mac", true}},
        // An older version of an installed application is not removed.
        {"com.acme.editor4", StartupOwner{"Acme Editor", std::nullopt, "com.acme.editor4", false}},
        {"com.squirrel.ShipIt", StartupOwner{"Squirrel", std::nullopt, std::nullopt, false}},
        {"io.sentry.agent", StartupOwner{"Sentry", std::nullopt, std::nullopt, false}},
        {"org.unknown.job", std::nullopt},
        // Developer tools are known by their cache and log folders, not by launch-job labels.
        {"ccache", std::nullopt},
    };
    for (const Case& c : cases)
        job(MacTree::home, "LaunchAgents/" + std::string(c.label) + ".plist",
            labelled(c.label, program));
    std::map<std::string, StartupItem> items = byID(scanner().scan({}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto found = items.find("userAgent:" + agent(std::string(c.label) + ".plist"));
        ASSERT_NE(found, items.end());
        EXPECT_EQ(found->second.owner, c.owner);
    }
}

// A job written in the old text format is read like any other.
TEST_F(StartupScannerTest, AJobInTheOldTextFormatIsRead) {
    // The list has no Program key, so the program is the first entry of ProgramArguments and "-q"
    // is not part of it. The leading comment and the unquoted label have to be accepted by the
    // parser too.
    mac_.contents(
        MacTree::home, "Library/LaunchAgents/old.plist",
        "// kept from an old installer\n{\n    Label = com.old.job;\n"
        "    ProgramArguments = ( \"/Applications/Old.app/Contents/MacOS/Old\", -q );\n}\n");
    std::map<std::string, StartupItem> items = byID(scanner().scan({}));
    const StartupItem& item = items.at("userAgent:" + agent("old.plist"));
    EXPECT_EQ(item.label, "com.old.job");
    EXPECT_EQ(item.program, "/Applications/Old.app/Contents/MacOS/Old");
    EXPECT_EQ(item.programApp, system("Applications/Old.app"));
    EXPECT_EQ(item.name, "Old");
}

// Each answer of the owner resolver, as a launch job's owner.
TEST(StartupScannerOwner, EveryResolverAnswer) {
    using Decision = StartupScanner::OwnerDecision;
    InstalledApp one("/Applications/One.app", "One", "com.acme.one");
    InstalledApp two("/Applications/Two.app", "Two", "com.acme.two");
    // A maker takes the path of the first application in its list as given, so {two, one} yields
    // Two.app. A removed application counts only when it is confirmed, the last of its four
    // values. If an installed version comes with it, as One does for com.acme.one2, the owner is
    // kept but its removed flag turns false.
    struct Case {
        const char* what;
        std::optional<FolderOwner> found;
        Decision decision;
    } cases[] = {
        {"nothing", std::nullopt, std::monostate{}},
        {"application", FolderOwner::app(one), std::optional(StartupOwner::of(one))},
        {"maker", FolderOwner::vendor(Vendor{"com.acme", "Acme", {two, one}}),
         std::optional(StartupOwner{"Acme", "/Applications/Two.app", std::nullopt, false})},
        {"removed and confirmed",
         FolderOwner::removed({"Gone", "com.gone.app", std::nullopt, true}),
         std::optional(StartupOwner{"Gone", std::nullopt, "com.gone.app", true})},
        {"older version", FolderOwner::removed({"One", "com.acme.one2", one, true}),
         std::optional(StartupOwner{"One", std::nullopt, "com.acme.one2", false})},
        {"removed by the shape of a name",
         FolderOwner::removed({"com.gone.app", "com.gone.app", std::nullopt, false}),
         std::monostate{}},
        {"shared component", FolderOwner::shared("Sparkle"),
         std::optional(StartupOwner{"Sparkle", std::nullopt, std::nullopt, false})},
        {"developer tool", FolderOwner::developerTool("Homebrew"),
         std::optional(StartupOwner{"Homebrew", std::nullopt, std::nullopt, false})},
        {"macOS", FolderOwner::macOS(), std::optional<StartupOwner>()},
    };
    for (const Case& c : cases) EXPECT_EQ(StartupScanner::decided(c.found), c.decision) << c.what;
}

TEST_F(StartupScannerTest, OneLabelInThreeFoldersGivesThreeItemsAndTwoTargets) {
    // Agents from the home and the system folder share the domain "gui/501", so the first two
    // files lead to one and the same target; the daemon has its own in "system".
    job(MacTree::home, "LaunchAgents/a.plist", labelled("com.example.same", "/bin/true"));
    job(MacTree::system, "LaunchAgents/a.plist", labelled("com.example.same", "/bin/true"));
    job(MacTree::system, "LaunchDaemons/a.plist", labelled("com.example.same", "/bin/true"));
    auto launchctl = std::make_shared<ScriptedLaunchctl>();
    // The texts imitate what launchctl prints for each domain. The scanner turns "=> disabled"
    // into an override of true and "=> enabled" into false, and a label that is not listed leaves
    // the override empty.
    launchctl->disabled = {
        {"gui/501", "disabled services = {\n\t\"com.example.same\" => disabled\n}\n"},
        {"system", "disabled services = {\n\t\"com.example.same\" => enabled\n}\n"}};
    launchctl->loaded = {"system/com.example.same"};

    std::vector<StartupItem> items = scanner(launchctl).scan({});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].id, "userAgent:" + agent("a.plist"));
    EXPECT_EQ(items[1].id, "systemAgent:" + system("Library/LaunchAgents/a.plist"));
    EXPECT_EQ(items[2].id, "systemDaemon:" + system("Library/LaunchDaemons/a.plist"));
    // One answer for the shared target has to reach both agents.
    for (int i : {0, 1}) {
        EXPECT_EQ(items[i].override, true);
        EXPECT_FALSE(items[i].isLoaded);
    }
    EXPECT_EQ(items[2].override, false);
    EXPECT_TRUE(items[2].isLoaded);

    std::vector<Arguments> prints;
    for (const Arguments& call : launchctl->calls())
        if (call[0] == "print") prints.push_back(call);
    // Calls may arrive in any order because they can run at the same time, so they are sorted
    // before comparison. Two entries for three items show that a shared target is asked about
    // once.
    std::sort(prints.begin(), prints.end());
    EXPECT_EQ(prints, (std::vector<Arguments>{{"print", "gui/501/com.example.same"},
                                              {"print", "system/com.example.same"}}));
}

TEST_F(StartupScannerTest, StepsAreReportedInOrderOnceEachStepIsRead) {
    job(MacTree::home, "LaunchAgents/a.plist", labelled("com.example.a", "/bin/true"));
    job(MacTree::system, "LaunchDaemons/d.plist", labelled("com.example.d", "/bin/true"));
    auto launchctl = std::make_shared<ScriptedLaunchctl>();
    std::vector<std::pair<std::optional<StartupKind>, std::size_t>> steps;
    // The callback notes how many launchctl calls had been made when each step was reported, which
    // ties the order of the steps to the order of the work. The empty kind marks the final step,
    // after launchd has answered. Its count of 4 is made up of the domains gui/501 and system plus
    // one target for each of the two jobs.
    std::vector<StartupItem> items = scanner(launchctl).scan([&](std::optional<StartupKind> kind) {
        steps.emplace_back(kind, launchctl->calls().size());
    });
    // launchd is asked only after everything is read: two overrides and two targets.
    EXPECT_EQ(steps, (std::vector<std::pair<std::optional<StartupKind>, std::size_t>>{
                         {StartupKind::userAgent, 0},
                         {StartupKind::systemAgent, 0},
                         {StartupKind::systemDaemon, 0},
                         {StartupKind::loginItem, 0},
                         {std::nullopt, 4}}));
    EXPECT_EQ(items.size(), 2u);
}

// Holds the first "print" calls until as many run as may run at once, gives a call beyond that
// limit a moment to show itself, then lets every call through; notes the most that ran together.
class CountingLaunchctl : public LaunchctlRunning {
  public:
    // Taken from the scanner so that the gate below opens at the scanner's own limit; the test
    // compares the measured peak with 8, so changing the constant means changing the test as well.
    static constexpr std::size_t limit = StartupScanner::maximumConcurrentPrints;

    Result run(const Arguments& arguments, std::stop_token) const override {
        std::unique_lock<std::mutex> lock(mutex_);
        // Queries for overrides return at once and stay out of the counts, because the limit
        // concerns "print" calls.
        if (arguments[0] != "print") return {0, "", ""};
        ++prints_;
        ++running_;
        most_ = std::max(most_, running_);
        // Wakes a call that is waiting below for one beyond the limit, so that an excess is
        // noticed without waiting out the full time.
        changed_.notify_all();
        // The eighth call to arrive waits here up to 100 milliseconds. Waiting gives up the mutex,
        // so a ninth call could enter, raise running_ to 9 and record that in most_. After that
        // the gate opens for good, and later calls pass without delay.
        if (!released_ && running_ >= limit) {
            changed_.wait_for(lock, std::chrono::milliseconds(100),
                              [&] { return running_ > limit; });
            released_ = true;
            changed_.notify_all();
        }
        // A lower limit would never let the first calls go: fail, don't hang.
        if (!changed_.wait_for(lock, std::chrono::seconds(30), [&] { return released_; }))
            stalled_ = true;
        --running_;
        // Marks the jobs whose number ends in 0 as loaded, so the test can tell whether each
        // answer reached the right item.
        return {arguments[1].ends_with("0") ? 0 : 113, "", ""};
    }
    // These three read without the lock; the test calls them after scan() has returned, when the
    // counts are final.
    std::size_t most() const { return most_; }
    std::size_t prints() const { return prints_; }
    bool stalled() const { return stalled_; }

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable std::size_t running_ = 0, most_ = 0, prints_ = 0;
    mutable bool released_ = false, stalled_ = false;
};

TEST_F(StartupScannerTest, AtMostEightPrintsRunAtOnce) {
    // Twenty jobs with different labels give twenty targets, more than the limit, so that there
    // are calls left which could exceed it. Of these, job10 and job20 are the ones reported as
    // loaded.
    for (int i = 1; i <= 20; ++i)
        job(MacTree::home, "LaunchAgents/job" + std::to_string(i) + ".plist",
            labelled("com.example.job" + std::to_string(i), "/bin/true"));
    auto launchctl = std::make_shared<CountingLaunchctl>();
    std::vector<StartupItem> items = scanner(launchctl).scan({});
    EXPECT_FALSE(launchctl->stalled());
    EXPECT_EQ(launchctl->prints(), 20u);
    // The peak has to be exactly 8: a higher value means that the limit is broken, a lower one
    // that the calls are not run side by side as far as allowed.
    EXPECT_EQ(launchctl->most(), 8u);
    ASSERT_EQ(items.size(), 20u);
    for (const StartupItem& item : items)
        EXPECT_EQ(item.isLoaded, item.label->ends_with("0")) << *item.label;
}

TEST_F(StartupScannerTest, WithoutLaunchctlEachItemKeepsItsOwnFlag) {
    job(MacTree::home, "LaunchAgents/on.plist", labelled("com.example.on", "/bin/true"));
    Plist off = labelled("com.example.off", "/bin/true");
    off.set("Disabled", Plist::of(true));
    job(MacTree::home, "LaunchAgents/off.plist", off);
    InstalledApp carrier = install("Applications/Carrier.app", "com.example.carrier", "Carrier");
    // An agent carried inside the application bundle is listed next to the jobs of the library
    // folders. Unlike those, it counts as enabled only when launchd has it loaded or an override
    // enables it, so here it ends up off.
    mac_.plist(MacTree::system, "Applications/Carrier.app/Contents/Library/LaunchAgents/c.plist",
               labelled("com.example.carrier.agent", "/bin/true"));
    // The same application is also a login item of the user, which makes the fourth item; that
    // kind is on even when launchctl gives no answer.
    legacy_ = {system("Applications/Carrier.app")};

    std::vector<StartupItem> items = scanner().scan({});
    ASSERT_EQ(items.size(), 4u);
    std::map<std::string, bool> enabled;
    for (const StartupItem& item : items) {
        EXPECT_EQ(item.override, std::nullopt);
        EXPECT_FALSE(item.isLoaded);
        enabled[item.name] = item.isEnabled();
    }
    EXPECT_EQ(enabled, (std::map<std::string, bool>{{"com.example.on", true},
                                                    {"com.example.off", false},
                                                    {"com.example.carrier.agent", false},
                                                    {"Carrier", true}}));
}

TEST_F(StartupScannerTest, EmptyFoldersStillReportEveryStep) {
    // A missing folder must neither fail the scan nor swallow its step: systemDaemon is still
    // reported below.
    std::filesystem::remove_all(system("Library/LaunchDaemons"));
    install("Applications/Carrier.app", "com.example.carrier", "Carrier");
    // The single item comes from the helper inside the bundle. Carrier itself yields none, because
    // legacy_ is empty and being installed does not make an application a startup item.
    mac_.app(MacTree::system, "Applications/Carrier.app/Contents/Library/LoginItems/Helper.app")
        .id("com.example.carrier.helper")
        .name("Helper");
    std::vector<std::optional<StartupKind>> steps;
    std::vector<StartupItem> items =
        scanner().scan([&](std::optional<StartupKind> kind) { steps.push_back(kind); });
    EXPECT_EQ(steps, (std::vector<std::optional<StartupKind>>{
                         StartupKind::userAgent, StartupKind::systemAgent,
                         StartupKind::systemDaemon, StartupKind::loginItem, std::nullopt}));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].source, StartupSource::appLoginItem);
}

TEST_F(StartupScannerTest, LoginItemsOfTheUserAreListedInOrder) {
    InstalledApp notes = install("Applications/Notes.app", "com.example.notes", "Notes");
    mac_.file(MacTree::home, "Documents/script.command", 4);
    // Three different cases: an installed application, a path that no longer exists, and a file
    // that is no application. The result has to keep this order, so the checks below go by index.
    legacy_ = {system("Applications/Notes.app"), mac_.path(MacTree::home, "Documents/Removed.app"),
               mac_.path(MacTree::home, "Documents/script.command")};
    std::vector<StartupItem> items = scanner().scan({});
    ASSERT_EQ(items.size(), 3u);

    // The "legacy" part in the id sets these items apart from other items of the loginItem kind.
    EXPECT_EQ(items[0].id, "loginItem:legacy:" + system("Applications/Notes.app"));
    EXPECT_EQ(items[0].label, "com.example.notes");
    EXPECT_EQ(items[0].name, "Notes");
    EXPECT_EQ(items[0].programApp, notes.url);
    EXPECT_EQ(items[0].owner, StartupOwner::of(notes));
    EXPECT_FALSE(items[0].isBroken);

    // With nothing on disk to read, the name is the last part of the path without its extension,
    // and label and owner stay empty. Being absent is what makes the item broken.
    EXPECT_EQ(items[1].name, "Removed");
    EXPECT_EQ(items[1].label, std::nullopt);
    EXPECT_EQ(items[1].owner, std::nullopt);
    EXPECT_TRUE(items[1].isBroken);

    // The extension is dropped for a plain file as well, and the file exists, so it is not broken.
    EXPECT_EQ(items[2].name, "script");
    EXPECT_FALSE(items[2].isBroken);
    for (const StartupItem& item : items) {
        EXPECT_EQ(item.kind, StartupKind::loginItem);
        EXPECT_EQ(item.source, StartupSource::legacyLoginItem);
        EXPECT_TRUE(item.runAtLoad);
        // These items are shown but cannot be switched here; the block refers to the system
        // settings instead.
        EXPECT_EQ(item.toggleBlock, StartupToggleBlock::systemSettings);
        EXPECT_TRUE(item.isEnabled());
    }
}

// In test mode one simulated launchctl serves the scanner and the toggler: a switch is seen when
// the state is read again.
TEST_F(StartupScannerTest, ASwitchInTestModeIsSeenByTheNextStateRead) {
    job(MacTree::home, "LaunchAgents/a.plist", labelled("com.example.a", "/bin/true"));
    auto simulated = std::make_shared<SimulatedLaunchctl>();
    StartupScanner scan = scanner(simulated);
    std::vector<StartupItem> items = scan.scan({});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].override, std::nullopt);
    EXPECT_FALSE(items[0].isLoaded);

    // The scanner, the toggler and the switch must hold the same simulated object, since a switch
    // is recorded there. With separate objects the next state read would not see the change.
    StartupToggler toggler{mac_.homeFolder(), mac_.root(), 501, simulated,
                           std::make_shared<SimulatedLaunchJobSwitch>(mac_.root(), 501, simulated)};
    // An ASSERT stops the test at a failed switch, as the checks after it would say nothing about
    // the state read.
    ASSERT_EQ(toggler.setEnabled(true, items[0]), StartupToggleOutcome::done());
    // withState() takes the items already found and renews their launchd state. The result
    // replaces items, so the next switch starts from the current state and not from the one before
    // it.
    items = scan.withState(items);
    // The override reads as launchd's disabled flag: switching on stores false, which differs from
    // the empty value before the first switch, and switching off stores true.
    EXPECT_EQ(items[0].override, false);
    EXPECT_TRUE(items[0].isLoaded);

    ASSERT_EQ(toggler.setEnabled(false, items[0]), StartupToggleOutcome::done());
    items = scan.withState(items);
    EXPECT_EQ(items[0].override, true);
    EXPECT_FALSE(items[0].isLoaded);
    EXPECT_FALSE(items[0].isEnabled());
}

}  // namespace
}  // namespace lumora::engine
