/*
 * Checks the search for the files an application leaves around the system. RelatedFilesFinder
 * walks a fixed list of places, matching names by identifier, application name, executable or
 * group, then adds the helper tools named by launch jobs and the files known from a fingerprint.
 * The matches become sized items with a removal action, behind the application's own bundle. The
 * tests follow that path from the places and the identifier rule through matches and
 * footprintMatches to find, which joins them all. The fixtures keep a temporary tree, and a test
 * describes the installed applications in the environment it passes.
 */
#include "engine/uninstall/RelatedFilesFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "UninstallFixtures.h"

namespace lumora::engine {

// Readable failures for the item lists below.
void PrintTo(const RelatedItem& item, std::ostream* out) {
    *out << "{" << item.url << " | " << item.location << " | " << item.size
         << (item.isDirectory ? " dir" : "") << (item.needsPrivileges ? " root" : "")
         << (item.action.kind() == CleanAction::Kind::unloadLaunchJob
                 ? " unload " + item.action.payload()
                 : "")
         << (item.isApplicationBundle ? " bundle" : "") << (item.isLikely ? " likely" : "")
         << " reason " << static_cast<int>(item.likelyReason) << " shared";
    // Sharers come last because their number varies; an item without any ends in the bare word
    // "shared".
    for (const std::string& s : item.sharedWith) *out << " " << s;
    *out << "}";
}

// GoogleTest finds PrintTo through the namespace of the argument's type. It has to stay in
// lumora::engine; inside the unnamed namespace below it would not be found, and failures would
// show raw bytes.
void PrintTo(const RelatedFilesFinder::Match& m, std::ostream* out) {
    *out << "{" << m.url << " | " << m.label << (m.privileged ? " root" : "")
         << (m.likely ? " likely" : "") << " reason " << static_cast<int>(m.reason) << "}";
}

namespace {

using namespace uninstall_tests;
using Match = RelatedFilesFinder::Match;
using Reason = RelatedItem::LikelyReason;

// Sizes in these tests are whole multiples of this, so that the space a file takes on disk equals
// its length. Thirty-three blocks, for instance, are 135168 bytes.
constexpr std::int64_t block = 4096;

// ---- Places ----

TEST(RelatedPlaces, TwentyTwoPlacesWithFixedLabels) {
    auto places = RelatedFilesFinder::places("/Users/a", "/");
    ASSERT_EQ(places.size(), 22u);
    EXPECT_EQ(places.front().url, "/Users/a/Library/Application Support");
    EXPECT_EQ(places.back().url, "/Library/PrivilegedHelperTools");
    // The order of the places is fixed: numbers 0 to 13 lie in the home and need no privileges, 14
    // to 21 lie in the system's /Library and do. A new place has to go into the right group, or
    // the checks by index fail.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& p = places[i];
        EXPECT_EQ(p.privileged, i >= 14) << p.label;
        // The flags add up as 0 or 1 each, so this says that a place has at most one special kind.
        EXPECT_LE(p.isLaunchJobs + p.isGroupContainers + p.isDiagnostics, 1) << p.label;
        EXPECT_TRUE(p.label.starts_with(i >= 14 ? "/Library/" : "~/Library/")) << p.label;
    }
    // The same places below a test root, with a slash after the home that must not end up doubled
    // in the paths.
    auto test = RelatedFilesFinder::places("/tmp/t/Users/a/", "/tmp/t");
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Labels do not depend on where the home and the root lie, so they never show the path of
        // a test tree.
        EXPECT_EQ(test[i].label, places[i].label);
        // "/Users/a" is 8 characters long. Cutting them off a home path leaves "/Library/...", to
        // which the test home is put in front; a system path is kept whole and gets the test root.
        EXPECT_EQ(test[i].url,
                  (i >= 14 ? "/tmp/t" : "/tmp/t/Users/a") + places[i].url.substr(i >= 14 ? 0 : 8));
    }
    // The label has to be one from the list, because the result of the search is used without
    // looking whether there is one.
    auto named = [&](const std::string& label) {
        return *std::find_if(places.begin(), places.end(),
                             [&](const auto& p) { return p.label == label; });
    };
    // Matching by plain name is a property of each place and not of the folder's name: the home's
    // Caches allows it and the system's does not.
    EXPECT_TRUE(named("~/Library/Caches").byName);
    EXPECT_FALSE(named("/Library/Caches").byName);
    EXPECT_TRUE(named("~/Library/Logs").byName && named("/Library/Logs").byName);
    // Reports are matched by executable, so neither reports folder takes part in matching by
    // application name.
    EXPECT_TRUE(named("~/Library/Logs/DiagnosticReports").isDiagnostics &&
                !named("~/Library/Logs/DiagnosticReports").byName &&
                !named("/Library/Logs/DiagnosticReports").byName);
    // All three launch folders are read as jobs, but the one in the home belongs to the user and
    // needs no privileges.
    EXPECT_TRUE(named("/Library/LaunchDaemons").isLaunchJobs &&
                named("/Library/LaunchAgents").isLaunchJobs &&
                named("~/Library/LaunchAgents").isLaunchJobs &&
                !named("~/Library/LaunchAgents").privileged);
    EXPECT_TRUE(named("~/Library/Group Containers").isGroupContainers);
    // ByHost lies inside Preferences and is still a place of its own, with its own label.
    EXPECT_EQ(named("~/Library/Preferences/ByHost").url, "/Users/a/Library/Preferences/ByHost");
}

// ---- The identifier rule ----

TEST(RelatedOwnership, IdentifiersExtendedByDotPiecesUnlessClaimed) {
    // The application's own identifiers, first alone and then together with one that is embedded
    // in its bundle.
    std::vector<std::string> alone = {"com.acme.editor"};
    std::vector<std::string> embedding = {"com.acme.editor", "com.acme.editor.pro"};
    std::unordered_set<std::string> none;
    // Identifiers that belong to other installed applications.
    std::unordered_set<std::string> pro = {"com.acme.editor.pro"};
    struct Case {
        const char* name;
        // Held by reference, so the lists above must outlive the table.
        const std::vector<std::string>& ids;
        const std::unordered_set<std::string>& others;
        // A name is owned when it equals an identifier or goes on after it with a dot:
        // "com.acme.editor.helper" is, "com.acme.editorx" is not. Pieces such as beta and nightly
        // are refused, even after an empty piece as in "..edge.x". Once another application has
        // "com.acme.editor.pro", that name and "com.acme.editor.pro.agent" are no longer owned,
        // while "com.acme.editor.agent" still is. With pro among the application's own
        // identifiers, its agent is owned again.
        bool owned;
    } cases[] = {
        {"com.acme.editor", alone, none, true},
        {"com.acme.editor.helper", alone, none, true},
        {"com.acme.editor.beta", alone, none, false},
        {"com.acme.editor.nightly", alone, none, false},
        {"com.acme.editor..edge.x", alone, none, false},
        {"com.acme.editorx", alone, none, false},
        {"com.acme", alone, none, false},
        {"com.acme.editor.pro.agent", alone, pro, false},
        {"com.acme.editor.pro", alone, pro, false},
        {"com.acme.editor.agent", alone, pro, true},
        {"com.acme.editor.pro.agent", embedding, none, true},
        {"com.acme.editor.agent", embedding, none, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RelatedFilesFinder::isOwned(c.name, c.ids, c.others), c.owned) << c.name;
}

// ---- The place walk ----

class RelatedMatching : public ::testing::Test {
  protected:
    RelatedMatching() : editor_(mac_.app(MacTree::system, "Applications/Editor.app")) {
        // The name and identifier have to agree with editor() below, which states them a second
        // time instead of reading them from this bundle.
        editor_.id("com.acme.editor").name("Editor").executable("Editor");
        mac_.libraries();
    }
    InstalledApp app(const std::string& relative, const std::string& name, const std::string& id) {
        return InstalledApp(mac_.path(MacTree::system, relative), name, id);
    }
    InstalledApp editor() { return app("Applications/Editor.app", "Editor", "com.acme.editor"); }
    // The first application is the one searched for, so the list may not be empty. The others only
    // count as installed, which can take matches away from the first.
    std::vector<std::string> urls(const std::vector<InstalledApp>& apps) {
        std::vector<std::string> found;
        // The environment is built anew for each call, so the same tree can be searched with
        // different sets of installed applications.
        for (const Match& m : finder_.matches(environment(mac_, apps), apps.front()))
            found.push_back(m.url);
        std::sort(found.begin(), found.end());
        return found;
    }
    std::string home(const std::string& relative) { return mac_.path(MacTree::home, relative); }
    std::string root(const std::string& relative) { return mac_.path(MacTree::system, relative); }

    MacTree mac_;
    MacTree::Bundle editor_;
    // Has to stand before finder_, which is built from it. Groups that a test adds later still
    // reach the finder.
    FakeEntitlements signatures_;
    RelatedFilesFinder finder_{signatures_};
};

TEST_F(RelatedMatching, ByNameOnlyForUniqueNamesOfFourCharacters) {
    // Both folders bear the name of an application, but "pad" has three letters, one too few for
    // matching by name.
    mac_.folder(MacTree::home, "Library/Caches/editor").folder(MacTree::home, "Library/Caches/pad");
    std::vector<Match> hits = finder_.matches(environment(mac_, {editor()}), editor());
    // The folder is written small and the application's name is not, and they still match. A hit
    // by name alone is marked as likely, because nothing but the name ties the folder to the
    // application.
    EXPECT_EQ(hits, (std::vector<Match>{{home("Library/Caches/editor"),
                                         "~/Library/Caches",
                                         false,
                                         true,
                                         Reason::nameOnly,
                                         {}}}));
    // The second application has the same name in capitals. Nobody can tell whose folder it is
    // then, so the name matches nothing for either.
    InstalledApp twin = app("Applications/Other/Editor.app", "EDITOR", "com.other.editor");
    EXPECT_EQ(urls({editor(), twin}), std::vector<std::string>{});
    InstalledApp pad = app("Applications/Pad.app", "Pad", "com.acme.pad");
    EXPECT_EQ(urls({pad}), std::vector<std::string>{});
}

TEST_F(RelatedMatching, DiagnosticReportsByTheExecutableOfThreeCharacters) {
    // The first two continue after the executable's name with a mark, "-" or "_", and match in any
    // letter case. "Editorial" continues with a letter and so names another program. The last fits
    // the identifier rule, which does not apply to reports.
    for (const char* report : {"Editor-2024-01-01-120000.ips", "editor_x.crash", "Editorial-1.ips",
                               "com.acme.editor.ips"})
        mac_.file(MacTree::home, std::string("Library/Logs/DiagnosticReports/") + report);
    EXPECT_EQ(urls({editor()}),
              (std::vector<std::string>{
                  home("Library/Logs/DiagnosticReports/Editor-2024-01-01-120000.ips"),
                  home("Library/Logs/DiagnosticReports/editor_x.crash")}));
    // Two letters are too few, even for a report that begins with exactly this name.
    editor_.executable("Ed");
    mac_.file(MacTree::home, "Library/Logs/DiagnosticReports/Ed-1.ips");
    EXPECT_EQ(urls({editor()}), std::vector<std::string>{});
}

TEST_F(RelatedMatching, GroupContainersByEntitlementWithTheirSharersOrByStrippedName) {
    mac_.app(MacTree::system, "Applications/Paint.app").id("com.acme.paint");
    mac_.app(MacTree::system, "Applications/Sketch.app").id("com.acme.sketch");
    mac_.app(MacTree::system, "Applications/Foreign.app").id("org.other.foreign");
    InstalledApp paint = app("Applications/Paint.app", "Paint", "com.acme.paint");
    InstalledApp sketch = app("Applications/Sketch.app", "Sketch", "com.acme.sketch");
    InstalledApp foreign = app("Applications/Foreign.app", "Foreign", "org.other.foreign");
    // Sketch is left out on purpose: it is installed and has a similar identifier, but it does not
    // declare the group.
    for (const InstalledApp& a : {editor(), paint, foreign})
        signatures_.groups[a.url] = {"TEAMID1234.com.acme.shared"};
    // The first folder is known by the entitlement. The second is declared by nobody and matches
    // because "com.acme.editor" remains when the team prefix is taken off. The third gives
    // "com.acme.paint" in the same way, which is not Editor's.
    mac_.folder(MacTree::home, "Library/Group Containers/TEAMID1234.com.acme.shared")
        .folder(MacTree::home, "Library/Group Containers/TEAMID1234.com.acme.editor")
        .folder(MacTree::home, "Library/Group Containers/TEAMID1234.com.acme.paint");
    std::vector<Match> hits =
        finder_.matches(environment(mac_, {editor(), paint, sketch, foreign}), editor());
    // The two folders are compared by path, so the order in which the walk met them does not
    // matter here.
    std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.url < b.url; });
    const std::string label = "~/Library/Group Containers";
    // The shared folder names Paint as its sharer. Foreign declares the same group and is still
    // not named, and neither is Sketch, which does not declare it.
    EXPECT_EQ(hits, (std::vector<Match>{
                        {home("Library/Group Containers/TEAMID1234.com.acme.editor"),
                         label,
                         false,
                         false,
                         Reason::nameOnly,
                         {}},
                        {home("Library/Group Containers/TEAMID1234.com.acme.shared"),
                         label,
                         false,
                         false,
                         Reason::nameOnly,
                         {"com.acme.paint"}},
                    }));
}

TEST_F(RelatedMatching, VendorFoldersAppleItemsAndExclusions) {
    // The folder "acme" bears the maker's name from com.acme.editor. It is searched one level down
    // and not matched itself, since Paint's files lie there too.
    mac_.folder(MacTree::home, "Library/Application Support/acme/editor")
        .folder(MacTree::home, "Library/Application Support/acme/com.acme.editor.cache")
        .folder(MacTree::home, "Library/Application Support/acme/paint")
        .folder(MacTree::home, "Library/Caches/com.apple.something")
        .folder(MacTree::home, "Library/Caches/com.acme.editor")
        .folder(MacTree::home, "Library/Logs/com.acme.editor");
    ScanEnvironment env = environment(mac_, {editor()});
    // This folder fits by its identifier and would be found without the exclusion.
    env.exclusions = {home("Library/Logs/com.acme.editor")};
    std::vector<Match> hits = finder_.matches(env, editor());
    std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.url < b.url; });
    const std::string support = "~/Library/Application Support";
    // Inside the maker's folder the identifier makes a certain match, while the plain name
    // "editor" makes only a likely one. Both carry the label of the place, without the maker's
    // folder in it.
    EXPECT_EQ(hits, (std::vector<Match>{
                        {home("Library/Application Support/acme/com.acme.editor.cache"),
                         support,
                         false,
                         false,
                         Reason::nameOnly,
                         {}},
                        {home("Library/Application Support/acme/editor"),
                         support,
                         false,
                         true,
                         Reason::nameOnly,
                         {}},
                        {home("Library/Caches/com.acme.editor"),
                         "~/Library/Caches",
                         false,
                         false,
                         Reason::nameOnly,
                         {}},
                    }));
}

TEST_F(RelatedMatching, AnEmbeddedCopyOfAnInstalledApplicationClaimsNothingOfIt) {
    // Editor carries a copy of Paint, which is also installed on its own: Paint's items stay
    // Paint's. A helper that exists only inside Editor is still Editor's.
    mac_.app(MacTree::system, "Applications/Editor.app/Contents/Helpers/Paint.app")
        .id("com.acme.paint");
    // No installed application has this identifier, so it counts as Editor's own.
    mac_.app(MacTree::system, "Applications/Editor.app/Contents/Helpers/Agent.app")
        .id("com.acme.agent");
    mac_.app(MacTree::system, "Applications/Paint.app").id("com.acme.paint");
    InstalledApp paint = app("Applications/Paint.app", "Paint", "com.acme.paint");
    mac_.file(MacTree::home, "Library/Preferences/com.acme.paint.plist")
        .folder(MacTree::home, "Library/Containers/com.acme.paint")
        .folder(MacTree::home, "Library/Caches/com.acme.paint.render")
        .folder(MacTree::home, "Library/Caches/com.acme.agent")
        .folder(MacTree::home, "Library/Caches/com.acme.editor");
    // The preferences, container and render cache of Paint are left alone, although Editor embeds
    // the same identifier.
    EXPECT_EQ(urls({editor(), paint}), (std::vector<std::string>{
                                           home("Library/Caches/com.acme.agent"),
                                           home("Library/Caches/com.acme.editor"),
                                       }));
    // Without the standalone copy the embedded one is Editor's, with all it names.
    EXPECT_EQ(urls({editor()}).size(), 5u);
}

TEST_F(RelatedMatching, LaunchJobsByLabelProgramOrAssociatedIdentifiers) {
    std::string helper = root("Library/PrivilegedHelperTools/com.acme.editor.helper");
    // Each list has a file name that says nothing about Editor and has to be matched by its
    // contents: the daemon by its label, the runner by a program inside Editor's bundle, the
    // associated one by an identifier in capitals. The unrelated job has none of these, and the
    // broken list cannot be read and is passed over.
    mac_.file(MacTree::system, "Library/PrivilegedHelperTools/com.acme.editor.helper")
        .launchJob(MacTree::system, "Library/LaunchDaemons/com.other.daemon.plist",
                   "com.acme.editor.helper", {helper})
        .launchJob(MacTree::system, "Library/LaunchDaemons/com.other.unrelated.plist",
                   "com.other.unrelated", {"/usr/local/bin/x"})
        .launchJob(MacTree::home, "Library/LaunchAgents/runner.plist", "runner",
                   {root("Applications/Editor.app/Contents/MacOS/Editor")})
        .plist(MacTree::home, "Library/LaunchAgents/associated.plist",
               Plist::dictionary({{"Label", Plist::of("associated")},
                                  {"AssociatedBundleIdentifiers", Plist::of("COM.ACME.EDITOR")}}))
        .contents(MacTree::home, "Library/LaunchAgents/broken.plist", "not a list");
    std::vector<Match> hits = finder_.matches(environment(mac_, {editor()}), editor());
    // Three job lists and the helper tool.
    ASSERT_EQ(hits.size(), 4u);
    // The helper tool is listed once, where the place walk found it by name.
    EXPECT_EQ(std::count_if(hits.begin(), hits.end(), [&](auto& m) { return m.url == helper; }), 1);
    std::vector<std::string> found;
    for (const Match& m : hits) found.push_back(m.url);
    std::sort(found.begin(), found.end());
    std::vector<std::string> expected = {
        home("Library/LaunchAgents/associated.plist"), home("Library/LaunchAgents/runner.plist"),
        root("Library/LaunchDaemons/com.other.daemon.plist"), helper};
    // Both lists are sorted before they are compared, as the order by path depends on where the
    // tree lies.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    // A helper that only the job names is added after the walk, under the helper-tool place.
    mac_.launchJob(MacTree::system, "Library/LaunchDaemons/com.other.tooljob.plist",
                   "com.acme.editor.tool", {root("Library/PrivilegedHelperTools/tool")})
        .file(MacTree::system, "Library/PrivilegedHelperTools/tool");
    hits = finder_.matches(environment(mac_, {editor()}), editor());
    // The name "tool" says nothing about Editor; only the job leads to it. Being last in the list
    // shows that it was added after the walk, and it carries the label and privileges of the place
    // it lies in.
    EXPECT_EQ(hits.back(), (Match{root("Library/PrivilegedHelperTools/tool"),
                                  "/Library/PrivilegedHelperTools",
                                  true,
                                  false,
                                  Reason::nameOnly,
                                  {}}));

    // A program that climbs out of the helper-tool folder is no helper tool there, and one the
    // user excluded is not listed either.
    mac_.folder(MacTree::home, "Documents/Thesis")
        .launchJob(MacTree::system, "Library/LaunchDaemons/com.other.climber.plist",
                   "com.acme.editor.climber",
                   {root("Library/PrivilegedHelperTools/../../Users/tester/Documents/Thesis")});
    ScanEnvironment env = environment(mac_, {editor()});
    // The job still names this tool, so the exclusion has to be applied to the added helpers as
    // well and not only to the walk.
    env.exclusions = {root("Library/PrivilegedHelperTools/tool")};
    hits = finder_.matches(env, editor());
    // The climbing path begins like one in the helper-tool folder, but its two ".." lead to the
    // root and from there to the user's Thesis folder. Comparing only the beginning of the path
    // would offer that folder for removal.
    for (const Match& m : hits) {
        EXPECT_EQ(m.url.find(".."), std::string::npos) << m.url;
        EXPECT_NE(m.url, root("Library/PrivilegedHelperTools/tool"));
    }
    // Only the program is refused. The job's own list is still matched by its label.
    EXPECT_EQ(std::count_if(hits.begin(), hits.end(),
                            [&](auto& m) {
                                return m.url ==
                                       root("Library/LaunchDaemons/com.other.climber.plist");
                            }),
              1);
}

// ---- The whole search ----

class RelatedSearch : public RelatedMatching {
  protected:
    // A file of `blocks` allocated blocks; a folder holding one when `folder`.
    void sized(MacTree::Side side, const std::string& relative, std::int64_t blocks,
               bool folder = false) {
        // A folder gets its size from the one file in it, so the expected size is the same number
        // of blocks in both cases.
        mac_.file(side, folder ? relative + "/content" : relative,
                  static_cast<std::size_t>(blocks * block));
    }
    // A launch job's property list padded to `blocks` allocated blocks.
    void job(MacTree::Side side, const std::string& relative, Plist job, std::int64_t blocks) {
        // The 1000 bytes left free are for the rest of the property list, which then fills the
        // last block only in part. For 14 blocks the padding is 57344 - 1000 = 56344 characters.
        // The number of blocks has to be at least 1, since 0 would give a negative length. The
        // list is passed by value, so the caller's stays as it was.
        job.set("Padding",
                Plist::of(std::string(static_cast<std::size_t>(blocks * block - 1000), 'x')));
        mac_.plist(side, relative, job);
    }
    std::vector<RelatedItem> find(const InstalledApp& app, const ScanEnvironment& env) {
        return finder_.find(app, env);
    }
};

TEST_F(RelatedSearch, AnApplicationWithFilesInEveryPlace) {
    using S = MacTree::Side;
    const S h = MacTree::home, r = MacTree::system;
    // The login item's identifier becomes one of Editor's own, which is what its separate
    // container is matched by.
    mac_.app(r, "Applications/Editor.app/Contents/Library/LoginItems/Login.app")
        .id("com.acme.editor.login");
    mac_.app(r, "Applications/Paint.app").id("com.acme.paint");
    // This identifier extends Editor's by a dot piece. As it is installed, everything under
    // com.acme.editor.pro must be kept out of the answer.
    mac_.app(r, "Applications/Editor Pro.app").id("com.acme.editor.pro");
    mac_.app(r, "Applications/Viewer.app").id("com.other.viewer");
    InstalledApp paint = app("Applications/Paint.app", "Paint", "com.acme.paint");
    InstalledApp pro = app("Applications/Editor Pro.app", "Editor Pro", "com.acme.editor.pro");
    InstalledApp viewer = app("Applications/Viewer.app", "Viewer", "com.other.viewer");
    // Editor and Paint declare the same group, so its container is found for Editor with Paint as
    // the sharer.
    signatures_.groups[editor().url] = {"TEAM123456.com.acme.shared"};
    signatures_.groups[paint.url] = {"TEAM123456.com.acme.shared"};
    std::string helper = root("Library/PrivilegedHelperTools/com.acme.editor.helper");

    // The 22 places, in order.
    sized(h, "Library/Application Support/com.acme.editor/data.db", 40);
    // Lies inside the folder above and has no row of its own: the folder counts 40 + 5 = 45
    // blocks. Every row has a size of its own, so the order by size is fixed and a mistake shows
    // which item it belongs to.
    sized(h, "Library/Application Support/com.acme.editor/Models", 5, true);
    sized(h, "Library/Application Support/acme/Editor", 7, true);
    sized(h, "Library/Caches/com.acme.editor", 33, true);
    sized(h, "Library/Containers/com.acme.editor", 50, true);
    sized(h, "Library/Containers/com.acme.editor.login", 6, true);
    sized(h, "Library/Group Containers/TEAM123456.com.acme.shared", 21, true);
    sized(h, "Library/Group Containers/TEAM123456.com.acme.editor", 22, true);
    sized(h, "Library/Preferences/com.acme.editor.plist", 2);
    // The piece before ".plist" belongs to the machine. To the identifier rule it is one more dot
    // piece, so the name is still Editor's.
    sized(h, "Library/Preferences/ByHost/com.acme.editor.0A1B2C3D.plist", 3);
    sized(h, "Library/Saved Application State/com.acme.editor.savedState", 4, true);
    sized(h, "Library/Logs/Editor/session.log", 8);
    sized(h, "Library/Logs/DiagnosticReports/Editor-2024-01-01-120000.ips", 9);
    sized(h, "Library/HTTPStorages/com.acme.editor", 10, true);
    sized(h, "Library/WebKit/com.acme.editor", 11, true);
    sized(h, "Library/Cookies/com.acme.editor.binarycookies", 12);
    sized(h, "Library/Application Scripts/com.acme.editor", 13, true);
    job(h, "Library/LaunchAgents/com.acme.editor.agent.plist",
        Plist::dictionary({{"Label", Plist::of("com.acme.editor.agent")}}), 14);
    // Neither the file name nor the label points to Editor; the associated identifier alone does.
    // The label bears a system identifier, so the list may be removed but no job unloaded under
    // that label.
    job(h, "Library/LaunchAgents/org.thing.plist",
        Plist::dictionary({{"Label", Plist::of("com.apple.sneaky")},
                           {"AssociatedBundleIdentifiers", Plist::of("COM.ACME.EDITOR")}}),
        15);
    sized(r, "Library/Application Support/Editor", 16, true);
    sized(r, "Library/Caches/com.acme.editor", 17, true);
    sized(r, "Library/Preferences/com.acme.editor.plist", 18);
    sized(r, "Library/Logs/com.acme.editor.log", 19);
    sized(r, "Library/Logs/DiagnosticReports/editor_x.crash", 23);
    job(r, "Library/LaunchAgents/com.acme.editor.updater.plist",
        Plist::dictionary({{"Label", Plist::of("com.acme.editor.updater")}}), 24);
    // The file name is foreign, while the label and the program are Editor's. The program is the
    // helper tool that the walk also finds by name, and it must appear only once.
    job(r, "Library/LaunchDaemons/com.other.daemon.plist",
        Plist::dictionary(
            {{"Label", Plist::of("com.acme.editor.helper")}, {"Program", Plist::of(helper)}}),
        25);
    sized(r, "Library/PrivilegedHelperTools/com.acme.editor.helper", 26);
    // Only the fingerprint knows these.
    sized(h, "Library/Application Support/Acme Shared", 27, true);
    sized(h, "Documents/Editor Projects", 28, true);
    sized(h, "Library/Acme/editor-cache", 29, true);
    // Lies in the bundle of another installed application. The fingerprint names it, and there is
    // still no row for it below.
    sized(r, "Applications/Paint.app/Contents/Frameworks/Shared.framework", 30, true);
    // Other applications' items and look-alikes.
    for (const char* other :
         {"Library/Application Support/com.acme.editor.pro",
          "Library/Application Support/acme/Other", "Library/Application Support/com.other.viewer",
          "Library/Preferences/com.acme.editor.pro.plist",
          "Library/Preferences/com.acme.editor.beta.plist",
          "Library/Preferences/com.acme.editorx.plist", "Library/Caches/com.apple.something",
          "Library/Logs/DiagnosticReports/Editorial-1.ips",
          "Library/Group Containers/TEAM123456.com.acme.paint", "Library/Caches/Viewer"})
        sized(h, other, 1);
    // Neither label nor program has to do with Editor, so this list stays out as well.
    mac_.launchJob(r, "Library/LaunchDaemons/com.other.unrelated.plist", "com.other.unrelated",
                   {"/usr/local/bin/unrelated"});

    // Covers the ways a known file can meet the walk: inside an item already found, equal to one,
    // found by nothing else, or refused. The data file Models turns the folder around it into
    // likely application data. Of the three owners of Acme Shared only Paint remains, since one is
    // not installed and one is Editor itself. The files in the two bundles are refused.
    AppFingerprint fingerprint;
    fingerprint.files = {
        literal("Library/Application Support/com.acme.editor/Models", "~", Role::data),
        literal("~/Library/Application Support/Acme Shared", std::nullopt, Role::file,
                {"com.acme.paint", "com.not.installed", "com.acme.editor"}),
        literal("~/Documents/Editor Projects"),
        expression("Library/Acme/editor-.*", "~", Role::cache),
        literal("/Applications/Editor.app/Contents/Library/LoginItems"),
        literal("/Applications/Paint.app/Contents/Frameworks/Shared.framework", std::nullopt,
                Role::file, {"com.acme.paint"}),
        literal("~/Library/Logs/Editor/session.log"),
        literal("~/Library/Application Support/acme/Editor"),
    };
    // The rules are looked up by identifier, so the key has to be the one editor() carries.
    ScanEnvironment env = environment(mac_, {editor(), paint, pro, viewer},
                                      rulesWith({{"com.acme.editor", fingerprint}}));

    struct Row {
        S side;
        std::string path;
        // The label of the place for items from the walk. For those only the fingerprint knows, it
        // is the folder they lie in, written with "~" when that is in the home.
        std::string location;
        std::int64_t blocks;
        // True for folders.
        bool isDirectory;
        bool privileged;
        std::string unload;  // the label, or "" to remove
        bool likely;
        // Explains a likely item. Rows that are not likely carry a value too: editor-cache has
        // userData and is still certain, so the reason should be read together with the flag
        // before it.
        Reason reason;
        // Paths of the other applications' bundles. The matches before this step hold identifiers,
        // which find turns into paths.
        std::vector<std::string> sharedWith;
    };
    const std::string paintPath = paint.url;
    // Sorted by size, the largest first, as find answers them. The bundle is missing here because
    // it leads the list whatever its size.
    const std::vector<Row> rows = {
        {h,
         "Library/Containers/com.acme.editor",
         "~/Library/Containers",
         50,
         true,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/Application Support/com.acme.editor",
         "~/Library/Application Support",
         45,
         true,
         false,
         "",
         true,
         Reason::appData,
         {}},
        {h,
         "Library/Caches/com.acme.editor",
         "~/Library/Caches",
         33,
         true,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/Acme/editor-cache",
         "~/Library/Acme",
         29,
         true,
         false,
         "",
         false,
         Reason::userData,
         {}},
        {h,
         "Documents/Editor Projects",
         "~/Documents",
         28,
         true,
         false,
         "",
         true,
         Reason::userData,
         {}},
        {h,
         "Library/Application Support/Acme Shared",
         "~/Library/Application Support",
         27,
         true,
         false,
         "",
         false,
         Reason::userData,
         {paintPath}},
        {r,
         "Library/PrivilegedHelperTools/com.acme.editor.helper",
         "/Library/PrivilegedHelperTools",
         26,
         false,
         true,
         "",
         false,
         Reason::nameOnly,
         {}},
        {r,
         "Library/LaunchDaemons/com.other.daemon.plist",
         "/Library/LaunchDaemons",
         25,
         false,
         true,
         "com.acme.editor.helper",
         false,
         Reason::nameOnly,
         {}},
        {r,
         "Library/LaunchAgents/com.acme.editor.updater.plist",
         "/Library/LaunchAgents",
         24,
         false,
         true,
         "com.acme.editor.updater",
         false,
         Reason::nameOnly,
         {}},
        {r,
         "Library/Logs/DiagnosticReports/editor_x.crash",
         "/Library/Logs/DiagnosticReports",
         23,
         false,
         true,
         "",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/Group Containers/TEAM123456.com.acme.editor",
         "~/Library/Group Containers",
         22,
         true,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/Group Containers/TEAM123456.com.acme.shared",
         "~/Library/Group Containers",
         21,
         true,
         false,
         "",
         false,
         Reason::nameOnly,
         {paintPath}},
        {r,
         "Library/Logs/com.acme.editor.log",
         "/Library/Logs",
         19,
         false,
         true,
         "",
         false,
         Reason::nameOnly,
         {}},
        {r,
         "Library/Preferences/com.acme.editor.plist",
         "/Library/Preferences",
         18,
         false,
         true,
         "",
         false,
         Reason::nameOnly,
         {}},
        {r,
         "Library/Caches/com.acme.editor",
         "/Library/Caches",
         17,
         true,
         true,
         "",
         false,
         Reason::nameOnly,
         {}},
        {r,
         "Library/Application Support/Editor",
         "/Library/Application Support",
         16,
         true,
         true,
         "",
         true,
         Reason::nameOnly,
         {}},
        // Its label names another's job: the list goes without an unload.
        {h,
         "Library/LaunchAgents/org.thing.plist",
         "~/Library/LaunchAgents",
         15,
         false,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/LaunchAgents/com.acme.editor.agent.plist",
         "~/Library/LaunchAgents",
         14,
         false,
         false,
         "com.acme.editor.agent",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/Application Scripts/com.acme.editor",
         "~/Library/Application Scripts",
         13,
         true,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/Cookies/com.acme.editor.binarycookies",
         "~/Library/Cookies",
         12,
         false,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/WebKit/com.acme.editor",
         "~/Library/WebKit",
         11,
         true,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/HTTPStorages/com.acme.editor",
         "~/Library/HTTPStorages",
         10,
         true,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/Logs/DiagnosticReports/Editor-2024-01-01-120000.ips",
         "~/Library/Logs/DiagnosticReports",
         9,
         false,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
        // The fingerprint's file inside it is not listed a second time.
        {h,
         "Library/Logs/Editor",
         "~/Library/Logs",
         8,
         true,
         false,
         "",
         true,
         Reason::nameOnly,
         {}},
        // Found by name inside the maker's folder, made certain by the fingerprint.
        {h,
         "Library/Application Support/acme/Editor",
         "~/Library/Application Support",
         7,
         true,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/Containers/com.acme.editor.login",
         "~/Library/Containers",
         6,
         true,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/Saved Application State/com.acme.editor.savedState",
         "~/Library/Saved Application State",
         4,
         true,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/Preferences/ByHost/com.acme.editor.0A1B2C3D.plist",
         "~/Library/Preferences/ByHost",
         3,
         false,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
        {h,
         "Library/Preferences/com.acme.editor.plist",
         "~/Library/Preferences",
         2,
         false,
         false,
         "",
         false,
         Reason::nameOnly,
         {}},
    };

    std::vector<RelatedItem> items = find(editor(), env);
    ASSERT_FALSE(items.empty());
    // Taken from the answer, because the size of the bundle follows from the files the fixture
    // puts there and not from this test. The other fields are spelled out below, and the size only
    // has to be above zero.
    RelatedItem bundle = items.front();
    // The bundle's location is the full path of its folder and not a label, as it lies in none of
    // the places.
    EXPECT_EQ(bundle, (RelatedItem{editor().url,
                                   root("Applications"),
                                   bundle.size,
                                   true,
                                   false,
                                   CleanAction::removeItem(),
                                   true,
                                   false,
                                   Reason::nameOnly,
                                   {},
                                   lumora::platform::ItemIdentity::at(editor().url)}));
    EXPECT_GT(bundle.size, 0);
    std::vector<RelatedItem> expected = {bundle};
    // The identities are read from the tree after the search, so nothing may touch the files
    // between the two, or the items would no longer compare equal.
    for (const Row& row : rows)
        expected.push_back(
            RelatedItem{mac_.path(row.side, row.path), row.location, row.blocks * block,
                        row.isDirectory, row.privileged,
                        row.unload.empty() ? CleanAction::removeItem()
                                           : CleanAction::unloadLaunchJob(row.unload),
                        false, row.likely, row.reason, row.sharedWith,
                        // what its removal holds it against: the item found
                        lumora::platform::ItemIdentity::at(mac_.path(row.side, row.path))});
    // Compares the whole list at once, so an extra item, a missing one or a wrong order fails here
    // too.
    EXPECT_EQ(items, expected);
}

TEST_F(RelatedSearch, ASystemApplicationIsItsBundleAlone) {
    mac_.app(MacTree::system, "System/Applications/Notes.app").id("com.apple.Notes");
    // Fits the application's identifier apart from letter case, so for an ordinary application it
    // would be listed.
    mac_.folder(MacTree::home, "Library/Containers/com.apple.notes");
    // The last argument marks a system application, and that is what ends the search at the
    // bundle.
    InstalledApp notes(root("System/Applications/Notes.app"), "Notes", "com.apple.Notes", "1",
                       std::nullopt, true);
    std::vector<RelatedItem> items = find(notes, environment(mac_, {notes}));
    // The container is left out, and so is everything else outside the bundle.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].isApplicationBundle);
    EXPECT_EQ(items[0].location, root("System/Applications"));
}

TEST_F(RelatedSearch, EqualSizesKeepTheirOrderAndACancelledSearchStillAnswers) {
    // The three equal sizes lie in the order of the places. Logs comes later in that order but is
    // larger, so it has to move ahead of them.
    sized(MacTree::home, "Library/Application Support/com.acme.editor", 1, true);
    sized(MacTree::home, "Library/Caches/com.acme.editor", 1, true);
    sized(MacTree::home, "Library/Preferences/com.acme.editor.plist", 1);
    sized(MacTree::home, "Library/Logs/com.acme.editor", 5, true);
    ScanEnvironment env = environment(mac_, {editor()});
    // Cuts the tree's own path off and gives the size in whole blocks, so the expected texts hold
    // wherever the tree lies.
    auto names = [this](const std::vector<RelatedItem>& items) {
        std::vector<std::string> found;
        for (const RelatedItem& item : items)
            found.push_back(item.url.substr(mac_.root().size()) + " " +
                            std::to_string(item.size / block));
        return found;
    };
    // The bundle comes first with 2 blocks although Logs has 5. After it the sizes fall, and the
    // three items with 1 block keep the order of the places, which needs a stable sort.
    EXPECT_EQ(names(find(editor(), env)),
              (std::vector<std::string>{
                  "/Applications/Editor.app 2", "/Users/tester/Library/Logs/com.acme.editor 5",
                  "/Users/tester/Library/Application Support/com.acme.editor 1",
                  "/Users/tester/Library/Caches/com.acme.editor 1",
                  "/Users/tester/Library/Preferences/com.acme.editor.plist 1"}));
    std::stop_source stopped;
    // The stop is asked for before the search begins, so this checks the earliest possible moment.
    stopped.request_stop();
    // Finding the items goes on after a stop and only the measuring is left out. With all sizes at
    // 0 nothing moves, and Logs stands last, in its place's order.
    EXPECT_EQ(
        names(finder_.find(editor(), env, stopped.get_token())),
        (std::vector<std::string>{"/Applications/Editor.app 0",
                                  "/Users/tester/Library/Application Support/com.acme.editor 0",
                                  "/Users/tester/Library/Caches/com.acme.editor 0",
                                  "/Users/tester/Library/Preferences/com.acme.editor.plist 0",
                                  "/Users/tester/Library/Logs/com.acme.editor 0"}));
}

TEST_F(RelatedSearch, UserLaunchJobsAreUnloadedOnlyUnderTheirOwnAllowedLabel) {
    struct Case {
        // Every file name extends Editor's identifier, so all six lists are found and only the
        // contents decide about the action.
        const char* file;
        Plist job;
        // The label to unload, or empty when the list is only to be removed. That is so when the
        // label is missing, is a number, names a system job, or contains a space. A label that is
        // not plainly the application's own must not stop a job that belongs to someone else.
        std::optional<std::string> unload;
    } cases[] = {
        {"com.acme.editor.a.plist", Plist::dictionary({{"Label", Plist::of("com.acme.editor.a")}}),
         "com.acme.editor.a"},
        {"com.acme.editor.b.plist", Plist::dictionary({{"Program", Plist::of("/bin/true")}}),
         std::nullopt},
        {"com.acme.editor.c.plist", Plist::dictionary({{"Label", Plist::of(3)}}), std::nullopt},
        {"com.acme.editor.d.plist", Plist::dictionary({{"Label", Plist::of("com.apple.Finder")}}),
         std::nullopt},
        {"com.acme.editor.e.plist", Plist::dictionary({{"Label", Plist::of("bad label")}}),
         std::nullopt},
        {"com.acme.editor.f.plist",
         Plist::dictionary({{"Label", Plist::of("com.zelto.Lumora.Helper")}}), std::nullopt},
    };
    for (const Case& c : cases)
        mac_.plist(MacTree::home, std::string("Library/LaunchAgents/") + c.file, c.job);
    // A job's list anywhere else is a plain file.
    mac_.plist(MacTree::home, "Library/Preferences/com.acme.editor.plist",
               Plist::dictionary({{"Label", Plist::of("com.acme.editor")}}));
    std::vector<RelatedItem> items = find(editor(), environment(mac_, {editor()}));
    for (const Case& c : cases) {
        std::string url = home(std::string("Library/LaunchAgents/") + c.file);
        auto item = std::find_if(items.begin(), items.end(),
                                 [&](const RelatedItem& i) { return i.url == url; });
        // A label that cannot be used costs the item its unload but not its row. The check has to
        // stop the test here, since the item is used right after it.
        ASSERT_NE(item, items.end()) << c.file;
        EXPECT_EQ(item->action,
                  c.unload ? CleanAction::unloadLaunchJob(*c.unload) : CleanAction::removeItem())
            << c.file;
    }
    auto prefs = std::find_if(items.begin(), items.end(), [&](const RelatedItem& i) {
        return i.url == home("Library/Preferences/com.acme.editor.plist");
    });
    ASSERT_NE(prefs, items.end());
    // This list has a label that would be allowed, so its place alone keeps it from being treated
    // as a job.
    EXPECT_EQ(prefs->action, CleanAction::removeItem());
}

TEST_F(RelatedSearch, ASuiteFolderOnlyWhenItHoldsNothingButMembers) {
    // The suite's folder holds exactly two applications, and both are in the member list below.
    mac_.app(MacTree::system, "Applications/Acme Suite/Editor.app").id("com.acme.editor");
    mac_.app(MacTree::system, "Applications/Acme Suite/Paint.app").id("com.acme.paint");
    InstalledApp inSuite = app("Applications/Acme Suite/Editor.app", "Editor", "com.acme.editor");
    InstalledApp paint = app("Applications/Acme Suite/Paint.app", "Paint", "com.acme.paint");
    AppFingerprint fingerprint;
    // The last list names the members. The folder may be offered only while every application in
    // it is one of them.
    fingerprint.suites = {
        {"Acme Suite", true, {"com.acme.paint"}, {"com.acme.editor", "com.acme.paint"}}};
    ScanEnvironment env =
        environment(mac_, {inSuite, paint}, rulesWith({{"com.acme.editor", fingerprint}}));
    // At this step the sharer is still an identifier. The label is the full path of the folder
    // around the suite.
    EXPECT_EQ(finder_.footprintMatches(inSuite, env, {}),
              (std::vector<Match>{{root("Applications/Acme Suite"),
                                   root("Applications"),
                                   false,
                                   false,
                                   Reason::nameOnly,
                                   {"com.acme.paint"}}}));
    std::vector<RelatedItem> items = find(inSuite, env);
    // The bundle and the suite's folder, in that order.
    ASSERT_EQ(items.size(), 2u);
    // The sharer has become the path of Paint's bundle.
    EXPECT_EQ(items[1].sharedWith, std::vector<std::string>{paint.url});

    // Paint is still in the folder but no longer a member, so removing the folder would take a
    // foreign application along.
    fingerprint.suites[0].members = {"com.acme.editor"};
    // The rules hold a copy of the fingerprint, so a change to it has no effect until they are
    // built again.
    env.database = rulesWith({{"com.acme.editor", fingerprint}});
    EXPECT_EQ(finder_.footprintMatches(inSuite, env, {}), std::vector<Match>{});
    // The folder of applications itself is never a suite.
    fingerprint.suites[0].members = {"com.acme.editor", "com.acme.paint"};
    env.database = rulesWith({{"com.acme.editor", fingerprint}});
    // This Editor lies directly in Applications, so the folder around it is the one that holds all
    // applications.
    EXPECT_EQ(finder_.footprintMatches(editor(), env, {}), std::vector<Match>{});
    // Nor is a folder the user excluded.
    env.exclusions = {root("Applications/Acme Suite")};
    // The member list is complete again at this point, so only the exclusion can be what keeps the
    // folder out.
    EXPECT_EQ(finder_.footprintMatches(inSuite, env, {}), std::vector<Match>{});
}

}  // namespace
}  // namespace lumora::engine
