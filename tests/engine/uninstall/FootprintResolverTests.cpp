/*
 * Follows a fingerprint's file patterns from text to the items a search may offer. The first tests
 * turn a pattern into an anchor, meaning a start folder and the path below it, and split
 * expressions into components. The next ones look for candidates in a temporary tree, with care
 * for letter case, consent folders and listing each folder once. The last ones cover placement,
 * which judges a path by where it lies, and resolve, which joins these steps, merges the roles
 * found for one path and drops applications, exclusions and refused places.
 */
#include "engine/uninstall/FootprintResolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "UninstallFixtures.h"

namespace lumora::engine {
namespace {

using namespace uninstall_tests;
using Anchor = FootprintResolver::Anchor;
using Placement = FootprintResolver::Placement;

// Plain values with no tree behind them, for tests that compare paths as text.
ScanEnvironment macEnvironment() {
    ScanEnvironment env;
    env.home = "/Users/a";
    env.systemRoot = "/";
    return env;
}

// Takes its list by value, so the caller's stays as it was. The order is by byte, which puts
// capitals before small letters; the receipts test depends on that.
std::vector<std::string> sorted(std::vector<std::string> list) {
    std::sort(list.begin(), list.end());
    return list;
}

TEST(FootprintAnchor, ByHomeSystemRootAndRoot) {
    FootprintResolver resolver(macEnvironment());
    // The second argument of literal is the base folder. A relative pattern starts there:
    // "Caches/x" on "/Library" gives "/Library" and "Caches/x", and a base written "Library" means
    // the same folder. An absolute pattern may still go below the base: "/Foo/bar" on "~/Library"
    // becomes "Foo/bar" in the home's Library, while "/Library/Foo" on that base stays at the
    // root.
    struct Case {
        AppFingerprint::File file;
        // Empty when there is no place to start: the bare home, another user's "~bob", a relative
        // pattern without a base, or an empty pattern. "/etc" and "/VAR" gain "private/" in front,
        // found in any letter case, and keep the spelling of the pattern.
        std::optional<Anchor> anchor;
    } cases[] = {
        {literal("~/Library/Preferences/com.example.plist"),
         Anchor{"/Users/a", "Library/Preferences/com.example.plist"}},
        {literal("~"), std::nullopt},
        {literal("~/"), std::nullopt},
        {literal("~bob/Library"), std::nullopt},
        {literal("Library/x"), std::nullopt},
        {literal("", "~"), std::nullopt},
        {literal("/etc/example.conf"), Anchor{"/", "private/etc/example.conf"}},
        {literal("/VAR/db/x"), Anchor{"/", "private/VAR/db/x"}},
        {literal("/Foo/bar", "~/Library"), Anchor{"/Users/a/Library", "Foo/bar"}},
        {literal("/Library/Foo", "~/Library"), Anchor{"/", "Library/Foo"}},
        {literal("Caches/x", "/Library"), Anchor{"/Library", "Caches/x"}},
        {literal("Caches/x", "Library"), Anchor{"/Library", "Caches/x"}},
        {literal("x", "~"), Anchor{"/Users/a", "x"}},
        {literal("x", "~/"), Anchor{"/Users/a", "x"}},
        {literal("x", "/"), Anchor{"/", "x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(resolver.anchor(c.file), c.anchor) << c.file.pattern;
}

TEST(FootprintAnchor, PatternComponentsAndTheirLiterals) {
    // The backslashes stay in the pieces, because the last one is still an expression to be
    // matched later.
    EXPECT_EQ(FootprintResolver::pathComponents("Library/Caches/com\\.example\\..*"),
              (std::vector<std::string>{"Library", "Caches", "com\\.example\\..*"}));
    // A slash inside a bracketed set is part of the expression and does not separate components.
    EXPECT_EQ(FootprintResolver::pathComponents("[a/b]x/y"),
              (std::vector<std::string>{"[a/b]x", "y"}));
    // An escaped slash does not separate either. The two at the end do, so "a\/b//" gives three
    // pieces, the last two of them empty.
    EXPECT_EQ(FootprintResolver::pathComponents("a\\/b//"),
              (std::vector<std::string>{"a\\/b", "", ""}));
    struct Case {
        const char* component;
        std::optional<std::string> literal;
    } cases[] = {
        {"Application Support", "Application Support"},
        {"com\\.example", "com.example"},
        {"com.example", "com.example"},
        {"Caches.*", std::nullopt},
        {"\\d+", std::nullopt},
        {"a\\1", std::nullopt},
        {"(x)", std::nullopt},
        {"x$", std::nullopt},
        {"trailing\\", std::nullopt},
        {"a\\ b\\-c", "a b-c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FootprintResolver::literal(c.component), c.literal) << c.component;
}

class FootprintCandidates : public ::testing::Test {
  protected:
    // Makes a new resolver for each call. A resolver lists a folder only once, so a shared one
    // could miss the files a test adds between two calls.
    std::vector<std::string> candidates(const AppFingerprint::File& file,
                                        bool skipsConsentPlaces = false,
                                        const TaskContext& context = {}) {
        ScanEnvironment env = environment(mac_);
        env.skipsConsentPlaces = skipsConsentPlaces;
        return sorted(FootprintResolver(env, context).candidates(file));
    }
    std::string home(const std::string& relative) { return mac_.path(MacTree::home, relative); }
    std::string root(const std::string& relative) { return mac_.path(MacTree::system, relative); }

    MacTree mac_;
};

TEST_F(FootprintCandidates, LiteralsExistOrNameNothingAndIgnoreLetterCase) {
    mac_.file(MacTree::home, "Library/Preferences/com.example.plist")
        .file(MacTree::system, "private/etc/example.conf");
    std::string prefs = home("Library/Preferences/com.example.plist");
    EXPECT_EQ(candidates(literal("~/Library/Preferences/com.example.plist")),
              std::vector<std::string>{prefs});
    // The answer carries the spelling on disk and not that of the pattern, so one item cannot turn
    // up under two names.
    EXPECT_EQ(candidates(literal("~/library/PREFERENCES/Com.Example.plist")),
              std::vector<std::string>{prefs});
    EXPECT_EQ(candidates(literal("~/Library/Preferences/com.other.plist")),
              std::vector<std::string>{});
    // The tree holds the file only under private/etc, so the anchor's rewriting of "/etc" is what
    // finds it.
    EXPECT_EQ(candidates(literal("/etc/example.conf")),
              std::vector<std::string>{root("private/etc/example.conf")});
    // The home folder alone has no anchor and so can never become a candidate.
    EXPECT_EQ(candidates(literal("~")), std::vector<std::string>{});
}

TEST_F(FootprintCandidates, ExpressionsListTheirLiteralFolderAndAtMostThreeLevels) {
    // The last two names must not match: "org.example" begins differently, and "com.example" lacks
    // the second dot that the expression demands.
    for (const char* name : {"com.example.app", "com.example.tool", "org.example", "com.example"})
        mac_.folder(MacTree::home, std::string("Library/Caches/") + name);
    EXPECT_EQ(candidates(expression("Library/Caches/com\\.example\\..*", "~")),
              (std::vector<std::string>{home("Library/Caches/com.example.app"),
                                        home("Library/Caches/com.example.tool")}));
    // The literal folders may be written in another letter case, as on the rules' volume.
    EXPECT_EQ(candidates(expression("library/caches/com\\.example\\.app", "~")),
              (std::vector<std::string>{home("Library/Caches/com.example.app")}));

    mac_.file(MacTree::home, "Library/Application Support/a/Caches/x")
        .file(MacTree::home, "Library/Application Support/a/b/Caches/x");
    EXPECT_EQ(candidates(expression(".*/Caches/x", "~/Library/Application Support")),
              (std::vector<std::string>{home("Library/Application Support/a/Caches/x")}));

    // Below the literal folder "a" come four expression levels, one over the limit of three. The
    // pattern is refused before any folder is read, which the empty record of the probe confirms.
    auto probe = std::make_shared<AccessProbe>();
    EXPECT_EQ(candidates(expression("a/.*/.*/.*/.*", "~"), false, {.probe = probe}),
              std::vector<std::string>{});
    EXPECT_EQ(probe->recorded(), std::vector<std::string>{});  // nothing listed
    // An expression that cannot be compiled yields no candidates and does not throw out of the
    // search.
    EXPECT_EQ(candidates(expression("Library/Caches/(unclosed", "~")), std::vector<std::string>{});
}

TEST_F(FootprintCandidates, Receipts) {
    // A receipt is found by its file name without the extension, which has to be .bom or .plist.
    // The .txt file has a matching name and must still be left out.
    mac_.file(MacTree::system, "private/var/db/receipts/com.example.pkg.bom")
        .file(MacTree::system, "private/var/db/receipts/com.example.pkg.plist")
        .file(MacTree::system, "private/var/db/receipts/com.example.app.bom")
        .file(MacTree::system, "private/var/db/receipts/COM.EXAMPLE.tool.plist")
        .file(MacTree::system, "private/var/db/receipts/com.example.app.txt")
        .file(MacTree::system, "private/var/db/receipts/org.example.plist");
    std::string receipts = root("private/var/db/receipts/");
    // The result is compared as it comes, without sorted(), so this also checks that .bom precedes
    // .plist.
    EXPECT_EQ(FootprintResolver(environment(mac_)).candidates(receipt("com.example.pkg", false)),
              (std::vector<std::string>{receipts + "com.example.pkg.bom",
                                        receipts + "com.example.pkg.plist"}));
    EXPECT_EQ(candidates(receipt("com.example.app", false)),
              std::vector<std::string>{receipts + "com.example.app.bom"});
    // The expression is held against the package name in any letter case: "com.example.(app|tool)"
    // also takes COM.EXAMPLE.tool. That file comes first only because sorted() puts capitals in
    // front.
    EXPECT_EQ(candidates(receipt("com\\.example\\.(app|tool)", true)),
              (std::vector<std::string>{receipts + "COM.EXAMPLE.tool.plist",
                                        receipts + "com.example.app.bom"}));
    EXPECT_EQ(candidates(receipt("com\\.example\\..*", true)).size(), 4u);  // and the .pkg pair
    EXPECT_EQ(candidates(receipt("(", true)), std::vector<std::string>{});
}

TEST_F(FootprintCandidates, ConsentPlacesAreNeverEnteredWhenSkipped) {
    // Documents is a folder for which macOS asks the user's consent, while Projects is an ordinary
    // one. Skipping consent places must keep the first out without losing the second.
    mac_.file(MacTree::home, "Documents/Example/x").file(MacTree::home, "Projects/x");
    EXPECT_EQ(candidates(expression("Example/.*", "~/Documents"), true),
              std::vector<std::string>{});
    EXPECT_EQ(candidates(literal("~/Documents/Example/x"), true), std::vector<std::string>{});
    // The walk starts in the home itself, which is allowed, and passes over the consent folders it
    // meets there.
    EXPECT_EQ(candidates(expression(".*/x", "~"), true),
              std::vector<std::string>{home("Projects/x")});
    mac_.file(MacTree::home, "Documents/x");
    EXPECT_EQ(candidates(expression(".*/x", "~"), false),
              (std::vector<std::string>{home("Documents/x"), home("Projects/x")}));
}

TEST_F(FootprintCandidates, EachFolderIsListedOncePerResolver) {
    mac_.file(MacTree::home, "Library/Caches/a");
    // The probe records the path of each folder that gets listed, so counting a path tells how
    // often the disk was read.
    auto probe = std::make_shared<AccessProbe>();
    FootprintResolver resolver(environment(mac_), {.probe = probe});
    // A copy shares the listings of its original. Were they held apart, the second walk would read
    // Library/Caches again and the count below would be two.
    FootprintResolver copy = resolver;
    std::string caches = home("Library/Caches");
    EXPECT_EQ(resolver.walk(caches, 1).size(), 1u);
    EXPECT_EQ(copy.walk(caches, 1).size(), 1u);
    std::vector<std::string> recorded = probe->recorded();
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), caches), 1);

    // Copies on several threads at once still list a folder once.
    std::string logs = home("Library/Logs");
    // The file has to exist before the threads start, because the first listing of Logs is the one
    // all of them receive.
    mac_.file(MacTree::home, "Library/Logs/a");
    std::vector<std::thread> threads;
    // Each thread holds its own copy of the resolver and the path, so nothing in the lambda refers
    // to this loop. Eight walks race for the same folder that nobody has listed yet.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([copy = resolver, logs] { EXPECT_EQ(copy.walk(logs, 1).size(), 1u); });
    // All threads must be done before the probe is read, or the count could miss a listing.
    for (std::thread& t : threads) t.join();
    // The earlier list is a copy made before the threads ran, so it has to be fetched again.
    recorded = probe->recorded();
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), logs), 1);
}

// ---- Resolving a whole fingerprint ----

TEST(FootprintPlacement, WhereItemsLieAndWhatThePolicyAllows) {
    ScanEnvironment env = macEnvironment();
    struct Case {
        const char* path;
        // The first flag agrees with the likelihood that resolve gives items in the same places:
        // true for a folder in Documents, false for one in Application Support. The second is true
        // for the allowed places outside the home. Empty means the item may not be offered at all,
        // as with the Library folder itself, its Caches folder, /System, and another user's home.
        std::optional<Placement> placement;
    } cases[] = {
        {"/Users/a/Documents/Example", Placement{true, false}},
        {"/Users/a/Library/Application Support/Example", Placement{false, false}},
        {"/Users/a/.example", Placement{false, false}},
        {"/Users/a/Library", std::nullopt},
        {"/Users/a/Library/Caches", std::nullopt},
        {"/Library/Application Support/Example", Placement{false, true}},
        {"/Users/Shared/Example", Placement{true, true}},
        {"/Applications/Example", Placement{true, true}},
        {"/System/Library/Example", std::nullopt},
        {"/Users/b/Library/Example", std::nullopt},
        {"/etc/example", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FootprintResolver::placement(c.path, env), c.placement) << c.path;
}

TEST(FootprintPlacement, SystemPathBelowATestRoot) {
    ScanEnvironment env = macEnvironment();
    // A slash at the end of the root must not matter when paths are compared with it.
    env.systemRoot = "/tmp/root/";
    EXPECT_EQ(FootprintResolver::systemPath("/tmp/root/Library/X", env), "/Library/X");
    // "/tmp/rootless" begins with the same letters as the root but is a different folder, so the
    // comparison has to end at a slash.
    EXPECT_EQ(FootprintResolver::systemPath("/tmp/rootless/X", env), std::nullopt);
    // The root itself is not below the root and therefore has no system path.
    EXPECT_EQ(FootprintResolver::systemPath("/tmp/root", env), std::nullopt);
    EXPECT_EQ(FootprintResolver::placement("/opt/X/y", env), std::nullopt);  // outside both
    env.systemRoot = "/";
    // The slash at the end is dropped, so both spellings of a folder give one answer.
    EXPECT_EQ(FootprintResolver::systemPath("/Library/X/", env), "/Library/X");
    EXPECT_EQ(FootprintResolver::systemPath("relative", env), std::nullopt);
}

TEST(FootprintSpread, DataRoleSpreadsToHoldingFoldersAndNestedDataGoes) {
    // All items get the same owner, so the results can differ only in path, role and likelihood.
    auto found = [](std::string url, Role role, bool likely = false) {
        return FoundFile{std::move(url), likely, {"com.x"}, role};
    };
    // Application Support/Example is data already, so the nested data item "db" goes.
    // Caches/Example begins as a cache but holds the data folder Models: it becomes likely data
    // itself, and Models goes. The file m1 stays although its folder went, since only nested data
    // is dropped. Caches/Other holds no data and keeps its role.
    std::vector<FoundFile> files = {
        found("/h/Library/Application Support/Example", Role::data, true),
        found("/h/Library/Application Support/Example/db", Role::data, true),
        found("/h/Library/Caches/Example", Role::cache),
        found("/h/Library/Caches/Example/Models", Role::data, true),
        found("/h/Library/Caches/Example/Models/m1", Role::file),
        found("/h/Library/Caches/Other", Role::cache),
    };
    EXPECT_EQ(FootprintResolver::spreadDataRole(files),
              (std::vector<FoundFile>{
                  found("/h/Library/Application Support/Example", Role::data, true),
                  found("/h/Library/Caches/Example", Role::data, true),
                  found("/h/Library/Caches/Example/Models/m1", Role::file),
                  found("/h/Library/Caches/Other", Role::cache),
              }));
}

class FootprintResolve : public ::testing::Test {
  protected:
    std::string home(const std::string& relative) { return mac_.path(MacTree::home, relative); }
    std::string root(const std::string& relative) { return mac_.path(MacTree::system, relative); }
    MacTree mac_;
};

TEST_F(FootprintResolve, ADataFileTakesOverAPathFoundFirst) {
    mac_.folder(MacTree::home, "Library/Application Support/Example");
    std::string folder = home("Library/Application Support/Example");
    AppFingerprint::File cache =
        literal("Library/Application Support/Example", "~", Role::cache, {"com.a"});
    AppFingerprint::File data =
        literal("Library/Application Support/Example", "~", Role::data, {"com.b"});
    // The three calls below share this resolver, so each result has to depend only on the files
    // passed in that call.
    FootprintResolver resolver(environment(mac_));
    // One item comes out for the two patterns. The data role wins although it came second, and
    // with it the item becomes likely, but the owners remain those of the first pattern.
    EXPECT_EQ(resolver.resolve({cache, data}, nullptr),
              (std::vector<FoundFile>{{folder, true, {"com.a"}, Role::data}}));
    // In the other order the role is the same and the owners are now those of the data pattern,
    // which came first.
    EXPECT_EQ(resolver.resolve({data, cache}, nullptr),
              (std::vector<FoundFile>{{folder, true, {"com.b"}, Role::data}}));
    // Written with a small "example", this pattern still leads to the same folder on disk. A cache
    // that comes second changes nothing, so the plain file role of the first pattern stands.
    AppFingerprint::File file = literal("~/Library/Application Support/example");
    EXPECT_EQ(resolver.resolve({file, cache}, nullptr),
              (std::vector<FoundFile>{{folder, false, {}, Role::file}}));
}

TEST_F(FootprintResolve, ApplicationsAndWhatTheyHoldAreNeverAnswered) {
    mac_.app(MacTree::system, "Applications/Example.app").id("com.example.app");
    mac_.app(MacTree::system, "Applications/Installed.app").id("com.example.installed");
    mac_.file(MacTree::system, "Applications/Example.app/Contents/Resources/x")
        .file(MacTree::system, "Applications/Installed.app/Contents/Resources/x");
    mac_.app(MacTree::system, "Applications/Suite/Example.app").id("com.example.app");
    mac_.app(MacTree::system, "Applications/Mixed/Other.app").id("com.other.app");
    // Mixed also holds an application other than the one to be removed, and that alone must keep
    // the folder from being answered.
    mac_.file(MacTree::system, "Applications/Mixed/readme");
    // Only the inner bundle is created as an application here. Loose.app is merely the folder
    // around it, and it is answered like any other folder in spite of its name.
    mac_.app(MacTree::system, "Applications/Loose.app/Contents/Helpers/Inner.app");
    // The application being removed. Suite holds nothing besides it, which is why that folder may
    // be answered as a whole.
    InstalledApp app(root("Applications/Suite/Example.app"), "Example", "com.example.app");
    InstalledApp installed(root("Applications/Installed.app"), "Installed",
                           "com.example.installed");
    FootprintResolver resolver(environment(mac_, {app, installed}));
    std::vector<AppFingerprint::File> files = {
        literal("/Applications/Suite/Example.app/Contents/Resources"),
        literal("/Applications/Installed.app/Contents/Resources/x"),
        literal("/Applications/Installed.app"),
        literal("/Applications/Suite"),
        literal("/Applications/Mixed"),
        literal("/Applications/Loose.app"),
    };
    // Two of the six patterns survive. The contents of both bundles are refused, even those of the
    // application being removed, as are the installed bundle itself and Mixed with its foreign
    // application.
    EXPECT_EQ(resolver.resolve(files, &app),
              (std::vector<FoundFile>{{root("Applications/Suite"), true, {}, Role::file},
                                      {root("Applications/Loose.app"), true, {}, Role::file}}));
    // Without the application the suite's folder holds a bundle that is no one's to give.
    EXPECT_EQ(resolver.resolve({literal("/Applications/Suite")}, nullptr),
              std::vector<FoundFile>{});
}

TEST_F(FootprintResolve, ExclusionsAndPolicyRefusalsAreDropped) {
    mac_.folder(MacTree::home, "Library/Caches/com.example.app")
        .folder(MacTree::home, "Library/Logs/Example")
        .folder(MacTree::home, "Documents/Example")
        .folder(MacTree::system, "Library/Application Support/Example")
        .folder(MacTree::system, "System/Library/Example");
    ScanEnvironment env = environment(mac_);
    // Excluding a folder excludes what lies in it: the pattern names Logs/Example, and the
    // exclusion names only Logs.
    env.exclusions = {home("Library/Logs")};
    FootprintResolver resolver(env);
    // Six patterns go in and three items come out, in the order of the patterns. Logs/Example
    // falls to the exclusion; Library/Caches and /System/Library/Example have no placement.
    std::vector<AppFingerprint::File> files = {
        literal("~/Library/Caches/com.example.app"),
        literal("~/Library/Logs/Example"),
        literal("~/Library/Caches"),
        literal("~/Documents/Example"),
        literal("/Library/Application Support/Example"),
        literal("/System/Library/Example"),
    };
    EXPECT_EQ(resolver.resolve(files, nullptr),
              (std::vector<FoundFile>{
                  {home("Library/Caches/com.example.app"), false, {}, Role::file},
                  {home("Documents/Example"), true, {}, Role::file},
                  {root("Library/Application Support/Example"), false, {}, Role::file},
              }));
}

}  // namespace
}  // namespace lumora::engine
