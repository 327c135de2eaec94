#include "engine/removal/Cleaner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/CancellationFlag.h"
#include "engine/records/ScanState.h"
#include "engine/storage/DiskBrowser.h"
#include "engine/walk/FastWalker.h"
#include "helper-protocol/TrashInfo.h"
#include "helper-protocol/TrashStaging.h"
#include "platform/FileDescriptor.h"
#include "platform/ItemIdentity.h"
#include "platform/LockFile.h"
#include "platform/PathRules.h"
#include "support/ChildProcess.h"
#include "support/DeadMount.h"
#include "support/FuseStick.h"
#include "support/PrivateMount.h"
#include "support/SystemProbe.h"
#include "support/TempTree.h"

namespace engine = lumora::engine;
using engine::CleanAction;
using engine::Cleaner;
using engine::CleanReport;
using engine::CleanTarget;
using engine::FailureKind;
using engine::RemovalMode;
using engine::RemovalScope;
using lumora::testing::expectChildAnswer;
using lumora::testing::FuseStick;
using lumora::testing::onDisk;
using lumora::testing::runAsNobody;
using lumora::testing::runningAsRoot;
using lumora::testing::TempTree;
using lumora::testing::withMountAt;

namespace {

const std::string protectedText = "Путь защищён от удаления";
const std::string needsHelperText = "Нужен помощник для системных папок";
const std::string writeFailedText = "The file couldn’t be saved.";

// Records every call; answers the failures it was given.
class FakeExecutor : public engine::PrivilegedExecutor {
  public:
    struct Call {
        std::string operation;
        std::vector<std::string> paths;  // the batch, or the property list
        std::string label;
        bool toTrash;
        bool operator==(const Call&) const = default;
    };

    Failures removeItems(const std::vector<std::string>& paths, const Listed& listed,
                         bool toTrash) override {
        calls.push_back({"removeItems", paths, "", toTrash});
        listedSent.push_back(listed);
        if (onRemoval) onRemoval();
        return answer;
    }
    Failures removeChosen(const std::vector<std::string>& paths, const Listed& listed,
                          bool toTrash) override {
        if (!removesChosen) return PrivilegedExecutor::removeChosen(paths, listed, toTrash);
        calls.push_back({"removeChosen", paths, "", toTrash});
        listedSent.push_back(listed);
        if (onRemoval) onRemoval();
        return answer;
    }
    std::optional<std::string> unloadLaunchDaemon(
        const std::string& label, const std::string& plistPath,
        const std::optional<lumora::platform::ItemIdentity>& listed, bool toTrash) override {
        calls.push_back({"unloadLaunchDaemon", {plistPath}, label, toTrash});
        listedSent.push_back({listed});
        if (onUnload) onUnload();
        return label == failingLabel ? std::optional<std::string>("Launch job is not allowed")
                                     : std::nullopt;
    }

    bool removesChosen = true;
    Failures answer;
    std::string failingLabel;
    std::function<void()> onUnload;
    std::function<void()> onRemoval;
    std::vector<Call> calls;
    std::vector<Listed> listedSent;  // per call
};

std::string plist(const std::string& label) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>Label</key><string>)" +
           label + "</string><key>Program</key><string>/opt/x</string></dict></plist>";
}

// A home folder, fake tools that log their arguments, and a progress recorder.
struct Scene {
    TempTree t;
    std::string home = t.folder("home");
    std::string log = t.path("tools.log");
    std::shared_ptr<FakeExecutor> executor = std::make_shared<FakeExecutor>();
    std::vector<double> progress;
    engine::CleanerSystem system;

    Scene() {
        system.xcrun = tool("xcrun", 0);
        system.launchctl = tool("launchctl", 0);
        system.trashHome = home;
        system.dataHome.clear();  // whatever the environment of the test run says
    }

    // A tool that logs "<name> <arguments>" and exits with status.
    std::string tool(const std::string& name, int status) const {
        return t.tool("bin/" + name + std::to_string(status),
                      "echo " + name + " \"$@\" >> '" + log + "'; exit " + std::to_string(status));
    }

    std::string inHome(const std::string& relative) const { return home + "/" + relative; }
    std::string file(const std::string& relative, const std::string& contents = "data") const {
        return t.file("home/" + relative, contents);
    }
    std::string agent(const std::string& name, const std::string& label) const {
        return file("Library/LaunchAgents/" + name + ".plist", plist(label));
    }
    bool exists(const std::string& path) const {
        struct stat st;
        return ::lstat(path.c_str(), &st) == 0;
    }
    std::string trashed(const std::string& name) const {
        return inHome(".local/share/Trash/files/" + name);
    }

    Cleaner cleaner(RemovalMode mode, bool dryRun = false,
                    RemovalScope scope = RemovalScope::cleaning,
                    std::vector<std::string> protectedPaths = {}, bool withExecutor = true) const {
        return Cleaner(mode, dryRun, home, withExecutor ? executor : nullptr, scope,
                       std::move(protectedPaths), nullptr, system);
    }
    CleanReport clean(const Cleaner& c, const std::vector<CleanTarget>& targets,
                      std::stop_token stop = {}) {
        return c.clean(
            targets, [this](double f) { progress.push_back(f); }, stop);
    }
};

CleanTarget user(std::string path, std::int64_t size = 1,
                 CleanAction action = CleanAction::removeItem()) {
    return {std::move(path), size, std::move(action), false, std::nullopt};
}
CleanTarget root(std::string path, std::int64_t size = 1,
                 CleanAction action = CleanAction::removeItem()) {
    return {std::move(path), size, std::move(action), true, std::nullopt};
}

TEST(Cleaner, NoTargetsReportsOnceAndEmpty) {
    Scene s;
    CleanReport report = s.clean(s.cleaner(RemovalMode::trash), {});
    EXPECT_EQ(report, CleanReport());
    EXPECT_EQ(s.progress, std::vector<double>{1.0});
}

TEST(Cleaner, ADryRunTouchesNothingAndSaysWhatWouldGo) {
    Scene s;
    std::string junk = s.file("Library/Caches/com.example/junk");
    std::string agent = s.agent("com.example.agent", "com.example.agent");
    std::string device = s.file("Library/Developer/CoreSimulator/Devices/U1/data/x");
    std::vector<CleanTarget> targets = {
        user(junk, 10),
        user(agent, 20, CleanAction::unloadLaunchJob("com.example.agent")),
        user(s.inHome("Library/Developer/CoreSimulator/Devices/U1"), 30,
             CleanAction::deleteSimulator("U1")),
        user("/etc/passwd", 40),
        root("/Library/Caches/com.example.shared", 50),
        root("/System/Library/Caches/x", 60),
    };
    for (RemovalMode mode : {RemovalMode::trash, RemovalMode::deletion}) {
        SCOPED_TRACE(engine::rawValue(mode));
        CleanReport report = s.clean(s.cleaner(mode, true), targets);
        EXPECT_EQ(report.removed,
                  (std::vector<std::string>{junk, agent,
                                            s.inHome("Library/Developer/CoreSimulator/Devices/U1"),
                                            "/Library/Caches/com.example.shared"}));
        EXPECT_EQ(report.removedBytes, 10 + 20 + 30 + 50);
        EXPECT_EQ(report.removedCount, 4);
        EXPECT_EQ(
            report.failures,
            (std::vector<CleanReport::Failure>{
                {"/etc/passwd", protectedText, FailureKind::protectedPath},
                {"/System/Library/Caches/x", "Path is not allowed", FailureKind::protectedPath}}));
        EXPECT_FALSE(report.cancelled);
    }
    EXPECT_TRUE(s.exists(junk) && s.exists(agent) && s.exists(device));
    EXPECT_FALSE(s.exists(s.inHome(".local")));
    EXPECT_FALSE(s.exists(s.log)) << "no tool ran";
    EXPECT_TRUE(s.executor->calls.empty());
}

TEST(Cleaner, RefusesWhatThePolicyOfTheScopeForbids) {
    Scene s;
    std::string guarded = s.file("Downloads/guarded/file");
    std::string plain = s.file("Downloads/plain");
    struct Case {
        RemovalScope scope;
        std::string target;
        std::string reported;
        bool refused;
    } cases[] = {
        {RemovalScope::cleaning, s.home, s.home, true},
        {RemovalScope::cleaning, s.inHome("Documents"), s.inHome("Documents"), true},
        {RemovalScope::cleaning, s.inHome("Desktop/"), s.inHome("Desktop"), true},
        {RemovalScope::cleaning, "/System/Library/Caches", "/System/Library/Caches", true},
        {RemovalScope::cleaning, "/etc/hosts", "/etc/hosts", true},
        {RemovalScope::cleaning, "/", "/", true},
        {RemovalScope::storage, s.inHome("Documents"), s.inHome("Documents"), true},
        {RemovalScope::storage, guarded, guarded, true},  // under a protected path
        {RemovalScope::storage, plain + "/", plain, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        CleanReport report = s.clean(
            s.cleaner(RemovalMode::deletion, false, c.scope, {s.inHome("Downloads/guarded")}),
            {user(c.target)});
        if (c.refused)
            EXPECT_EQ(report.failures,
                      (std::vector<CleanReport::Failure>{
                          {c.reported, protectedText, FailureKind::protectedPath}}));
        else
            EXPECT_EQ(report.removed, std::vector<std::string>{c.reported});
    }
    EXPECT_TRUE(s.exists(guarded));
    EXPECT_FALSE(s.exists(plain));

    // The cleaning policy does not know the storage browser's protected paths.
    CleanReport report = s.clean(s.cleaner(RemovalMode::deletion, false, RemovalScope::cleaning,
                                           {s.inHome("Downloads/guarded")}),
                                 {user(guarded)});
    EXPECT_EQ(report.removed, std::vector<std::string>{guarded});
}

// In test mode a folder stands for the Mac's "/": the user removes in its Applications what the
// policy lets the user remove in "/Applications", judged where links lead, and nothing else of
// it; without that folder its applications stay refused.
TEST(Cleaner, TheFolderStandingForTheRootHasTheApplicationsRule) {
    struct Case {
        const char* target;  // below the test tree
        bool removed;
    } cases[] = {
        {"root/Applications/Editor.app", true},
        {"root/Applications/Tools/Editor.app", true},               // in a folder of applications
        {"root/Applications/loose.txt", true},                      // a single item
        {"root/Applications/Outer.app/Contents/Inner.app", false},  // inside another bundle
        {"root/Applications/Utilities", false},
        {"root/Applications/.hidden", false},
        {"root/Applications", false},
        {"root/Library/Caches/x", false},            // the rest of the root
        {"rootish/Applications/Editor.app", false},  // beside the root, not in it
        {"elsewhere/Applications/Editor.app", false},
        {"root/Applications/via/Editor.app", false},  // a link leading out of the root
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        for (bool standsForRoot : {true, false}) {
            Scene s;
            if (standsForRoot) s.system.macRoot = s.t.path("root");
            s.t.folder("root/Applications");
            s.t.folder("elsewhere/Applications");
            s.t.link("root/Applications/via", s.t.path("elsewhere/Applications"));
            std::string target = s.t.path(c.target);
            if (!s.exists(target)) s.t.file(std::string(c.target) + "/Contents/Info.plist", "x");
            CleanReport report = s.clean(
                s.cleaner(RemovalMode::deletion, false, RemovalScope::cleaning), {user(target)});
            if (c.removed && standsForRoot) {
                EXPECT_EQ(report.removed, std::vector<std::string>{target});
                EXPECT_FALSE(s.exists(target));
            } else {
                EXPECT_EQ(report.failures,
                          (std::vector<CleanReport::Failure>{
                              {target, protectedText, FailureKind::protectedPath}}));
                EXPECT_TRUE(s.exists(target));
            }
        }
    }
}

TEST(Cleaner, TrashKeepsItemsRestorableWhileDeleteRemovesThem) {
    Scene s;
    std::string outside = s.t.file("outside/keep", "keep");
    auto make = [&] {
        return std::vector<std::string>{s.file("Downloads/report.pdf"),
                                        s.file("Library/Caches/app/a/b"),
                                        s.t.link("home/Downloads/link", outside)};
    };
    std::vector<std::string> items = make();
    std::vector<CleanTarget> targets = {user(items[0], 1), user(s.inHome("Library/Caches/app"), 2),
                                        user(items[2], 3)};
    // What went is measured as it goes, not taken from the sizes listed.
    const std::int64_t held = onDisk(items);

    CleanReport trashed = s.clean(s.cleaner(RemovalMode::trash), targets);
    EXPECT_EQ(trashed.removedCount, 3);
    EXPECT_EQ(trashed.removedBytes, held);
    EXPECT_TRUE(trashed.failures.empty());
    for (const char* name : {"report.pdf", "app", "link"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(s.exists(s.trashed(name)));
        EXPECT_TRUE(s.exists(s.inHome(".local/share/Trash/info/") + name + ".trashinfo"));
    }
    EXPECT_TRUE(s.exists(s.trashed("app/a/b")));
    EXPECT_FALSE(s.exists(items[0]) || s.exists(s.inHome("Library/Caches/app")));

    // Again: the Trash gives the second report a numbered name.
    items = make();
    s.clean(s.cleaner(RemovalMode::trash), targets);
    EXPECT_TRUE(s.exists(s.trashed("report 2.pdf")));

    items = make();
    CleanReport deleted = s.clean(s.cleaner(RemovalMode::deletion), targets);
    EXPECT_EQ(deleted.removedCount, 3);
    EXPECT_EQ(deleted.removedBytes, held);
    EXPECT_FALSE(s.exists(items[0]) || s.exists(s.inHome("Library/Caches/app")) ||
                 s.exists(items[2]));
    EXPECT_FALSE(s.exists(s.trashed("report 3.pdf")));
    EXPECT_EQ(s.t.read("outside/keep"), "keep") << "a link goes, never its target";
}

TEST(Cleaner, ALinkOnTheWayIsJudgedWhereItLeads) {
    struct Case {
        RemovalScope scope;
        const char* leadsTo;  // below the test tree
        bool removed;
    } cases[] = {
        // Outside the home: the cleaning policy refuses the resolved twin.
        {RemovalScope::cleaning, "other", false},
        // The storage policy would let the user remove it, but it is a protected path.
        {RemovalScope::storage, "other", false},
        {RemovalScope::cleaning, "home/Stuff", true},
        {RemovalScope::storage, "home/Stuff", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.leadsTo) + (c.scope == RemovalScope::storage ? " storage" : ""));
        Scene s;
        std::string real = s.t.file(std::string(c.leadsTo) + "/f", "real");
        s.t.folder("home/Downloads");
        s.t.link("home/Downloads/via", s.t.path(c.leadsTo));
        std::string target = s.inHome("Downloads/via/f");
        CleanReport report = s.clean(
            s.cleaner(RemovalMode::deletion, false, c.scope, {s.t.path("other")}), {user(target)});
        if (c.removed) {
            EXPECT_EQ(report.removed, std::vector<std::string>{target});
            EXPECT_FALSE(s.exists(real));
        } else {
            EXPECT_EQ(report.failures, (std::vector<CleanReport::Failure>{
                                           {target, protectedText, FailureKind::protectedPath}}));
            EXPECT_EQ(s.t.read(std::string(c.leadsTo) + "/f"), "real");
        }
    }
}

TEST(Cleaner, ALinkOfAnotherUserOnTheWayRefusesTheRemoval) {
    if (!runningAsRoot()) GTEST_SKIP() << "a link of another user needs root";
    for (RemovalScope scope : {RemovalScope::cleaning, RemovalScope::storage}) {
        Scene s;
        std::string real = s.file("Stuff/f");
        s.t.folder("home/Downloads");
        std::string link = s.t.link("home/Downloads/via", s.inHome("Stuff"));
        ASSERT_EQ(::lchown(link.c_str(), 4242, 4242), 0);
        std::string target = s.inHome("Downloads/via/f");
        for (bool dryRun : {false, true}) {
            CleanReport report =
                s.clean(s.cleaner(RemovalMode::deletion, dryRun, scope), {user(target)});
            EXPECT_EQ(report.failures, (std::vector<CleanReport::Failure>{
                                           {target, protectedText, FailureKind::protectedPath}}));
        }
        EXPECT_TRUE(s.exists(real));
    }
}

TEST(Cleaner, AParentSwappedForALinkNeverSendsTheRemovalElsewhere) {
    constexpr int rounds = 1000;
    for (RemovalScope scope : {RemovalScope::cleaning, RemovalScope::storage}) {
        SCOPED_TRACE(scope == RemovalScope::storage ? "storage" : "cleaning");
        Scene s;
        std::string elsewhere = s.t.file("other/f", "other's");
        s.t.folder("home/Downloads/box");
        s.t.link("home/Downloads/alt", s.t.path("other"));
        lumora::platform::FileDescriptor box(
            ::open(s.inHome("Downloads/box").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        lumora::platform::FileDescriptor downloads(
            ::open(s.inHome("Downloads").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(box && downloads);

        // "box" is the folder and "alt" the link to the other folder, then the other way round.
        std::atomic<bool> done{false};
        std::thread swapper([&] {
            while (!done)
                ::renameat2(downloads.get(), "box", downloads.get(), "alt", RENAME_EXCHANGE);
        });
        Cleaner cleaner = s.cleaner(RemovalMode::deletion, false, scope, {s.t.path("other")});
        int removedElsewhere = 0;
        for (int round = 0; round < rounds; ++round) {
            lumora::platform::FileDescriptor made(
                ::openat(box.get(), "f", O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
            cleaner.clean({user(s.inHome("Downloads/box/f"))}, {}, {});
            if (!s.exists(elsewhere)) {
                ++removedElsewhere;
                s.t.file("other/f", "other's");
            }
        }
        done = true;
        swapper.join();
        EXPECT_EQ(removedElsewhere, 0) << "of " << rounds << " rounds";
    }
}

TEST(Cleaner, AnItemOnAnotherFileSystemGoesToThatFileSystemsTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const std::string own = ".Trash-" + std::to_string(::getuid());
    for (bool trashPossible : {true, false}) {
        SCOPED_TRACE(trashPossible ? "a Trash can be made" : "no Trash can be made");
        Scene s;
        std::string usb = s.t.folder("home/Downloads/usb");
        std::string item = usb + "/photos/pic.jpg";
        expectChildAnswer(withMountAt(usb, [&]() -> std::string {
            s.t.file("home/Downloads/usb/photos/pic.jpg", "jpg");
            if (!trashPossible) s.t.file("home/Downloads/usb/" + own);
            CleanReport report = s.clean(s.cleaner(RemovalMode::trash), {user(item, 3)});
            if (s.exists(s.inHome(".local"))) return "the home Trash was made";
            if (!trashPossible) {
                std::string expected =
                    "no Trash in " + usb + " (open " + own + "): " + strerror(ENOTDIR);
                if (report.failures !=
                    std::vector<CleanReport::Failure>{{item, expected, FailureKind::noTrash}})
                    return "failures: " + (report.failures.empty() ? std::string("none")
                                                                   : report.failures[0].reason);
                return s.exists(item) ? "" : "the item went missing";
            }
            if (!report.failures.empty()) return report.failures[0].reason;
            if (s.t.read("home/Downloads/usb/" + own + "/files/pic.jpg") != "jpg")
                return "not in the file system's Trash";
            std::string info = s.t.read("home/Downloads/usb/" + own + "/info/pic.jpg.trashinfo");
            if (info.rfind("[Trash Info]\nPath=photos/pic.jpg\nDeletionDate=", 0) != 0)
                return "record: " + info;
            return "";
        }));
    }
}

// A stick served by a FUSE driver (ntfs-3g, exfat-fuse), which refuses rename flags and holds
// names longer than 255 bytes: a file goes to the stick's Trash with its record, a folder holding
// such names is deleted whole, and where the stick can make no move at all, deletion for good is
// what is left to offer.
TEST(Cleaner, AFuseStickTakesItemsIntoItsTrashAndGivesUpFoldersWhole) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
    const std::string own = ".Trash-" + std::to_string(::getuid());
    std::string longName;
    for (int i = 0; i < 150; ++i) longName += "я";  // 300 bytes
    struct Case {
        const char* what;
        FuseStick::Renames renames;
        RemovalMode mode;
        std::string item;   // on the stick; the target is its first component
        std::string moved;  // where it is after, on the stick; empty: gone, or kept on a failure
        std::optional<FailureKind> failure;
        FuseStick::Modes modes = FuseStick::Modes::kept;
    } cases[] = {
        {"a file to the Trash", FuseStick::Renames::plain, RemovalMode::trash, "short.txt",
         own + "/files/short.txt", std::nullopt},
        {"a folder of long names for good", FuseStick::Renames::plain, RemovalMode::deletion,
         "Music/" + longName + "/" + longName, "", std::nullopt},
        {"a folder of long names to the Trash", FuseStick::Renames::plain, RemovalMode::trash,
         "Music/" + longName + "/" + longName, own + "/files/Music/" + longName + "/" + longName,
         std::nullopt},
        {"a stick that moves nothing", FuseStick::Renames::refused, RemovalMode::trash, "short.txt",
         "", FailureKind::noTrash},
        {"a file to the Trash of a stick that shows every mode as 0755", FuseStick::Renames::plain,
         RemovalMode::trash, "short.txt", own + "/files/short.txt", std::nullopt,
         FuseStick::Modes::shown0755},
        {"a file to the Trash of a stick that shows files 0600 and folders 0755",
         FuseStick::Renames::plain, RemovalMode::trash, "short.txt", own + "/files/short.txt",
         std::nullopt, FuseStick::Modes::masked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        FuseStick stick(s.t.folder("home/Downloads/stick"), ::getuid(), ::getgid(), c.renames,
                        c.modes);
        if (!stick.error().empty()) GTEST_SKIP() << stick.error();
        const std::string top = "home/Downloads/stick/";
        s.t.file(top + c.item, "data");
        s.t.file(top + "Music/after.txt", "data");
        const std::string name = c.item.substr(0, c.item.find('/'));
        const std::string target = s.t.path(top + name);
        CleanReport report = s.clean(s.cleaner(c.mode), {user(target, 4)});
        if (c.failure) {
            ASSERT_EQ(report.failures.size(), 1u);
            EXPECT_EQ(report.failures[0].kind, *c.failure) << report.failures[0].reason;
            EXPECT_EQ(s.t.read(top + c.item), "data");
            continue;
        }
        EXPECT_TRUE(report.failures.empty()) << report.failures[0].reason;
        EXPECT_EQ(report.removed, std::vector<std::string>{target});
        EXPECT_FALSE(s.exists(target));
        if (c.moved.empty()) continue;
        EXPECT_EQ(s.t.read(top + c.moved), "data");
        EXPECT_EQ(s.t.read(top + own + "/info/" + name + ".trashinfo")
                      .rfind("[Trash Info]\nPath=" + name + "\nDeletionDate=", 0),
                  0u);
        // No home Trash (the user's lock folder, where the stick's locks lie, is elsewhere).
        EXPECT_FALSE(s.exists(s.inHome(".local/share")));
        // Nothing but the Trash's own folders (and the movers' lock file) stays in it.
        std::vector<std::string> inTrash;
        for (const auto& e : std::filesystem::directory_iterator(s.t.path(top + own)))
            if (e.path().filename() != lumora::platform::LockFile::name)
                inTrash.push_back(e.path().filename().string());
        std::sort(inTrash.begin(), inTrash.end());
        EXPECT_EQ(inTrash, (std::vector<std::string>{"files", "info"}));
    }
}

// Items whose own names a stick kept for Windows refuses (written there by another system) go to
// its Trash under names it takes, each with its record naming the whole original: none is a
// failure (no "system error"), and nothing stays on the stick under another name.
TEST(Cleaner, NamesAStickKeptForWindowsRefusesGoToItsTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
    Scene s;
    FuseStick stick(s.t.folder("home/Downloads/stick"), ::getuid(), ::getgid(),
                    FuseStick::Renames::plain, FuseStick::Modes::kept, FuseStick::Names::windows);
    if (!stick.error().empty()) GTEST_SKIP() << stick.error();
    const std::string top = "home/Downloads/stick/", own = ".Trash-" + std::to_string(::getuid());
    const std::vector<std::pair<std::string, std::string>> names = {
        {"report ", "report"},     {"final.", "final"}, {"con.txt", "con_.txt"},
        {"a:b.txt", "a_b.txt"},    {"nul", "nul_"},     {"a?b.txt", "a_b 2.txt"},
        {"lpt1.log", "lpt1_.log"}, {"x\"y", "x_y"},     {"aux.tar.gz", "aux_.tar.gz"},
        {"s*.txt", "s_.txt"},      {"p|q", "p_q"},      {"a<b", "a_b"},
    };
    std::vector<CleanTarget> targets;
    std::vector<std::string> paths;
    ASSERT_TRUE(stick.takeEveryName());
    for (const auto& [name, placed] : names) {
        paths.push_back(s.t.file(top + "sub/" + name, name));
        targets.push_back(user(paths.back()));
    }
    ASSERT_TRUE(stick.takeEveryName(false));
    CleanReport report = s.clean(s.cleaner(RemovalMode::trash), targets);
    for (const CleanReport::Failure& failure : report.failures)
        ADD_FAILURE() << failure.path << ": " << failure.reason;
    std::sort(paths.begin(), paths.end());
    std::sort(report.removed.begin(), report.removed.end());
    EXPECT_EQ(report.removed, paths);
    for (const auto& [name, placed] : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(s.t.read(top + own + "/files/" + placed), name);
        EXPECT_EQ(s.t.read(top + own + "/info/" + placed + ".trashinfo")
                      .rfind("[Trash Info]\nPath=" +
                                 lumora::helper_protocol::TrashInfo::percentEncoded("sub/" + name) +
                                 "\nDeletionDate=",
                             0),
                  0u);
    }
    EXPECT_TRUE(std::filesystem::is_empty(s.t.path(top + "sub")));
}

TEST(Cleaner, TheUsersDataFolderHoldsTheHomeTrash) {
    Scene s;
    s.system.dataHome = s.t.folder("data");
    std::string item = s.file("Downloads/notes.txt", "notes");
    CleanReport report = s.clean(s.cleaner(RemovalMode::trash), {user(item)});
    EXPECT_EQ(report.removed, std::vector<std::string>{item});
    EXPECT_EQ(s.t.read("data/Trash/files/notes.txt"), "notes");
    EXPECT_EQ(
        s.t.read("data/Trash/info/notes.txt.trashinfo").rfind("[Trash Info]\nPath=" + item, 0), 0u);
    EXPECT_FALSE(s.exists(s.inHome(".local")));

    // The environment's data folder counts only when it is an absolute path.
    const char* before = std::getenv("XDG_DATA_HOME");
    std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    struct Case {
        const char* value;
        std::string expected;
    } cases[] = {{"/srv/data", "/srv/data"}, {"relative/data", ""}, {"", ""}, {nullptr, ""}};
    for (const Case& c : cases) {
        if (c.value)
            ::setenv("XDG_DATA_HOME", c.value, 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(engine::dataHomeFromEnvironment(), c.expected) << (c.value ? c.value : "unset");
        EXPECT_EQ(engine::CleanerSystem().dataHome, c.expected);
    }
    if (saved)
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// A home the system keeps in "/var/home" (a tmpfs over "/var" here, in the child's own mount
// namespace), whether the account's home is written there or reached through a link under
// "/home": the cleaner and the storage browser's removal move a cache file of that home into its
// Trash with its record, and still refuse the home's standard folders and what lies elsewhere
// under "/var".
TEST(Cleaner, AHomeInVarHomeTrashesItsOwnFiles) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting over /var needs root";
    const std::string real = "/var/home/lumora-u";
    expectChildAnswer(lumora::testing::withPrivateMounts(
        []() -> std::string {
            if (::mount("tmpfs", "/var", "tmpfs", 0, "size=4m") != 0)
                return std::string("no tmpfs over /var: ") + strerror(errno);
            if (::mount("tmpfs", "/home", "tmpfs", 0, "size=1m") != 0)
                return std::string("no tmpfs over /home: ") + strerror(errno);
            return "";
        },
        "/var",
        [&]() -> std::string {
            std::filesystem::create_directories(real + "/.cache/thumbnails");
            std::filesystem::create_directories(real + "/Documents");
            std::filesystem::create_directories("/var/lib/other");
            if (::symlink(real.c_str(), "/home/lumora-u") != 0) return "no link to the home";
            std::string out;
            for (const std::string& home : {real, std::string("/home/lumora-u")})
                for (RemovalScope scope : {RemovalScope::cleaning, RemovalScope::storage}) {
                    const std::string item = home + "/.cache/thumbnails/x.png";
                    std::ofstream(item) << "png";
                    engine::CleanerSystem system;
                    system.trashHome = home;
                    system.dataHome.clear();
                    Cleaner cleaner(RemovalMode::trash, false, home, nullptr, scope, {}, nullptr,
                                    system);
                    CleanReport report = cleaner.clean(
                        {user(item), user(home + "/Documents"), user("/var/lib/other")},
                        [](double) {}, {});
                    const std::string where =
                        "\n" + home + (scope == RemovalScope::cleaning ? " cleaning" : " storage");
                    if (report.removed != std::vector<std::string>{item})
                        out += where + ": removed " + std::to_string(report.removed.size());
                    for (const CleanReport::Failure& f : report.failures)
                        if (f.path == item || f.kind != FailureKind::protectedPath)
                            out += where + ": " + f.path + ": " + f.reason;
                    if (report.failures.size() != 2) out += where + ": not both refused";
                    std::ifstream trashed(real + "/.local/share/Trash/files/x.png");
                    std::ifstream record(real + "/.local/share/Trash/info/x.png.trashinfo");
                    std::string text((std::istreambuf_iterator<char>(record)), {});
                    // The record names where the file lay, past the link.
                    const std::string lay = real + "/.cache/thumbnails/x.png";
                    if (!trashed || text.find("Path=" + lay + "\n") == std::string::npos)
                        out += where + ": not in the Trash with its record: " + text;
                    std::filesystem::remove_all(real + "/.local/share/Trash");
                }
            ::umount2("/home", MNT_DETACH);
            return out;
        }));
}

TEST(Cleaner, AnOrdinaryUserTrashesIntoTheirOwnTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "a home of the user nobody needs root";
    Scene s;
    ASSERT_EQ(::chmod(s.t.root().c_str(), 0755), 0);
    std::string item = s.file("Downloads/item/inner");
    for (const std::string& p : {s.home, s.inHome("Downloads"), s.inHome("Downloads/item"), item})
        ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
    expectChildAnswer(runAsNobody([&]() -> std::string {
        CleanReport report =
            s.clean(s.cleaner(RemovalMode::trash), {user(s.inHome("Downloads/item"))});
        if (!report.failures.empty()) return report.failures[0].reason;
        struct stat st;
        if (::lstat(s.trashed("item/inner").c_str(), &st) != 0) return "not in the Trash";
        if (st.st_uid != 65534) return "the item changed owner";
        if (::lstat(s.inHome(".local/share/Trash").c_str(), &st) != 0 || st.st_uid != 65534 ||
            (st.st_mode & 0777) != 0700)
            return "the Trash is not the user's own";
        return "";
    }));
}

TEST(Cleaner, AFailedRemovalIsReportedAndTheOthersGoOn) {
    Scene s;
    std::string after = s.file("Downloads/after");
    // A name longer than the test's file system takes: it refuses it, whatever the way.
    std::string tooLong = s.inHome("Downloads/" + std::string(300, 'n'));
    for (RemovalMode mode : {RemovalMode::trash, RemovalMode::deletion}) {
        SCOPED_TRACE(engine::rawValue(mode));
        CleanReport report = s.clean(s.cleaner(mode), {user(tooLong), user(after)});
        ASSERT_EQ(report.failures.size(), 1u);
        EXPECT_EQ(report.failures[0].path, tooLong);
        EXPECT_NE(report.failures[0].reason.find(strerror(ENAMETOOLONG)), std::string::npos)
            << report.failures[0].reason;
        EXPECT_EQ(report.failures[0].kind, FailureKind::nameTooLong);
        EXPECT_EQ(report.removed, std::vector<std::string>{after});
        EXPECT_TRUE(report.alreadyGone.empty());
        s.file("Downloads/after");
    }
}

// A folder deleted for good that fails part-way (its last step, leaving a root-owned folder,
// is refused) is a failure that says it was partly removed, and the bytes that went are credited
// though it is not counted; one refused before anything went frees nothing; the rest go on.
TEST(Cleaner, AFolderThatFailsPartWaySaysWhatItFreed) {
    if (!runningAsRoot()) GTEST_SKIP() << "a folder the user nobody cannot leave needs root";
    Scene s;
    ASSERT_EQ(::chmod(s.t.root().c_str(), 0755), 0);
    const std::string partly = s.inHome("Downloads/big"), sealed = s.inHome("Documents/sealed");
    const std::string plain = s.file("Documents/plain.txt");
    std::vector<std::string> inside = {s.t.fileOfSize("home/Downloads/big/a", 40'000),
                                       s.t.fileOfSize("home/Downloads/big/c/d", 70'000)};
    s.t.file("home/Documents/sealed/x");
    std::int64_t allocated = 0;
    for (const std::string& p : inside) {
        struct stat st {};
        ASSERT_EQ(::lstat(p.c_str(), &st), 0);
        allocated += static_cast<std::int64_t>(st.st_blocks) * 512;
    }
    ASSERT_GT(allocated, 0);
    const std::int64_t plainBytes = onDisk(plain);
    // Downloads and "sealed" stay root's; everything else is the user's.
    for (const std::string& p :
         {s.home, s.inHome("Documents"), plain, partly, partly + "/c", inside[0], inside[1]})
        ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
    expectChildAnswer(runAsNobody([&]() -> std::string {
        CleanReport report = s.clean(s.cleaner(RemovalMode::deletion),
                                     {user(partly, 110'000), user(sealed, 3), user(plain, 5)});
        if (report.failures.size() != 2)
            return "failures: " + std::to_string(report.failures.size());
        const CleanReport::Failure &big = report.failures[0], &refused = report.failures[1];
        if (big.path != partly || !big.partlyRemoved || big.freedBytes != allocated ||
            big.kind != FailureKind::noPermission)
            return "the partly removed folder: " + big.path + " freed " +
                   std::to_string(big.freedBytes) + " of " + std::to_string(allocated);
        if (refused.path != sealed || refused.partlyRemoved || refused.freedBytes != 0 ||
            refused.kind != FailureKind::noPermission)
            return "the refused folder: " + refused.path;
        if (report.removed != std::vector<std::string>{plain} || report.removedCount != 1)
            return "removed: " + std::to_string(report.removedCount);
        if (report.removedBytes != plainBytes + allocated)
            return "bytes credited: " + std::to_string(report.removedBytes);
        if (report.partlyRemovedCount() != 1 || report.partlyFreedBytes() != allocated)
            return "the report's sums";
        if (!s.exists(partly) || s.exists(inside[0]) || s.exists(inside[1]))
            return "what is left of the folder";
        return "";
    }));
}

// An item with nothing at its path by the time the removal comes to it is no failure: it is
// counted apart, with no bytes freed, whichever way it was to go and whoever was to remove it.
// An answer of "gone" for an item still there (a folder whose inside changed) stays a failure.
TEST(Cleaner, AnItemGoneBeforehandIsCountedApartNotFailed) {
    struct Case {
        const char* name;
        RemovalScope scope;
        const char* item;  // below the home
        bool privileged;
        bool stillThere;  // made on disk, though the helper answers "gone"
    } cases[] = {
        {"the item alone", RemovalScope::cleaning, "Library/Caches/gone.cache", false, false},
        {"with its folder", RemovalScope::cleaning, "Library/Caches/Gone/x", false, false},
        {"chosen, alone", RemovalScope::storage, "Downloads/gone.txt", false, false},
        {"chosen, with its folder", RemovalScope::storage, "Downloads/gone/item", false, false},
        {"on a volume or not", RemovalScope::cleaningAndVolumes, "Movies/gone.mov", false, false},
        {"the helper's", RemovalScope::cleaning, "Library/Caches/helper.cache", true, false},
        {"the helper's, chosen", RemovalScope::storage, "Downloads/helper.txt", true, false},
        {"the helper's, still there", RemovalScope::cleaning, "Library/Caches/there", true, true},
    };
    for (RemovalMode mode : {RemovalMode::trash, RemovalMode::deletion}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::string(engine::rawValue(mode)));
            Scene s;
            std::string present = s.file("Library/Caches/present.cache");
            std::string item = s.inHome(c.item);
            if (c.stillThere) s.file(c.item);
            s.executor->answer = {{item, {"Уже удалено", FailureKind::gone}}};
            CleanTarget target = c.privileged ? root(item, 7) : user(item, 7);
            const std::int64_t presentBytes = onDisk(present);
            CleanReport report =
                s.clean(s.cleaner(mode, false, c.scope), {user(present, 5), target});
            EXPECT_EQ(report.removed, std::vector<std::string>{present});
            EXPECT_EQ(report.removedBytes, presentBytes);
            EXPECT_EQ(report.removedCount, 1);
            if (c.stillThere) {
                EXPECT_TRUE(report.alreadyGone.empty());
                EXPECT_EQ(
                    report.failures,
                    (std::vector<CleanReport::Failure>{{item, "Уже удалено", FailureKind::gone}}));
            } else {
                EXPECT_EQ(report.alreadyGone, std::vector<std::string>{item});
                EXPECT_TRUE(report.failures.empty()) << report.failures[0].reason;
            }
        }
    }
}

// An item whose folder lies on a file system that no longer answers (its server gone) fails as
// unreachable, whichever policy judges it: the storage browser's too, which could not judge the
// folder it cannot resolve and called it protected.
TEST(Cleaner, AnItemOnAFileSystemThatNoLongerAnswersIsUnreachable) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a file system needs root";
    Scene s;
    const std::string remote = s.t.folder("home/Library/Caches/Remote");
    const std::string item = remote + "/folder/item";
    expectChildAnswer(lumora::testing::withPrivateMount(
        [&] { return lumora::testing::mountDeadFileSystem(remote); }, "FUSE cannot be mounted",
        remote,
        [&]() -> std::string {
            std::string out;
            for (RemovalScope scope : {RemovalScope::cleaning, RemovalScope::storage})
                for (RemovalMode mode : {RemovalMode::trash, RemovalMode::deletion}) {
                    CleanReport report = s.clean(s.cleaner(mode, false, scope), {user(item)});
                    if (report.failures.size() != 1 ||
                        report.failures[0].kind != FailureKind::unreachable)
                        out +=
                            std::string(scope == RemovalScope::storage ? "chosen" : "found") + " " +
                            std::string(engine::rawValue(mode)) + ": " +
                            (report.failures.empty()
                                 ? std::string("no failure")
                                 : report.failures[0].reason + " (kind " +
                                       std::to_string(static_cast<int>(report.failures[0].kind)) +
                                       ")") +
                            "\n";
                }
            return out;
        }));
}

// What is at a listed path when the removal comes to it may no longer be what was listed: a file
// replaced by a folder of its name holding other files, or by another file. Such an item is left
// where it is in every scope, both ways, by the user's rights and the helper's (which is then not
// asked), and counted apart: neither removed nor failed. An item beside it that is still the one
// listed goes as before.
TEST(Cleaner, AnItemChangedSinceItWasListedIsLeftAndCountedApart) {
    enum class Change { folder, otherFile };
    struct Scope {
        RemovalScope scope;
        const char* item;  // below the home
    } scopes[] = {{RemovalScope::cleaning, "Library/Caches/report.cache"},
                  {RemovalScope::storage, "Downloads/c.dat"},
                  {RemovalScope::cleaningAndVolumes, "Movies/Report.iso"}};
    for (RemovalMode mode : {RemovalMode::trash, RemovalMode::deletion}) {
        for (const Scope& scope : scopes) {
            for (bool privileged : {false, true}) {
                for (Change change : {Change::folder, Change::otherFile}) {
                    SCOPED_TRACE(std::string(scope.item) + " " +
                                 std::string(engine::rawValue(mode)) +
                                 (privileged ? " through the helper" : "") + " change " +
                                 std::to_string(static_cast<int>(change)));
                    Scene s;
                    std::string kept = s.file("Library/Caches/kept.cache", "kept");
                    std::string item = s.file(scope.item, "the listed one");
                    CleanTarget listedOne = privileged ? root(item, 150) : user(item, 150);
                    listedOne.listed = lumora::platform::ItemIdentity::at(item);
                    CleanTarget unchanged = user(kept, 5);
                    unchanged.listed = lumora::platform::ItemIdentity::at(kept);
                    const std::string inside = item + "/document.pdf";
                    if (change == Change::folder) {
                        std::filesystem::remove(item);
                        s.file(std::string(scope.item) + "/document.pdf", "a document");
                        s.file(std::string(scope.item) + "/note.txt", "a note");
                    } else {
                        // Made while the listed one is there, so that it cannot take its inode.
                        std::filesystem::rename(s.file("other", "another file"), item);
                    }
                    const std::int64_t keptBytes = onDisk(kept);
                    CleanReport report =
                        s.clean(s.cleaner(mode, false, scope.scope), {unchanged, listedOne});
                    EXPECT_EQ(report.changed, std::vector<std::string>{item});
                    EXPECT_EQ(report.removed, std::vector<std::string>{kept});
                    EXPECT_EQ(report.removedBytes, keptBytes);
                    EXPECT_TRUE(report.failures.empty()) << report.failures[0].reason;
                    EXPECT_TRUE(report.alreadyGone.empty());
                    EXPECT_TRUE(s.executor->calls.empty());
                    EXPECT_TRUE(s.exists(item));
                    if (change == Change::folder) {
                        EXPECT_TRUE(s.exists(inside));
                    }
                    EXPECT_FALSE(s.exists(kept));
                }
            }
        }
    }
}

using lumora::platform::ItemIdentity;
using Lister = std::function<std::optional<ItemIdentity>(const std::string& path)>;

// Waits until the clock the file system stamps births by has passed the birth of `made`, so
// that whatever is made next is born later.
bool clockPassed(const ItemIdentity& made) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > made.bornSeconds ||
            (now.tv_sec == made.bornSeconds && now.tv_nsec > made.bornNanoseconds))
            return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
}

// Makes the folder, lists it by `list`, then deletes it and makes it again until it comes back
// under its old inode, born later. The identity listed; none, with `why`, when the file system
// keeps no birth time or gives no inode back.
std::optional<ItemIdentity> listedThenMadeAgain(const std::string& folder, const Lister& list,
                                                std::string& why) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::optional<ItemIdentity> listed = list(folder);
        // Asked of the file system itself: whether the listing kept the birth time is under test.
        std::optional<ItemIdentity> asMade = ItemIdentity::at(folder);
        if (!listed || !asMade) {
            why = "not listed";
            return std::nullopt;
        }
        if (!asMade->hasBirthTime()) {
            why = "the file system keeps no birth time";
            return std::nullopt;
        }
        if (!clockPassed(*asMade)) {
            why = "the clock stood still";
            return std::nullopt;
        }
        std::filesystem::remove(folder);
        std::filesystem::create_directory(folder);
        std::optional<ItemIdentity> now = ItemIdentity::at(folder);
        if (now && now->device == listed->device && now->inode == listed->inode) return listed;
    }
    why = "the file system gave no inode back";
    return std::nullopt;
}

// A folder deleted and made again under its name often gets its old inode back (ext4 gives it
// readily): its birth time still tells it from the folder listed, whichever section listed it.
// Holding a document never listed, it is left where it is, both ways, by the user's rights and the
// helper's (which is then not asked), and counted apart with nothing freed.
TEST(Cleaner, AFolderMadeAgainWithItsInodeIsLeftAndCountedApart) {
    namespace path = lumora::platform::path;
    struct Listing {
        const char* section;
        RemovalScope scope;
        const char* folder;  // below the home
        Lister list;
    } listings[] = {
        {"the storage browser", RemovalScope::storage, "Downloads/Project",
         [](const std::string& p) -> std::optional<ItemIdentity> {
             for (const engine::DiskEntry& e : engine::DiskBrowser::list(path::parent(p)))
                 if (e.path == p) return e.listed;
             return std::nullopt;
         }},
        {"junk and the uninstaller", RemovalScope::cleaning, "Library/Caches/com.example.app",
         [](const std::string& p) { return ItemIdentity::at(p); }},
        {"large files", RemovalScope::cleaningAndVolumes, "Movies/Project.bundle",
         [](const std::string& p) -> std::optional<ItemIdentity> {
             engine::FastWalker::LargeFileWalk walk;
             walk.root = path::parent(p);
             walk.threshold = 0;
             engine::ScanState state;
             engine::CancellationFlag flag;
             engine::FastWalker::walk(walk, flag, state);
             for (const engine::LargeFile& f : state.values.load().files)
                 if (f.url == p && f.isPackage) return f.listed;
             return std::nullopt;
         }},
    };
    for (const Listing& l : listings) {
        for (RemovalMode mode : {RemovalMode::trash, RemovalMode::deletion}) {
            for (bool privileged : {false, true}) {
                SCOPED_TRACE(std::string(l.section) + " " + std::string(engine::rawValue(mode)) +
                             (privileged ? " through the helper" : ""));
                Scene s;
                const std::string folder = s.inHome(l.folder);
                std::string why;
                std::optional<ItemIdentity> listed = listedThenMadeAgain(folder, l.list, why);
                if (!listed) GTEST_SKIP() << why;
                s.file(std::string(l.folder) + "/new-important.doc", "never listed");
                CleanTarget target = privileged ? root(folder, 4096) : user(folder, 4096);
                target.listed = listed;
                CleanReport report = s.clean(s.cleaner(mode, false, l.scope), {target});
                EXPECT_EQ(report.changed, std::vector<std::string>{folder});
                EXPECT_TRUE(report.removed.empty());
                EXPECT_EQ(report.removedBytes, 0);
                EXPECT_TRUE(report.failures.empty()) << report.failures[0].reason;
                EXPECT_TRUE(s.executor->calls.empty());
                EXPECT_EQ(s.t.read("home/" + std::string(l.folder) + "/new-important.doc"),
                          "never listed");
            }
        }
    }
}

// A log or cache that grew between the listing and the removal is still the file listed where the
// file system keeps birth times: it goes, in every scope, both ways, by the user's rights and the
// helper's, and the report says what went, measured at the removal, not the size listed.
TEST(Cleaner, AFileThatGrewInPlaceGoesAndTheReportSaysWhatItFreed) {
    struct Scope {
        RemovalScope scope;
        const char* item;  // below the home
    } scopes[] = {{RemovalScope::cleaning, "Library/Logs/com.example.app/app.log"},
                  {RemovalScope::storage, "Downloads/build.log"},
                  {RemovalScope::cleaningAndVolumes, "Movies/Capture.mov"}};
    for (RemovalMode mode : {RemovalMode::trash, RemovalMode::deletion}) {
        for (const Scope& scope : scopes) {
            for (bool privileged : {false, true}) {
                SCOPED_TRACE(std::string(scope.item) + " " + std::string(engine::rawValue(mode)) +
                             (privileged ? " through the helper" : ""));
                Scene s;
                const std::string item = s.file(scope.item, "the first line\n");
                const std::int64_t listedBytes = onDisk(item);
                CleanTarget target = privileged ? root(item, listedBytes) : user(item, listedBytes);
                target.listed = ItemIdentity::at(item);
                ASSERT_TRUE(target.listed);
                if (!target.listed->hasBirthTime())
                    GTEST_SKIP() << "the file system keeps no birth time";
                {
                    std::ofstream grow(item, std::ios::app);
                    grow << std::string(256 * 1024, 'x');
                }
                const std::int64_t grown = onDisk(item);
                ASSERT_GT(grown, listedBytes);
                CleanReport report = s.clean(s.cleaner(mode, false, scope.scope), {target});
                EXPECT_EQ(report.removed, std::vector<std::string>{item});
                EXPECT_TRUE(report.changed.empty());
                EXPECT_TRUE(report.failures.empty()) << report.failures[0].reason;
                EXPECT_EQ(report.removedBytes, grown);
                if (privileged)
                    EXPECT_EQ(s.executor->calls.size(), 1u);
                else
                    EXPECT_FALSE(s.exists(item));
            }
        }
    }
}

// A user launch job whose list was replaced after it was listed is neither booted out nor
// removed: the new list may name any job.
TEST(Cleaner, AReplacedLaunchJobListIsNotBootedOut) {
    Scene s;
    std::string agent = s.agent("com.example.agent", "com.example.agent");
    CleanTarget target = user(agent, 1, CleanAction::unloadLaunchJob("com.example.agent"));
    target.listed = lumora::platform::ItemIdentity::at(agent);
    std::string other = s.file("other.plist", plist("com.example.other"));
    std::filesystem::rename(other, agent);
    CleanReport report = s.clean(s.cleaner(RemovalMode::deletion), {target});
    EXPECT_EQ(report.changed, std::vector<std::string>{agent});
    EXPECT_TRUE(report.removed.empty());
    EXPECT_TRUE(s.exists(agent));
    EXPECT_FALSE(s.exists(s.log)) << "booted out";
}

// The helper is sent what was listed at each path, and compares it after the administrator's
// approval: an item it finds changed meanwhile is counted apart as the cleaner's own are, by
// both of its routes; a launch daemon's list it leaves because another took its place is
// changed too, not failed.
TEST(Cleaner, WhatTheHelperFindsChangedIsCountedApart) {
    using Listed = engine::PrivilegedExecutor::Listed;
    for (RemovalScope scope : {RemovalScope::cleaning, RemovalScope::storage}) {
        SCOPED_TRACE(scope == RemovalScope::storage ? "chosen" : "found");
        Scene s;
        std::string item = s.file("Library/Caches/c.dat", "root's");
        std::string other = s.file("Library/Caches/other.dat", "root's too");
        CleanTarget listedOne = root(item, 150);
        listedOne.listed = lumora::platform::ItemIdentity::at(item);
        s.executor->answer = {{item, {"Changed since it was listed", FailureKind::changed}}};
        const std::int64_t freed = onDisk(other);
        CleanReport report =
            s.clean(s.cleaner(RemovalMode::deletion, false, scope), {listedOne, root(other, 7)});
        EXPECT_EQ(report.changed, std::vector<std::string>{item});
        EXPECT_EQ(report.removed, std::vector<std::string>{other});
        EXPECT_EQ(report.removedBytes, freed);
        EXPECT_TRUE(report.failures.empty()) << report.failures[0].reason;
        EXPECT_EQ(s.executor->listedSent, (std::vector<Listed>{{listedOne.listed, std::nullopt}}));
    }

    Scene s;
    const std::string daemon = s.file("Library/LaunchDaemons/com.example.d.plist", plist("d"));
    CleanTarget job = root(daemon, 1, CleanAction::unloadLaunchJob("com.example.d"));
    job.listed = lumora::platform::ItemIdentity::at(daemon);
    CleanTarget kept = root(s.file("Library/LaunchDaemons/com.example.e.plist", plist("e")), 1,
                            CleanAction::unloadLaunchJob("com.example.e"));
    kept.listed = lumora::platform::ItemIdentity::at(kept.url);
    // The helper refuses both; the first because another list took its place meanwhile.
    s.executor->failingLabel = "com.example.d";
    s.executor->onUnload = [&] {
        if (s.executor->calls.size() == 1)
            std::filesystem::rename(s.file("other.plist", plist("x")), daemon);
        else
            s.executor->failingLabel = "com.example.e";
    };
    CleanReport report = s.clean(s.cleaner(RemovalMode::deletion), {job, kept});
    EXPECT_EQ(report.changed, std::vector<std::string>{daemon});
    EXPECT_EQ(report.failures,
              (std::vector<CleanReport::Failure>{{kept.url, "Launch job is not allowed"}}));
    EXPECT_EQ(s.executor->listedSent, (std::vector<Listed>{{job.listed}, {kept.listed}}));
}

// The system's probe, but the mount table read afresh (the system's own keeps reading the
// namespace it first read in, which a test's child leaves for a private one), and the tmpfs
// mounted at `stick` shown as the stick's own file system, as a plugged-in stick's would be.
class StickMounts final : public lumora::testing::SystemProbe {
  public:
    explicit StickMounts(std::string stick) : stick_(std::move(stick)) {}
    std::vector<lumora::platform::MountRecord> mounts() const override {
        std::vector<lumora::platform::MountRecord> table = lumora::platform::MountTable::read();
        for (lumora::platform::MountRecord& m : table)
            if (m.mountPoint == stick_) m.fileSystemType = "vfat";
        return table;
    }

  private:
    std::string stick_;
};

// What large files lists on a user's volume (a stick under "/mnt") is removed there as the
// storage browser would: into that volume's own Trash, or for good; the helper is asked by the
// storage browser's rules for it. The cleaning policy alone knows no such volume.
TEST(Cleaner, LargeFilesRemovesAFileOnAUserVolumeThereBothWays) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a stick's tmpfs needs root";
    const std::string stick = "/mnt/lumora-stick";
    const std::string own = ".Trash-" + std::to_string(::getuid());
    for (RemovalMode mode : {RemovalMode::trash, RemovalMode::deletion}) {
        SCOPED_TRACE(engine::rawValue(mode));
        Scene s;
        s.system.probe = std::make_shared<StickMounts>(stick);
        auto mountStick = [&] {
            // A private "/mnt" first, so that the stick's mount point is made nowhere else.
            if (::mount("tmpfs", "/mnt", "tmpfs", 0, "size=1m") != 0) return -1;
            if (::mkdir(stick.c_str(), 0755) != 0) return -1;
            return ::mount("tmpfs", stick.c_str(), "tmpfs", 0, "size=1m");
        };
        expectChildAnswer(lumora::testing::withPrivateMount(
            mountStick, "no stick under /mnt", "/mnt", [&]() -> std::string {
                std::filesystem::create_directories(stick + "/Movies");
                const std::string file = stick + "/Movies/Concert recording.wav";
                if (FILE* f = ::fopen(file.c_str(), "w")) {
                    ::fputs("wav", f);
                    ::fclose(f);
                }
                CleanReport refused = s.clean(s.cleaner(mode), {user(file, 3)});
                if (refused.failures.size() != 1 || refused.failures[0].reason != protectedText)
                    return "the cleaning policy alone let it go";
                CleanReport report =
                    s.clean(s.cleaner(mode, false, RemovalScope::cleaningAndVolumes),
                            {user(file, 3), user(stick, 1), user(stick + "/" + own, 1)});
                if (report.removed != std::vector<std::string>{file})
                    return "not removed: " + (report.failures.empty() ? std::string("no reason")
                                                                      : report.failures[0].reason);
                if (report.failures.size() != 2) return "the stick or its Trash was not refused";
                if (s.exists(file)) return "still there";
                const bool trashed = s.exists(stick + "/" + own + "/files/Concert recording.wav");
                if (trashed != (mode == RemovalMode::trash))
                    return trashed ? "deleted into the Trash" : "not in the stick's Trash";
                if (s.exists(s.inHome(".local"))) return "the home Trash was made";

                s.clean(s.cleaner(mode, false, RemovalScope::cleaningAndVolumes),
                        {root(stick + "/Movies/root.mov"), root("/Library/Caches/x")});
                using Call = FakeExecutor::Call;
                const bool toTrash = mode == RemovalMode::trash;
                if (s.executor->calls !=
                    std::vector<Call>{{"removeChosen", {stick + "/Movies/root.mov"}, "", toTrash},
                                      {"removeItems", {"/Library/Caches/x"}, "", toTrash}})
                    return "the helper was not asked by each item's rules";
                return "";
            }));
    }
}

// A volume whose top folder stays root's (a freshly made ext4 or btrfs stick) has no Trash for the
// user: the user's own move there fails as the helper's answer does, as only a removal for good
// can take it, which the storage browser and large files then offer; deleted for good, the file
// goes. As `nobody`, in the scopes of both sections.
TEST(Cleaner, AVolumeWhoseTopIsRootsHasNoTrashForTheUser) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a stick's tmpfs and becoming nobody need root";
    constexpr uid_t nobody = 65534;
    const std::string stick = "/mnt/lumora-stick";
    for (RemovalScope scope : {RemovalScope::storage, RemovalScope::cleaningAndVolumes}) {
        SCOPED_TRACE(scope == RemovalScope::storage ? "the storage browser" : "large files");
        Scene s;
        ASSERT_EQ(::chmod(s.t.root().c_str(), 0755), 0);
        ASSERT_EQ(::chown(s.home.c_str(), nobody, nobody), 0);
        s.system.probe = std::make_shared<StickMounts>(stick);
        auto mountStick = [&] {
            // A private "/mnt" first, so that the stick's mount point is made nowhere else.
            if (::mount("tmpfs", "/mnt", "tmpfs", 0, "size=1m") != 0) return -1;
            if (::mkdir(stick.c_str(), 0755) != 0) return -1;
            return ::mount("tmpfs", stick.c_str(), "tmpfs", 0, "size=1m,mode=0755");
        };
        expectChildAnswer(lumora::testing::withPrivateMount(
            mountStick, "no stick under /mnt", "/mnt", [&]() -> std::string {
                const std::string movies = stick + "/Movies";
                const std::string file = movies + "/Concert recording.wav";
                if (::mkdir(movies.c_str(), 0755) != 0) return "no folder on the stick";
                if (FILE* f = ::fopen(file.c_str(), "w")) {
                    ::fputs("wav", f);
                    ::fclose(f);
                }
                for (const std::string& mine : {movies, file})
                    if (::chown(mine.c_str(), nobody, nobody) != 0) return "no user's file";
                return runAsNobody([&]() -> std::string {
                    CleanReport kept =
                        s.clean(s.cleaner(RemovalMode::trash, false, scope), {user(file, 3)});
                    if (kept.failures.size() != 1) return "moved to a Trash";
                    if (kept.failures[0].kind != FailureKind::noTrash)
                        return "failed otherwise: " + kept.failures[0].reason;
                    if (!s.exists(file)) return "the file went missing";
                    CleanReport gone =
                        s.clean(s.cleaner(RemovalMode::deletion, false, scope), {user(file, 3)});
                    if (gone.removed != std::vector<std::string>{file})
                        return "not deleted for good: " + (gone.failures.empty()
                                                               ? std::string("no reason")
                                                               : gone.failures[0].reason);
                    return s.exists(file) ? "still there" : "";
                });
            }));
    }
}

// "/home" a bind mount of a folder of a disk (a disk of its own at "var", as "/var/home"; the
// root's disk, as "/srv/homes"), the home written "/home/u": a file of the home asked through the
// disk's own mount (as the storage browser walked from the disk's top and large files scanning it
// ask it) goes to the home Trash by the user's own move, its record naming it as the home's mount
// shows it. As `nobody`, who may make no Trash folder at the disk's top, in the scopes of both
// sections.
TEST(Cleaner, AHomesFileAskedThroughASecondMountOfItsDiskGoesToTheHomeTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting and becoming nobody need root";
    constexpr uid_t nobody = 65534;
    struct Layout {
        const char* what;
        bool diskOfItsOwn;  // a tmpfs at "var"; else the root's disk
        std::string homes;  // the folder bound at "home"
    } layouts[] = {
        {"/home a bind of /var/home", true, "var/home"},
        {"/home a bind of /srv/homes", false, "srv/homes"},
    };
    for (const Layout& layout : layouts) {
        for (RemovalScope scope : {RemovalScope::storage, RemovalScope::cleaningAndVolumes}) {
            SCOPED_TRACE(std::string(layout.what) + (scope == RemovalScope::storage
                                                         ? ", the storage browser"
                                                         : ", large files"));
            TempTree t;
            ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
            t.folder("home");
            t.folder(layout.diskOfItsOwn ? "var" : layout.homes);
            const std::string home = t.path("home/u");
            engine::CleanerSystem system;
            system.trashHome = home;
            expectChildAnswer(lumora::testing::withHomesBoundAt(
                layout.diskOfItsOwn ? t.path("var") : "", t.path(layout.homes), t.path("home"),
                [&]() -> std::string {
                    const std::string docs = layout.homes + "/u/Docs";
                    for (const std::string& mine : {layout.homes + "/u", docs})
                        if (::mkdir(t.path(mine).c_str(), 0755) != 0 ||
                            ::chown(t.path(mine).c_str(), nobody, nobody) != 0)
                            return "no folder of the user's";
                    if (::chown(t.file(docs + "/a05.txt", "data").c_str(), nobody, nobody) != 0)
                        return "no file of the user's";
                    return runAsNobody([&]() -> std::string {
                        const Cleaner cleaner(RemovalMode::trash, false, home, nullptr, scope, {},
                                              nullptr, system);
                        CleanReport report =
                            cleaner.clean({user(t.path(docs + "/a05.txt"))}, [](double) {}, {});
                        if (!report.failures.empty()) return report.failures[0].reason;
                        const std::string trash = layout.homes + "/u/.local/share/Trash";
                        if (t.read(trash + "/files/a05.txt") != "data")
                            return "not in the home Trash";
                        const std::string info = t.read(trash + "/info/a05.txt.trashinfo");
                        if (info.find("\nPath=" + home + "/Docs/a05.txt\n") == std::string::npos)
                            return "record: " + info;
                        return "";
                    });
                }));
        }
    }
}

// A list under a label it may not unload (another job's, Apple's, this program's) is still
// removed, only never booted out.
TEST(Cleaner, UserLaunchJobsAreBootedOutOnlyUnderTheirOwnLabel) {
    Scene s;
    std::string uid = std::to_string(::getuid());
    struct Case {
        std::string file, declared, asked;
        int launchctlStatus;
        bool unloaded;
    } cases[] = {
        {"com.example.agent", "com.example.agent", "com.example.agent", 0, true},
        {"com.example.notloaded", "com.example.notloaded", "com.example.notloaded", 1, true},
        {"com.example.other", "com.example.other", "com.example.victim", 0, false},
        {"com.example.finder", "com.apple.Finder", "com.apple.Finder", 0, false},
        {"com.example.own", "com.zelto.Lumora.Helper", "com.zelto.Lumora.Helper", 0, false},
        {"com.example.badlabel", "bad label;x", "bad label;x", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string agent = s.agent(c.file, c.declared);
        ::unlink(s.log.c_str());
        s.system.launchctl = s.tool("launchctl", c.launchctlStatus);
        CleanReport report = s.clean(s.cleaner(RemovalMode::deletion),
                                     {user(agent, 5, CleanAction::unloadLaunchJob(c.asked))});
        EXPECT_EQ(report.removed, std::vector<std::string>{agent});
        EXPECT_TRUE(report.failures.empty());
        EXPECT_FALSE(s.exists(agent));
        if (c.unloaded)
            EXPECT_EQ(s.t.read("tools.log"), "launchctl bootout gui/" + uid + "/" + c.asked + "\n");
        else
            EXPECT_FALSE(s.exists(s.log)) << "launchctl must not run";
    }
    std::string garbage = s.file("Library/LaunchAgents/broken.plist", "not a plist");
    ::unlink(s.log.c_str());
    CleanReport report = s.clean(s.cleaner(RemovalMode::deletion),
                                 {user(garbage, 1, CleanAction::unloadLaunchJob("broken"))});
    EXPECT_EQ(report.removedCount, 1);
    EXPECT_FALSE(s.exists(garbage));
    EXPECT_FALSE(s.exists(s.log)) << "a list with no label unloads nothing";
}

TEST(Cleaner, SimulatorsGoThroughTheSimulatorTool) {
    Scene s;
    std::string device = s.inHome("Library/Developer/CoreSimulator/Devices/U1");
    s.file("Library/Developer/CoreSimulator/Devices/U1/data/x");
    CleanTarget target = user(device, 7, CleanAction::deleteSimulator("U1"));

    CleanReport report = s.clean(s.cleaner(RemovalMode::trash), {target});
    EXPECT_EQ(report.removed, std::vector<std::string>{device});
    EXPECT_EQ(s.t.read("tools.log"), "xcrun simctl delete U1\n");
    EXPECT_TRUE(s.exists(device + "/data/x")) << "the tool removes the device, not the cleaner";

    s.system.xcrun = s.tool("xcrun", 1);
    report = s.clean(s.cleaner(RemovalMode::trash), {target});
    EXPECT_EQ(report.failures, (std::vector<CleanReport::Failure>{{device, writeFailedText}}));
    s.system.xcrun = s.t.path("bin/missing");
    report = s.clean(s.cleaner(RemovalMode::trash), {target});
    EXPECT_EQ(report.failures, (std::vector<CleanReport::Failure>{{device, writeFailedText}}));
}

TEST(Cleaner, ToolsThatHangEndAtTheirTimeOut) {
    Scene s;
    std::string hang = "trap '' TERM; exec sleep 30";
    s.system.xcrun = s.t.tool("bin/hanging-xcrun", hang);
    s.system.launchctl = s.t.tool("bin/hanging-launchctl", hang);
    s.system.toolTimeout = std::chrono::milliseconds(200);
    s.system.killGrace = std::chrono::milliseconds(100);
    std::string agent = s.agent("com.example.agent", "com.example.agent");
    std::string device = s.inHome("Library/Developer/CoreSimulator/Devices/U1");
    CleanReport report =
        s.clean(s.cleaner(RemovalMode::deletion),
                {user(device, 1, CleanAction::deleteSimulator("U1")),
                 user(agent, 1, CleanAction::unloadLaunchJob("com.example.agent"))});
    EXPECT_EQ(report.failures, (std::vector<CleanReport::Failure>{{device, writeFailedText}}));
    EXPECT_EQ(report.removed, std::vector<std::string>{agent});
}

TEST(Cleaner, PrivilegedTargetsGoToTheExecutor) {
    Scene s;
    std::vector<CleanTarget> targets = {
        root("/Library/LaunchDaemons/com.example.d.plist", 1,
             CleanAction::unloadLaunchJob("com.example.d")),
        root("/Library/Caches/com.example/", 2),
        root("/Library/LaunchDaemons/com.example.bad.plist", 4,
             CleanAction::unloadLaunchJob("com.example.bad")),
        root("/Users/Shared/sim/U2", 8, CleanAction::deleteSimulator("U2")),
        root("/Library/Logs/com.example", 16),
    };
    s.executor->failingLabel = "com.example.bad";
    s.executor->answer = {{"/Library/Logs/com.example", "Operation not permitted"},
                          {"/not/sent", "ignored"}};
    CleanReport report = s.clean(s.cleaner(RemovalMode::trash), targets);

    using Call = FakeExecutor::Call;
    std::vector<std::string> batch = {"/Library/Caches/com.example", "/Users/Shared/sim/U2",
                                      "/Library/Logs/com.example"};
    EXPECT_EQ(s.executor->calls, (std::vector<Call>{
                                     {"unloadLaunchDaemon",
                                      {"/Library/LaunchDaemons/com.example.d.plist"},
                                      "com.example.d",
                                      true},
                                     {"unloadLaunchDaemon",
                                      {"/Library/LaunchDaemons/com.example.bad.plist"},
                                      "com.example.bad",
                                      true},
                                     {"removeItems", batch, "", true},
                                 }));
    EXPECT_EQ(report.removed,
              (std::vector<std::string>{"/Library/LaunchDaemons/com.example.d.plist",
                                        "/Library/Caches/com.example", "/Users/Shared/sim/U2"}));
    EXPECT_EQ(report.removedBytes, 1 + 2 + 8);
    EXPECT_EQ(report.failures,
              (std::vector<CleanReport::Failure>{
                  {"/Library/LaunchDaemons/com.example.bad.plist", "Launch job is not allowed"},
                  {"/Library/Logs/com.example", "Operation not permitted"}}));
    EXPECT_FALSE(s.exists(s.log)) << "privileged simulators are not run through the tool";

    // The storage browser's items go through removeChosen, deleted for good here.
    s.executor->calls.clear();
    s.executor->answer.clear();
    s.clean(s.cleaner(RemovalMode::deletion, false, RemovalScope::storage),
            {root("/opt/thing", 1)});
    EXPECT_EQ(s.executor->calls, (std::vector<Call>{{"removeChosen", {"/opt/thing"}, "", false}}));
}

TEST(Cleaner, WithoutAUsableHelperPrivilegedTargetsFail) {
    Scene s;
    std::vector<CleanTarget> targets = {root("/Library/Caches/a"), root("/opt/b")};
    CleanReport none =
        s.clean(s.cleaner(RemovalMode::trash, false, RemovalScope::cleaning, {}, false), targets);
    EXPECT_EQ(none.failures, (std::vector<CleanReport::Failure>{
                                 {"/Library/Caches/a", needsHelperText, FailureKind::needsHelper},
                                 {"/opt/b", needsHelperText, FailureKind::needsHelper}}));

    s.executor->removesChosen = false;  // an executor that cannot remove chosen items
    CleanReport chosen =
        s.clean(s.cleaner(RemovalMode::trash, false, RemovalScope::storage), targets);
    // The executor's failures keep their kind.
    EXPECT_EQ(chosen.failures, (std::vector<CleanReport::Failure>{
                                   {"/Library/Caches/a", needsHelperText, FailureKind::needsHelper},
                                   {"/opt/b", needsHelperText, FailureKind::needsHelper}}));
    EXPECT_TRUE(s.executor->removeChosen({}, {}, true).empty());
}

TEST(Cleaner, ACancelledCleanReportsWhatWasDoneAndLosesNothing) {
    Scene s;
    std::vector<std::string> files;
    std::vector<CleanTarget> targets;
    for (int i = 0; i < 6; ++i) {
        files.push_back(s.file("Downloads/f" + std::to_string(i)));
        targets.push_back(user(files.back(), 1));
    }
    targets.push_back(root("/Library/Caches/a"));

    // Stopped before the call: nothing happens at all.
    std::stop_source before;
    before.request_stop();
    CleanReport untouched = s.clean(s.cleaner(RemovalMode::trash), targets, before.get_token());
    CleanReport expected;
    expected.cancelled = true;
    EXPECT_EQ(untouched, expected);
    EXPECT_TRUE(s.progress.empty());

    // Stopped while the third item is under way: it is finished, the rest is left alone.
    std::stop_source during;
    Cleaner cleaner = s.cleaner(RemovalMode::trash);
    CleanReport report = cleaner.clean(
        targets,
        [&](double f) {
            s.progress.push_back(f);
            if (s.progress.size() == 3) during.request_stop();
        },
        during.get_token());
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(report.removed, (std::vector<std::string>{files[0], files[1], files[2]}));
    EXPECT_TRUE(report.failures.empty());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        bool done = i < 3;
        EXPECT_EQ(s.exists(files[i]), !done);
        EXPECT_EQ(s.exists(s.trashed("f" + std::to_string(i))), done);
    }
    EXPECT_TRUE(s.executor->calls.empty());
    EXPECT_EQ(s.progress.back(), 2.0 / 7.0) << "no final progress";

    // Stopped during a launch daemon's unload: the batch is not sent.
    std::stop_source inHelper;
    s.executor->onUnload = [&] { inHelper.request_stop(); };
    report = s.clean(s.cleaner(RemovalMode::trash),
                     {root("/Library/LaunchDaemons/a.plist", 1, CleanAction::unloadLaunchJob("a")),
                      root("/Library/LaunchDaemons/b.plist", 1, CleanAction::unloadLaunchJob("b")),
                      root("/Library/Caches/c")},
                     inHelper.get_token());
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(report.removed, std::vector<std::string>{"/Library/LaunchDaemons/a.plist"});
    EXPECT_EQ(s.executor->calls.size(), 1u);
}

TEST(Cleaner, ProgressCountsUserTargetsThenJumpsToTheEnd) {
    Scene s;
    std::vector<CleanTarget> targets;
    for (int i = 0; i < 6; ++i) targets.push_back(user(s.file("Downloads/f" + std::to_string(i))));
    for (int i = 0; i < 4; ++i) targets.push_back(root("/Library/Caches/p" + std::to_string(i)));
    std::rotate(targets.begin(), targets.begin() + 4, targets.end());  // order does not matter
    CleanReport report = s.clean(s.cleaner(RemovalMode::deletion), targets);
    EXPECT_EQ(report.removedCount, 10);
    EXPECT_EQ(s.progress,
              (std::vector<double>{0.0, 1 / 10.0, 2 / 10.0, 3 / 10.0, 4 / 10.0, 5 / 10.0, 1.0}));
}

// A folder of many files removed for good: the progress moves through its share while its
// files go, and a stop is taken between them.
TEST(Cleaner, AFolderRemovedForGoodMovesTheProgressAndStopsBetweenItsFiles) {
    constexpr int files = 40;
    struct Folder {
        std::string path;
        std::int64_t size = 0;
    };
    auto makeFolder = [](Scene& s) {
        Folder f{s.inHome("Library/Caches/big")};
        for (int i = 0; i < files; ++i) {
            std::string file =
                s.file("Library/Caches/big/" + std::to_string(i / 10) + "/f" + std::to_string(i),
                       std::string(6000, 'x'));
            struct stat st;
            EXPECT_EQ(::lstat(file.c_str(), &st), 0);
            f.size += static_cast<std::int64_t>(st.st_blocks) * 512;
        }
        return f;
    };
    auto left = [](const std::string& folder) {
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    };

    Scene whole;
    whole.system.progressInterval = std::chrono::milliseconds(0);
    Folder big = makeFolder(whole);
    ASSERT_GT(big.size, 0);
    std::string after = whole.file("Downloads/after");
    CleanReport report =
        whole.clean(whole.cleaner(RemovalMode::deletion), {user(big.path, big.size), user(after)});
    EXPECT_EQ(report.removed, (std::vector<std::string>{big.path, after}));
    EXPECT_FALSE(whole.exists(big.path));
    ASSERT_GE(whole.progress.size(), 4u);
    EXPECT_EQ(whole.progress.front(), 0.0);
    EXPECT_EQ(whole.progress[whole.progress.size() - 2], 0.5);
    EXPECT_EQ(whole.progress.back(), 1.0);
    EXPECT_TRUE(whole.progress[1] > 0.0 && whole.progress[1] < 0.5)
        << "progress before the folder is gone: " << whole.progress[1];
    EXPECT_TRUE(std::is_sorted(whole.progress.begin(), whole.progress.end()));
    EXPECT_EQ(std::adjacent_find(whole.progress.begin(), whole.progress.end()),
              whole.progress.end())
        << "each report moves on";

    // Stopped at the first report inside the folder: it keeps its other files and counts as
    // neither removed nor failed; the target after it is not touched.
    Scene stopped;
    stopped.system.progressInterval = std::chrono::milliseconds(0);
    big = makeFolder(stopped);
    after = stopped.file("Downloads/after");
    std::stop_source stop;
    report = stopped.cleaner(RemovalMode::deletion)
                 .clean(
                     {user(big.path, big.size), user(after)},
                     [&](double f) {
                         stopped.progress.push_back(f);
                         if (f > 0) stop.request_stop();
                     },
                     stop.get_token());
    EXPECT_TRUE(report.cancelled);
    EXPECT_TRUE(report.removed.empty());
    EXPECT_EQ(report.removedBytes, 0);
    EXPECT_TRUE(report.failures.empty());
    EXPECT_EQ(left(big.path), files - 1);
    EXPECT_TRUE(stopped.exists(after));
    ASSERT_EQ(stopped.progress.size(), 2u) << "no report after the stop, and no final one";
    EXPECT_LT(stopped.progress.back(), 0.5);
}

TEST(Cleaner, HoldsItsRemovalActivityForItsLifetime) {
    std::atomic<int> ended{0};
    std::thread::id endedOn;
    auto activity = std::make_shared<engine::RemovalActivity>([&] {
        ++ended;
        endedOn = std::this_thread::get_id();
    });
    auto cleaner =
        std::make_unique<Cleaner>(RemovalMode::trash, false, "/home/x", nullptr,
                                  RemovalScope::cleaning, std::vector<std::string>{}, activity);
    Cleaner copy = *cleaner;
    activity.reset();
    cleaner.reset();
    EXPECT_EQ(ended, 0);
    std::thread::id releaser;
    std::thread([&, c = std::move(copy)]() mutable {
        releaser = std::this_thread::get_id();
        { Cleaner last = std::move(c); }
    }).join();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(endedOn, releaser);
}

TEST(CleanReport, MergeAppendsAndCancelledSticks) {
    CleanReport a;
    a.removedBytes = 5;
    a.removedCount = 1;
    a.removed = {"/a"};
    a.failures = {{"/x", "why"}};
    CleanReport b;
    b.removedBytes = 7;
    b.removedCount = 2;
    b.removed = {"/b", "/c"};
    b.failures = {{"/y", "because"}};
    b.alreadyGone = {"/z"};
    b.changed = {"/w"};
    b.cancelled = true;
    a.merge(b);
    EXPECT_EQ(a.removedBytes, 12);
    EXPECT_EQ(a.removedCount, 3);
    EXPECT_EQ(a.removed, (std::vector<std::string>{"/a", "/b", "/c"}));
    EXPECT_EQ(a.failures, (std::vector<CleanReport::Failure>{{"/x", "why"}, {"/y", "because"}}));
    EXPECT_EQ(a.alreadyGone, std::vector<std::string>{"/z"});
    EXPECT_EQ(a.changed, std::vector<std::string>{"/w"});
    EXPECT_TRUE(a.cancelled);

    CleanReport empty;
    empty.merge(CleanReport());
    EXPECT_EQ(empty, CleanReport());
}

// The application's own move that the Trash refused because it was busy or changed meanwhile (its
// staging folder removed, opened to others, or a file put at its name) is a failure of its own
// kind, whatever errno lay behind it: the item is neither in use nor out of the user's rights.
TEST(Cleaner, AMoveTheTrashWasBusyForIsAFailureOfItsOwnKind) {
    struct Case {
        const char* what;
        void (*change)(int trash, const char* name);
    } cases[] = {
        {"removed",
         [](int trash, const char* name) { (void)::unlinkat(trash, name, AT_REMOVEDIR); }},
        {"opened to others",
         [](int trash, const char* name) { (void)::fchmodat(trash, name, 0755, 0); }},
        {"a file put at its name",
         [](int trash, const char* name) {
             (void)::unlinkat(trash, name, AT_REMOVEDIR);
             (void)::close(::openat(trash, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        const std::string item = s.file("Documents/report.pdf", "pdf");
        lumora::helper_protocol::TrashStaging::setAfterMaking(c.change);
        const CleanReport report = s.clean(s.cleaner(RemovalMode::trash), {user(item, 3)});
        lumora::helper_protocol::TrashStaging::setAfterMaking(nullptr);
        ASSERT_EQ(report.failures.size(), 1u);
        EXPECT_EQ(report.failures[0].kind, FailureKind::trashBusy) << report.failures[0].reason;
        EXPECT_TRUE(s.exists(item));
    }
}

// A removal that finds the Trash busy (the account's own process holding its lock, hung) waits
// for it once: the rest of that Trash's items are refused at once with the same words, each left
// in place, with progress reported for each.
TEST(Cleaner, ATrashFoundBusyIsWaitedForOnceInARemoval) {
    namespace LockFile = lumora::platform::LockFile;
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    Scene s;
    std::vector<CleanTarget> targets;
    for (int i = 0; i < 200; ++i)
        targets.push_back(user(s.file("Downloads/item" + std::to_string(i), "mine")));
    // The Trash and its lock file as a first move leaves them; the lock held on another open, as
    // another process holds it.
    ASSERT_EQ(
        s.clean(s.cleaner(RemovalMode::trash), {user(s.file("Downloads/first"))}).failures.size(),
        0u);
    const lumora::platform::FileDescriptor trash(
        ::open(s.inHome(".local/share/Trash").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const LockFile::Held held = LockFile::take(trash.get(), LockFile::Part::making, true);
    ASSERT_EQ(held.lock, LockFile::Lock::taken);
    static std::atomic<int> waits;
    waits = 0;
    LockFile::setAsItWaits([] { ++waits; });
    const auto patience = TrashStaging::setMakingPatience(std::chrono::milliseconds(100));
    s.progress.clear();
    const CleanReport report = s.clean(s.cleaner(RemovalMode::trash), targets);
    TrashStaging::setMakingPatience(patience);
    LockFile::setAsItWaits(nullptr);
    EXPECT_EQ(waits.load(), 1);
    ASSERT_EQ(report.failures.size(), targets.size());
    for (const auto& failure : report.failures) {
        EXPECT_EQ(failure.kind, FailureKind::trashBusy) << failure.path;
        EXPECT_TRUE(failure.reason.starts_with("move " +
                                               lumora::platform::path::lastComponent(failure.path) +
                                               " (another process holds the Trash): "))
            << failure.reason;
    }
    for (const CleanTarget& target : targets) EXPECT_TRUE(s.exists(target.url)) << target.url;
    EXPECT_GE(s.progress.size(), targets.size());
}

// A name whose record (the name and ".trashinfo") would pass 255 bytes goes into the home Trash
// under a shortened name, its record naming the whole original.
TEST(Cleaner, ANameTooLongForItsRecordGoesToTheTrashShortened) {
    static const char* const letters[] = {"日", "本", "語", "の", "長", "い", "名", "前"};
    // `bytes` bytes, Japanese letters or ASCII, with ".txt".
    auto nameOf = [](std::size_t bytes, bool japanese) {
        std::string name;
        for (std::size_t i = 0; japanese && name.size() + 3 <= bytes - 4; ++i)
            name += letters[i % 8];
        while (name.size() < bytes - 4) name += 'n';
        return name + ".txt";
    };
    for (bool japanese : {false, true}) {
        for (std::size_t bytes : {246u, 250u, 255u}) {
            SCOPED_TRACE(std::to_string(bytes) + (japanese ? " bytes of Japanese" : " bytes"));
            Scene s;
            const std::string name = nameOf(bytes, japanese);
            const std::string item = s.file("Downloads/" + name, "mine");
            const CleanReport report = s.clean(s.cleaner(RemovalMode::trash), {user(item)});
            ASSERT_TRUE(report.failures.empty()) << report.failures[0].reason;
            EXPECT_EQ(report.removed, std::vector<std::string>{item});
            EXPECT_FALSE(s.exists(item));
            std::vector<std::string> placed;
            for (const auto& e : std::filesystem::directory_iterator(s.trashed("")))
                placed.push_back(e.path().filename().string());
            ASSERT_EQ(placed.size(), 1u);
            EXPECT_LE(placed[0].size(), 245u);
            EXPECT_TRUE(placed[0].ends_with(".txt")) << placed[0];
            std::ifstream record(s.inHome(".local/share/Trash/info/" + placed[0] + ".trashinfo"));
            std::string text((std::istreambuf_iterator<char>(record)),
                             std::istreambuf_iterator<char>());
            EXPECT_TRUE(text.starts_with(
                "[Trash Info]\nPath=" + lumora::helper_protocol::TrashInfo::percentEncoded(item) +
                "\n"))
                << text;
        }
    }
}

TEST(FailureKind, EachErrnoWithAKindOfItsOwn) {
    struct Case {
        int code;
        FailureKind kind;
    } cases[] = {{ENOENT, FailureKind::gone},
                 {EACCES, FailureKind::noPermission},
                 {EPERM, FailureKind::noPermission},
                 {EBUSY, FailureKind::inUse},
                 {ETXTBSY, FailureKind::inUse},
                 {EROFS, FailureKind::readOnly},
                 {ENAMETOOLONG, FailureKind::nameTooLong},
                 {ENOSPC, FailureKind::noSpace},
                 {EDQUOT, FailureKind::noSpace},
                 {EIO, FailureKind::diskError},
                 {ENOTCONN, FailureKind::unreachable},
                 {ESTALE, FailureKind::unreachable},
                 {ENOTEMPTY, FailureKind::systemError},
                 {EXDEV, FailureKind::systemError},
                 {0, FailureKind::other}};
    for (const Case& c : cases) EXPECT_EQ(engine::failureKindOf(c.code), c.kind) << c.code;
}

TEST(RemovalMode, RawValuesMatchExactly) {
    EXPECT_EQ(engine::removalModeFromRawValue("delete"), RemovalMode::deletion);
    EXPECT_EQ(engine::removalModeFromRawValue("trash"), RemovalMode::trash);
    EXPECT_EQ(engine::rawValue(RemovalMode::deletion), "delete");
    EXPECT_EQ(engine::rawValue(RemovalMode::trash), "trash");
    for (const char* raw : {"Trash", "DELETE", "", "remove"})
        EXPECT_FALSE(engine::removalModeFromRawValue(raw));
}

}  // namespace
