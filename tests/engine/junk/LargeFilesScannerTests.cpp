/*
 * Runs the large files scanner over a temporary home and system root, with shell scripts in place
 * of mdfind and mdutil, so that results rest on files the test itself made. The quick pass takes
 * candidate paths from mdfind and checks them on disk. The deep pass asks mdutil whether a volume
 * is indexed, then looks at the packages mdfind names or walks the whole volume, and scan is tried
 * on volumes that need the walk. A test fills in a Machine first (files, answers, exclusions,
 * tools) and then calls scanner(). Results come back largest first, and the logs the scripts write
 * show which tools were started.
 */
#include "engine/junk/LargeFilesScanner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ManualClock.h"
#include "support/TempTree.h"

namespace engine = lumora::engine;
using engine::LargeFile;
using engine::LargeFilesScanner;
using engine::ScanEnvironment;
using engine::Volume;
using lumora::testing::onDisk;
using lumora::testing::TempTree;

namespace {

// Files of 45000 bytes and more count as large here, the 100-byte one does not. The query text
// expected in the quick pass test spells this number out, so both change together.
constexpr std::int64_t threshold = 40000;

// Real content takes up disk blocks, unlike a file stretched with truncate, which gains length
// alone.
std::string bytes(std::size_t n) {
    return std::string(n, 'x');
}

// A home and a system root in a temporary tree, and Spotlight tools that answer from files:
// mdfind prints the answers for its root and mdutil "status" (failing when there is none); both
// log their arguments, one call a line.
struct Machine {
    TempTree t;
    ScanEnvironment env;
    LargeFilesScanner::Tools tools;
    // Time stands still unless a test moves it, which keeps the number of progress reports
    // predictable.
    std::shared_ptr<engine::testing::ManualClock> clock =
        std::make_shared<engine::testing::ManualClock>();

    Machine() {
        env.home = t.folder("home");
        env.systemRoot = t.folder("root");
        // mdfind is called with -onlyin, the root and the query, so $2 is the root. Its slashes
        // turn into underscores: /tmp/h is answered from answers_tmp_h. The closing exit 0 makes a
        // root without an answers file look like an empty result instead of a failure.
        tools.mdfind = t.tool("bin/mdfind", "echo \"$@\" >> " + t.path("mdfind.log") + "; cat " +
                                                t.path("answers") +
                                                "$(echo \"$2\" | tr / _) 2>/dev/null; exit 0");
        // The exit status is that of cat, so a missing status file makes the tool fail, but the
        // call is logged first either way.
        tools.mdutil = t.tool(
            "bin/mdutil", "echo \"$@\" >> " + t.path("mdutil.log") + "; cat " + t.path("status"));
    }

    // Takes the tools as they are at the call, so a test that swaps them must do so before.
    LargeFilesScanner scanner() const { return LargeFilesScanner(threshold, tools, clock); }
    // What mdfind prints for the root.
    void answers(const std::string& root, const std::vector<std::string>& lines) const {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        // Has to give the same name as the tr in the mdfind script. The root must therefore be
        // written just as the scanner passes it, a trailing slash included, or the script finds no
        // answers.
        std::string name = "answers" + root;
        std::replace(name.begin(), name.end(), '/', '_');
        t.file(name, text);
    }
    Volume folder(const std::string& relative) const {
        Volume v;
        v.url = t.folder(relative) + "/";
        v.name = relative;
        return v;
    }
    // The url is the machine's real root, but the search roots of a startup volume come from the
    // environment, so the quick pass stays inside the temporary tree.
    Volume startup() const {
        Volume v;
        v.url = "/";
        v.name = "Disk";
        v.isStartup = true;
        return v;
    }
};

// Keeps order and repeats, so comparing the result also checks the sorting.
std::vector<std::string> paths(const std::vector<LargeFile>& files) {
    std::vector<std::string> out;
    for (const LargeFile& f : files) out.push_back(f.url);
    return out;
}

// Collects the reports of one pass.
struct Reports {
    std::mutex mutex;
    std::vector<LargeFilesScanner::Progress> seen;
    // The handler holds a pointer to this object, which must outlive the pass. The tests read seen
    // without the lock, and so after the pass has returned.
    LargeFilesScanner::ProgressHandler handler() {
        return [this](const LargeFilesScanner::Progress& p) {
            std::lock_guard<std::mutex> guard(mutex);
            seen.push_back(p);
        };
    }
};

// Names are compared as whole components: svn passes where .svn would be hidden, and a dot name
// counts in a relative path too.
TEST(LargeFilesScannerSkips, ComponentsAndPaths) {
    struct Case {
        const char* path;
        bool skipped;
    } cases[] = {
        {"/Users/x/Movies/a.mov", false},
        {"/Users/x/.hidden/a", true},
        {"/Users/x/code/.git/pack", true},
        {"/Volumes/B/Backups.backupdb/x", true},
        {"/Volumes/B/.Trashes/501/x", true},
        {"/Users/x/svn/a", false},
        {"relative/.x", true},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(LargeFilesScanner::hasSkippedComponent(c.path), c.skipped);
    }
    EXPECT_EQ(LargeFilesScanner::skipNames().size(), 10u);

    // The home and one exclusion end in a slash and the system root is nothing but one, yet the
    // expected paths have no doubled or trailing slash: "/Users/x/" gives "/Users/x/Library".
    ScanEnvironment env;
    env.home = "/Users/x/";
    env.systemRoot = "/";
    env.exclusions = {"/Volumes/Skip/", "/Users/x/Big"};
    std::unordered_set<std::string> expected = {
        "/Users/x/Library", "/Users/x/.Trash", "/Users/x/Applications",
        "/Applications",    "/Volumes/Skip",   "/Users/x/Big",
    };
    EXPECT_EQ(LargeFilesScanner::skipPaths(env), expected);
}

TEST(LargeFilesScannerRoots, StartupVolumeAndOthers) {
    Machine m;
    EXPECT_EQ(LargeFilesScanner::roots(m.startup(), m.env),
              (std::vector<std::string>{m.env.home, m.env.systemRoot + "/Users/Shared"}));
    Volume chosen = m.folder("chosen");
    EXPECT_EQ(LargeFilesScanner::roots(chosen, m.env), std::vector<std::string>{chosen.url});
}

// Sixteen answers go in and three come out, since mdfind's word is checked against the disk and
// the skip rules.
TEST(LargeFilesScannerQuickPass, ChecksEveryAnswerOnDisk) {
    Machine m;
    const std::string& h = m.env.home;
    std::string movie = m.t.file("home/Movies/film.mov", bytes(90000));
    // Its path begins with the text of the skipped home/Library, so a plain prefix comparison
    // would lose it.
    std::string sibling = m.t.file("home/LibraryOld/big", bytes(50000));
    std::string exact = m.t.file("home/exact", "");
    ASSERT_EQ(::truncate(exact.c_str(), 0), 0);
    // The first seven are large enough but lie in skipped, hidden or excluded folders. After them
    // come a link to a file that counts, a small file, one without content, a path with nothing
    // there and two folders.
    std::string dropped[] = {
        m.t.file("home/Library/Caches/big", bytes(50000)),
        m.t.file("home/.Trash/big", bytes(50000)),
        m.t.file("home/Applications/Tool/big", bytes(50000)),
        m.t.file("root/Applications/Tool/big", bytes(50000)),
        m.t.file("home/.hidden/big", bytes(50000)),
        m.t.file("home/code/.git/pack", bytes(50000)),
        m.t.file("home/Excluded/big", bytes(50000)),
        m.t.link("home/toMovie", movie),
        m.t.file("home/small", bytes(100)),
        m.t.file("home/sparse", ""),
        h + "/missing",
        h + "/Library",
        m.t.folder("home/Folder"),
    };
    // The length becomes 400000, ten times the threshold, with no data behind it, so a check of
    // the length alone would let the file through.
    ASSERT_EQ(::truncate((h + "/sparse").c_str(), 10 * threshold), 0);
    m.env.exclusions = {h + "/Excluded"};
    std::vector<std::string> answers(std::begin(dropped), std::end(dropped));
    // A good answer between bad ones shows that dropping one does not end the reading.
    answers.insert(answers.begin() + 3, sibling);
    answers.push_back(movie);
    answers.push_back(movie);  // the quick pass keeps repeats
    m.answers(h, answers);

    // Answers exist for the home alone. The second root, Users/Shared, is asked as well and gives
    // nothing.
    std::vector<LargeFile> found = m.scanner().quickScan({m.startup()}, m.env);
    EXPECT_EQ(paths(found), (std::vector<std::string>{movie, movie, sibling}));
    for (const LargeFile& f : found) {
        EXPECT_EQ(f.volumeID, "/");
        EXPECT_EQ(f.size, onDisk(f.url));
        EXPECT_FALSE(f.isPackage);
        // What a removal holds the file against: this very file.
        EXPECT_EQ(f.listed, lumora::platform::ItemIdentity::at(f.url));
        ASSERT_TRUE(f.lastOpened);
        // Casting to an integer and back leaves a whole number as it was, while 12.5 would become
        // 12: the time is expected in whole seconds.
        EXPECT_EQ(*f.lastOpened, static_cast<double>(static_cast<std::int64_t>(*f.lastOpened)));
    }
    EXPECT_EQ(found[0].kind, engine::FileKind::movie);
    EXPECT_EQ(m.t.read("mdfind.log"), "-onlyin " + h + " kMDItemFSSize >= 40000\n-onlyin " +
                                          m.env.systemRoot +
                                          "/Users/Shared kMDItemFSSize >= 40000\n");
}

TEST(LargeFilesScannerDeepPass, WithoutTheToolsEveryVolumeIsWalked) {
    Machine m;
    // With no program at these paths, the quick pass is expected to be empty and the volume to
    // count as not indexed, which sends the deep pass over all of it, ordinary files included.
    m.tools = {m.t.path("bin/none"), m.t.path("bin/none")};
    Volume chosen = m.folder("disk");
    std::string big = m.t.file("disk/a/big.iso", bytes(60000));
    // The 45000 bytes lie deeper, in Contents/x. The folder is to be listed as one item with that
    // size, and the file inside not at all.
    std::string package = m.t.folder("disk/b/Old.app");
    m.t.file("disk/b/Old.app/Contents/x", bytes(45000));
    m.t.file("disk/.hidden/big", bytes(60000));
    LargeFilesScanner scanner = m.scanner();
    EXPECT_TRUE(scanner.quickScan({chosen}, m.env).empty());
    EXPECT_FALSE(scanner.isSpotlightIndexed(chosen.url));
    Reports reports;
    std::vector<LargeFile> found = scanner.deepScan({chosen}, m.env, reports.handler()).files;
    EXPECT_EQ(paths(found), (std::vector<std::string>{big, package}));
    EXPECT_EQ(found[0].volumeID, chosen.id());
    EXPECT_TRUE(found[1].isPackage);
    // A file and a package folder as they were found, the folder by itself.
    for (const LargeFile& f : found)
        EXPECT_EQ(f.listed, lumora::platform::ItemIdentity::at(f.url)) << f.url;
    ASSERT_FALSE(reports.seen.empty());
    EXPECT_EQ(reports.seen.back(),
              (LargeFilesScanner::Progress{"", 2, found[0].size + found[1].size}));
}

TEST(LargeFilesScannerDeepPass, OnAnIndexedVolumeOnlyThePackagesAreWalked) {
    Machine m;
    // The script prints this for both volumes, so both count as indexed.
    m.t.file("status", "/x:\n\tIndexing enabled.\n");
    Volume outer = m.folder("vol");
    // Lies inside the other volume and gets the same four answers, yet a path is expected once,
    // under the volume that comes first in the list.
    Volume inner = m.folder("vol/inner");
    std::string app = m.t.folder("vol/inner/a/b.app");
    // A package inside a package: b.app stands for both.
    m.t.file("vol/inner/a/b.app/Contents/Inner.app/big", bytes(50000));
    // A plain file whose path is that of b.app plus one letter. Compared as bare text it would
    // seem to lie inside that package and be lost.
    std::string apps = m.t.file("vol/inner/a/b.apps", bytes(45000));
    m.t.file("vol/inner/loose.iso", bytes(90000));  // an ordinary file: the quick pass's
    std::string hidden = m.t.file("vol/.x/p.app/big", bytes(50000));
    for (const Volume& v : {outer, inner})
        m.answers(v.id(), {apps, app + "/Contents/Inner.app", app, hidden});

    std::vector<LargeFile> found = m.scanner().deepScan({outer, inner}, m.env, nullptr).files;
    EXPECT_EQ(paths(found), (std::vector<std::string>{app, apps}));
    for (const LargeFile& f : found) EXPECT_EQ(f.volumeID, outer.id()) << f.url;
    EXPECT_TRUE(found[0].isPackage);
    // Read before the next deep scan, which adds its own call to the same log.
    EXPECT_EQ(m.t.read("mdutil.log"), "-s " + outer.id() + "\n-s " + inner.id() + "\n");

    // loose.iso is still there with its 90000 bytes, but without packages to look at the pass ends
    // empty and still sends its closing report.
    m.answers(outer.id(), {});
    Reports reports;
    EXPECT_TRUE(m.scanner().deepScan({outer}, m.env, reports.handler()).files.empty());
    ASSERT_FALSE(reports.seen.empty());
    EXPECT_EQ(reports.seen.back(), (LargeFilesScanner::Progress{"", 0, 0}));
}

TEST(LargeFilesScannerWalk, FindsFilesAtEveryDepthAndPassesOverHiddenEntries) {
    Machine m;
    Volume chosen = m.folder("disk");
    std::string top = m.t.file("disk/top.mov", bytes(50000));
    std::string deep = m.t.file("disk/a/b/c/deep.zip", bytes(70000));
    m.t.file("disk/.cache/big", bytes(80000));
    // There is no status file and no answers file, so what is found here comes from the walk.
    std::vector<LargeFile> found = m.scanner().scan({chosen}, m.env, nullptr).files;
    EXPECT_EQ(paths(found), (std::vector<std::string>{deep, top}));

    Volume onlyHidden = m.folder("hiddenOnly");
    m.t.file("hiddenOnly/.big", bytes(80000));
    Reports reports;
    EXPECT_TRUE(m.scanner().scan({onlyHidden}, m.env, reports.handler()).files.empty());
    ASSERT_FALSE(reports.seen.empty());
    EXPECT_EQ(reports.seen.back(), (LargeFilesScanner::Progress{"", 0, 0}));
}

// The walk honours an exclusion however it was stored, at the first level and deeper, as the
// junk scan does.
TEST(LargeFilesScannerWalk, ExclusionsWithATrailingSlashAreNotEntered) {
    Machine m;
    Volume chosen = m.folder("disk");
    std::string kept = m.t.file("disk/kept/big.iso", bytes(60000));
    m.t.file("disk/top/big.iso", bytes(60000));
    m.t.file("disk/a/deep/big.iso", bytes(60000));
    m.t.file("disk/a/plain/big.iso", bytes(60000));
    // A slash at the first level, a slash deeper down and no slash. The files are as large as the
    // kept one, so nothing but the exclusions can drop them.
    m.env.exclusions = {m.t.path("disk/top/"), m.t.path("disk/a/deep/"), m.t.path("disk/a/plain")};
    EXPECT_EQ(paths(m.scanner().scan({chosen}, m.env, nullptr).files),
              std::vector<std::string>{kept});
    // Cutting the trailing slash here would leave an empty text, which makes this a case of its
    // own.
    m.env.exclusions = {"/"};  // excludes every path
    EXPECT_TRUE(m.scanner().scan({chosen}, m.env, nullptr).files.empty());
}

// A picked folder holding many files straight in it is one walk: its mount is asked once, and
// every big file among its children is found, whatever the folder's own name says.
TEST(LargeFilesScannerWalk, APickedFolderOfManyFilesAsksItsMountOnceAndFindsThemAll) {
    constexpr int names = 1500;
    // Names a walk would prune, or take as one package, were the folder not the place picked.
    for (const char* picked : {"many", "Kit.bundle", "home/Library", ".git"}) {
        SCOPED_TRACE(picked);
        Machine m;
        Volume chosen = m.folder(picked);
        // One big file under many names (as large a count of files as a disk allows cheaply),
        // small files beside them, and one in a subfolder.
        const std::string first = m.t.file(std::string(picked) + "/f0.bin", bytes(50000));
        std::vector<std::string> expected = {first};
        for (int i = 1; i < names; ++i) {
            const std::string name =
                m.t.path(std::string(picked) + "/f" + std::to_string(i) + ".bin");
            // The links share one inode, and each name is still expected as a finding of its own.
            ASSERT_EQ(::link(first.c_str(), name.c_str()), 0);
            expected.push_back(name);
            if (i % 10 == 0) m.t.file(std::string(picked) + "/s" + std::to_string(i), "x");
        }
        expected.push_back(m.t.file(std::string(picked) + "/sub/deep.iso", bytes(60000)));
        std::atomic<int> questions = 0;
        // Counts how often the mount table is read and passes the real table on. The counter is
        // atomic in case the reading happens on another thread.
        lumora::platform::MountResponsiveness mounts({}, [&questions] {
            ++questions;
            return lumora::platform::MountResponsiveness::tableMountPoints();
        });
        LargeFilesScanner scanner(threshold, m.tools, m.clock, mounts);

        LargeFilesScanner::Findings found = scanner.scan({chosen}, m.env, nullptr);
        std::vector<std::string> seen = paths(found.files);
        // 1500 of the 1501 expected files have the same size, so their order is left out of the
        // comparison.
        std::sort(seen.begin(), seen.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(seen, expected);
        EXPECT_TRUE(found.notAnswering.empty());
        // A question for each file would bring this above 1500.
        EXPECT_EQ(questions.load(), 1);
    }
}

TEST(LargeFilesScannerWalk, AStopBeforeThePassStartsNoToolAndNoWalk) {
    Machine m;
    m.t.file("status", "Indexing enabled.\n");
    Volume chosen = m.folder("disk");
    std::string big = m.t.file("disk/a/big", bytes(60000));
    m.answers(chosen.id(), {big});
    std::stop_source stopped;
    stopped.request_stop();
    LargeFilesScanner scanner = m.scanner();
    EXPECT_TRUE(scanner.quickScan({chosen}, m.env, stopped.get_token()).empty());
    EXPECT_TRUE(scanner.deepScan({chosen}, m.env, nullptr, stopped.get_token()).files.empty());
    // The scripts log before they do anything else, so a missing log means the tool was not
    // started, although an index and an answer stood ready.
    EXPECT_FALSE(m.t.exists("mdfind.log"));
    EXPECT_FALSE(m.t.exists("mdutil.log"));
    Reports reports;
    EXPECT_TRUE(
        scanner.scan({chosen}, m.env, reports.handler(), stopped.get_token()).files.empty());
    ASSERT_FALSE(reports.seen.empty());
    EXPECT_EQ(reports.seen.back(), (LargeFilesScanner::Progress{"", 0, 0}));
}

TEST(LargeFilesScannerWalk, ReportsAtOnceAndAtTheEnd) {
    Machine m;
    Volume chosen = m.folder("disk");
    // Reports tied to the number of entries passed would show up as extra ones below.
    for (int i = 0; i < 2500; ++i) m.t.file("disk/a/f" + std::to_string(i), "");
    std::string big = m.t.file("disk/b/big", bytes(60000));
    Reports reports;
    std::vector<LargeFile> found = m.scanner().scan({chosen}, m.env, reports.handler()).files;
    ASSERT_EQ(found.size(), 1u);
    // The clock never moves on: the report at once and the final one.
    std::vector<LargeFilesScanner::Progress> expected = {{"", 0, 0}, {"", 1, onDisk(big)}};
    EXPECT_EQ(reports.seen, expected);
}

// The pattern is tried on the last component: for /x/Project.custom/inside that is "inside", which
// does not match, and /x/custom lacks the dot the pattern asks for.
TEST(LargeFilesScannerRules, ABundleRuleJudgesTheFolderNameAlone) {
    std::vector<engine::Rule> rules = {
        {1, engine::RuleAction::data, engine::RuleScope::largeFiles,
         engine::Matcher(*engine::RuleSetRegex::compile("\\.custom$"))}};
    engine::RuleSet set(rules);
    struct Case {
        const char* path;
        bool matches;
    } cases[] = {
        {"/x/Project.custom", true},
        {"Project.custom", true},
        {"/x/Project.custom/inside", false},
        {"/x/custom", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(LargeFilesScanner::matchesBundleRule(c.path, set), c.matches);
    }
    EXPECT_FALSE(LargeFilesScanner::matchesBundleRule("/x/Project.custom", engine::RuleSet()));
}

// The texts are compared letter for letter, so a change to the kinds of package, or to their
// order, has to be made here too.
TEST(LargeFilesScannerQueries, SizeAndPackageQueries) {
    EXPECT_EQ(LargeFilesScanner(50000000).sizeQuery(), "kMDItemFSSize >= 50000000");
    EXPECT_EQ(LargeFilesScanner::packageQuery(),
              "kMDItemContentTypeTree == 'com.apple.package' || kMDItemFSName == '*.lrdata' || "
              "kMDItemFSName == '*.lrlibrary' || kMDItemFSName == '*.photoslibrary' || "
              "kMDItemFSName == '*.fcpbundle' || kMDItemFSName == '*.pvm' || "
              "kMDItemFSName == '*.vmwarevm' || kMDItemFSName == '*.utm' || "
              "kMDItemFSName == '*.sparsebundle' || kMDItemFSName == '*.vbox'");
}

}  // namespace
