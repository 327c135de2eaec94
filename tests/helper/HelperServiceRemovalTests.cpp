// Privileged removals, run by the service in a forked child whose root is a Mac-like tree.
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>
#include <utility>

#include "helper-protocol/AllocationMeter.h"
#include "helper-protocol/RemovalBatch.h"
#include "helper-protocol/TrashInfo.h"
#include "helper-protocol/TrashStaging.h"
#include "helper-protocol/UserVolumeCases.h"
#include "helper/HeldPlaces.h"
#include "helper/HelperRoot.h"
#include "helper/HelperService.h"
#include "platform/FileDescriptor.h"
#include "platform/LockFile.h"
#include "platform/PathRules.h"
#include "support/AccessList.h"
#include "support/BtrfsImage.h"
#include "support/DeadMount.h"
#include "support/FuseStick.h"
#include "support/LinkChains.h"
#include "support/PrivateMount.h"
#include "support/SystemProbe.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::helper;
using lumora::helper_protocol::ListedItems;
using lumora::helper_protocol::OneShotReply;
using lumora::helper_protocol::RemovalFailure;
using lumora::helper_protocol::RemovalFailureKind;
using lumora::helper_protocol::RemovalFailures;
using lumora::testing::TempTree;

constexpr uid_t alice = 1234;
constexpr gid_t aliceGroup = 5678;
constexpr uid_t mallory = 4321;
constexpr uid_t stranger = 777;  // no passwd entry
constexpr uid_t bob = 2345;      // a Linux home
constexpr gid_t bobGroup = 2346;
constexpr uid_t homeless = 3456;  // an entry without a home folder
constexpr uid_t carol = 2456;     // a home the system keeps in /var/home
constexpr gid_t carolGroup = 2457;
constexpr uid_t dora = 2567;   // a home outside /home, beside a shared folder
constexpr uid_t frank = 2678;  // a home written in /home, "/home" a link to "var/home"
constexpr uid_t ivy = 2789;    // a home written in /home, "/home" a bind of "/data/homes"

std::shared_ptr<HelperEnvironment> environment() {
    auto e = std::make_shared<HelperEnvironment>();
    e->users = [](uid_t uid) -> std::optional<UserEntry> {
        if (uid == alice) return UserEntry{"/Users/alice", aliceGroup};
        if (uid == mallory) return UserEntry{"/Users/mallory", 20};
        if (uid == 0) return UserEntry{"/var/root", 0};
        if (uid == bob) return UserEntry{"/home/bob", bobGroup};
        if (uid == homeless) return UserEntry{"", 20};
        if (uid == carol) return UserEntry{"/var/home/carol", carolGroup};
        if (uid == dora) return UserEntry{"/data/dora", 20};
        if (uid == frank) return UserEntry{"/home/frank", 20};
        if (uid == ivy) return UserEntry{"/home/ivy", 20};
        return std::nullopt;
    };
    e->ownApplicationBundlePath = "/Applications/Lumora.app";
    // The look-ups here are bounded by their steps, on however loaded a machine: their time
    // never runs out first.
    e->lookupTime = std::chrono::minutes(10);
    e->installedFiles = {"/usr/local/libexec/com.zelto.Lumora.Helper"};
    // Authorisation has its own tests: here every request is approved.
    e->authorize = [](const auto&, std::string_view, const auto&, auto, auto) {
        return AuthorizationAnswer::authorized;
    };
    return e;
}

// The path policy's refusal, as the helper answers it.
const RemovalFailure refusedByPolicy{pathNotAllowed, RemovalFailureKind::protectedPath};

std::string describe(const RemovalFailures& failures) {
    std::ostringstream out;
    for (const auto& [path, failure] : failures)
        out << "\n  " << path << " -> " << failure.text << " ("
            << lumora::helper_protocol::letterOf(failure.kind) << ")";
    return out.str();
}

// The service's answer to a removal by `uid`, inside the helper root; `duringQuestion` runs while
// the administrator is asked.
RemovalFailures answerTo(uid_t uid, const std::vector<std::string>& paths,
                         const ListedItems& listed, bool toTrash, bool chosen,
                         const std::function<void()>& duringQuestion) {
    std::shared_ptr<HelperEnvironment> e = environment();
    e->authorize = [&](const auto&, std::string_view, const auto&, auto, auto) {
        if (duringQuestion) duringQuestion();
        return AuthorizationAnswer::authorized;
    };
    HelperService service(uid, e);
    RemovalFailures answer;
    OneShotReply<RemovalFailures> reply([&](RemovalFailures f) { answer = std::move(f); });
    if (chosen)
        service.removeChosenItems(paths, listed, toTrash, reply);
    else
        service.removeItems(paths, listed, toTrash, reply);
    return answer;
}

// A file of `owner`'s at `path`, inside the helper root.
void writeOwned(const std::string& path, const std::string& text, uid_t owner, gid_t group) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    (void)::chown(path.c_str(), owner, group);
}

class HelperRemovalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "needs root to change the root";
        ::chmod(tree.root().c_str(), 0755);
        tree.file("Library/Caches/com.example.app/cache.db");
        tree.file("Library/Caches/com.example.folder/a/b/c.txt");
        tree.file("Library/Caches/com.example.trash/data.bin", "trash me");
        tree.file("Library/Caches/line\nbreak", "odd name");
        tree.file("Library/Caches/real/file.txt");
        tree.file("Library/LaunchDaemons/com.zelto.Lumora.Helper.plist");
        tree.file("Library/PrivilegedHelperTools/com.zelto.Lumora.Helper");
        tree.file("Applications/Lumora.app/Contents/MacOS/Lumora");
        tree.file("Applications/Other.app/Contents/MacOS/Other");
        tree.file("usr/local/libexec/com.zelto.Lumora.Helper");
        tree.file("System/Library/Kernels/kernel");
        tree.link("Library/Caches/system-link", "/System/Library");
        // Links on the way to an item: root's and the caller's are followed, anyone else's not.
        tree.link("Library/Caches/rootlink", "/Library/Caches/real");
        tree.link("Library/Caches/alicelink", "/Library/Caches/real");
        ::lchown(tree.path("Library/Caches/alicelink").c_str(), alice, aliceGroup);
        tree.link("Library/Caches/mallorylink", "/Library/Caches/real");
        ::lchown(tree.path("Library/Caches/mallorylink").c_str(), mallory, 20);
        for (const char* home : {"Users/alice", "Users/mallory"}) tree.folder(home);
        ::chown(tree.path("Users/alice").c_str(), alice, aliceGroup);
        tree.file("Users/alice/Documents/report.pdf");
        tree.file("Users/mallory/secret.txt");
        tree.folder("home/bob");
        ::chown(tree.path("home/bob").c_str(), bob, bobGroup);
        tree.file("home/bob/Downloads/big.iso");
        ::chown(tree.path("home/bob/Downloads").c_str(), bob, bobGroup);
    }

    // The failures the service answers, or the child's own failure text. The storage route
    // reads `files` when given; `waiting` says whether the answer is still awaited.
    std::string removal(uid_t uid, std::vector<std::string> paths, bool toTrash, bool chosen,
                        const RemovalFailures& expected, std::function<bool()> waiting = {},
                        const lumora::platform::FileProbe* files = nullptr) {
        return lumora::testing::inHelperRoot(tree, false, [&]() -> std::string {
            std::shared_ptr<HelperEnvironment> e = environment();
            if (files) e->files = files;
            HelperService service(uid, e);
            RemovalFailures answer;
            int replies = 0;
            OneShotReply<RemovalFailures> reply(
                [&](RemovalFailures f) {
                    answer = std::move(f);
                    ++replies;
                },
                waiting);
            if (chosen)
                service.removeChosenItems(paths, {}, toTrash, reply);
            else
                service.removeItems(paths, {}, toTrash, reply);
            if (replies != 1) return "replied " + std::to_string(replies) + " times";
            if (answer == expected) return "";
            return "answered" + describe(answer) + "\nexpected" + describe(expected);
        });
    }

    // The details of the question asked about a removal for good, one "key=value" line each
    // ("no question" when none was asked), then the answer; the child's failure if any.
    std::string question(uid_t uid, const std::vector<std::string>& paths, bool chosen,
                         AuthorizationAnswer answer) {
        return lumora::testing::inHelperRoot(tree, false, [&]() -> std::string {
            std::shared_ptr<HelperEnvironment> e = environment();
            std::string told;
            e->authorize = [&](const auto&, std::string_view, const AuthorizationDetails& d, auto,
                               auto) {
                for (const auto& [key, value] : d.pairs()) told += key + "=" + value + "\n";
                return answer;
            };
            HelperService service(uid, e);
            OneShotReply<RemovalFailures> reply([&](RemovalFailures f) {
                if (told.empty()) told = "no question\n";
                told += describe(f);
            });
            if (chosen)
                service.removeChosenItems(paths, {}, false, reply);
            else
                service.removeItems(paths, {}, false, reply);
            return told;
        });
    }

    // Eight thumbnails of bob's own, in a folder of his.
    std::vector<std::string> bobsThumbnails() {
        const std::string folder = "home/bob/.cache/thumbnails/normal";
        tree.folder(folder);
        for (const char* mine : {"home/bob/.cache", "home/bob/.cache/thumbnails", folder.c_str()})
            ::chown(tree.path(mine).c_str(), bob, bobGroup);
        std::vector<std::string> paths;
        for (char c = 'a'; c < 'i'; ++c) {
            paths.push_back("/" + folder + "/" + std::string(32, c) + ".png");
            ::chown(tree.file(paths.back().substr(1)).c_str(), bob, bobGroup);
        }
        return paths;
    }

    TempTree tree;
};

TEST_F(HelperRemovalTest, RemovalsForGoodFollowThePolicyAndSpareTheProgramsOwnFiles) {
    const RemovalFailure notAllowed = refusedByPolicy;
    std::vector<std::string> paths = {
        "/Library/Caches/com.example.app",
        "/Library/Caches/com.example.folder",
        "/Library/Caches/line\nbreak",
        "/Library/Caches/system-link",           // the link goes, not what it points to
        "/Library/Caches/rootlink/file.txt",     // through root's link
        "/Library/Caches/mallorylink/file.txt",  // through another user's link
        "/Library/Caches/missing/item",          // no parent folder
        "/Library/Caches/../Caches/com.example.app",
        "/Library/Caches/",
        "/System/Library/Kernels/kernel",
        "/Library/LaunchDaemons/com.zelto.Lumora.Helper.plist",
        "/Library/PrivilegedHelperTools/com.zelto.Lumora.Helper",
        "/Applications/Lumora.app",
        "/Applications/Lumora.app/Contents/MacOS/Lumora",
        "/usr/local/libexec/com.zelto.Lumora.Helper",
        "/usr/local/libexec",
        "/Users/mallory/secret.txt",
        "/Library/Caches/com.example.gone",
    };
    RemovalFailures expected;
    for (std::size_t i = 5; i < paths.size() - 1; ++i) expected[paths[i]] = notAllowed;
    expected["/Library/Caches/com.example.gone"] = {
        "stat com.example.gone: No such file or directory", RemovalFailureKind::gone};
    expected["/Library/Caches/missing/item"] = {
        "open /Library/Caches/missing: No such file or directory", RemovalFailureKind::gone};
    if (!lumora::testing::expectChildAnswer(removal(alice, paths, false, false, expected))) return;
    for (const char* gone : {"Library/Caches/com.example.app", "Library/Caches/com.example.folder",
                             "Library/Caches/line\nbreak", "Library/Caches/system-link",
                             "Library/Caches/real/file.txt"})
        EXPECT_FALSE(tree.exists(gone)) << gone;
    for (const char* kept :
         {"System/Library/Kernels/kernel", "Library/LaunchDaemons/com.zelto.Lumora.Helper.plist",
          "Library/PrivilegedHelperTools/com.zelto.Lumora.Helper",
          "Applications/Lumora.app/Contents/MacOS/Lumora",
          "usr/local/libexec/com.zelto.Lumora.Helper", "Users/mallory/secret.txt"})
        EXPECT_TRUE(tree.exists(kept)) << kept;
}

// Whoever asked hangs up while the first item is being removed: nothing after it is touched.
TEST_F(HelperRemovalTest, ARemovalStopsBetweenItemsOnceNoOneAwaitsItsAnswer) {
    const std::string notDone = givenUp;
    for (bool toTrash : {false, true}) {
        tree.file("Library/Caches/com.example.first/data");
        tree.file("Library/Caches/com.example.second/data");
        tree.file("Library/Caches/com.example.third/data");
        if (!lumora::testing::expectChildAnswer(
                removal(alice,
                        {"/Library/Caches/com.example.first", "/Library/Caches/com.example.second",
                         "/Library/Caches/com.example.third"},
                        toTrash, false,
                        {{"/Library/Caches/com.example.second", notDone},
                         {"/Library/Caches/com.example.third", notDone}},
                        [] { return ::access("/Library/Caches/com.example.first", F_OK) == 0; })))
            return;
        EXPECT_FALSE(tree.exists("Library/Caches/com.example.first")) << toTrash;
        EXPECT_TRUE(tree.exists("Library/Caches/com.example.second/data")) << toTrash;
        EXPECT_TRUE(tree.exists("Library/Caches/com.example.third/data")) << toTrash;
    }
}

TEST_F(HelperRemovalTest, TheTrashIsTheCallersAndWhatGoesInIsHandedToThem) {
    if (!lumora::testing::expectChildAnswer(removal(
            alice, {"/Library/Caches/com.example.trash", "/Users/alice/Documents/report.pdf"}, true,
            false, {})))
        return;
    EXPECT_FALSE(tree.exists("Library/Caches/com.example.trash"));
    const std::string files = "Users/alice/.local/share/Trash/files/";
    ASSERT_TRUE(tree.exists(files + "com.example.trash/data.bin"));
    EXPECT_EQ(tree.read(files + "com.example.trash/data.bin"), "trash me");
    for (const std::string& moved : {files + "com.example.trash",
                                     files + "com.example.trash/data.bin", files + "report.pdf"}) {
        struct stat st = tree.status(moved);
        EXPECT_EQ(st.st_uid, alice) << moved;
        EXPECT_EQ(st.st_gid, aliceGroup) << moved;
    }
    EXPECT_TRUE(tree.exists("Users/alice/.local/share/Trash/info/com.example.trash.trashinfo"));
}

TEST_F(HelperRemovalTest, TheHomeIsTheOneOfTheCallersPasswdEntryWhereverItIs) {
    if (!lumora::testing::expectChildAnswer(
            removal(bob, {"/Library/Caches/com.example.trash"}, true, false, {})))
        return;
    const std::string files = "home/bob/.local/share/Trash/files/";
    ASSERT_TRUE(tree.exists(files + "com.example.trash/data.bin"));
    EXPECT_EQ(tree.status(files + "com.example.trash").st_uid, bob);
    EXPECT_TRUE(tree.exists("home/bob/.local/share/Trash/info/com.example.trash.trashinfo"));
    // A chosen item in that home goes too, and nothing of another home.
    if (!lumora::testing::expectChildAnswer(
            removal(bob, {"/home/bob/Downloads/big.iso", "/Users/alice/Documents/report.pdf"},
                    false, true, {{"/Users/alice/Documents/report.pdf", refusedByPolicy}})))
        return;
    EXPECT_FALSE(tree.exists("home/bob/Downloads/big.iso"));
    EXPECT_TRUE(tree.exists("Users/alice/Documents/report.pdf"));
}

// A home the system keeps in /var/home is the caller's there as under /home: a chosen item of it
// goes; /var elsewhere, the home's standard folders and another account's home there do not.
TEST_F(HelperRemovalTest, AHomeInVarHomeIsTheCallersOwn) {
    const std::string thumbnail = "/var/home/carol/.cache/thumbnails/x.png";
    for (const char* mine : {"var/home/carol", "var/home/carol/.cache",
                             "var/home/carol/.cache/thumbnails", "var/home/carol/Documents"})
        ::chown(tree.folder(mine).c_str(), carol, carolGroup);
    ::chown(tree.file(thumbnail.substr(1)).c_str(), carol, carolGroup);
    tree.file("var/home/dave/notes.txt");
    tree.file("var/lib/other/x");
    const RemovalFailure notAllowed = refusedByPolicy;
    if (!lumora::testing::expectChildAnswer(
            removal(carol,
                    {thumbnail, "/var/home/dave/notes.txt", "/var/lib/other/x",
                     "/var/home/carol/Documents", "/var/home/carol"},
                    false, true,
                    {{"/var/home/dave/notes.txt", notAllowed},
                     {"/var/lib/other/x", notAllowed},
                     {"/var/home/carol/Documents", notAllowed},
                     {"/var/home/carol", notAllowed}})))
        return;
    EXPECT_FALSE(tree.exists(thumbnail.substr(1)));
    EXPECT_TRUE(tree.exists("var/home/dave/notes.txt"));
    EXPECT_TRUE(tree.exists("var/lib/other/x"));
}

TEST_F(HelperRemovalTest, CallersWithoutAHomeHaveNoTrashAndNoChosenRemovals) {
    const std::string noTrash = trashNotFound;
    const RemovalFailure notAllowed = refusedByPolicy;
    for (uid_t uid : {homeless, stranger}) {
        if (!lumora::testing::expectChildAnswer(
                removal(uid, {"/Library/Caches/com.example.app", "/System/Library/Kernels/kernel"},
                        true, false,
                        {{"/Library/Caches/com.example.app", noTrash},
                         {"/System/Library/Kernels/kernel", notAllowed}})))
            return;
        if (!lumora::testing::expectChildAnswer(removal(
                uid, {"/Library/Caches/com.example.app", "/Users/alice/Documents/report.pdf"},
                false, true,
                {{"/Library/Caches/com.example.app", notAllowed},
                 {"/Users/alice/Documents/report.pdf", notAllowed}})))
            return;
        EXPECT_TRUE(tree.exists("Library/Caches/com.example.app"));
    }
    // Without a home, nothing in a home folder is removed, even for good.
    if (!lumora::testing::expectChildAnswer(
            removal(stranger, {"/Users/alice/Documents/report.pdf"}, false, false,
                    {{"/Users/alice/Documents/report.pdf", notAllowed}})))
        return;
    lumora::testing::expectChildAnswer(removal(alice, {}, true, false, {}));
}

// The machine's file system, its account database listing only the homes given.
class ListedAccounts : public lumora::testing::SystemProbe {
  public:
    explicit ListedAccounts(std::vector<std::string> homes) : homes_(std::move(homes)) {}
    std::vector<std::string> accountHomes() const override { return homes_; }

  private:
    std::vector<std::string> homes_;
};

// The helper judges a home as the application does, by the account database: a folder beside
// the caller's home outside /home is no home but the administrator's, and a home the account
// database lists there stays another account's.
TEST_F(HelperRemovalTest, AHomeIsWhatTheAccountDatabaseSays) {
    tree.file("data/projects/p.iso");
    tree.file("data/erin/notes.txt");
    ::chown(tree.folder("data/dora").c_str(), dora, 20);
    const ListedAccounts accounts({"/data/dora", "/data/erin"});
    if (!lumora::testing::expectChildAnswer(removal(
            dora, {"/data/projects/p.iso", "/data/erin/notes.txt", "/data/dora"}, false, true,
            {{"/data/erin/notes.txt", refusedByPolicy}, {"/data/dora", refusedByPolicy}}, {},
            &accounts)))
        return;
    EXPECT_FALSE(tree.exists("data/projects/p.iso"));
    EXPECT_TRUE(tree.exists("data/erin/notes.txt"));
}

// A home written in "/home", a link to "var/home": the caller's files where the link leads are
// the caller's own from the first look at the request on, another account's there are not.
TEST_F(HelperRemovalTest, AHomeReachedThroughALinkIsTheCallersOwn) {
    std::filesystem::remove_all(tree.path("home"));
    tree.link("home", "var/home");
    const std::string thumbnail = "var/home/frank/.cache/thumbnails/z.png";
    for (const char* mine :
         {"var/home/frank", "var/home/frank/.cache", "var/home/frank/.cache/thumbnails"})
        ::chown(tree.folder(mine).c_str(), frank, 20);
    ::chown(tree.file(thumbnail).c_str(), frank, 20);
    tree.file("var/home/gina/notes.txt");
    const ListedAccounts accounts({"/home/frank", "/home/gina"});
    if (!lumora::testing::expectChildAnswer(
            removal(frank, {"/" + thumbnail, "/var/home/gina/notes.txt"}, false, true,
                    {{"/var/home/gina/notes.txt", refusedByPolicy}}, {}, &accounts)))
        return;
    EXPECT_FALSE(tree.exists(thumbnail));
    EXPECT_TRUE(tree.exists("var/home/gina/notes.txt"));
}

// The machine's file system, counting how often the mount table is read.
class CountingMountReads : public lumora::testing::SystemProbe {
  public:
    std::vector<lumora::platform::MountRecord> mounts() const override {
        ++reads;
        return system().mounts();
    }
    mutable std::atomic<int> reads{0};
};

// The storage route judges every item by the mount table, which a request reads once before the
// question and once after it, however many items it holds.
TEST_F(HelperRemovalTest, AChosenRemovalReadsTheMountTableOnceBeforeTheQuestionAndOnceAfter) {
    std::vector<std::string> paths;
    for (int i = 0; i < 8; ++i) {
        paths.push_back("/Users/alice/Documents/r" + std::to_string(i) + ".txt");
        writeOwned(tree.path(paths.back().substr(1)), "mine", alice, aliceGroup);
    }
    lumora::testing::expectChildAnswer(lumora::testing::inHelperRoot(tree, false, [&] {
        CountingMountReads files;
        std::shared_ptr<HelperEnvironment> e = environment();
        e->files = &files;
        HelperService service(alice, e);
        RemovalFailures answer = {{"", RemovalFailure("no answer")}};
        service.removeChosenItems(
            paths, {}, false,
            OneShotReply<RemovalFailures>([&](RemovalFailures f) { answer = std::move(f); }));
        if (!answer.empty()) return "answered" + describe(answer);
        return files.reads == 2 ? std::string()
                                : "read the mount table " + std::to_string(files.reads) + " times";
    }));
}

TEST_F(HelperRemovalTest, ChosenItemsGoThroughTheStorageRoute) {
    const RemovalFailure notAllowed = refusedByPolicy;
    if (!lumora::testing::expectChildAnswer(
            removal(alice,
                    {"/Users/alice/Documents/report.pdf", "/Library/Caches/alicelink/file.txt",
                     "/Users/alice/Documents", "/Applications/Lumora.app", "/System/Library",
                     "/Users/mallory/secret.txt"},
                    false, true,
                    {{"/Users/alice/Documents", notAllowed},
                     {"/Applications/Lumora.app", notAllowed},
                     {"/System/Library", notAllowed},
                     {"/Users/mallory/secret.txt", notAllowed}})))
        return;
    EXPECT_FALSE(tree.exists("Users/alice/Documents/report.pdf"));
    EXPECT_FALSE(tree.exists("Library/Caches/real/file.txt"));
    EXPECT_TRUE(tree.exists("Applications/Lumora.app"));
}

// A caller's own link on the way leads to root's folder: the administrator is asked about the
// file that would go, not the path sent, and nothing goes that the question did not name, even
// when the link is turned elsewhere while the question is out.
TEST_F(HelperRemovalTest, TheQuestionNamesWhatARemovalThroughTheCallersLinkWouldTake) {
    tree.file("usr/local/lib/x/libx.so", "root's");
    tree.file("usr/local/lib/y/libx.so", "root's too");
    const std::string folder = "Holiday_photos_" + std::string(225, 'h');  // 240 bytes
    tree.folder("home/bob/" + folder);
    for (const std::string& link :
         {std::string("home/bob/photos2"), "home/bob/" + folder + "/photos2"}) {
        tree.link(link, "/usr/local/lib/x");
        ::lchown(tree.path(link).c_str(), bob, bobGroup);
    }
    const std::string sent = "/home/bob/photos2/libx.so";
    const std::string deep = "/home/bob/" + folder + "/photos2/libx.so";
    enum class Then { refuse, turnTheLink, approve };
    // The question's paths, then the answer, as one text; the child's failure if any.
    auto ask = [&](const std::string& path, Then then) {
        return lumora::testing::inHelperRoot(tree, false, [&]() -> std::string {
            std::shared_ptr<HelperEnvironment> e = environment();
            std::string told;
            e->authorize = [&](const auto&, std::string_view, const AuthorizationDetails& d, auto,
                               auto) {
                for (const std::string& p : d.paths) told += p + "\n";
                if (then == Then::refuse) return AuthorizationAnswer::refused;
                if (then == Then::turnTheLink) {
                    ::unlink("/home/bob/photos2");
                    if (::symlink("/usr/local/lib/y", "/home/bob/photos2") != 0 ||
                        ::lchown("/home/bob/photos2", bob, bobGroup) != 0)
                        told += "the link was not turned\n";
                }
                return AuthorizationAnswer::authorized;
            };
            HelperService service(bob, e);
            service.removeChosenItems(
                {path}, {}, false,
                OneShotReply<RemovalFailures>([&](RemovalFailures f) { told += describe(f); }));
            return told;
        });
    };
    const std::string named =
        "\"/usr/local/lib/x/libx.so\" (sent as \"/home/bob/photos2/libx.so\")\n";
    EXPECT_EQ(ask(sent, Then::refuse),
              named + describe({{sent,
                                 {refusalText(AuthorizationAnswer::refused),
                                  RemovalFailureKind::notAllowed}}}));
    EXPECT_EQ(ask(sent, Then::turnTheLink),
              named + describe({{sent, {folderChanged, RemovalFailureKind::changed}}}));
    EXPECT_EQ(tree.read("usr/local/lib/x/libx.so"), "root's");
    EXPECT_EQ(tree.read("usr/local/lib/y/libx.so"), "root's too");

    // A long path's question still names the file, the path sent cut in its middle.
    const std::string longQuestion = ask(deep, Then::refuse);
    EXPECT_EQ(longQuestion.rfind("\"/usr/local/lib/x/libx.so\" (sent as \"/home/bob/Holiday_", 0),
              0u)
        << longQuestion;
    EXPECT_NE(longQuestion.find("…/photos2/libx.so\")\n"), std::string::npos) << longQuestion;

    // Approved as named, the file named goes.
    ::unlink(tree.path("home/bob/photos2").c_str());
    tree.link("home/bob/photos2", "/usr/local/lib/x");
    ::lchown(tree.path("home/bob/photos2").c_str(), bob, bobGroup);
    EXPECT_EQ(ask(sent, Then::approve), named);
    EXPECT_FALSE(tree.exists("usr/local/lib/x/libx.so"));
    EXPECT_EQ(tree.read("usr/local/lib/y/libx.so"), "root's too");
}

// Bob's removal of `paths` for good, the question refused, as seen in a child whose root is
// the tree: whether the administrator was asked, the paths the question named, the most heap
// held at once from the request until the question (or the answer, where no one was asked),
// and the answer. `judge` answers "" or what is wrong with it.
struct LookedUp {
    bool asked = false;
    std::vector<std::string> named;
    std::size_t peak = 0;
    RemovalFailures answer;
};

std::string lookUp(const TempTree& tree, const std::vector<std::string>& paths,
                   std::function<bool()> waiting,
                   const std::function<std::string(const LookedUp&)>& judge, bool chosen = false) {
    return lumora::testing::inHelperRoot(tree, false, [&]() -> std::string {
        std::shared_ptr<HelperEnvironment> e = environment();
        LookedUp seen;
        std::optional<lumora::testing::AllocationMeter> meter;
        e->authorize = [&](const auto&, std::string_view, const AuthorizationDetails& d, auto,
                           auto) {
            seen.peak = meter->peakBeyondStart();
            seen.asked = true;
            seen.named = d.paths;
            return AuthorizationAnswer::refused;
        };
        HelperService service(bob, e);
        meter.emplace();
        OneShotReply<RemovalFailures> reply(
            [&](RemovalFailures f) {
                if (!seen.asked) seen.peak = meter->peakBeyondStart();
                seen.answer = std::move(f);
            },
            std::move(waiting));
        if (chosen)
            service.removeChosenItems(paths, {}, false, reply);
        else
            service.removeItems(paths, {}, false, reply);
        return judge(seen);
    });
}

std::vector<std::string> itemsIn(const std::string& folder, int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) paths.push_back(folder + "/item" + std::to_string(i));
    return paths;
}

// The look-up before the question holds each folder's resolved path once, for all its items,
// none that is longer than a path may be, and only those of folders whose items the question
// may name: through bob's link into a folder 640 levels deep with 250-byte names, as through one
// just as deep as a path may be, and through a link to 1 900 folders whose real paths are each
// 4 094 bytes long, a request of 1 900 items costs a few MiB before it is answered. The first
// folder is refused as too long; the others resolve, and their 1 900 items, none of them bob's,
// are more than one question names.
TEST_F(HelperRemovalTest, TheLookUpBeforeTheQuestionHoldsEachResolvedPathOnce) {
    const std::string name(250, 'n');
    struct Case {
        std::string what, folder;
        int levels, span;
        bool folderEach;  // each item in a folder of its own below the link
        RemovalFailureKind answered;
    } cases[] = {
        {"deeper than a path may be", "deep", 640, 16, false, RemovalFailureKind::protectedPath},
        {"as deep as a path may be", "fits", 15, 15, false, RemovalFailureKind::tooManyToName},
        // "/home/bob/wide/T" and 16 levels of 251 bytes, then a 61-byte name: 4 094 bytes.
        {"folders of paths as long as may be", "wide", 16, 16, true,
         RemovalFailureKind::tooManyToName},
    };
    constexpr std::size_t fewMiB = 4u << 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int bottom = lumora::testing::makeLinkedDeepFolder(
            tree.folder("home/bob/" + c.folder), c.levels, name, c.span, bob);
        ASSERT_GE(bottom, 0);
        std::vector<std::string> paths = itemsIn("/home/bob/" + c.folder + "/L", 1900);
        if (c.folderEach) {
            for (std::size_t i = 0; i < paths.size(); ++i) {
                const std::string number = std::to_string(i);
                const std::string each = std::string(61 - number.size(), 'w') + number;
                ASSERT_EQ(::mkdirat(bottom, each.c_str(), 0755), 0);
                paths[i] = "/home/bob/" + c.folder + "/L/" + each + "/x";
            }
        }
        ::close(bottom);
        lumora::testing::expectChildAnswer(lookUp(
            tree, paths, {},
            [&](const LookedUp& seen) -> std::string {
                if (seen.peak > fewMiB)
                    return "the look-up held " + std::to_string(seen.peak) + " bytes";
                if (seen.asked) return "the administrator was asked";
                if (seen.answer.size() != 1900) return "answered" + describe(seen.answer);
                for (const auto& [p, failure] : seen.answer)
                    if (failure.kind != c.answered) return p + " answered " + failure.text;
                return "";
            },
            true));
    }
}

// A request's look-up together takes at most its budget of steps: through a chain of 40 of
// bob's links, each climbing into a folder and out 815 times, one item's folder is looked up
// and the others' are not, as the kernel's own walk would cost them each again. The chosen
// route takes what bob's links lead to in his home, so only the budget stops the others: the
// one looked up is named in the question, the others are refused unasked.
TEST_F(HelperRemovalTest, ARequestsLookUpEndsAtItsSteps) {
    for (const char* folder : {"e/a", "e/b", "e/c"}) tree.folder("home/bob/" + std::string(folder));
    ASSERT_TRUE(lumora::testing::makeClimbingChain(tree.path("home/bob"), 40, 815, "e", bob));
    lumora::testing::expectChildAnswer(lookUp(
        tree, {"/home/bob/c1/a/x", "/home/bob/c1/b/x", "/home/bob/c1/c/x"}, {},
        [](const LookedUp& seen) -> std::string {
            int resolved = 0;
            for (const std::string& named : seen.named)
                if (named.rfind("\"/home/bob/e/", 0) == 0) ++resolved;
            if (resolved != 1) return std::to_string(resolved) + " folders were looked up";
            int refused = 0;
            for (const auto& [p, failure] : seen.answer)
                if (failure.kind == RemovalFailureKind::protectedPath) ++refused;
            if (seen.answer.size() != 3 || refused != 2) return "answered" + describe(seen.answer);
            return "";
        },
        true));
}

// A look-up still moving on when its time is up was held up by the helper's own work (here the
// caller's answer to whether it still waits, slow at every folder), not by a file system: it is
// answered as such, never as a file system that did not answer.
TEST_F(HelperRemovalTest, ALookUpStillMovingOnWhenItsTimeIsUpIsNotToldAsAFileSystemNotAnswering) {
    std::vector<std::string> paths;
    for (int i = 0; i < 1000; ++i) {
        paths.push_back("/Library/Caches/com.example.many/d" + std::to_string(i) + "/x");
        tree.file(paths.back().substr(1));
    }
    RemovalFailures busy;
    for (const std::string& p : paths) busy[p] = {tooBusy, RemovalFailureKind::helperBusy};
    lumora::testing::expectChildAnswer(
        lumora::testing::inHelperRoot(tree, false, [&]() -> std::string {
            std::shared_ptr<HelperEnvironment> e = environment();
            e->lookupTime = std::chrono::milliseconds(1);
            HelperService service(bob, e);
            RemovalFailures answer;
            OneShotReply<RemovalFailures> reply(
                [&](RemovalFailures f) { answer = std::move(f); },
                [] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    return true;
                });
            service.removeItems(paths, {}, false, reply);
            return answer == busy ? "" : "answered" + describe(answer).substr(0, 300);
        }));
}

// The caller hangs up while its request's folders are being looked up: the look-up stops the
// next time it asks, the administrator is not asked, and the request ends.
TEST_F(HelperRemovalTest, ARequestAbandonedWhileItIsLookedUpAsksNoOneAndEnds) {
    for (const char* folder : {"e/a", "e/b", "e/c"}) tree.folder("home/bob/" + std::string(folder));
    ASSERT_TRUE(lumora::testing::makeClimbingChain(tree.path("home/bob"), 40, 815, "e", bob));
    const std::vector<std::string> paths = {"/home/bob/c1/a/x", "/home/bob/c1/b/x",
                                            "/home/bob/c1/c/x"};
    RemovalFailures notDone;
    for (const std::string& p : paths) notDone[p] = RemovalFailure(givenUp);
    int asked = 0;
    lumora::testing::expectChildAnswer(lookUp(
        tree, paths, [&asked] { return ++asked < 3; },
        [&](const LookedUp& seen) -> std::string {
            if (seen.asked) return "the administrator was asked";
            if (asked != 3) return "the caller was asked " + std::to_string(asked) + " times";
            if (seen.answer != notDone) return "answered" + describe(seen.answer);
            return "";
        },
        true));
}

// Eight thumbnails of the caller's own, then a ninth item through the caller's link into root's
// folder: the question names root's file first, beside the path sent, and sums up only what the
// caller could have removed alone.
TEST_F(HelperRemovalTest, TheNineItemRequestNamesRootsItemBeforeTheCallersOwn) {
    tree.file("usr/local/share/x/t", "root's");
    tree.link("home/bob/L", "/usr/local/share/x");
    ::lchown(tree.path("home/bob/L").c_str(), bob, bobGroup);
    std::vector<std::string> paths = bobsThumbnails();
    paths.push_back("/home/bob/L/t");
    std::string expected =
        "request=remove for good\nitems=9\n"
        "path=\"/usr/local/share/x/t\" (sent as \"/home/bob/L/t\")\n";
    for (std::size_t i = 0; i < 7; ++i)
        expected += "path" + std::to_string(i + 2) + "=\"" + paths[i] + "\"\n";
    expected += "more=1\n";
    RemovalFailures refused;
    for (const std::string& p : paths)
        refused[p] = {refusalText(AuthorizationAnswer::refused), RemovalFailureKind::notAllowed};
    EXPECT_EQ(question(bob, paths, true, AuthorizationAnswer::refused),
              expected + describe(refused));
    EXPECT_EQ(tree.read("usr/local/share/x/t"), "root's");
    for (std::size_t i = 0; i < 8; ++i) EXPECT_TRUE(tree.exists(paths[i].substr(1))) << paths[i];
}

// The nine-item request again, its ninth item the caller's own file in a folder of theirs, where
// root left a folder of its own (as `sudo make` does); while the question is out, the caller
// removes the file and renames root's folder to its name, which needs no right on root's folder.
// The approval binds what the helper examined itself before asking, whatever the caller sent
// for it (nothing, no identity at all, or root's folder's): root's folder and files are neither
// removed, nor moved to the caller's Trash, nor given to them, by either way of removing.
TEST_F(HelperRemovalTest, AnItemSwappedWhileTheQuestionIsOutIsNotTakenWhateverWasSent) {
    const std::vector<std::string> thumbnails = bobsThumbnails();
    tree.folder("home/bob/own3");
    ::chown(tree.path("home/bob/own3").c_str(), bob, bobGroup);
    tree.file("home/bob/own3/rootstuff/lib/a.o", "root's object");
    tree.file("home/bob/own3/rootstuff/Makefile", "root's makefile");
    const std::string x = "/home/bob/own3/x";
    enum class Sent { null, none, rootsFolder };
    const RemovalFailure changed{itemChanged, RemovalFailureKind::changed};
    for (bool toTrash : {false, true})
        for (Sent sent : {Sent::null, Sent::none, Sent::rootsFolder}) {
            SCOPED_TRACE(std::string(toTrash ? "to the Trash, " : "for good, ") +
                         (sent == Sent::null   ? "null sent"
                          : sent == Sent::none ? "no identities sent"
                                               : "root's folder's identity sent"));
            std::filesystem::remove_all(tree.path("home/bob/own3/x"));
            std::filesystem::remove_all(tree.path("home/bob/.local"));
            for (const std::string& t : thumbnails)
                ::chown(tree.file(t.substr(1)).c_str(), bob, bobGroup);
            writeOwned(tree.path("home/bob/own3/x"), "bob's", bob, bobGroup);
            std::string told;
            if (!lumora::testing::expectChildAnswer(
                    lumora::testing::inHelperRoot(tree, false, [&]() -> std::string {
                        std::vector<std::string> paths = thumbnails;
                        paths.push_back(x);
                        ListedItems listed;
                        for (const std::string& p : paths)
                            listed.push_back(lumora::platform::ItemIdentity::at(p));
                        if (sent == Sent::null) listed.back() = std::nullopt;
                        if (sent == Sent::none) listed.clear();
                        if (sent == Sent::rootsFolder)
                            listed.back() =
                                lumora::platform::ItemIdentity::at("/home/bob/own3/rootstuff");
                        const RemovalFailures answer =
                            answerTo(bob, paths, listed, toTrash, true, [&] {
                                ::unlink(x.c_str());
                                ::rename("/home/bob/own3/rootstuff", x.c_str());
                            });
                        if (answer != RemovalFailures{{x, changed}})
                            return "answered" + describe(answer);
                        return "";
                    })))
                continue;
            EXPECT_EQ(tree.read("home/bob/own3/x/lib/a.o"), "root's object");
            EXPECT_EQ(tree.read("home/bob/own3/x/Makefile"), "root's makefile");
            for (const char* roots : {"home/bob/own3/x", "home/bob/own3/x/lib",
                                      "home/bob/own3/x/lib/a.o", "home/bob/own3/x/Makefile"})
                EXPECT_EQ(tree.status(roots).st_uid, 0u) << roots;
            EXPECT_FALSE(tree.exists("home/bob/.local/share/Trash/files/x"));
            for (const std::string& t : thumbnails) EXPECT_FALSE(tree.exists(t.substr(1))) << t;
            // Root's folder goes back for the next row.
            std::filesystem::rename(tree.path("home/bob/own3/x"),
                                    tree.path("home/bob/own3/rootstuff"));
        }
}

// Whatever the caller could not have removed alone is named first, whichever place of the
// request it takes; the caller's own files fill what room is left.
TEST_F(HelperRemovalTest, EveryItemTheCallerCouldNotRemoveAloneIsNamed) {
    const std::vector<std::string> thumbnails = bobsThumbnails();
    tree.folder("home/bob/Downloads/album");
    tree.folder("home/bob/Documents");
    for (const char* mine : {"home/bob/Downloads/album", "home/bob/Documents"})
        ::chown(tree.path(mine).c_str(), bob, bobGroup);
    auto file = [this](const std::string& p, uid_t owner) {
        ::chown(tree.file(p.substr(1)).c_str(), owner, owner == bob ? bobGroup : 20);
        return p;
    };
    tree.link("home/bob/D", "/home/bob/Documents");
    ::lchown(tree.path("home/bob/D").c_str(), bob, bobGroup);
    file("/home/bob/Documents/cv.pdf", bob);
    struct Case {
        const char* what;
        std::string path;
        std::string named;
    } cases[] = {
        {"root's, in the caller's folder", file("/home/bob/Downloads/root.iso", 0),
         "\"/home/bob/Downloads/root.iso\""},
        {"another account's, in the caller's folder", file("/home/bob/Downloads/a.iso", alice),
         "\"/home/bob/Downloads/a.iso\""},
        {"the caller's own, through the caller's link", "/home/bob/D/cv.pdf",
         "\"/home/bob/Documents/cv.pdf\" (sent as \"/home/bob/D/cv.pdf\")"},
        {"the caller's own, in root's folder", file("/usr/local/share/y/bob.txt", bob),
         "\"/usr/local/share/y/bob.txt\""},
        {"the caller's own folder", "/home/bob/Downloads/album", "\"/home/bob/Downloads/album\""},
    };
    for (const Case& c : cases) {
        for (std::size_t at : {std::size_t(0), thumbnails.size()}) {
            std::vector<std::string> paths = thumbnails;
            paths.insert(paths.begin() + static_cast<std::ptrdiff_t>(at), c.path);
            const std::string told = question(bob, paths, true, AuthorizationAnswer::refused);
            EXPECT_EQ(told.substr(0, told.find("path2=")),
                      "request=remove for good\nitems=9\npath=" + c.named + "\n")
                << c.what << " at " << at;
            EXPECT_NE(told.find("path8=\"" + thumbnails[6] + "\"\nmore=1\n"), std::string::npos)
                << c.what << " at " << at << ":\n"
                << told;
        }
    }
    // Nine of them are more than a question names: no one is asked, and the application is told
    // to send them in parts.
    std::vector<std::string> paths;
    RemovalFailures unasked;
    for (const Case& c : cases) paths.push_back(c.path);
    for (const char* more : {"/home/bob/Downloads/r1", "/home/bob/Downloads/r2",
                             "/home/bob/Downloads/r3", "/home/bob/Downloads/r4"})
        paths.push_back(file(more, 0));
    for (const std::string& p : paths)
        unasked[p] = {moreThanAQuestionNames, RemovalFailureKind::tooManyToName};
    EXPECT_EQ(question(bob, paths, true, AuthorizationAnswer::authorized),
              "no question\n" + describe(unasked));
    for (const char* kept :
         {"home/bob/Downloads/root.iso", "home/bob/Downloads/a.iso", "home/bob/Documents/cv.pdf",
          "usr/local/share/y/bob.txt", "home/bob/Downloads/album", "home/bob/Downloads/r3"})
        EXPECT_TRUE(tree.exists(kept)) << kept;
}

// The answers before the question tell the caller nothing of what lies where they could not
// look themselves: behind a folder closed to them (another account's, root's), an existing
// folder and a missing one, a file used as a folder and a missing one, even a file of their own,
// are all refused alike as not allowed, unasked, on both routes.
TEST_F(HelperRemovalTest, WhatLiesWhereTheCallerCannotLookIsNotTold) {
    tree.folder("Library/Caches/alices/existing");
    tree.file("Library/Caches/alices/file");
    ::chown(tree.path("Library/Caches/alices").c_str(), alice, aliceGroup);
    ::chmod(tree.path("Library/Caches/alices").c_str(), 0700);
    tree.folder("root/.ssh");
    ::chmod(tree.path("root").c_str(), 0700);
    tree.folder("usr/local/share/shut/bob");
    ::chown(tree.path("usr/local/share/shut/bob").c_str(), bob, bobGroup);
    ::chown(tree.file("usr/local/share/shut/bob/f").c_str(), bob, bobGroup);
    ::chmod(tree.path("usr/local/share/shut").c_str(), 0700);
    struct Pair {
        const char* what;
        std::string there, missing;
    } pairs[] = {
        {"a folder in another account's closed folder", "/Library/Caches/alices/existing/x",
         "/Library/Caches/alices/missing/x"},
        {"a file used as a folder there", "/Library/Caches/alices/file/x",
         "/Library/Caches/alices/missing/x"},
        {"root's home", "/root/.ssh/x", "/root/nope/x"},
        {"the caller's own file, behind root's closed folder", "/usr/local/share/shut/bob/f",
         "/usr/local/share/shut/nobody/f"},
    };
    for (const Pair& c : pairs)
        for (bool chosen : {false, true})
            for (const std::string& p : {c.there, c.missing})
                EXPECT_EQ(question(bob, {p}, chosen, AuthorizationAnswer::refused),
                          "no question\n" + describe({{p, refusedByPolicy}}))
                    << c.what << (chosen ? ", chosen" : ", privileged");
    EXPECT_TRUE(tree.exists("usr/local/share/shut/bob/f"));
}

// Each name the caller could not have looked up themselves, there or missing, is answered alike
// on every route, before anything is examined and before anyone is asked: a removal for good or
// to the Trash (privileged or chosen) as a path not allowed, an unload as a job not allowed,
// whether the identity sent is none or another item's. The item's own folder is judged as every
// folder on the way: another account's closed folder, root's closed folder in the caller's home,
// a folder whose access list shuts the caller out, a removable disk's folder of another account
// (root's, opened to its owner by a list); and the unload's path policy is judged before its
// property list is examined: root's files and folders, a launch folder closed to the caller.
TEST_F(HelperRemovalTest, WhatTheCallerCouldNotLookUpIsAnsweredAlikeOnEveryRoute) {
    using lumora::testing::accessEntry;
    using lumora::testing::noID;
    tree.file("Library/Caches/alices/notes", "alice's");
    ::chown(tree.path("Library/Caches/alices").c_str(), alice, aliceGroup);
    ::chmod(tree.path("Library/Caches/alices").c_str(), 0700);
    tree.file("home/bob/rootbox/plans.txt", "root's");
    ::chmod(tree.path("home/bob/rootbox").c_str(), 0700);
    tree.file("usr/local/share/listed-out/f", "root's");
    tree.folder("media/alice/SECRET-LABEL");
    ::chmod(tree.path("media/alice").c_str(), 0750);
    const bool lists =
        lumora::testing::setAccessList(tree.path("usr/local/share/listed-out"),
                                       accessEntry(0x01, 7, noID) + accessEntry(0x02, 0, bob) +
                                           accessEntry(0x04, 5, noID) + accessEntry(0x10, 5, noID) +
                                           accessEntry(0x20, 5, noID)) &&
        lumora::testing::setAccessList(tree.path("media/alice"),
                                       accessEntry(0x01, 7, noID) + accessEntry(0x02, 5, alice) +
                                           accessEntry(0x04, 5, noID) + accessEntry(0x10, 5, noID) +
                                           accessEntry(0x20, 0, noID));
    if (!lists) GTEST_SKIP() << "no access control lists here: " << strerror(errno);
    tree.file("root/.npmrc", "//registry/:_authToken=secret");
    tree.folder("root/.ssh");
    ::chmod(tree.path("root").c_str(), 0700);
    tree.file("etc/shadow", "root:x:::");
    ::chmod(tree.path("etc/shadow").c_str(), 0600);
    tree.file("Library/LaunchDaemons/com.example.hidden.plist", "root's");
    ::chmod(tree.path("Library/LaunchDaemons").c_str(), 0700);
    tree.file("Library/LaunchAgents/com.example.agent.plist", "alice's");
    ::chown(tree.path("Library/LaunchAgents").c_str(), alice, aliceGroup);
    ::chmod(tree.path("Library/LaunchAgents").c_str(), 0700);
    struct Pair {
        const char* what;
        std::string there, missing;
    } pairs[] = {
        {"a name in another account's closed folder", "/Library/Caches/alices/notes",
         "/Library/Caches/alices/nope"},
        {"root's closed folder in the caller's home", "/home/bob/rootbox/plans.txt",
         "/home/bob/rootbox/nope.txt"},
        {"a folder whose list shuts the caller out", "/usr/local/share/listed-out/f",
         "/usr/local/share/listed-out/nope"},
        {"another account's removable disk", "/media/alice/SECRET-LABEL", "/media/alice/NOPE"},
        {"root's file in its home", "/root/.npmrc", "/root/.npmrc-none"},
        {"root's folder in its home", "/root/.ssh", "/root/.gnupg"},
        {"the system's passwords", "/etc/shadow", "/etc/gshadow-none"},
        {"a launch folder closed to the caller", "/Library/LaunchDaemons/com.example.hidden.plist",
         "/Library/LaunchDaemons/com.example.none.plist"},
        {"a launch folder of another account's", "/Library/LaunchAgents/com.example.agent.plist",
         "/Library/LaunchAgents/com.example.none.plist"},
    };
    enum class Route { forGood, toTrash, chosenForGood, chosenToTrash, unload };
    const std::pair<Route, const char*> routes[] = {
        {Route::forGood, "for good"},
        {Route::toTrash, "to the Trash"},
        {Route::chosenForGood, "chosen, for good"},
        {Route::chosenToTrash, "chosen, to the Trash"},
        {Route::unload, "unload"},
    };
    // What the route answered, and whether anyone was asked.
    auto answered = [](Route route, const std::string& p,
                       const std::optional<lumora::platform::ItemIdentity>& sent) {
        std::shared_ptr<HelperEnvironment> e = environment();
        bool asked = false;
        e->authorize = [&](const auto&, std::string_view, const auto&, auto, auto) {
            asked = true;
            return AuthorizationAnswer::refused;
        };
        HelperService service(bob, e);
        std::string text = "no answer";
        if (route == Route::unload) {
            service.unloadLaunchDaemon("com.example.job", p, sent, false,
                                       OneShotReply<lumora::helper_protocol::ErrorText>(
                                           [&](auto t) { text = t.value_or("done"); }));
        } else {
            OneShotReply<RemovalFailures> reply([&](RemovalFailures f) { text = describe(f); });
            const bool toTrash = route == Route::toTrash || route == Route::chosenToTrash;
            if (route == Route::chosenForGood || route == Route::chosenToTrash)
                service.removeChosenItems({p}, {sent}, toTrash, reply);
            else
                service.removeItems({p}, {sent}, toTrash, reply);
        }
        return (asked ? "asked, " : "unasked, ") + text;
    };
    if (!lumora::testing::expectChildAnswer(lumora::testing::inHelperRoot(tree, false, [&] {
            std::string out;
            // Sent as another item's: as a crafted request could.
            const auto another =
                lumora::platform::ItemIdentity::at("/Library/Caches/com.example.app/cache.db");
            for (const Pair& c : pairs)
                for (const auto& [route, routeName] : routes)
                    for (const auto& sent :
                         {another, std::optional<lumora::platform::ItemIdentity>{}})
                        for (const std::string& p : {c.there, c.missing}) {
                            const std::string expected =
                                "unasked, " + (route == Route::unload
                                                   ? std::string(launchJobNotAllowed)
                                                   : describe({{p, refusedByPolicy}}));
                            const std::string got = answered(route, p, sent);
                            if (got != expected)
                                out += std::string(c.what) + ", " + routeName +
                                       (sent ? ", sent as another: " : ", sent with none: ") + p +
                                       " answered " + got + "\n";
                        }
            return out;
        })))
        return;
    for (const char* kept :
         {"Library/Caches/alices/notes", "home/bob/rootbox/plans.txt",
          "usr/local/share/listed-out/f", "media/alice/SECRET-LABEL", "root/.npmrc", "root/.ssh",
          "etc/shadow", "Library/LaunchDaemons/com.example.hidden.plist",
          "Library/LaunchAgents/com.example.agent.plist"})
        EXPECT_TRUE(tree.exists(kept)) << kept;
}

// Whether the file at `path` may be neither changed nor removed; false where the file system
// keeps no such flag.
bool setImmutable(const std::string& path, bool immutable) {
    lumora::platform::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    int flags = 0;
    if (!fd || ::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) != 0) return false;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ::ioctl(fd.get(), FS_IOC_SETFLAGS, &flags) == 0;
}

// A removal approved for good that fails on an entry inside the caller's folder names that entry
// only where the caller could have listed the folder holding it: inside root's closed folder the
// failure is told without a name; inside root's open folder, as the system said it.
TEST_F(HelperRemovalTest, AFailureInsideAFolderTheCallerCouldNotListNamesNothingThere) {
    const std::string hidden = tree.file("home/bob/Downloads/box/vault/plans-2027.txt", "root's");
    const std::string shown = tree.file("home/bob/Downloads/crate/shelf/plans.txt", "root's");
    ::chmod(tree.path("home/bob/Downloads/box/vault").c_str(), 0700);
    for (const char* mine : {"home/bob/Downloads/box", "home/bob/Downloads/crate"})
        ::chown(tree.path(mine).c_str(), bob, bobGroup);
    if (!setImmutable(hidden, true) || !setImmutable(shown, true))
        GTEST_SKIP() << "no immutable files here: " << strerror(errno);
    const std::string box = "/home/bob/Downloads/box", crate = "/home/bob/Downloads/crate";
    const std::string answer = lumora::testing::inHelperRoot(tree, false, [&] {
        RemovalFailures failures = answerTo(bob, {box, crate}, {}, false, true, {});
        std::string out;
        if (failures.size() != 2 || failures[box].text != "remove: Operation not permitted")
            out += "inside the closed folder:" + describe(failures) + "\n";
        if (failures[crate].text != "remove plans.txt: Operation not permitted")
            out += "inside the open folder:" + describe(failures) + "\n";
        return out;
    });
    setImmutable(hidden, false);
    setImmutable(shown, false);
    lumora::testing::expectChildAnswer(answer);
}

// What the helper would refuse right after the approval is refused before anyone is asked.
TEST_F(HelperRemovalTest, WhatWouldBeRefusedRightAfterTheQuestionAsksNoOne) {
    tree.file("usr/local/share/x/t", "root's");
    tree.link("home/bob/L", "/usr/local/share/x");
    ::lchown(tree.path("home/bob/L").c_str(), bob, bobGroup);
    const std::string longName = "/home/bob/Downloads/" + std::string(300, 'n') + ".iso";
    const RemovalFailure tooLong{nameTooLongThere, RemovalFailureKind::nameTooLong};
    struct Case {
        const char* what;
        std::string path;
        bool chosen;
        RemovalFailure answer;
    } cases[] = {
        {"the privileged route through a link", "/home/bob/L/t", false, refusedByPolicy},
        {"a folder that does not resolve",
         "/home/bob/missing/x",
         true,
         {"open /home/bob/missing: No such file or directory", RemovalFailureKind::gone}},
        {"a name longer than its file system takes", longName, true, tooLong},
        {"/usr", "/usr", true, refusedByPolicy},
        {"/home", "/home", true, refusedByPolicy},
        {"the caller's home", "/home/bob", true, refusedByPolicy},
        {"the caller's home, privileged", "/home/bob", false, refusedByPolicy},
        {"a system file", "/System/Library/Kernels/kernel", false, refusedByPolicy},
    };
    for (const Case& c : cases)
        EXPECT_EQ(question(bob, {c.path}, c.chosen, AuthorizationAnswer::authorized),
                  "no question\n" + describe({{c.path, c.answer}}))
            << c.what;
    EXPECT_EQ(tree.read("usr/local/share/x/t"), "root's");
    EXPECT_TRUE(tree.exists("home/bob/Downloads"));
    EXPECT_TRUE(tree.exists("System/Library/Kernels/kernel"));
}

TEST_F(HelperRemovalTest, ChosenItemsOnTheVolumesAUserSeesFollowTheApplicationsRoutes) {
    namespace path = lumora::platform::path;
    for (const auto& machine : lumora::testing::userVolumeMachines()) {
        SCOPED_TRACE(machine.name);
        std::vector<std::string> paths;
        RemovalFailures refused;
        for (const auto& c : machine.cases) {
            paths.push_back(c.path);
            if (!c.route) refused[c.path] = refusedByPolicy;
        }
        // A path with another below it is a folder, the rest files.
        for (const std::string& p : paths) {
            bool holds = std::any_of(paths.begin(), paths.end(),
                                     [&](const std::string& q) { return path::isInside(q, p); });
            if (holds)
                tree.folder(p.substr(1));
            else
                tree.file(p.substr(1));
        }
        // Items only the helper could remove go as the application sends them: in parts, each
        // named whole in its question.
        for (const auto& part :
             lumora::helper_protocol::RemovalBatch::inQuestionParts({paths, {}})) {
            RemovalFailures expected;
            for (const std::string& p : part.paths)
                if (refused.count(p)) expected[p] = refused[p];
            lumora::testing::expectChildAnswer(
                removal(bob, part.paths, false, true, expected, {}, &machine.volumes));
        }
        for (const auto& c : machine.cases)
            EXPECT_EQ(tree.exists(std::string(c.path).substr(1)), !c.route) << c.path;
    }
}

TEST_F(HelperRemovalTest, AChosenItemOnTheSystemBoundAgainIsRefusedAsWhereItLives) {
    const auto machine = lumora::testing::ext4Machine();
    tree.file("mnt/root/etc/x", "root's");
    ::chmod(tree.path("mnt/root/etc/x").c_str(), 0600);
    for (bool toTrash : {false, true})
        if (!lumora::testing::expectChildAnswer(removal(bob, {"/mnt/root/etc/x"}, toTrash, true,
                                                        {{"/mnt/root/etc/x", refusedByPolicy}}, {},
                                                        &machine.volumes)))
            return;
    EXPECT_EQ(tree.read("mnt/root/etc/x"), "root's");
}

// A stick of bob's served by a FUSE driver (ntfs-3g, exfat-fuse), which refuses rename flags and
// holds names longer than 255 bytes: through the helper, a file goes to the stick's Trash with its
// record and a folder holding such names is removed whole; where the stick moves nothing, the
// answer offers deletion for good.
TEST_F(HelperRemovalTest, AFuseStickTakesItemsIntoItsTrashAndGivesUpFoldersWhole) {
    using Renames = lumora::testing::FuseStick::Renames;
    using Modes = lumora::testing::FuseStick::Modes;
    const std::string trash = "media/bob/STICK/.Trash-" + std::to_string(bob);
    std::string longName;
    for (int i = 0; i < 150; ++i) longName += "я";  // 300 bytes
    struct Case {
        const char* what;
        Renames renames;
        bool toTrash;
        std::string item;   // on the stick; the request names its first component
        std::string moved;  // where it is after, on the stick; empty: gone, or kept on a failure
        std::string noTrash;
        Modes modes = Modes::kept;
    } cases[] = {
        {"a file to the Trash", Renames::plain, true, "short.txt", "/files/short.txt", ""},
        {"a file to the Trash of a stick that shows every mode as 0755", Renames::plain, true,
         "short.txt", "/files/short.txt", "", Modes::shown0755},
        {"a file to the Trash of a stick that shows files 0600 and folders 0755", Renames::plain,
         true, "short.txt", "/files/short.txt", "", Modes::masked},
        {"a folder of long names for good", Renames::plain, false,
         "Music/" + longName + "/" + longName, "", ""},
        {"a stick that moves nothing", Renames::refused, true, "short.txt", "",
         "no Trash for short.txt (move short.txt): Function not implemented"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lumora::testing::FuseStick stick(tree.folder("media/bob/STICK"), bob, bobGroup, c.renames,
                                         c.modes);
        if (!stick.error().empty()) GTEST_SKIP() << stick.error();
        const struct stat system = tree.status(""), on = tree.status("media/bob/STICK");
        lumora::testing::FakeVolumes volumes;
        volumes.mount({"/", "ext4", "/dev/sda1", major(system.st_dev), minor(system.st_dev), false})
            .mount({"/media/bob/STICK", "fuseblk", "/dev/sdb1", major(on.st_dev), minor(on.st_dev),
                    false});
        tree.file("media/bob/STICK/" + c.item, "data");
        tree.file("media/bob/STICK/Music/after.txt", "data");
        const std::string name = c.item.substr(0, c.item.find('/'));
        const std::string sent = "/media/bob/STICK/" + name;
        RemovalFailures expected;
        if (!c.noTrash.empty()) expected[sent] = {c.noTrash, RemovalFailureKind::noTrash};
        if (!lumora::testing::expectChildAnswer(
                removal(bob, {sent}, c.toTrash, true, expected, {}, &volumes)))
            return;
        const std::string item = "media/bob/STICK/" + c.item;
        if (!c.noTrash.empty()) {
            EXPECT_EQ(tree.read(item), "data");
            continue;
        }
        EXPECT_FALSE(tree.exists("media/bob/STICK/" + name));
        if (c.moved.empty()) continue;
        EXPECT_EQ(tree.read(trash + c.moved), "data");
        EXPECT_EQ(tree.read(trash + "/info/" + name + ".trashinfo")
                      .rfind("[Trash Info]\nPath=" + name + "\nDeletionDate=", 0),
                  0u);
        // No home Trash (the user's lock folder, where the stick's locks lie, is elsewhere).
        EXPECT_FALSE(tree.exists("home/bob/.local/share"));
        // Nothing but the Trash's own folders (and the movers' lock file) stays in it.
        std::vector<std::string> inTrash;
        for (const auto& e : std::filesystem::directory_iterator(tree.path(trash)))
            if (e.path().filename() != lumora::platform::LockFile::name)
                inTrash.push_back(e.path().filename().string());
        std::sort(inTrash.begin(), inTrash.end());
        EXPECT_EQ(inTrash, (std::vector<std::string>{"files", "info"}));
    }
}

// An administrator's approval is for a removal, not for a read: what the caller could not read
// with their own rights is not handed to them through their Trash, a folder holding such a file
// included; it can still be deleted for good.
TEST_F(HelperRemovalTest, WhatTheCallerCouldNotReadIsNotHandedToThemThroughTheTrash) {
    auto rootOnly = [this](const std::string& relative) {
        ::chmod(tree.file(relative, "root's").c_str(), 0600);
    };
    rootOnly("Library/Caches/com.example.secret");
    rootOnly("Library/Caches/com.example.holder/deep/shadow");
    tree.folder("Library/Caches/com.example.shut", 0700);
    tree.file("Library/Caches/com.example.shut/notes", "readable, behind a shut folder");
    tree.file("Library/Caches/com.example.open/notes", "anyone's");
    const RemovalFailure closed{notReadableByCaller, RemovalFailureKind::notReadable};
    const std::vector<std::string> refused = {"/Library/Caches/com.example.secret",
                                              "/Library/Caches/com.example.holder"};
    // Inside a folder the caller could not search, it is not theirs to name at all.
    const std::string behindShut = "/Library/Caches/com.example.shut/notes";
    std::vector<std::string> paths = refused;
    paths.push_back("/Library/Caches/com.example.open");
    paths.push_back(behindShut);
    RemovalFailures expected;
    for (const std::string& p : refused) expected[p] = closed;
    expected[behindShut] = refusedByPolicy;
    if (!lumora::testing::expectChildAnswer(removal(bob, paths, true, false, expected))) return;
    EXPECT_TRUE(tree.exists(behindShut.substr(1)));
    for (const std::string& p : refused) EXPECT_TRUE(tree.exists(p.substr(1))) << p;
    EXPECT_EQ(tree.status("Library/Caches/com.example.secret").st_uid, 0u);
    EXPECT_EQ(tree.status("Library/Caches/com.example.holder/deep/shadow").st_uid, 0u);
    const std::string files = "home/bob/.local/share/Trash/files/";
    EXPECT_EQ(tree.read(files + "com.example.open/notes"), "anyone's");
    EXPECT_EQ(tree.status(files + "com.example.open/notes").st_uid, bob);
    EXPECT_FALSE(tree.exists(files + "com.example.secret"));
    EXPECT_FALSE(tree.exists(files + "com.example.holder"));
    // What the Trash cannot take, a removal for good can.
    if (!lumora::testing::expectChildAnswer(removal(bob, refused, false, false, {}))) return;
    for (const std::string& p : refused) EXPECT_FALSE(tree.exists(p.substr(1))) << p;
    // A caller's own unreadable file is theirs to read anyway.
    tree.file("home/bob/Downloads/mine", "bob's");
    ::chown(tree.path("home/bob/Downloads/mine").c_str(), bob, bobGroup);
    ::chmod(tree.path("home/bob/Downloads/mine").c_str(), 0);
    if (!lumora::testing::expectChildAnswer(
            removal(bob, {"/home/bob/Downloads/mine"}, true, true, {})))
        return;
    EXPECT_TRUE(tree.exists(files + "mine"));
}

// The service's answer to bob's chosen removal to the Trash, in a child whose root is the tree
// with the tree bound again at "/mnt/root" (as "/" is bound there) and its "usr/local" at
// "/mnt/local"; with `homeApart`, bob's home is a file system of its own. The mount table the
// helper reads names those mounts with the devices they really have.
std::string removalOnTheSystemBoundAgain(const TempTree& tree,
                                         const std::vector<std::string>& paths, bool homeApart,
                                         const RemovalFailures& expected) {
    return lumora::testing::runInChild(
        [&]() -> std::string {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return "skip: no private mount namespace";
            const std::string root = tree.folder("mnt/root"), local = tree.folder("mnt/local");
            if (::mount(tree.root().c_str(), root.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                ::mount(tree.path("usr/local").c_str(), local.c_str(), nullptr, MS_BIND, nullptr) !=
                    0)
                return "skip: no bind mount";
            const std::string home = tree.path("home/bob");
            if (homeApart && (::mount("tmpfs", home.c_str(), "tmpfs", 0, "size=1m") != 0 ||
                              ::chown(home.c_str(), bob, bobGroup) != 0))
                return "skip: no tmpfs for the home";
            const struct stat system = tree.status("usr"), own = tree.status("home/bob");
            auto on = [](const struct stat& st, const char* at, const char* type,
                         const char* shown) {
                return lumora::platform::MountRecord{
                    at, type, "/dev/x", major(st.st_dev), minor(st.st_dev), false, shown};
            };
            lumora::testing::FakeVolumes volumes;
            volumes.mount(on(system, "/", "ext4", "/"))
                .mount(on(system, "/mnt/root", "ext4", "/"))
                .mount(on(system, "/mnt/local", "ext4", "/usr/local"));
            if (homeApart) volumes.mount(on(own, "/home/bob", "tmpfs", "/"));
            if (::chroot(tree.root().c_str()) != 0 || ::chdir("/") != 0)
                return "skip: cannot change the root";
            std::shared_ptr<HelperEnvironment> e = environment();
            e->files = &volumes;
            HelperService service(bob, e);
            RemovalFailures answer;
            OneShotReply<RemovalFailures> reply([&](RemovalFailures f) { answer = std::move(f); });
            service.removeChosenItems(paths, {}, true, reply);
            if (answer == expected) return "";
            return "answered" + describe(answer) + "\nexpected" + describe(expected);
        },
        60);
}

// "/" bound at "/mnt/root": an item judged where it lives goes to the caller's home Trash when
// the home is on its file system, and where it is not, the system's file system gets no Trash
// folder of the caller's; the item can only be deleted for good.
TEST_F(HelperRemovalTest, TheSystemBoundAgainGetsNoTrashFolderOfTheCallers) {
    const std::string trash = ".Trash-" + std::to_string(bob);
    for (const char* item : {"usr/local/share/x", "usr/local/share/y"}) {
        tree.file(item, "anyone's");
        ::chmod(tree.path(item).c_str(), 0644);
    }
    if (!lumora::testing::expectChildAnswer(removalOnTheSystemBoundAgain(
            tree, {"/mnt/root/usr/local/share/x", "/mnt/local/share/y"}, false, {})))
        return;
    const std::string files = "home/bob/.local/share/Trash/files/";
    EXPECT_EQ(tree.read(files + "x"), "anyone's");
    EXPECT_EQ(tree.read(files + "y"), "anyone's");
    EXPECT_NE(
        tree.read("home/bob/.local/share/Trash/info/x.trashinfo").find("Path=/usr/local/share/x\n"),
        std::string::npos);
    for (const std::string& top : {std::string(""), std::string("usr/local/")})
        EXPECT_FALSE(tree.exists(top + trash)) << top;

    tree.file("usr/local/share/z", "anyone's");
    const RemovalFailure noTrash{
        "no Trash in /mnt/root (the system's own file system): Invalid cross-device link",
        RemovalFailureKind::noTrash};
    const RemovalFailure noTrashLocal{
        "no Trash in /mnt/local (the system's own file system): Invalid cross-device link",
        RemovalFailureKind::noTrash};
    tree.file("usr/local/share/w", "anyone's");
    if (!lumora::testing::expectChildAnswer(removalOnTheSystemBoundAgain(
            tree, {"/mnt/root/usr/local/share/z", "/mnt/local/share/w"}, true,
            {{"/mnt/root/usr/local/share/z", noTrash}, {"/mnt/local/share/w", noTrashLocal}})))
        return;
    EXPECT_TRUE(tree.exists("usr/local/share/z"));
    EXPECT_TRUE(tree.exists("usr/local/share/w"));
    for (const std::string& top : {std::string(""), std::string("usr/local/")})
        EXPECT_FALSE(tree.exists(top + trash)) << top;
}

// A stick under "/media/bob" whose top stays root's (0755), holding root's file: bob could make
// no Trash there, so the helper makes none for him either and answers that only a removal for
// good can take the file, which then takes it.
TEST_F(HelperRemovalTest, AVolumeWhoseTopIsRootsGetsNoTrashFolderOfTheCallers) {
    const std::string stick = tree.folder("media/bob/stick");
    const std::string item = "/media/bob/stick/Movies/Concert.wav";
    lumora::testing::expectChildAnswer(lumora::testing::runInChild(
        [&]() -> std::string {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return "skip: no private mount namespace";
            if (::mount("tmpfs", stick.c_str(), "tmpfs", 0, "size=1m,mode=0755") != 0)
                return "skip: no tmpfs for the stick";
            tree.file(item.substr(1), "root's recording");
            const struct stat system = tree.status("home"), own = tree.status(item.substr(1));
            auto on = [](const struct stat& st, const char* at) {
                return lumora::platform::MountRecord{
                    at, "ext4", "/dev/x", major(st.st_dev), minor(st.st_dev), false};
            };
            lumora::testing::FakeVolumes volumes;
            volumes.mount(on(system, "/")).mount(on(own, "/media/bob/stick"));
            if (::chroot(tree.root().c_str()) != 0 || ::chdir("/") != 0)
                return "skip: cannot change the root";
            std::shared_ptr<HelperEnvironment> e = environment();
            e->files = &volumes;
            HelperService service(bob, e);
            auto removed = [&](bool toTrash) {
                RemovalFailures answer;
                OneShotReply<RemovalFailures> reply(
                    [&](RemovalFailures f) { answer = std::move(f); });
                service.removeChosenItems({item}, {}, toTrash, reply);
                return answer;
            };
            const RemovalFailures noTrash{
                {item,
                 {"no Trash in /media/bob/stick (create .Trash-2345): Permission denied",
                  RemovalFailureKind::noTrash}}};
            if (RemovalFailures answer = removed(true); answer != noTrash)
                return "answered" + describe(answer);
            struct stat st {};
            if (::lstat("/media/bob/stick/.Trash-2345", &st) == 0)
                return "a Trash folder was made for bob";
            if (::lstat(item.c_str(), &st) != 0) return "the file went missing";
            if (RemovalFailures answer = removed(false); !answer.empty())
                return "not deleted for good:" + describe(answer);
            return ::lstat(item.c_str(), &st) == 0 ? "still there" : "";
        },
        60));
}

// The record of this process's mount table that shows the mount holding `path`, found by its
// mount id; none where it cannot be.
std::optional<lumora::platform::MountRecord> tableRecordOf(const std::string& path) {
    struct statx sx {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &sx) != 0 ||
        !(sx.stx_mask & STATX_MNT_ID))
        return std::nullopt;
    for (lumora::platform::MountRecord& r : lumora::platform::MountTable::read())
        if (r.id == sx.stx_mnt_id) return r;
    return std::nullopt;
}

// bob's chosen removal of `paths` to the Trash, in a child whose own mounts are made, its root
// changed to the tree: the table the helper reads shows the tree's file system at "/" and the
// mount at `mounted` at `shownAt`, with the ids and devices the kernel gives them. "" once
// answered into `answer`, else why not ("skip: …").
std::string chosenToTrashWithDisk(const TempTree& tree, const std::string& mounted,
                                  const std::string& shownAt, const std::vector<std::string>& paths,
                                  RemovalFailures& answer) {
    std::optional<lumora::platform::MountRecord> system = tableRecordOf(tree.root()),
                                                 own = tableRecordOf(mounted);
    if (!system || !own) return "skip: no mount ids to find the mounts by";
    system->mountPoint = "/";
    own->mountPoint = shownAt;
    lumora::testing::FakeVolumes volumes;
    volumes.mount(*system).mount(*own);
    if (::chroot(tree.root().c_str()) != 0 || ::chdir("/") != 0)
        return "skip: cannot change the root";
    std::shared_ptr<HelperEnvironment> e = environment();
    e->files = &volumes;
    HelperService service(bob, e);
    OneShotReply<RemovalFailures> reply([&](RemovalFailures f) { answer = std::move(f); });
    service.removeChosenItems(paths, {}, true, reply);
    return "";
}

// "/home" a bind mount of "/data/homes" on a disk of its own at "/data", ivy's home written
// "/home/ivy": her file asked through the disk's top, which no rename leaves for the home's mount,
// goes to her home Trash on the storage route, its record naming it as the home's mount shows it;
// her file beside the homes on that disk, which the home's mount does not show, goes there too,
// where the disk's mount shows the home Trash, its record naming it as asked. No Trash folder is
// made at the disk's top.
TEST_F(HelperRemovalTest, AHomesFileAskedThroughASecondMountOfItsDiskGoesToTheHomeTrash) {
    tree.folder("data");
    const std::vector<std::string> items = {"/data/homes/ivy/Docs/a05.txt", "/data/shared/b.iso"};
    lumora::testing::expectChildAnswer(lumora::testing::runInChild(
        [&]() -> std::string {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return "skip: no private mount namespace";
            if (::mount("tmpfs", tree.path("data").c_str(), "tmpfs", 0, "size=1m,mode=0755") != 0)
                return "skip: no tmpfs for the disk";
            for (const char* mine : {"data/homes/ivy", "data/homes/ivy/Docs", "data/shared"})
                ::chown(tree.folder(mine).c_str(), ivy, 20);
            for (const std::string& item : items)
                writeOwned(tree.path(item.substr(1)), "ivy's", ivy, 20);
            if (::mount(tree.path("data/homes").c_str(), tree.path("home").c_str(), nullptr,
                        MS_BIND, nullptr) != 0)
                return "skip: no bind mount";
            // The table as the kernel gives it, seen from the tree as its root.
            std::optional<lumora::platform::MountRecord> system = tableRecordOf(tree.root()),
                                                         disk = tableRecordOf(tree.path("data")),
                                                         homes = tableRecordOf(tree.path("home"));
            if (!system || !disk || !homes) return "skip: no mount ids to find the mounts by";
            system->mountPoint = "/";
            disk->mountPoint = "/data";
            homes->mountPoint = "/home";
            lumora::testing::FakeVolumes volumes;
            volumes.mount(*system).mount(*disk).mount(*homes);
            if (::chroot(tree.root().c_str()) != 0 || ::chdir("/") != 0)
                return "skip: cannot change the root";
            std::shared_ptr<HelperEnvironment> e = environment();
            e->files = &volumes;
            HelperService service(ivy, e);
            RemovalFailures answer = {{"", RemovalFailure("no answer")}};
            service.removeChosenItems(
                items, {}, true,
                OneShotReply<RemovalFailures>([&](RemovalFailures f) { answer = std::move(f); }));
            if (!answer.empty()) return "answered" + describe(answer);
            const std::string trash = "/data/homes/ivy/.local/share/Trash";
            for (const auto& [name, place] : {std::pair{"a05.txt", "/home/ivy/Docs/a05.txt"},
                                              std::pair{"b.iso", "/data/shared/b.iso"}}) {
                struct stat st {};
                if (::lstat((trash + "/files/" + name).c_str(), &st) != 0 || st.st_uid != ivy)
                    return std::string(name) + " is not in the home Trash as ivy's";
                std::ifstream in(trash + "/info/" + name + ".trashinfo");
                const std::string record(std::istreambuf_iterator<char>(in), {});
                if (record.find("\nPath=" + std::string(place) + "\n") == std::string::npos)
                    return std::string(name) + "'s record: " + record;
            }
            struct stat st {};
            for (const char* made : {"/data/.Trash-2789", "/data/.Trash"})
                if (::lstat(made, &st) == 0) return std::string(made) + " was made";
            return "";
        },
        60));
}

// A btrfs disk of bob's under "/media/bob": btrfs shows its files with a device of their
// subvolume's own, not the one the mount table gives the mount, yet the helper finds the disk in
// the table and moves bob's file into its Trash, with the record naming its place on the disk.
TEST_F(HelperRemovalTest, ABtrfsDiskUnderMediaTakesItemsIntoItsTrash) {
    const std::string disk = tree.folder("media/bob/BTR");
    const std::string item = "/media/bob/BTR/Photos/beach.jpg";
    lumora::testing::expectChildAnswer(lumora::testing::withPrivateMounts(
        [&] { return lumora::testing::BtrfsImage::mount(tree.path("image"), disk); }, disk,
        [&]() -> std::string {
            // A disk made for bob: its top and what is on it are his.
            tree.folder("media/bob/BTR/Photos");
            writeOwned(tree.path(item.substr(1)), "sand", bob, bobGroup);
            for (const char* mine : {"media/bob/BTR", "media/bob/BTR/Photos"})
                if (::chown(tree.path(mine).c_str(), bob, bobGroup) != 0)
                    return "the disk cannot be given";
            // The table as the kernel gives it, its mount points as the tree shows them.
            RemovalFailures answer;
            if (std::string why =
                    chosenToTrashWithDisk(tree, disk, "/media/bob/BTR", {item}, answer);
                !why.empty())
                return why;
            if (!answer.empty()) return "answered" + describe(answer);
            const std::string trash = "/media/bob/BTR/.Trash-2345";
            struct stat st {};
            if (::lstat(item.c_str(), &st) == 0) return "still in place";
            if (::lstat((trash + "/files/beach.jpg").c_str(), &st) != 0 || st.st_uid != bob)
                return "not in the disk's Trash as bob's";
            std::ifstream in(trash + "/info/beach.jpg.trashinfo");
            const std::string record(std::istreambuf_iterator<char>(in), {});
            if (record.find("\nPath=Photos/beach.jpg\n") == std::string::npos)
                return "record: " + record;
            return ::lstat("/home/bob/.local", &st) == 0 ? "the home Trash was made" : "";
        }));
}

// "/media/bob" as a desktop makes it: root's, 0750, opened to bob by an access list. A disk there
// (a stick, or btrfs) whose top is bob's holds root's open folder "sys" with root's "a.txt", which
// bob could read yet could not move himself: the helper moves it into the disk's Trash, bob's,
// with the record naming its place on the disk. Where the list's mask takes the search away, bob
// could not even look there: the move is refused as a path closed to him, and the file stays.
TEST_F(HelperRemovalTest, ADiskUnderAMediaFolderOpenedToTheCallerByAListTakesTheMove) {
    using lumora::testing::accessEntry;
    using lumora::testing::noID;
    struct Case {
        const char* what;
        bool btrfs;
        unsigned mask;
    } cases[] = {
        {"a stick, the list granting", false, 5},
        {"a btrfs disk, the list granting", true, 5},
        {"a stick, the mask empty", false, 0},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "D" + std::to_string(++number);
        const std::string disk = tree.folder("media/bob/" + name);
        const std::string item = "/media/bob/" + name + "/sys/a.txt";
        ::chmod(tree.path("media/bob").c_str(), 0750);
        if (!lumora::testing::setAccessList(tree.path("media/bob"),
                                            accessEntry(0x01, 7, noID) + accessEntry(0x02, 5, bob) +
                                                accessEntry(0x04, 5, noID) +
                                                accessEntry(0x10, c.mask, noID) +
                                                accessEntry(0x20, 0, noID)))
            GTEST_SKIP() << "no access control lists here: " << strerror(errno);
        const RemovalFailures expected =
            c.mask ? RemovalFailures{} : RemovalFailures{{item, refusedByPolicy}};
        lumora::testing::expectChildAnswer(lumora::testing::withPrivateMounts(
            [&]() -> std::string {
                if (c.btrfs) return lumora::testing::BtrfsImage::mount(tree.path("image"), disk);
                return ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m,mode=0755") == 0
                           ? ""
                           : "no tmpfs for the stick";
            },
            disk,
            [&]() -> std::string {
                // The disk's top is bob's; root's folder and file on it are open to anyone.
                if (::chown(disk.c_str(), bob, bobGroup) != 0) return "the disk cannot be given";
                tree.folder(lumora::platform::path::parent(item).substr(1), 0755);
                writeOwned(tree.path(item.substr(1)), "root's", 0, 0);
                ::chmod(tree.path(item.substr(1)).c_str(), 0644);
                RemovalFailures answer;
                if (std::string why =
                        chosenToTrashWithDisk(tree, disk, "/media/bob/" + name, {item}, answer);
                    !why.empty())
                    return why;
                if (answer != expected)
                    return "answered" + describe(answer) + "\nexpected" + describe(expected);
                const std::string trash = "/media/bob/" + name + "/.Trash-2345";
                struct stat st {};
                if (!expected.empty())
                    return ::lstat(item.c_str(), &st) != 0    ? "the file went missing"
                           : ::lstat(trash.c_str(), &st) == 0 ? "a Trash folder was made"
                                                              : "";
                if (::lstat(item.c_str(), &st) == 0) return "still in place";
                if (::lstat((trash + "/files/a.txt").c_str(), &st) != 0 || st.st_uid != bob)
                    return "not in the disk's Trash as bob's";
                std::ifstream in(trash + "/info/a.txt.trashinfo");
                const std::string record(std::istreambuf_iterator<char>(in), {});
                return record.find("\nPath=sys/a.txt\n") == std::string::npos ? "record: " + record
                                                                              : "";
            }));
    }
}

// bob's home on a btrfs file system mounted at "/home", as a distribution makes it, holding a
// subvolume and a snapshot of it: no rename leaves either, so the helper moves bob's file in each
// into that subvolume's own Trash, as bob's own moves take it, with the record naming its place
// there; nothing goes to the home Trash.
TEST_F(HelperRemovalTest, ASubvolumeOrSnapshotInABtrfsHomeTakesItemsIntoItsOwnTrash) {
    const std::string homes = tree.path("home");
    const std::vector<std::string> items = {"/home/bob/vol/Photos/beach.jpg",
                                            "/home/bob/snap/Photos/dunes.jpg"};
    lumora::testing::expectChildAnswer(lumora::testing::withPrivateMounts(
        [&]() -> std::string {
            if (std::string why = lumora::testing::BtrfsImage::mount(tree.path("image"), homes);
                !why.empty())
                return why;
            if (::mkdir((homes + "/bob").c_str(), 0755) != 0) return "no home on the disk";
            if (std::string why = lumora::testing::BtrfsImage::makeSubvolume(homes + "/bob", "vol");
                !why.empty())
                return why;
            return lumora::testing::BtrfsImage::makeSnapshot(homes + "/bob/vol", homes + "/bob",
                                                             "snap");
        },
        homes,
        [&]() -> std::string {
            for (const char* mine : {"home/bob", "home/bob/vol", "home/bob/snap"})
                if (::chown(tree.path(mine).c_str(), bob, bobGroup) != 0)
                    return "the home cannot be given";
            for (const std::string& item : items) {
                const std::string folder = lumora::platform::path::parent(item).substr(1);
                tree.folder(folder);
                ::chown(tree.path(folder).c_str(), bob, bobGroup);
                writeOwned(tree.path(item.substr(1)), "sand", bob, bobGroup);
            }
            RemovalFailures answer;
            if (std::string why = chosenToTrashWithDisk(tree, homes, "/home", items, answer);
                !why.empty())
                return why;
            if (!answer.empty()) return "answered" + describe(answer);
            for (const std::string& item : items) {
                const std::string name = lumora::platform::path::lastComponent(item);
                const std::string trash =
                    lumora::platform::path::parent(lumora::platform::path::parent(item)) +
                    "/.Trash-2345";
                struct stat st {};
                if (::lstat(item.c_str(), &st) == 0) return item + " still in place";
                if (::lstat((trash + "/files/" + name).c_str(), &st) != 0 || st.st_uid != bob)
                    return item + " not in " + trash + " as bob's";
                std::ifstream in(trash + "/info/" + name + ".trashinfo");
                const std::string record(std::istreambuf_iterator<char>(in), {});
                if (record.find("\nPath=Photos/" + name + "\n") == std::string::npos)
                    return "record: " + record;
            }
            struct stat st {};
            return ::lstat("/home/bob/.local", &st) == 0 ? "the home Trash was made" : "";
        }));
}

TEST_F(HelperRemovalTest, TheInstallationsFilesAreSparedAsTheApplicationSparesThem) {
    const std::vector<std::string> installed = {
        "/usr/local/share/com.zelto.Lumora/rules.dat",
        "/usr/local/share/com.zelto.Lumora",
        "/usr/local/lib/systemd/system/com.zelto.Lumora.Helper.socket",
        "/usr/local/lib/systemd/system/com.zelto.Lumora.Helper.service",
        "/usr/local/lib/tmpfiles.d/com.zelto.Lumora.Helper.conf",
        "/usr/local/libexec/com.zelto.Lumora/register-helper",
        "/usr/local/bin/lumora",
    };
    RemovalFailures expected;
    for (const std::string& p : installed) {
        if (p != "/usr/local/share/com.zelto.Lumora") tree.file(p.substr(1));
        expected[p] = refusedByPolicy;
    }
    tree.file("usr/local/share/other/data");
    std::vector<std::string> paths = installed;
    paths.push_back("/usr/local/share/other/data");
    if (!lumora::testing::expectChildAnswer(removal(alice, paths, false, false, expected))) return;
    for (const std::string& p : installed) EXPECT_TRUE(tree.exists(p.substr(1))) << p;
    EXPECT_FALSE(tree.exists("usr/local/share/other/data"));
}

// Root's item is asked about; while the question is out the caller puts another in its place:
// a folder holding their document where root's file was, or their file where root's folder was.
// Only the item listed goes, by both routes and both ways of removing: the other is left as it
// is and answered as changed. An item still in its place goes as before.
TEST_F(HelperRemovalTest, WhatTookTheListedItemsPlaceWhileTheQuestionWasOutIsLeft) {
    enum class Was { file, folder };
    struct Case {
        std::string path;
        bool chosen, toTrash;
        Was was;
        bool replaced;
    };
    std::vector<Case> cases;
    for (bool chosen : {false, true})
        for (bool toTrash : {false, true})
            for (Was was : {Was::file, Was::folder})
                for (bool replaced : {true, false})
                    cases.push_back(
                        {std::string(chosen ? "/home/bob/Downloads/c" : "/Library/Caches/c") +
                             std::to_string(cases.size()) + ".dat",
                         chosen, toTrash, was, replaced});
    for (const Case& c : cases) {
        if (c.was == Was::file)
            tree.file(c.path.substr(1), "root's");
        else
            tree.file(c.path.substr(1) + "/inside", "root's");
    }
    const RemovalFailure changed{itemChanged, RemovalFailureKind::changed};
    if (!lumora::testing::expectChildAnswer(lumora::testing::inHelperRoot(tree, false, [&] {
            std::string out;
            for (const Case& c : cases) {
                const ListedItems listed = {lumora::platform::ItemIdentity::at(c.path)};
                auto replace = [&c] {
                    std::filesystem::remove_all(c.path);
                    if (c.was == Was::file) {
                        std::filesystem::create_directory(c.path);
                        (void)::chown(c.path.c_str(), bob, bobGroup);
                        writeOwned(c.path + "/thesis.pdf", "bob's thesis", bob, bobGroup);
                    } else {
                        writeOwned(c.path, "bob's notes", bob, bobGroup);
                    }
                };
                RemovalFailures expected;
                if (c.replaced) expected[c.path] = changed;
                RemovalFailures answer = answerTo(bob, {c.path}, listed, c.toTrash, c.chosen,
                                                  c.replaced ? replace : std::function<void()>());
                if (answer != expected)
                    out += c.path + " answered" + describe(answer) + "\nexpected" +
                           describe(expected) + "\n";
            }
            return out;
        })))
        return;
    const std::string files = "home/bob/.local/share/Trash/files/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.toTrash ? " to the Trash" : " for good"));
        const std::string at = c.path.substr(1);
        const std::string name = lumora::platform::path::lastComponent(c.path);
        EXPECT_EQ(tree.exists(files + name), c.toTrash && !c.replaced);
        if (!c.replaced) {
            EXPECT_FALSE(tree.exists(at));
        } else if (c.was == Was::file) {
            EXPECT_EQ(tree.read(at + "/thesis.pdf"), "bob's thesis");
        } else {
            EXPECT_EQ(tree.read(at), "bob's notes");
        }
    }
}

// In a child whose root is the tree: a FUSE file system at `point` whose server has gone, then
// `step`.
std::string inHelperRootWithDeadMount(const TempTree& tree, const std::string& point,
                                      const std::function<std::string()>& step) {
    return lumora::testing::withPrivateMount(
        [&] { return lumora::testing::mountDeadFileSystem(tree.path(point)); },
        "FUSE cannot be mounted", tree.path(point),
        [&]() -> std::string {
            if (::chroot(tree.root().c_str()) != 0 || ::chdir("/") != 0)
                return "skip: cannot change the root";
            return step();
        });
}

// An item whose folder is gone, cannot be reached, or is another folder after the approval is
// answered as such, so that the application neither calls it protected nor says the
// administrator did not approve.
TEST_F(HelperRemovalTest, AFolderGoneUnreachableOrChangedIsAnsweredAsSuch) {
    tree.folder("Library/Caches/dead");
    tree.file("Library/Caches/going/item");
    tree.file("Library/Caches/filed/item");
    tree.file("Library/Caches/swapped/item");
    struct Case {
        const char* what;
        std::string path;
        std::function<void()> duringQuestion;
        RemovalFailureKind kind;
    };
    const std::vector<Case> cases = {
        {"a folder that is not there", "/Library/Caches/none/item", {}, RemovalFailureKind::gone},
        {"a folder removed while the question is out", "/Library/Caches/going/item",
         [] { std::filesystem::remove_all("/Library/Caches/going"); }, RemovalFailureKind::gone},
        {"a file put in the folder's place while the question is out", "/Library/Caches/filed/item",
         [] {
             std::filesystem::remove_all("/Library/Caches/filed");
             writeOwned("/Library/Caches/filed", "a file", 0, 0);
         },
         RemovalFailureKind::gone},
        {"a folder on a file system whose server has gone",
         "/Library/Caches/dead/folder/item",
         {},
         RemovalFailureKind::unreachable},
        {"another folder put in the folder's place while the question is out",
         "/Library/Caches/swapped/item",
         [] {
             std::filesystem::rename("/Library/Caches/swapped", "/Library/Caches/swapped.old");
             std::filesystem::create_directory("/Library/Caches/swapped");
             writeOwned("/Library/Caches/swapped/item", "another", 0, 0);
         },
         RemovalFailureKind::changed},
    };
    if (!lumora::testing::expectChildAnswer(
            inHelperRootWithDeadMount(tree, "Library/Caches/dead", [&] {
                std::string out;
                for (const Case& c : cases)
                    for (bool toTrash : {false, true}) {
                        if (c.duringQuestion) {
                            // Each way of removing meets the change afresh.
                            std::filesystem::remove_all("/Library/Caches/swapped.old");
                            std::filesystem::remove_all(
                                "/Library/Caches/" + lumora::platform::path::lastComponent(
                                                         lumora::platform::path::parent(c.path)));
                            std::filesystem::create_directories(
                                lumora::platform::path::parent(c.path));
                            writeOwned(c.path, "root's", 0, 0);
                        }
                        RemovalFailures answer =
                            answerTo(alice, {c.path}, {}, toTrash, false, c.duringQuestion);
                        auto found = answer.find(c.path);
                        if (answer.size() != 1 || found == answer.end() ||
                            found->second.kind != c.kind)
                            out += std::string(c.what) +
                                   (toTrash ? " (to the Trash)" : " (for good)") + " answered" +
                                   describe(answer) + "\n";
                    }
                return out;
            })))
        return;
    EXPECT_TRUE(tree.exists("Library/Caches/swapped/item"));
}

// An account whose every place is held (its look-ups or approved removals asleep in a file system
// that stopped answering) is told so, on every route, for an item on a disk that answers: held
// before the question, no one is asked; taken while the question is out, nothing is removed
// after the approval. The item stays where it is, out of the Trash.
TEST_F(HelperRemovalTest, AnAccountWhosePlacesAreHeldIsToldSoAndNothingIsTaken) {
    const RemovalFailure held{placesHeld, RemovalFailureKind::unreachable};
    struct Route {
        const char* what;
        std::string path;
        bool toTrash, chosen;
    };
    const Route routes[] = {
        {"for good", "/Library/Caches/com.example.trash", false, false},
        {"to the Trash", "/Library/Caches/com.example.trash", true, false},
        {"chosen, for good", "/Users/alice/Documents/report.pdf", false, true},
        {"chosen, to the Trash", "/Users/alice/Documents/report.pdf", true, true},
    };
    lumora::testing::expectChildAnswer(lumora::testing::inHelperRoot(tree, false, [&] {
        std::string out;
        for (const Route& r : routes)
            for (bool whileAsked : {false, true}) {
                const std::string what =
                    std::string(r.what) + (whileAsked ? ", taken while asked: " : ", held: ");
                // Each row finds both items in place.
                std::filesystem::create_directories("/Library/Caches/com.example.trash");
                writeOwned("/Library/Caches/com.example.trash/data.bin", "trash me", 0, 0);
                writeOwned("/Users/alice/Documents/report.pdf", "alice's", alice, aliceGroup);
                std::shared_ptr<HelperEnvironment> e = environment();
                std::optional<lumora::testing::HeldPlaces> places;
                if (!whileAsked) places.emplace(*e->lookups, alice);
                int asked = 0;
                e->authorize = [&](const auto&, std::string_view, const auto&, auto, auto) {
                    ++asked;
                    if (whileAsked) places.emplace(*e->lookups, alice);
                    return AuthorizationAnswer::authorized;
                };
                HelperService service(alice, e);
                RemovalFailures answer;
                OneShotReply<RemovalFailures> reply(
                    [&](RemovalFailures f) { answer = std::move(f); });
                const ListedItems listed = {lumora::platform::ItemIdentity::at(r.path)};
                if (r.chosen)
                    service.removeChosenItems({r.path}, listed, r.toTrash, reply);
                else
                    service.removeItems({r.path}, listed, r.toTrash, reply);
                if (answer != RemovalFailures{{r.path, held}})
                    out += what + "answered" + describe(answer) + "\n";
                if (asked != (whileAsked ? 1 : 0))
                    out += what + "asked " + std::to_string(asked) + " times\n";
                if (::access(r.path.c_str(), F_OK) != 0) out += what + "taken\n";
                if (std::filesystem::exists("/Users/alice/.local/share/Trash/files/" +
                                            lumora::platform::path::lastComponent(r.path)))
                    out += what + "in the Trash\n";
            }
        return out;
    }));
    EXPECT_EQ(tree.read("Users/alice/Documents/report.pdf"), "alice's");
    EXPECT_EQ(tree.read("Library/Caches/com.example.trash/data.bin"), "trash me");
}

// A move refused because the Trash was busy or changed meanwhile (here its staging folder removed
// before the move could take it) is answered as such, whatever errno lay behind it; and where the
// item's name is long, the answer cuts the name, never the reason.
TEST_F(HelperRemovalTest, AMoveTheTrashWasBusyForIsAnsweredSoWithItsReasonWhole) {
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    const std::string reason =
        " (its folder in the Trash was removed): " + std::string(strerror(EBUSY));
    for (std::size_t length : {10u, 250u}) {
        SCOPED_TRACE(length);
        const std::string item = "/Users/alice/Documents/" + std::string(length, 'r');
        tree.file(item.substr(1), "mine");
        const std::string answered = lumora::testing::inHelperRoot(tree, false, [&] {
            TrashStaging::setAfterMaking(
                [](int trash, const char* name) { (void)::unlinkat(trash, name, AT_REMOVEDIR); });
            HelperService service(alice, environment());
            RemovalFailures answer;
            OneShotReply<RemovalFailures> reply([&](RemovalFailures f) { answer = std::move(f); });
            service.removeItems({item}, {}, true, reply);
            const auto failed = answer.find(item);
            if (answer.size() != 1 || failed == answer.end()) return "answered" + describe(answer);
            const RemovalFailure& f = failed->second;
            if (f.kind != RemovalFailureKind::trashBusy || !f.text.starts_with("move rrrrrrrrrr") ||
                !f.text.ends_with(reason) ||
                f.text.size() > lumora::helper_protocol::RemovalBatch::maximumFailureTextSize)
                return "answered" + describe(answer);
            return std::string();
        });
        if (!lumora::testing::expectChildAnswer(answered)) return;
        EXPECT_EQ(tree.read(item.substr(1)), "mine");
    }
}

// A request that finds the caller's Trash busy (the account's own process holding its lock, hung)
// waits for it once: its other items bound there are refused at once with the same words, each
// left in place.
TEST_F(HelperRemovalTest, ATrashFoundBusyIsWaitedForOnceInARequest) {
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    namespace LockFile = lumora::platform::LockFile;
    std::vector<std::string> paths;
    for (int i = 0; i < 200; ++i) {
        paths.push_back("/home/bob/Downloads/item" + std::to_string(i));
        ::chown(tree.file(paths.back().substr(1), "mine").c_str(), bob, bobGroup);
    }
    // Bob's Trash and the lock file its movers share, as a first move leaves them.
    if (!lumora::testing::expectChildAnswer(
            removal(bob, {"/home/bob/Downloads/big.iso"}, true, true, {})))
        return;
    static std::atomic<int> waits;
    const std::string answered = lumora::testing::inHelperRoot(tree, false, [&]() -> std::string {
        const lumora::platform::FileDescriptor trash(
            ::open("/home/bob/.local/share/Trash", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const LockFile::Held held = LockFile::take(trash.get(), LockFile::Part::making, true);
        if (held.lock != LockFile::Lock::taken) return "the Trash's lock could not be held";
        waits = 0;
        LockFile::setAsItWaits([] { ++waits; });
        TrashStaging::setMakingPatience(std::chrono::milliseconds(100));
        HelperService service(bob, environment());
        RemovalFailures answer;
        OneShotReply<RemovalFailures> reply([&](RemovalFailures f) { answer = std::move(f); });
        service.removeChosenItems(paths, {}, true, reply);
        if (waits != 1) return "waited " + std::to_string(waits.load()) + " times";
        if (answer.size() != paths.size()) return "answered" + describe(answer);
        for (const auto& [p, f] : answer)
            if (f.kind != RemovalFailureKind::trashBusy ||
                !f.text.starts_with("move " + lumora::platform::path::lastComponent(p) +
                                    " (another process holds the Trash): "))
                return "answered " + p + " -> " + f.text;
        return "";
    });
    if (!lumora::testing::expectChildAnswer(answered)) return;
    for (const std::string& p : paths) EXPECT_EQ(tree.read(p.substr(1)), "mine") << p;
}

// A name whose record (the name and ".trashinfo") would pass 255 bytes goes into the caller's
// home Trash and a stick's under a shortened name (on the stick, whose names are up to 255 UTF-16
// units, only where it must), its record naming the whole original.
TEST_F(HelperRemovalTest, ANameTooLongForItsRecordGoesToTheTrashShortenedWithItsWholeRecord) {
    namespace path = lumora::platform::path;
    static const char* const letters[] = {"日", "本", "語", "の", "長", "い", "名", "前"};
    // `bytes` bytes, Japanese letters or ASCII, with `extension`.
    auto nameOf = [](std::size_t bytes, bool japanese, const std::string& extension) {
        std::string name;
        const std::size_t stem = bytes - extension.size();
        for (std::size_t i = 0; japanese && name.size() + 3 <= stem; ++i) name += letters[i % 8];
        while (name.size() < stem) name += 'n';
        return name + extension;
    };
    const std::vector<std::string> names = {nameOf(246, false, ".txt"), nameOf(250, false, ""),
                                            nameOf(255, false, ".txt"), nameOf(246, true, ".txt"),
                                            nameOf(250, true, ".txt"),  nameOf(255, true, "")};
    for (bool onStick : {false, true}) {
        SCOPED_TRACE(onStick ? "a stick's Trash" : "the home Trash");
        std::optional<lumora::testing::FuseStick> stick;
        lumora::testing::FakeVolumes volumes;
        if (onStick) {
            stick.emplace(tree.folder("media/bob/STICK"), bob, bobGroup);
            if (!stick->error().empty()) GTEST_SKIP() << stick->error();
            const struct stat system = tree.status(""), on = tree.status("media/bob/STICK");
            volumes
                .mount(
                    {"/", "ext4", "/dev/sda1", major(system.st_dev), minor(system.st_dev), false})
                .mount({"/media/bob/STICK", "fuseblk", "/dev/sdb1", major(on.st_dev),
                        minor(on.st_dev), false});
        }
        const std::string folder = onStick ? "media/bob/STICK" : "home/bob/Downloads";
        const std::string trash = onStick ? "media/bob/STICK/.Trash-" + std::to_string(bob)
                                          : "home/bob/.local/share/Trash";
        for (const std::string& name : names) {
            SCOPED_TRACE(std::to_string(name.size()) + " bytes: " + name);
            const std::string sent = "/" + folder + "/" + name;
            ::chown(tree.file(sent.substr(1), "data").c_str(), bob, bobGroup);
            if (!lumora::testing::expectChildAnswer(
                    removal(bob, {sent}, true, true, {}, {}, onStick ? &volumes : nullptr)))
                return;
            EXPECT_FALSE(tree.exists(sent.substr(1)));
            std::vector<std::string> placed;
            for (const auto& e : std::filesystem::directory_iterator(tree.path(trash + "/files")))
                placed.push_back(e.path().filename().string());
            ASSERT_EQ(placed.size(), 1u);
            EXPECT_EQ(tree.read(trash + "/files/" + placed[0]), "data");
            if (placed[0] != name) {
                EXPECT_LE(placed[0].size(), 245u);
                EXPECT_EQ(path::extension(placed[0]), path::extension(name));
                EXPECT_TRUE(
                    path::deletingExtension(name).starts_with(path::deletingExtension(placed[0])));
            }
            const std::string original = onStick ? name : sent;
            EXPECT_TRUE(
                tree.read(trash + "/info/" + placed[0] + ".trashinfo")
                    .starts_with("[Trash Info]\nPath=" +
                                 lumora::helper_protocol::TrashInfo::percentEncoded(original) +
                                 "\n"));
            std::filesystem::remove_all(tree.path(trash + "/files"));
            std::filesystem::remove_all(tree.path(trash + "/info"));
        }
    }
}

// Items whose own names a stick kept for Windows refuses (written there by another system) go to
// the stick's Trash under names it takes, each with its record naming the whole original; none is
// answered as a failure, and nothing is left on the stick under another name.
TEST_F(HelperRemovalTest, NamesTheStickRefusesGoToItsTrashWithTheirRecords) {
    using lumora::testing::FuseStick;
    FuseStick stick(tree.folder("media/bob/STICK"), bob, bobGroup, FuseStick::Renames::plain,
                    FuseStick::Modes::kept, FuseStick::Names::windows);
    if (!stick.error().empty()) GTEST_SKIP() << stick.error();
    lumora::testing::FakeVolumes volumes;
    const struct stat system = tree.status(""), on = tree.status("media/bob/STICK");
    volumes.mount({"/", "ext4", "/dev/sda1", major(system.st_dev), minor(system.st_dev), false})
        .mount({"/media/bob/STICK", "fuseblk", "/dev/sdb1", major(on.st_dev), minor(on.st_dev),
                false});
    const std::vector<std::pair<std::string, std::string>> names = {
        {"report ", "report"},     {"final.", "final"}, {"con.txt", "con_.txt"},
        {"a:b.txt", "a_b.txt"},    {"nul", "nul_"},     {"a?b.txt", "a_b 2.txt"},
        {"lpt1.log", "lpt1_.log"}, {"x\"y", "x_y"},     {"aux.tar.gz", "aux_.tar.gz"},
        {"s*.txt", "s_.txt"},      {"p|q", "p_q"},      {"a<b", "a_b"},
    };
    std::vector<std::string> sent;
    ASSERT_TRUE(stick.takeEveryName());
    for (const auto& [name, placed] : names) {
        sent.push_back("/media/bob/STICK/sub/" + name);
        ::chown(tree.file(sent.back().substr(1), name).c_str(), bob, bobGroup);
    }
    ASSERT_TRUE(stick.takeEveryName(false));
    if (!lumora::testing::expectChildAnswer(removal(bob, sent, true, true, {}, {}, &volumes)))
        return;
    const std::string trash = "media/bob/STICK/.Trash-" + std::to_string(bob);
    for (const auto& [name, placed] : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(tree.read(trash + "/files/" + placed), name);
        EXPECT_EQ(tree.read(trash + "/info/" + placed + ".trashinfo")
                      .rfind("[Trash Info]\nPath=" +
                                 lumora::helper_protocol::TrashInfo::percentEncoded("sub/" + name) +
                                 "\nDeletionDate=",
                             0),
                  0u);
    }
    EXPECT_TRUE(std::filesystem::is_empty(tree.path("media/bob/STICK/sub")));
}

}  // namespace
