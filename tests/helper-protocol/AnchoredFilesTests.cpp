#include "helper-protocol/AnchoredFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "helper-protocol/AccountLocks.h"
#include "helper-protocol/ItemIdentityWire.h"
#include "helper-protocol/RemovalFailureKind.h"
#include "helper-protocol/TrashInfo.h"
#include "helper-protocol/TrashStaging.h"
#include "platform/FileSystemOwners.h"
#include "platform/LockFile.h"
#include "platform/MountTable.h"
#include "platform/PathRules.h"
#include "platform/Text.h"
#include "support/BtrfsImage.h"
#include "support/ChildProcess.h"
#include "support/DeepTree.h"
#include "support/FuseStick.h"
#include "support/KilledAtCall.h"
#include "support/LockCalls.h"
#include "support/PrivateMount.h"
#include "support/TempTree.h"

namespace lumora::helper_protocol::AnchoredFiles {
void PrintTo(const Failure& f, std::ostream* os) {
    *os << '"' << f.operation() << "\" errno " << f.code();
}
}  // namespace lumora::helper_protocol::AnchoredFiles

namespace AnchoredFiles = lumora::helper_protocol::AnchoredFiles;
namespace LockFile = lumora::platform::LockFile;
using AnchoredFiles::Failure;
using lumora::testing::expectChildAnswer;
using lumora::testing::FuseStick;
namespace BtrfsImage = lumora::testing::BtrfsImage;
using lumora::testing::runInChild;
using lumora::testing::runningAsRoot;
using lumora::testing::TempTree;
using lumora::testing::withBindMountAt;
using lumora::testing::withMountAt;

namespace {

constexpr uid_t user = 12345;
constexpr gid_t group = 12346;

template <class Step>
std::optional<Failure> failureOf(Step&& step) {
    try {
        step();
    } catch (const Failure& f) {
        return f;
    }
    return std::nullopt;
}

// Only a `NoTrash` is caught: any other failure escapes.
template <class Step>
std::optional<Failure> noTrashOf(Step&& step) {
    try {
        step();
    } catch (const AnchoredFiles::NoTrash& f) {
        return f;
    }
    return std::nullopt;
}

std::string describe(const std::optional<Failure>& f) {
    return f ? f->operation() + " / " + std::to_string(f->code()) : std::string("no failure");
}

std::vector<std::string> listing(const std::string& folder) {
    std::vector<std::string> names;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return names;
    while (const dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(d);
    return names;
}

// A name of `count` Cyrillic letters: two bytes each, so 128 of them pass 255 bytes while
// NTFS and exFAT, which count UTF-16 units up to 255, still take them.
std::string cyrillic(std::size_t count) {
    std::string name;
    for (std::size_t i = 0; i < count; ++i) name += "ж";
    return name;
}

// A home folder that belongs to the user, as a real one does.
std::string makeHome(const TempTree& t) {
    std::string home = t.folder("home");
    EXPECT_EQ(::chown(home.c_str(), user, group), 0);
    return home;
}

// ---- names and opening -----------------------------------------------------------------

TEST(AnchoredFiles, NamesThatAreNotPlainAreRefusedBeforeAnythingIsOpened) {
    TempTree t;
    const std::string missing = t.path("no-such-folder");  // opening it would fail with ENOENT
    for (const std::string& name : {std::string(""), std::string("."), std::string(".."),
                                    std::string("a/b"), std::string("a\0b", 3)}) {
        EXPECT_FALSE(AnchoredFiles::isPlainName(name)) << name;
        EXPECT_EQ(failureOf([&] { AnchoredFiles::remove(name, missing); }),
                  Failure("remove", EINVAL))
            << name;
        EXPECT_EQ(
            failureOf([&] { AnchoredFiles::moveToTrash(name, missing, missing, user, group); }),
            Failure("move", EINVAL))
            << name;
    }
    for (const char* name : {"x", "...", ".hidden", "report 2.pdf"})
        EXPECT_TRUE(AnchoredFiles::isPlainName(name)) << name;
}

TEST(AnchoredFiles, OpenDirectoryRefusesRelativePathsFilesAndMissingFolders) {
    TempTree t;
    std::string file = t.file("file");
    EXPECT_EQ(failureOf([&] { AnchoredFiles::openDirectory("tmp"); }), Failure("open", EINVAL));
    EXPECT_EQ(failureOf([&] { AnchoredFiles::openDirectory(std::string("/tmp\0/x", 7)); }),
              Failure("open", EINVAL));
    EXPECT_EQ(failureOf([&] { AnchoredFiles::openDirectory(file); }),
              Failure("open " + file, ENOTDIR));
    EXPECT_EQ(failureOf([&] { AnchoredFiles::openDirectory(t.path("missing")); }),
              Failure("open " + t.path("missing"), ENOENT));
    EXPECT_TRUE(AnchoredFiles::openDirectory(t.root()).valid());
}

TEST(AnchoredFiles, FailureDescriptionIsOperationAndSystemText) {
    Failure f("move report.pdf", EEXIST);
    EXPECT_EQ(f.errorDescription().rfind("move report.pdf: ", 0), 0u) << f.errorDescription();
    EXPECT_GT(f.errorDescription().size(), std::string("move report.pdf: ").size());
    EXPECT_EQ(std::string(f.what()), f.errorDescription());
    EXPECT_NE(f, Failure("move report.pdf", ENOENT));
}

// ---- removal ---------------------------------------------------------------------------

TEST(AnchoredFilesRemove, SymbolicLinkAnywhereInTheFolderPathRemovesNothing) {
    TempTree t;
    t.folder("real/sub");
    t.file("real/sub/x");
    t.link("link", t.path("real"));
    t.link("real/sublink", t.path("real/sub"));
    for (const char* folder : {"link/sub", "link", "real/sublink"}) {
        std::string path = t.path(folder);
        EXPECT_EQ(failureOf([&] { AnchoredFiles::remove("x", path); }),
                  Failure("open " + path, ELOOP))
            << folder;
    }
    EXPECT_TRUE(t.exists("real/sub/x"));
}

TEST(AnchoredFilesRemove, EntryThatLinksToAFolderRemovesOnlyTheLink) {
    TempTree t;
    t.folder("target/inner");
    t.file("target/inner/f");
    t.folder("dir");
    t.link("dir/entry", t.path("target"));
    AnchoredFiles::remove("entry", t.path("dir"));
    EXPECT_FALSE(t.exists("dir/entry"));
    EXPECT_TRUE(t.exists("target/inner/f"));
}

TEST(AnchoredFilesRemove, RemovesATreeWithoutFollowingLinksInside) {
    TempTree t;
    t.folder("outside");
    t.file("outside/keep");
    t.folder("dir/tree/a/b/c");
    t.folder("dir/tree/empty");
    t.file("dir/tree/a/b/c/file");
    t.file("dir/tree/top");
    t.link("dir/tree/a/out", t.path("outside"));
    t.link("dir/tree/dangling", t.path("nowhere"));
    AnchoredFiles::remove("tree", t.path("dir"));
    EXPECT_FALSE(t.exists("dir/tree"));
    EXPECT_TRUE(t.exists("dir"));
    EXPECT_TRUE(t.exists("outside/keep"));
}

TEST(AnchoredFilesRemove, MissingEntryReportsItsNameReadably) {
    TempTree t;
    t.folder("dir");
    EXPECT_EQ(failureOf([&] { AnchoredFiles::remove("nope", t.path("dir")); }),
              Failure("stat nope", ENOENT));
    EXPECT_EQ(failureOf([&] { AnchoredFiles::remove("bad\xFFname", t.path("dir")); }),
              Failure("stat bad\xEF\xBF\xBDname", ENOENT));
}

// Counts what goes and stops when told, before the entry after the `stopAfter`th file.
class CountingWatch final : public AnchoredFiles::RemovalWatch {
  public:
    explicit CountingWatch(std::size_t stopAfter) : stopAfter_(stopAfter) {}
    bool stopRequested() override { return bytes.size() >= stopAfter_; }
    void removed(std::int64_t b) override { bytes.push_back(b); }
    std::vector<std::int64_t> bytes;

  private:
    std::size_t stopAfter_;
};

std::int64_t allocated(const std::string& path) {
    struct stat st;
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return static_cast<std::int64_t>(st.st_blocks) * 512;
}

std::size_t filesIn(const std::string& folder) {
    std::size_t count = 0;
    for (const std::string& name : listing(folder)) {
        struct stat st;
        std::string path = folder + "/" + name;
        if (::lstat(path.c_str(), &st) != 0) continue;
        count += S_ISDIR(st.st_mode) ? filesIn(path) : 1;
    }
    return count;
}

TEST(AnchoredFilesRemove, AWatchedRemovalTellsEachFileAndStopsBetweenFiles) {
    struct Case {
        const char* name;
        std::size_t stopAfter;
        bool whole;
    };
    const Case cases[] = {{"never stopped", SIZE_MAX, true},
                          {"stopped after three files", 3, false},
                          {"stopped before the first", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempTree t;
        std::int64_t total = 0;
        for (const char* name : {"a/one", "a/b/two", "three", "four", "five"})
            total += allocated(t.fileOfSize(std::string("dir/tree/") + name, 5000));
        t.link("dir/tree/a/link", t.path("dir/tree/three"));
        total += allocated(t.path("dir/tree/a/link"));
        constexpr std::size_t files = 6;  // the link is told as a file of its own

        lumora::platform::FileDescriptor dir = AnchoredFiles::openDirectory(t.path("dir"));
        CountingWatch watch(c.stopAfter);
        EXPECT_EQ(AnchoredFiles::removeAt("tree", dir.get(), watch), c.whole);
        EXPECT_EQ(t.exists("dir/tree"), !c.whole);
        if (c.whole) {
            EXPECT_EQ(watch.bytes.size(), files);
            std::int64_t told = 0;
            for (std::int64_t b : watch.bytes) told += b;
            EXPECT_EQ(told, total);
        } else {
            EXPECT_EQ(watch.bytes.size(), c.stopAfter);
            EXPECT_EQ(filesIn(t.path("dir/tree")), files - c.stopAfter);
        }
    }
}

TEST(AnchoredFilesRemove, StopsAtAMountPointAfterRemovingWhatCameBefore) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a tmpfs needs root";
    TempTree t;
    for (const char* name : {"f1", "f2", "f3", "f4"}) t.file(std::string("tree/") + name);
    t.folder("tree/mnt");
    expectChildAnswer(withMountAt(t.path("tree/mnt"), [&]() -> std::string {
        t.file("tree/mnt/inside");
        std::vector<std::string> order = listing(t.path("tree"));
        std::optional<Failure> f = failureOf([&] { AnchoredFiles::remove("tree", t.root()); });
        if (f != Failure("remove mnt", EXDEV)) return "wrong failure: " + describe(f);
        bool before = true;
        for (const std::string& name : order) {
            if (name == "mnt") {
                before = false;
                continue;
            }
            if (t.exists("tree/" + name) == before)
                return name + (before ? " should be removed" : " should remain");
        }
        if (!t.exists("tree/mnt/inside")) return "the mounted file system was entered";
        return "";
    }));
}

// A bind mount shows a folder of the same file system, with the same device, inside the tree:
// removing through it would empty that folder elsewhere.
TEST(AnchoredFilesRemove, ABindMountInsideIsNotEnteredAndWhatItShowsIsKept) {
    if (!runningAsRoot()) GTEST_SKIP() << "a bind mount needs root";
    TempTree t;
    t.file("elsewhere/keep");
    t.folder("tree/mnt");
    expectChildAnswer(
        withBindMountAt(t.path("elsewhere"), t.path("tree/mnt"), [&]() -> std::string {
            std::optional<Failure> f = failureOf([&] { AnchoredFiles::remove("tree", t.root()); });
            if (f != Failure("remove mnt", EXDEV)) return "wrong failure: " + describe(f);
            if (!t.exists("elsewhere/keep")) return "the bound folder was emptied";
            return "";
        }));
}

// A tree deeper than the open-file limit, with paths far past PATH_MAX: removed whole, and
// handed over whole when moved to a Trash, with at most 64 descriptors.
struct DeepTree {
    lumora::testing::DeepScratch t;
    std::int64_t bytes = lumora::testing::makeDeepChain(t.folder("dir/deep"), 10000, 1);
};

TEST(AnchoredFilesRemove, ATreeDeeperThanTheOpenFileLimitIsRemovedWhole) {
    DeepTree deep;
    ASSERT_GT(deep.bytes, 0);
    expectChildAnswer(runInChild(
        [&]() -> std::string {
            if (!lumora::testing::limitOpenFiles(64)) return "skip: the limit cannot be lowered";
            std::optional<Failure> f =
                failureOf([&] { AnchoredFiles::remove("deep", deep.t.path("dir")); });
            if (f) return "failed: " + describe(f);
            if (deep.t.exists("dir/deep")) return "the tree is still there";
            return "";
        },
        120));
}

// Names longer than 255 bytes, as exFAT, NTFS and sshfs hold them, are read whole: the folder
// goes with everything in it, files and folders of such names and those listed after them.
TEST(AnchoredFilesRemove, NamesLongerThan255BytesOnAStickAreRemovedWhole) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
    TempTree t;
    FuseStick stick(t.folder("stick"), 0, 0);
    if (!stick.error().empty()) GTEST_SKIP() << stick.error();
    const std::vector<std::string> items = {
        "folder/" + cyrillic(150),                        // 300 bytes
        "folder/" + cyrillic(255) + "/" + cyrillic(200),  // 510 and 400 bytes
        "folder/" + cyrillic(255) + "/short.txt",
        "folder/a.txt",
        "folder/z.txt",
    };
    for (const std::string& item : items) t.file("stick/" + item);
    ASSERT_EQ(listing(t.path("stick/folder")).size(), 4u);
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "followed by a watch" : "alone");
        struct Watch final : AnchoredFiles::RemovalWatch {
            bool stopRequested() override { return false; }
            void removed(std::int64_t) override { ++files; }
            int files = 0;
        } watch;
        std::optional<Failure> f = failureOf([&] {
            lumora::platform::FileDescriptor top = AnchoredFiles::openDirectory(t.path("stick"));
            if (watched)
                AnchoredFiles::removeAt("folder", top.get(), watch);
            else
                AnchoredFiles::removeAt("folder", top.get());
        });
        EXPECT_EQ(f, std::nullopt) << describe(f);
        EXPECT_FALSE(t.exists("stick/folder"));
        EXPECT_EQ(watch.files, watched ? 5 : 0);
        for (const std::string& item : items) t.file("stick/" + item);
    }
}

TEST(AnchoredFilesMove, ATreeDeeperThanTheOpenFileLimitIsHandedOverWhole) {
    if (!runningAsRoot()) GTEST_SKIP() << "handing items to another user needs root";
    DeepTree deep;
    ASSERT_GT(deep.bytes, 0);
    std::string home = deep.t.folder("home");
    ASSERT_EQ(::chown(home.c_str(), user, group), 0);
    expectChildAnswer(runInChild(
        [&]() -> std::string {
            if (!lumora::testing::limitOpenFiles(64)) return "skip: the limit cannot be lowered";
            std::optional<Failure> f = failureOf(
                [&] { AnchoredFiles::moveToTrash("deep", deep.t.path("dir"), home, user, group); });
            if (f) return "failed: " + describe(f);
            int handedOver = lumora::testing::countDeepChain(
                deep.t.path("home/.local/share/Trash/files/deep"),
                [](const struct stat& st) { return st.st_uid == user; });
            if (handedOver != 10000) return std::to_string(handedOver) + " levels handed over";
            return "";
        },
        120));
}

// ---- the Trash of another file system -----------------------------------------------------

TEST(AnchoredFilesTrash, ItemsOfTheHomesFileSystemShowTheHomeTrash) {
    TempTree t;
    t.folder("home/docs");
    const std::string homeTrash = t.path("home/.local/share/Trash");
    t.folder("home/.local/share");
    for (const char* folder : {"home/docs", "home/docs/gone", "home"})
        EXPECT_EQ(AnchoredFiles::trashFilesFor(t.path(folder), homeTrash, user),
                  std::vector<std::string>{homeTrash + "/files"})
            << folder;
    EXPECT_FALSE(t.exists("home/.local/share/Trash"));  // nothing is made
    // Another file system, here the kernel's own, has its own Trash at its top.
    EXPECT_EQ(AnchoredFiles::trashFilesFor("/proc/1", homeTrash, user),
              std::vector<std::string>{"/proc/.Trash-" + std::to_string(user) + "/files"});
}

// Before any move, where no Trash can be had for a folder's items is known as the move would find
// it: on a mount whose top the user may not write, holding no Trash for them. Nothing is made.
TEST(AnchoredFilesTrash, WhereNoTrashCanBeHadIsKnownBeforeAnyMove) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a tmpfs and becoming nobody need root";
    struct Case {
        const char* what;
        void (*prepare)(const std::string& top);
        bool noTrash;
    } cases[] = {
        {"a top the user may not write",
         [](const std::string& top) { (void)::chmod(top.c_str(), 0755); }, true},
        {"a top anyone may write", [](const std::string& top) { (void)::chmod(top.c_str(), 0777); },
         false},
        {"a Trash folder of the user's at the top",
         [](const std::string& top) {
             (void)::chmod(top.c_str(), 0755);
             const std::string own = top + "/.Trash-65534";
             (void)::mkdir(own.c_str(), 0700);
             (void)::chown(own.c_str(), 65534, 65534);
         },
         false},
        {"a shared Trash at the top",
         [](const std::string& top) {
             (void)::chmod(top.c_str(), 0755);
             const std::string shared = top + "/.Trash";
             (void)::mkdir(shared.c_str(), 0777);
             (void)::chmod(shared.c_str(), 01777);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
        const std::string stick = t.folder("home/stick");
        const std::string homeTrash = t.path("home/.local/share/Trash");
        expectChildAnswer(withMountAt(stick, [&]() -> std::string {
            c.prepare(stick);
            t.folder("home/stick/docs");
            const std::string judged = lumora::testing::runAsNobody([&]() -> std::string {
                if (AnchoredFiles::noTrashKnown(stick + "/docs", homeTrash, 65534) != c.noTrash)
                    return "judged otherwise";
                if (AnchoredFiles::noTrashKnown(t.path("home"), homeTrash, 65534))
                    return "the home's own mount judged to have no Trash";
                return "";
            });
            struct stat st;
            if (c.noTrash && ::lstat((stick + "/.Trash-65534").c_str(), &st) == 0)
                return "a Trash folder was made";
            return judged;
        }));
    }
}

// A tmpfs at "mnt" holding "my sub/item", with the file system's top prepared by `prepare`.
// The item must go where `expected` says, below "mnt", with its record; the home Trash is
// never made. The Trash that is opened afterwards to show it is that same one, found from the
// item's folder, or from the folder above when the removal took the folder too.
std::string trashOnTheMount(const TempTree& t, const std::string& home,
                            const std::function<void()>& prepare, const std::string& expected) {
    return withMountAt(t.path("mnt"), [&]() -> std::string {
        t.file("mnt/my sub/item", "data");
        prepare();
        std::string name =
            AnchoredFiles::moveToTrash("item", t.path("mnt/my sub"), home, user, group);
        if (name != "item") return "named " + name;
        if (t.exists("mnt/my sub/item")) return "the item is still in place";
        if (t.read("mnt/" + expected + "/files/item") != "data") return "not in " + expected;
        const std::string homeTrash = home + "/.local/share/Trash";
        for (const char* folder : {"mnt/my sub", "mnt/my sub/gone/gone too"}) {
            std::vector<std::string> shown =
                AnchoredFiles::trashFilesFor(t.path(folder), homeTrash, user);
            if (shown != std::vector<std::string>{t.path("mnt/" + expected + "/files")})
                return std::string(folder) + " shows " + (shown.empty() ? "none" : shown.front());
        }
        for (const std::string& folder : {expected, expected + "/files", expected + "/info"}) {
            struct stat st = t.status("mnt/" + folder);
            if (st.st_uid != user || (st.st_mode & 07777) != 0700)
                return folder + " is not the user's own";
        }
        std::string info = t.read("mnt/" + expected + "/info/item.trashinfo");
        if (info.rfind("[Trash Info]\nPath=my%20sub/item\nDeletionDate=", 0) != 0)
            return "record: " + info;
        if (t.exists("home/.local")) return "the home Trash was made";
        return "";
    });
}

TEST(AnchoredFilesMove, ItemOnAnotherFileSystemGoesToThatFileSystemsTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const std::string own = ".Trash-" + std::to_string(user);
    const std::string shared = ".Trash/" + std::to_string(user);
    struct Case {
        const char* what;
        std::function<void(const TempTree&)> prepare;
        std::string expected;
    } cases[] = {
        {"nothing at the top", [](const TempTree&) {}, own},
        {"a sticky .Trash", [](const TempTree& t) { t.folder("mnt/.Trash", 01777); }, shared},
        {"a .Trash that is not sticky", [](const TempTree& t) { t.folder("mnt/.Trash", 0777); },
         own},
        {"a .Trash that links to a sticky folder",
         [](const TempTree& t) {
             t.folder("mnt/sticky", 01777);
             t.link("mnt/.Trash", "sticky");
         },
         own},
        {"a sticky .Trash whose user folder belongs to someone else",
         [](const TempTree& t) {
             t.folder("mnt/.Trash", 01777);
             std::string taken = t.folder("mnt/.Trash/" + std::to_string(user), 0700);
             (void)::chown(taken.c_str(), 4242, 4242);
         },
         own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        std::string home = makeHome(t);
        t.folder("mnt");
        expectChildAnswer(trashOnTheMount(
            t, home, [&] { c.prepare(t); }, c.expected));
    }
}

TEST(AnchoredFilesMove, NoTrashOnTheItemsFileSystemFailsClearlyAndKeepsTheItem) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const std::string own = ".Trash-" + std::to_string(user);
    struct Case {
        const char* what;
        std::function<void(const TempTree&)> prepare;
        std::string operation;
        int code;
    } cases[] = {
        {"a file in its place", [&](const TempTree& t) { t.file("mnt/" + own); }, "open " + own,
         ENOTDIR},
        {"a link in its place",
         [&](const TempTree& t) {
             t.folder("mnt/elsewhere", 0700);
             t.link("mnt/" + own, "elsewhere");
         },
         "open " + own, ENOTDIR},
        {"someone else's",
         [&](const TempTree& t) {
             std::string taken = t.folder("mnt/" + own, 0700);
             (void)::chown(taken.c_str(), 4242, 4242);
         },
         own + " is not the user's folder", EPERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        std::string home = makeHome(t);
        t.folder("mnt");
        expectChildAnswer(withMountAt(t.path("mnt"), [&]() -> std::string {
            t.file("mnt/sub/item");
            c.prepare(t);
            std::optional<Failure> f = noTrashOf(
                [&] { AnchoredFiles::moveToTrash("item", t.path("mnt/sub"), home, user, group); });
            Failure expected("no Trash in " + t.path("mnt") + " (" + c.operation + ")", c.code);
            if (f != expected) return "wrong failure: " + describe(f);
            if (!t.exists("mnt/sub/item")) return "the item went missing";
            if (t.exists("home/.local")) return "the home Trash was made";
            return "";
        }));
    }
}

// A volume whose top folder stays root's (a freshly made ext4 or btrfs stick) holds no Trash the
// user may make: the user's own move says so, and the item, left in place, can be deleted for
// good.
TEST(AnchoredFilesMove, AVolumeWhoseTopIsRootsHasNoTrashForTheUser) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a tmpfs and becoming nobody need root";
    constexpr uid_t nobody = 65534;
    TempTree t;
    ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
    const std::string home = t.folder("home");
    ASSERT_EQ(::chown(home.c_str(), nobody, nobody), 0);
    t.folder("mnt");
    expectChildAnswer(lumora::testing::withPrivateMount(
        [&] { return ::mount("tmpfs", t.path("mnt").c_str(), "tmpfs", 0, "size=1m,mode=0755"); },
        "tmpfs cannot be mounted", t.path("mnt"),
        [&]() -> std::string {
            t.file("mnt/sub/item", "data");
            for (const char* mine : {"mnt/sub", "mnt/sub/item"})
                if (::chown(t.path(mine).c_str(), nobody, nobody) != 0) return "no user's item";
            // Dropped in a child of its own: the mount is undone as root.
            return runInChild([&]() -> std::string {
                if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                    return "skip: cannot become nobody";
                const std::string sub = t.path("mnt/sub");
                std::optional<Failure> f = noTrashOf(
                    [&] { AnchoredFiles::moveToTrash("item", sub, home, nobody, nobody); });
                const std::string made = ".Trash-" + std::to_string(nobody);
                if (f != Failure("no Trash in " + t.path("mnt") + " (create " + made + ")", EACCES))
                    return "wrong failure: " + describe(f);
                if (t.read("mnt/sub/item") != "data") return "the item went missing";
                if (t.exists("home/.local")) return "the home Trash was made";
                AnchoredFiles::remove("item", sub);
                return t.exists("mnt/sub/item") ? "not deleted for good" : "";
            });
        }));
}

// ---- the helper's choice of a Trash, by file system ----------------------------------------

// The helper's move with the mount table as it is now: `name` of `folder` into the Trash of the
// home `home`. "" when moved, "no Trash: <errno>" when no Trash may be had, else the failure.
std::string helperMove(const std::string& name, const std::string& folder,
                       const std::string& home) {
    const AnchoredFiles::ForCaller forCaller{lumora::platform::MountTable::read(),
                                             {user, group, {}}};
    try {
        lumora::platform::FileDescriptor from = AnchoredFiles::openDirectory(folder);
        lumora::platform::FileDescriptor base = AnchoredFiles::openDirectory(home);
        AnchoredFiles::moveToTrashAt(name, from.get(), folder,
                                     {base.get(), AnchoredFiles::trashName, -1, home}, user, group,
                                     &forCaller);
    } catch (const AnchoredFiles::NoTrash& f) {
        return "no Trash: " + std::to_string(f.code());
    } catch (const Failure& f) {
        return "failed: " + describe(f);
    }
    return "";
}

// A tmpfs at "disk" (a place of the system's own: no user mounts there) holding a home and
// "usr/local/share", bound again at "bound", as "/" bound at "/mnt/root" is.
std::string withDiskBoundAgain(const TempTree& t, const std::function<std::string()>& step) {
    t.folder("disk");
    t.folder("bound");
    return lumora::testing::withPrivateMount(
        [&] {
            if (::mount("tmpfs", t.path("disk").c_str(), "tmpfs", 0, "size=1m") != 0) return -1;
            return ::mount(t.path("disk").c_str(), t.path("bound").c_str(), nullptr, MS_BIND,
                           nullptr);
        },
        "no tmpfs with a bind mount", t.path("bound"), step);
}

TEST(AnchoredFilesHelperTrash, AnItemOfTheHomesFileSystemAskedThroughAnotherMountGoesHome) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting needs root";
    TempTree t;
    const std::string own = ".Trash-" + std::to_string(user);
    expectChildAnswer(withDiskBoundAgain(t, [&]() -> std::string {
        std::string home = t.folder("disk/home");
        if (::chown(home.c_str(), user, group) != 0) return "cannot give the home away";
        t.file("disk/usr/local/share/x", "data");
        if (std::string f = helperMove("x", t.path("bound/usr/local/share"), home); !f.empty())
            return f;
        if (t.read("disk/home/.local/share/Trash/files/x") != "data")
            return "not in the home Trash";
        if (t.exists("disk/usr/local/share/x")) return "still in place";
        if (t.exists("disk/" + own) || t.exists("disk/.Trash")) return "a Trash made at the top";
        // Restored where the home's mount shows it.
        std::string info = t.read("disk/home/.local/share/Trash/info/x.trashinfo");
        std::string where = "Path=" + t.path("disk/usr/local/share/x") + "\n";
        if (info.find(where) == std::string::npos) return "record: " + info;
        // The Trash offered to open afterwards is the home's, where the user's own moves go too,
        // also once the mount has one of its own.
        const std::string homeFiles = home + "/.local/share/Trash/files";
        using Shown = std::vector<std::string>;
        const std::string from = t.path("bound/usr/local/share");
        if (AnchoredFiles::trashFilesFor(from, home + "/.local/share/Trash", user) !=
            Shown{homeFiles})
            return "another Trash shown than the home's";
        t.folder("disk/" + own + "/files");
        if (AnchoredFiles::trashFilesFor(from, home + "/.local/share/Trash", user) !=
            Shown{homeFiles})
            return "the mount's own Trash shown beside the home's";
        return "";
    }));
}

// The same where the home's file system is btrfs, whose files show a device of their subvolume's
// own, not the one the mount table gives: the mount the item was asked through is found by its
// mount id, and the home's mount shows the item's folder.
TEST(AnchoredFilesHelperTrash, AnItemOfABtrfsHomeAskedThroughAnotherMountGoesHome) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a disk image needs root";
    TempTree t;
    t.folder("disk");
    t.folder("bound");
    expectChildAnswer(lumora::testing::withPrivateMounts(
        [&]() -> std::string {
            if (std::string why = BtrfsImage::mount(t.path("image"), t.path("disk")); !why.empty())
                return why;
            return ::mount(t.path("disk").c_str(), t.path("bound").c_str(), nullptr, MS_BIND,
                           nullptr) == 0
                       ? ""
                       : "no bind mount";
        },
        t.path("bound"),
        [&]() -> std::string {
            std::string home = t.folder("disk/home");
            if (::chown(home.c_str(), user, group) != 0) return "cannot give the home away";
            t.file("disk/usr/local/share/x", "data");
            if (std::string f = helperMove("x", t.path("bound/usr/local/share"), home); !f.empty())
                return f;
            if (t.read("disk/home/.local/share/Trash/files/x") != "data")
                return "not in the home Trash";
            std::string info = t.read("disk/home/.local/share/Trash/info/x.trashinfo");
            std::string where = "Path=" + t.path("disk/usr/local/share/x") + "\n";
            return info.find(where) == std::string::npos ? "record: " + info : "";
        }));
}

TEST(AnchoredFilesHelperTrash, NoTrashIsMadeOnAFileSystemTheSystemMountsItself) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting needs root";
    for (const char* through : {"disk", "bound"}) {
        SCOPED_TRACE(through);
        TempTree t;
        std::string home = makeHome(t);  // on another file system than the disk's
        expectChildAnswer(withDiskBoundAgain(t, [&]() -> std::string {
            t.file("disk/usr/local/share/x", "data");
            std::string f =
                helperMove("x", t.path(std::string(through) + "/usr/local/share"), home);
            if (f != "no Trash: " + std::to_string(EXDEV)) return "answered: " + f;
            if (t.read("disk/usr/local/share/x") != "data") return "the item went missing";
            for (std::string top : {"disk", "home"})
                for (const std::string& made : {".Trash-" + std::to_string(user),
                                                std::string(".Trash"), std::string(".local")})
                    if (t.exists(top + "/" + made)) return top + "/" + made + " was made";
            return "";
        }));
    }
}

// The helper judges an item before it moves it; whatever came into it meanwhile that the user
// could not read is moved with it but keeps its owner.
TEST(AnchoredFilesHelperTrash, WhatTheUserCouldNotReadKeepsItsOwnerInTheHandOver) {
    if (!runningAsRoot()) GTEST_SKIP() << "handing items to another user needs root";
    TempTree t;
    std::string home = makeHome(t);
    t.file("dir/bundle/notes", "anyone's");
    ::chmod(t.file("dir/bundle/secret", "root's").c_str(), 0600);
    t.folder("dir/bundle/shut", 0700);
    t.file("dir/bundle/shut/inside");
    ASSERT_EQ(helperMove("bundle", t.path("dir"), home), "");
    const std::string moved = "home/.local/share/Trash/files/bundle";
    EXPECT_EQ(t.status(moved).st_uid, user);
    EXPECT_EQ(t.status(moved + "/notes").st_uid, user);
    EXPECT_EQ(t.status(moved + "/secret").st_uid, 0u);
    EXPECT_EQ(t.status(moved + "/shut").st_uid, 0u);
}

// The caller swaps its own file and root's folder at the name, over and over, while the helper
// moves the file to the caller's Trash with the file's honest identity: whatever the interleaving,
// only the caller's file ever reaches the Trash and is handed over; root's folder, taken in its
// place, goes back beside where it was, root's, and is answered as changed.
TEST(AnchoredFilesHelperTrash, AnItemSwappedAtItsNameWhileItIsMovedNeverReachesTheTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "handing items to another user needs root";
    constexpr uid_t nobody = 65534;
    constexpr gid_t nogroup = 65534;
    constexpr int rounds = 30, requestsPerRound = 50;
    TempTree t;
    ::chmod(t.root().c_str(), 0755);
    const std::string home = t.folder("home");
    const std::string dir = t.folder("home/dir");
    for (const std::string& mine : {home, dir})
        ASSERT_EQ(::chown(mine.c_str(), nobody, nogroup), 0);
    t.file("home/dir/rootstuff/lib/a.o", "root's");
    struct stat roots = t.status("home/dir/rootstuff");
    const AnchoredFiles::ForCaller forCaller{lumora::platform::MountTable::read(),
                                             {nobody, nogroup, {}}};
    const std::string files = home + "/.local/share/Trash/files";
    lumora::platform::FileDescriptor from = AnchoredFiles::openDirectory(dir);
    lumora::platform::FileDescriptor base = AnchoredFiles::openDirectory(home);
    // A file of the caller's at whichever of the two names is free; its identity.
    auto callersFile = [&]() -> std::optional<lumora::platform::ItemIdentity> {
        for (const char* name : {"f", "rootstuff"}) {
            lumora::platform::FileDescriptor fd(::openat(
                from.get(), name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
            if (!fd) continue;
            if (::fchown(fd.get(), nobody, nogroup) != 0) return std::nullopt;
            auto made = lumora::platform::ExaminedItem::of(fd.get());
            return made ? std::optional(made->identity) : std::nullopt;
        }
        // Both taken: the caller's file is the one that is no folder.
        for (const char* name : {"f", "rootstuff"}) {
            lumora::platform::FileDescriptor fd(
                ::openat(from.get(), name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
            auto there = fd ? lumora::platform::ExaminedItem::of(fd.get()) : std::nullopt;
            if (there && S_ISREG(there->status.st_mode)) return there->identity;
        }
        return std::nullopt;
    };
    std::vector<std::string> found;
    int moved = 0;
    for (int round = 0; round < rounds; ++round) {
        int stop[2];
        ASSERT_EQ(::pipe2(stop, O_CLOEXEC | O_NONBLOCK), 0);
        const pid_t swapper = ::fork();
        ASSERT_GE(swapper, 0);
        if (swapper == 0) {
            ::close(stop[1]);
            ::alarm(60);
            if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0)
                ::_exit(1);
            // As the caller may: a rename inside its own folder needs no right on what is renamed.
            char c;
            while (::read(stop[0], &c, 1) < 0 && errno == EAGAIN)
                (void)::renameat2(AT_FDCWD, (dir + "/f").c_str(), AT_FDCWD,
                                  (dir + "/rootstuff").c_str(), RENAME_EXCHANGE);
            ::_exit(0);
        }
        ::close(stop[0]);
        for (int request = 0; request < requestsPerRound; ++request) {
            std::optional<lumora::platform::ItemIdentity> listed = callersFile();
            if (!listed) continue;
            try {
                AnchoredFiles::moveToTrashAt("f", from.get(), dir,
                                             {base.get(), AnchoredFiles::trashName}, nobody,
                                             nogroup, &forCaller, &*listed);
                ++moved;
            } catch (const Failure&) {
                // Changed, or root's folder stood at the name when it was compared.
            }
        }
        ::close(stop[1]);
        int status = 0;
        ::waitpid(swapper, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the swapper failed";
        // What reached the Trash is the caller's files alone; root's folder is in the caller's
        // folder, root's with what it holds.
        std::string wrong;
        for (const std::string& name : listing(files)) {
            struct stat st {};
            if (::lstat((files + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
                st.st_uid != nobody)
                wrong += " " + name + " in the Trash (uid " + std::to_string(st.st_uid) + ")";
            ::unlink((files + "/" + name).c_str());
        }
        std::string rootsAt;
        for (const std::string& name : listing(dir)) {
            struct stat st {};
            if (::lstat((dir + "/" + name).c_str(), &st) == 0 && st.st_ino == roots.st_ino)
                rootsAt = dir + "/" + name;
        }
        struct stat folder {
        }, inside{};
        if (rootsAt.empty()) {
            wrong += " root's folder is not in the caller's folder";
            for (const auto& e : std::filesystem::recursive_directory_iterator(home))
                if (e.symlink_status().type() == std::filesystem::file_type::directory) {
                    struct stat st {};
                    if (::lstat(e.path().c_str(), &st) == 0 && st.st_ino == roots.st_ino)
                        wrong += " but at " + e.path().string();
                }
        } else if (::lstat(rootsAt.c_str(), &folder) != 0 ||
                   ::lstat((rootsAt + "/lib/a.o").c_str(), &inside) != 0 || folder.st_uid != 0 ||
                   inside.st_uid != 0)
            wrong += " root's folder or file was handed over";
        if (!wrong.empty()) found.push_back("round " + std::to_string(round) + ":" + wrong);
        // Root's folder back at its name for the next round, no file of the caller's beside it.
        for (const std::string& name : listing(dir))
            if (dir + "/" + name != rootsAt) std::filesystem::remove_all(dir + "/" + name);
        if (!rootsAt.empty()) std::filesystem::rename(rootsAt, dir + "/rootstuff");
    }
    EXPECT_GT(moved, 0) << "no move of the caller's file went through";
    EXPECT_TRUE(found.empty()) << found.size() << " of " << rounds << " rounds of "
                               << requestsPerRound << " requests went wrong, the first:\n"
                               << (found.empty() ? "" : found.front());
}

TEST(AnchoredFilesHelperTrash, AUsersVolumeKeepsItsOwnTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting needs root";
    struct stat media {};
    if (::lstat("/media", &media) != 0 || !S_ISDIR(media.st_mode))
        GTEST_SKIP() << "no /media folder to mount a stick under";
    TempTree t;
    std::string home = makeHome(t);
    const std::string stick = "/media/lumora-test-stick";
    expectChildAnswer(lumora::testing::withPrivateMount(
        [&] {
            // A tmpfs over "/media" in this namespace only, so nothing of the machine's is touched.
            if (::mount("tmpfs", "/media", "tmpfs", 0, "size=1m") != 0) return -1;
            if (::mkdir(stick.c_str(), 0755) != 0) return -1;
            return ::mount("tmpfs", stick.c_str(), "tmpfs", 0, "size=1m");
        },
        "no tmpfs under /media", stick,
        [&]() -> std::string {
            if (::mkdir((stick + "/sub").c_str(), 0755) != 0) return "no folder on the stick";
            FILE* out = ::fopen((stick + "/sub/x").c_str(), "w");
            if (!out) return "no file on the stick";
            ::fclose(out);
            if (std::string f = helperMove("x", stick + "/sub", home); !f.empty()) return f;
            struct stat st {};
            if (::lstat((stick + "/.Trash-" + std::to_string(user) + "/files/x").c_str(), &st) != 0)
                return "not in the stick's Trash";
            return t.exists("home/.local") ? "the home Trash was made" : "";
        }));
}

// The user's new file `name` in `folder` (made too, theirs), moved into the Trash of the home
// `home` by the helper's move or by the user's own: "" once moved, else the answer.
std::string userFileMoved(bool throughHelper, const std::string& folder, const std::string& name,
                          const std::string& home) {
    std::filesystem::create_directories(folder);
    const std::string item = folder + "/" + name;
    if (FILE* out = ::fopen(item.c_str(), "w")) ::fclose(out);
    if (::chown(folder.c_str(), user, group) != 0 || ::chown(item.c_str(), user, group) != 0)
        return "no item of the user's";
    if (throughHelper) return helperMove(name, folder, home);
    const std::string answer = runInChild([&]() -> std::string {
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
            return "cannot become the user";
        return describe(
            failureOf([&] { AnchoredFiles::moveToTrash(name, folder, home, user, group); }));
    });
    return answer == "no failure" ? "" : answer;
}

// Whether the item `item` is now `name` in the Trash `trash`, the user's, with a record naming
// `place`: "" when it is, else what is wrong.
std::string movedInto(const std::string& item, const std::string& trash, const std::string& name,
                      const std::string& place) {
    struct stat st {};
    if (::lstat(item.c_str(), &st) == 0) return "still in place";
    if (::lstat((trash + "/files/" + name).c_str(), &st) != 0 || st.st_uid != user)
        return "not in " + trash + " as the user's";
    std::ifstream in(trash + "/info/" + name + ".trashinfo");
    const std::string record(std::istreambuf_iterator<char>(in), {});
    return record.find("\nPath=" + place + "\n") == std::string::npos ? "record: " + record : "";
}

// "/home" a bind mount of a folder of a disk, the home written "/home/u": a folder of a disk of its
// own at "var" (as "/var/home" of a "/var" disk), or of the root's disk (as "/srv/homes"). A home's
// file reached through the disk's own mount (the storage browser walked from its top, large files
// scanning it), which no rename leaves for the home's, goes to the home Trash by the user's own
// move as by the helper's: moved from the same folder as the home's mount shows it, its record
// naming it so, as the user's file manager restores it with a rename; a file of the disk the
// home's mount does not show, into the home Trash where the disk's mount shows it, its record
// naming it as reached. Before any move the user's own moves are known to have that Trash (the
// confirm panels promise it from that answer), and it is the Trash shown afterwards. No Trash
// folder is made at the disk's top.
TEST(AnchoredFilesTrash, AHomesFileReachedThroughASecondMountOfItsDiskGoesToTheHomeTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting and becoming the user need root";
    struct Layout {
        const char* what;
        bool diskOfItsOwn;   // a tmpfs at "var"; else the root's disk
        std::string homes;   // the folder bound at "home"
        std::string beside;  // a folder of the user's on that disk, beside the homes
    } layouts[] = {
        {"/home a bind of /var/home", true, "var/home", "var/shared"},
        {"/home a bind of /srv/homes, a folder of the root's disk", false, "srv/homes",
         "srv/shared"},
    };
    struct Reach {
        const char* what;
        std::string folder;  // where the item is asked
        bool shownByTheHome;
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        TempTree t;
        ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
        t.folder("home");
        t.folder(layout.diskOfItsOwn ? "var" : layout.homes);
        const std::string home = t.path("home/u");
        const std::string homeTrash = home + "/.local/share/Trash";
        const Reach reaches[] = {
            {"as the home is written", home + "/Docs", true},
            {"through its disk's top", t.path(layout.homes + "/u/Docs"), true},
            {"beside the home, on its disk", t.path(layout.beside), false},
        };
        expectChildAnswer(lumora::testing::withHomesBoundAt(
            layout.diskOfItsOwn ? t.path("var") : "", t.path(layout.homes), t.path("home"),
            [&]() -> std::string {
                if (::mkdir(home.c_str(), 0755) != 0 || ::chown(home.c_str(), user, group) != 0)
                    return "no home of the user's";
                const std::string diskTop = layout.diskOfItsOwn ? t.path("var") : "/";
                const std::string files = t.path(layout.homes + "/u/.local/share/Trash");
                std::string wrong;
                int number = 0;
                for (const Reach& reach : reaches) {
                    // As the user: what the confirm panels ask, and what the toast opens.
                    const std::string judged = runInChild([&]() -> std::string {
                        if (::mkdir(reach.folder.c_str(), 0755) != 0 && errno != EEXIST)
                            return "no folder";
                        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 ||
                            ::setuid(user) != 0)
                            return "cannot become the user";
                        if (AnchoredFiles::noTrashKnown(reach.folder, homeTrash, user))
                            return "no Trash promised";
                        const std::vector<std::string> shown =
                            AnchoredFiles::trashFilesFor(reach.folder, homeTrash, user);
                        if (shown != std::vector<std::string>{homeTrash + "/files"})
                            return "shows " + (shown.empty() ? "none" : shown.back());
                        return "";
                    });
                    if (!judged.empty()) wrong += std::string("\n") + reach.what + ": " + judged;
                    for (bool throughHelper : {false, true}) {
                        const std::string name = "a05-" + std::to_string(++number) + ".txt";
                        const std::string answer =
                            userFileMoved(throughHelper, reach.folder, name, home);
                        const std::string place = reach.shownByTheHome ? home + "/Docs/" + name
                                                                       : reach.folder + "/" + name;
                        const std::string fault =
                            !answer.empty()
                                ? answer
                                : movedInto(reach.folder + "/" + name, files, name, place);
                        if (!fault.empty())
                            wrong += std::string("\n") + reach.what +
                                     (throughHelper ? ", the helper's move: "
                                                    : ", the user's own move: ") +
                                     fault;
                    }
                }
                struct stat st {};
                for (const std::string& made :
                     {".Trash-" + std::to_string(user), std::string(".Trash")})
                    if (::lstat((diskTop + "/" + made).c_str(), &st) == 0 &&
                        (layout.diskOfItsOwn || st.st_uid == user))
                        wrong += "\n" + diskTop + "/" + made + " was made";
                return wrong;
            }));
    }
}

// A btrfs disk of the user's under "/media/<user>": btrfs shows its files with a device of their
// subvolume's own, not the one the mount table gives the mount, yet the disk is the user's like
// any stick. The helper's moves and the user's own take an item into its Trash with its record;
// one in a subvolume below its top goes to that subvolume's own Trash, since no rename leaves a
// subvolume.
TEST(AnchoredFilesHelperTrash, ABtrfsDiskUnderMediaTakesItemsIntoItsTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a disk image needs root";
    struct stat media {};
    if (::lstat("/media", &media) != 0 || !S_ISDIR(media.st_mode))
        GTEST_SKIP() << "no /media folder to mount a disk under";
    const std::string own = ".Trash-" + std::to_string(user);
    struct Case {
        const char* what;
        bool throughHelper;
        std::string folder;  // where the item stands, below the disk's top
        std::string trash;   // the Trash's folder, below the disk's top
    } cases[] = {
        {"the helper's move", true, "Photos", own},
        {"the user's own move", false, "Photos", own},
        {"the helper's move in a subvolume", true, "inner/Photos", "inner/" + own},
        {"the user's own move in a subvolume", false, "inner/Photos", "inner/" + own},
    };
    TempTree t;
    ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
    const std::string home = makeHome(t);
    const std::string disk = "/media/lumora-test-user/BTR";
    expectChildAnswer(lumora::testing::withPrivateMounts(
        [&]() -> std::string {
            // A tmpfs over "/media" in this namespace only: nothing of the machine's is touched.
            if (::mount("tmpfs", "/media", "tmpfs", 0, "size=1m,mode=0755") != 0 ||
                ::mkdir("/media/lumora-test-user", 0755) != 0 || ::mkdir(disk.c_str(), 0755) != 0)
                return "no tmpfs under /media";
            if (std::string why = BtrfsImage::mount(t.path("image"), disk); !why.empty())
                return why;
            return BtrfsImage::makeSubvolume(disk, "inner");
        },
        disk,
        [&]() -> std::string {
            // A disk made for the user: its top and what is on it are theirs.
            for (const std::string& mine : {disk, disk + "/inner"})
                if (::chown(mine.c_str(), user, group) != 0) return "the disk cannot be given";
            std::string wrong;
            int number = 0;
            for (const Case& c : cases) {
                const std::string folder = disk + "/" + c.folder;
                const std::string name = "item-" + std::to_string(++number) + ".jpg";
                const std::string item = folder + "/" + name;
                const std::string answer = userFileMoved(c.throughHelper, folder, name, home);
                const std::string fault =
                    !answer.empty() ? answer
                                    : movedInto(item, disk + "/" + c.trash, name, "Photos/" + name);
                if (!fault.empty()) wrong += std::string("\n") + c.what + ": " + fault;
            }
            if (t.exists("home/.local")) wrong += "\nthe home Trash was made";
            return wrong;
        }));
}

// A btrfs home, its file system mounted where the system mounts its own, holding a subvolume and
// a snapshot: no rename leaves either, so an item in one goes to that subvolume's own Trash at
// its top, by the helper's move as by the user's own, with its record naming its place there;
// an item of the home's own subvolume goes to the home Trash. A subvolume beside the home, not in
// it, is the system's file system's: the helper makes no Trash folder there.
TEST(AnchoredFilesHelperTrash, ASubvolumeOrSnapshotInABtrfsHomeTakesItemsIntoItsOwnTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a disk image needs root";
    const std::string own = ".Trash-" + std::to_string(user);
    struct Case {
        const char* what;
        bool throughHelper;
        std::string folder;     // where the item stands, below the disk's top
        std::string trash;      // the Trash's folder below the disk's top; empty: none
        bool recordBelowTrash;  // the record names the item's place below the Trash's top
    } cases[] = {
        {"the helper's move in the home", true, "home/Pictures", "home/.local/share/Trash", false},
        {"the user's own move in the home", false, "home/Pictures", "home/.local/share/Trash",
         false},
        {"the helper's move in a subvolume", true, "home/vol/Photos", "home/vol/" + own, true},
        {"the user's own move in a subvolume", false, "home/vol/Photos", "home/vol/" + own, true},
        {"the helper's move in a snapshot", true, "home/snap/Photos", "home/snap/" + own, true},
        {"the user's own move in a snapshot", false, "home/snap/Photos", "home/snap/" + own, true},
        {"the helper's move beside the home", true, "beside/Photos", "", false},
    };
    TempTree t;
    ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
    const std::string disk = t.folder("disk");
    expectChildAnswer(lumora::testing::withPrivateMounts(
        [&]() -> std::string {
            if (std::string why = BtrfsImage::mount(t.path("image"), disk); !why.empty())
                return why;
            if (::mkdir((disk + "/home").c_str(), 0755) != 0) return "no home on the disk";
            for (const auto& [in, made] :
                 {std::pair{disk + "/home", "vol"}, std::pair{disk, "beside"}})
                if (std::string why = BtrfsImage::makeSubvolume(in, made); !why.empty()) return why;
            return BtrfsImage::makeSnapshot(disk + "/home/vol", disk + "/home", "snap");
        },
        disk,
        [&]() -> std::string {
            const std::string home = disk + "/home";
            for (const std::string& mine : {home, home + "/vol", home + "/snap", disk + "/beside"})
                if (::chown(mine.c_str(), user, group) != 0) return "the home cannot be given";
            std::string wrong;
            int number = 0;
            for (const Case& c : cases) {
                const std::string folder = disk + "/" + c.folder;
                const std::string name = "item-" + std::to_string(++number) + ".jpg";
                const std::string item = folder + "/" + name;
                const std::string answer = userFileMoved(c.throughHelper, folder, name, home);
                const std::string place =
                    c.recordBelowTrash ? "Photos/" + name : folder + "/" + name;
                std::string fault;
                struct stat st {};
                if (!c.trash.empty())
                    fault = !answer.empty() ? answer
                                            : movedInto(item, disk + "/" + c.trash, name, place);
                else if (answer != "no Trash: " + std::to_string(EXDEV))
                    fault = "answered: " + answer;
                else if (::lstat(item.c_str(), &st) != 0)
                    fault = "the item went missing";
                else if (::lstat((disk + "/beside/" + own).c_str(), &st) == 0)
                    fault = "a Trash folder was made";
                if (!fault.empty()) wrong += std::string("\n") + c.what + ": " + fault;
            }
            return wrong;
        }));
}

// A move into a Trash that the kernel refuses as crossing a boundary (EXDEV: here an overlay's
// folder of its lower layer, which it will not rename) fails as such, by the user's own move and
// the helper's: the Trash is there, so it is never "no Trash", which would leave only a deletion
// for good to offer. The item stays, and nothing of the move is left in the Trash.
TEST(AnchoredFilesTrash, AMoveRefusedAsCrossingABoundaryIsNeverNoTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting an overlay needs root";
    for (bool throughHelper : {false, true}) {
        SCOPED_TRACE(throughHelper ? "the helper's move" : "the user's own move");
        TempTree t;
        ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
        t.file("lower/home/bundle/f", "data");
        for (const char* made : {"upper", "work", "mnt"}) t.folder(made);
        const std::string options = "lowerdir=" + t.path("lower") + ",upperdir=" + t.path("upper") +
                                    ",workdir=" + t.path("work") + ",redirect_dir=off";
        expectChildAnswer(lumora::testing::withPrivateMount(
            [&] {
                return ::mount("overlay", t.path("mnt").c_str(), "overlay", 0, options.c_str());
            },
            "no overlay", t.path("mnt"),
            [&]() -> std::string {
                const std::string home = t.path("mnt/home");
                if (::chown(home.c_str(), user, group) != 0) return "no home of the user's";
                std::string answer;
                if (throughHelper) {
                    answer = helperMove("bundle", home, home);
                } else {
                    try {
                        AnchoredFiles::moveToTrash("bundle", home, home, user, group);
                    } catch (const AnchoredFiles::NoTrash& f) {
                        answer = "no Trash: " + std::to_string(f.code());
                    } catch (const Failure& f) {
                        answer = "failed: " + describe(f);
                    }
                }
                if (answer != "failed: move bundle / " + std::to_string(EXDEV))
                    return "answered: " + answer;
                if (t.read("mnt/home/bundle/f") != "data") return "the item went missing";
                const std::string trash = "mnt/home/.local/share/Trash";
                for (const char* folder : {"/files", "/info"})
                    if (t.exists(trash + folder) && !listing(t.path(trash + folder)).empty())
                        return std::string("something left in ") + folder;
                return "";
            }));
    }
}

// ntfs-3g, exfat-fuse and sshfs refuse RENAME_NOREPLACE: an item still goes to the stick's Trash
// with its record, under a name nothing in the Trash holds, and nothing there is replaced; one
// whose record's name would be too long there goes in under a shortened name. Where the stick
// cannot move it at all, the item stays and only deletion for good is left.
TEST(AnchoredFilesMove, AStickThatRefusesRenameFlagsStillTakesItemsIntoItsTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
    const std::string own = ".Trash-" + std::to_string(user);
    struct Case {
        const char* what;
        FuseStick::Renames renames;
        std::string item;       // in "sub"
        const char* inTrash;    // in the Trash beforehand, with no record
        std::string placed;     // its name in the Trash; empty: no Trash
        std::string operation;  // of the NoTrash
        int code;
    } cases[] = {
        {"a file", FuseStick::Renames::plain, "short.txt", nullptr, "short.txt", "", 0},
        {"a folder", FuseStick::Renames::plain, "Photos/a.jpg", nullptr, "Photos", "", 0},
        {"a name in the Trash without its record", FuseStick::Renames::plain, "short.txt",
         "short.txt", "short 2.txt", "", 0},
        {"a name of 250 letters", FuseStick::Renames::plain, cyrillic(250), nullptr, cyrillic(122),
         "", 0},
        {"no rename at all", FuseStick::Renames::refused, "short.txt", nullptr, "",
         "move short.txt", ENOSYS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        std::string home = makeHome(t);
        FuseStick stick(t.folder("stick"), user, group, c.renames);
        if (!stick.error().empty()) GTEST_SKIP() << stick.error();
        t.file("stick/sub/" + c.item, "item");
        if (c.inTrash) t.file("stick/" + own + "/files/" + c.inTrash, "kept");
        const std::string name = c.item.substr(0, c.item.find('/'));
        std::string placed;
        std::optional<Failure> f;
        EXPECT_NO_THROW(f = noTrashOf([&] {
                            placed = AnchoredFiles::moveToTrash(name, t.path("stick/sub"), home,
                                                                user, group);
                        }));
        const std::string trash = "stick/" + own;
        if (c.placed.empty()) {
            const std::string operation = "no Trash for " + name + " (" + c.operation + ")";
            EXPECT_EQ(f, Failure(operation, c.code)) << describe(f);
            EXPECT_EQ(t.read("stick/sub/" + c.item), "item");
            EXPECT_FALSE(t.exists(trash + "/info/" + name + ".trashinfo"));
            // The Trash made for this move is taken back with it.
            if (!c.inTrash) {
                EXPECT_FALSE(t.exists(trash));
            }
            continue;
        }
        ASSERT_EQ(f, std::nullopt) << describe(f);
        EXPECT_EQ(placed, c.placed);
        EXPECT_FALSE(t.exists("stick/sub/" + name));
        const std::string moved = c.placed + c.item.substr(name.size());
        EXPECT_EQ(t.read(trash + "/files/" + moved), "item");
        if (c.inTrash) {
            EXPECT_EQ(t.read(trash + "/files/" + c.inTrash), "kept");
        }
        EXPECT_EQ(t.read(trash + "/info/" + c.placed + ".trashinfo")
                      .rfind("[Trash Info]\nPath=" +
                                 lumora::helper_protocol::TrashInfo::percentEncoded("sub/" + name) +
                                 "\nDeletionDate=",
                             0),
                  0u);
        EXPECT_EQ(listing(t.path(trash + "/info")).size(), 1u);
        // No home Trash (the user's lock folder, where the stick's locks lie, is elsewhere).
        EXPECT_FALSE(t.exists("home/.local/share"));
    }
}

// The user's own moves (the application's, no helper) on a stick that shows every file as the
// user's, with mode 0755 (FAT, exFAT, NTFS mounted with "uid="), or with files 0600 and folders
// 0755 ("fmask=0177,dmask=0022", where a file made shows as made and a folder does not): each goes
// to the stick's Trash with its record, and the Trash folder holds nothing else after it.
TEST(AnchoredFilesMove, AStickShowingEveryFileAsTheUsersTakesTheUsersOwnMoves) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
    struct Case {
        const char* what;
        FuseStick::Modes modes;
    } cases[] = {
        {"every entry shown 0755", FuseStick::Modes::shown0755},
        {"files shown 0600, folders 0755", FuseStick::Modes::masked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
        const std::string home = makeHome(t);
        FuseStick stick(t.folder("stick"), user, group, FuseStick::Renames::plain, c.modes);
        if (!stick.error().empty()) GTEST_SKIP() << stick.error();
        const std::string trash = "stick/.Trash-" + std::to_string(user);
        t.file("stick/sub/a.txt", "a");
        t.file("stick/sub/b.txt", "b");
        expectChildAnswer(runInChild([&]() -> std::string {
            if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
                return "skip: cannot become the user";
            for (const std::string name : {"a.txt", "b.txt"}) {
                std::string placed;
                std::optional<Failure> f = failureOf([&] {
                    placed =
                        AnchoredFiles::moveToTrash(name, t.path("stick/sub"), home, user, group);
                });
                std::vector<std::string> held = listing(t.path(trash));
                std::erase(held, std::string(LockFile::name));
                std::sort(held.begin(), held.end());
                std::string entries;
                for (const std::string& entry : held) entries += " " + entry;
                if (held != std::vector<std::string>{"files", "info"})
                    return name + ": the Trash folder holds" + entries + " (" + describe(f) + ")";
                if (f) return name + ": " + describe(f);
                if (placed != name || t.read(trash + "/files/" + name) != name.substr(0, 1) ||
                    !t.exists(trash + "/info/" + name + ".trashinfo") ||
                    t.exists("stick/sub/" + name))
                    return name + ": not in the stick's Trash with its record";
            }
            return "";
        }));
    }
}

// The helper makes a stick's Trash folder for the user only where the user could have made it:
// a top that is root's and closed to them, with no Trash of theirs in it, has none for them, as
// for their own moves, and nothing is made there.
TEST(AnchoredFilesHelperTrash, AUsersVolumeGetsATrashFolderOnlyWhereTheUserCouldMakeIt) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting needs root";
    struct stat media {};
    if (::lstat("/media", &media) != 0 || !S_ISDIR(media.st_mode))
        GTEST_SKIP() << "no /media folder to mount a stick under";
    const std::string own = ".Trash-" + std::to_string(user);
    const std::string shared = ".Trash/" + std::to_string(user);
    const std::string refused = "no Trash: " + std::to_string(EACCES);
    struct Case {
        const char* what;
        mode_t top;
        gid_t topGroup;
        std::function<void(const std::string& stick)> prepare;
        std::string answer;
        std::string trash;                    // where the item went, below the stick
        std::vector<std::string> topEntries;  // what the top holds afterwards
    } cases[] = {
        {"root's, closed to the user", 0755, 0, [](const std::string&) {}, refused, "", {"sub"}},
        {"root's, closed to the user's group",
         0775,
         4242,
         [](const std::string&) {},
         refused,
         "",
         {"sub"}},
        {"root's, with a Trash of the user's already",
         0755,
         0,
         [&](const std::string& stick) {
             ::mkdir((stick + "/" + own).c_str(), 0700);
             (void)::chown((stick + "/" + own).c_str(), user, group);
         },
         "",
         own,
         {"sub", own}},
        {"root's, with a shared Trash the user may write",
         0755,
         0,
         [](const std::string& stick) {
             ::mkdir((stick + "/.Trash").c_str(), 01777);
             ::chmod((stick + "/.Trash").c_str(), 01777);
         },
         "",
         shared,
         {"sub", ".Trash"}},
        {"root's, with a shared Trash closed to the user",
         0755,
         0,
         [](const std::string& stick) {
             ::mkdir((stick + "/.Trash").c_str(), 01755);
             ::chmod((stick + "/.Trash").c_str(), 01755);
         },
         refused,
         "",
         {"sub", ".Trash"}},
        {"open to the user's group", 0775, group, [](const std::string&) {}, "", own, {"sub", own}},
        {"open to anyone", 01777, 0, [](const std::string&) {}, "", own, {"sub", own}},
    };
    const std::string stick = "/media/lumora-test-stick";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
        std::string home = makeHome(t);
        expectChildAnswer(lumora::testing::withPrivateMount(
            [&] {
                // A tmpfs over "/media" in this namespace only: nothing of the machine's is
                // touched.
                if (::mount("tmpfs", "/media", "tmpfs", 0, "size=1m,mode=0755") != 0) return -1;
                if (::mkdir(stick.c_str(), 0755) != 0) return -1;
                return ::mount("tmpfs", stick.c_str(), "tmpfs", 0, "size=1m");
            },
            "no tmpfs under /media", stick,
            [&]() -> std::string {
                if (::chmod(stick.c_str(), c.top) != 0 || ::chown(stick.c_str(), 0, c.topGroup))
                    return "the stick's top cannot be prepared";
                if (::mkdir((stick + "/sub").c_str(), 0755) != 0) return "no folder on the stick";
                FILE* out = ::fopen((stick + "/sub/x").c_str(), "w");
                if (!out) return "no file on the stick";
                ::fclose(out);
                c.prepare(stick);
                std::string answer = helperMove("x", stick + "/sub", home);
                if (answer != c.answer) return "answered \"" + answer + "\"";
                struct stat st {};
                const bool inPlace = ::lstat((stick + "/sub/x").c_str(), &st) == 0;
                if (c.trash.empty() ? !inPlace : inPlace) return "the item is not where it was";
                if (!c.trash.empty() &&
                    ::lstat((stick + "/" + c.trash + "/files/x").c_str(), &st) != 0)
                    return "not in " + c.trash;
                std::vector<std::string> top = listing(stick);
                std::sort(top.begin(), top.end());
                std::vector<std::string> expected = c.topEntries;
                std::sort(expected.begin(), expected.end());
                if (top != expected) return "the top holds something else";
                return t.exists("home/.local") ? "the home Trash was made" : "";
            }));
    }
}

// A move that fails once its Trash folders are made takes them back: no empty Trash of the
// user's is left on the volume, while one that was there before stays as it was.
TEST(AnchoredFilesMove, AFailedMoveLeavesNoTrashFolderItMade) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const std::string own = ".Trash-" + std::to_string(user);
    // The move's staging folder removed before the move could take it: the Trash was busy.
    void (*const takenAway)(int, const char*) = [](int trash, const char* name) {
        (void)::unlinkat(trash, name, AT_REMOVEDIR);
    };
    struct Case {
        const char* what;
        std::string name;
        bool listedAsAnother;
        bool trashBefore;
        void (*afterMaking)(int, const char*) = nullptr;
    } cases[] = {
        {"changed since it was listed", "item", true, false},
        {"its staging folder taken away", "item", false, false, takenAway},
        {"its staging folder taken away, with an empty Trash there before", "item", false, true,
         takenAway},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        std::string home = makeHome(t);
        t.folder("mnt");
        expectChildAnswer(withMountAt(t.path("mnt"), [&]() -> std::string {
            t.file("mnt/sub/" + c.name, "data");
            t.file("mnt/sub/other", "another");
            if (c.trashBefore) {
                t.folder("mnt/" + own, 0700);
                (void)::chown(t.path("mnt/" + own).c_str(), user, group);
            }
            std::optional<lumora::platform::ItemIdentity> listed =
                lumora::platform::ItemIdentity::at(
                    t.path(c.listedAsAnother ? "mnt/sub/other" : "mnt/sub/" + c.name));
            // Set in the child the step runs in.
            lumora::helper_protocol::TrashStaging::setAfterMaking(c.afterMaking);
            std::optional<Failure> f = failureOf([&] {
                lumora::platform::FileDescriptor from =
                    AnchoredFiles::openDirectory(t.path("mnt/sub"));
                lumora::platform::FileDescriptor base = AnchoredFiles::openDirectory(home);
                AnchoredFiles::moveToTrashAt(c.name, from.get(), t.path("mnt/sub"),
                                             {base.get(), AnchoredFiles::trashName}, user, group,
                                             nullptr, &*listed);
            });
            lumora::helper_protocol::TrashStaging::setAfterMaking(nullptr);
            if (!f) return "moved";
            if (t.read("mnt/sub/" + c.name) != "data") return "the item went missing";
            std::vector<std::string> top = listing(t.path("mnt"));
            std::sort(top.begin(), top.end());
            if (top != (c.trashBefore ? std::vector<std::string>{own, "sub"}
                                      : std::vector<std::string>{"sub"}))
                return "a Trash folder was left: " + describe(f);
            if (c.trashBefore && !listing(t.path("mnt/" + own)).empty())
                return "the Trash there before was changed";
            return "";
        }));
    }
}

// ---- a move that dies midway ---------------------------------------------------------------

const std::string homeTrash = "home/.local/share/Trash";

bool isStagingName(const std::string& name) {
    return name.rfind(".lumora-move-", 0) == 0;
}

// Whether `name` of a Trash folder is one of its own: "files", "info" and the movers' lock file.
bool trashsOwn(const std::string& name) {
    return name == "files" || name == "info" || name == LockFile::name;
}

// What a Trash holds, its own entries left out: "<entry>" of the Trash folder, "files/<entry>",
// "info/<entry>", sorted.
std::vector<std::string> trashHolds(const TempTree& t, const std::string& trash = homeTrash) {
    std::vector<std::string> held;
    for (const std::string& name : listing(t.path(trash)))
        if (!trashsOwn(name)) held.push_back(name);
    for (const char* folder : {"files", "info"})
        for (const std::string& name : listing(t.path(trash + "/" + folder)))
            held.push_back(std::string(folder) + "/" + name);
    std::sort(held.begin(), held.end());
    return held;
}

// Moves `name` of "dir" in a child killed between the item's two renames, as a helper dies
// there (or, `asUser`, the user's own mover); answers what went wrong, "" when it was killed there.
std::string moveKilledBetweenRenames(const TempTree& t, const std::string& name,
                                     const std::string& folder = "dir", bool asUser = false) {
    const pid_t pid = ::fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        ::alarm(60);
        if (asUser && (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0))
            ::_exit(0);
        lumora::helper_protocol::TrashStaging::setBetweenRenames([] { ::raise(SIGKILL); });
        try {
            AnchoredFiles::moveToTrash(name, t.path(folder), t.path("home"), user, group);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return "waitpid failed";
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return "the move was not stopped between its renames";
    return "";
}

TEST(AnchoredFilesInterruptedMove, TheNextMoveFinishesAMoveKilledBetweenItsRenames) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    struct Case {
        const char* what;
        // Done between the kill and the next move, in the Trash.
        std::function<void(const TempTree&)> meanwhile;
        int recoveries;  // next moves killed again between their renames before the last one
        std::vector<std::string> holds;
    } cases[] = {
        {"nothing else",
         [](const TempTree&) {},
         0,
         {"files/next.txt", "files/report.pdf", "info/next.txt.trashinfo",
          "info/report.pdf.trashinfo"}},
        {"its name taken in files meanwhile",
         [](const TempTree& t) { t.file(homeTrash + "/files/report.pdf", "another"); },
         0,
         {"files/next.txt", "files/report 2.pdf", "files/report.pdf", "info/next.txt.trashinfo",
          "info/report 2.pdf.trashinfo"}},
        {"its record removed meanwhile",
         [](const TempTree& t) {
             ::unlink(t.path(homeTrash + "/info/report.pdf.trashinfo").c_str());
         },
         0,
         {"files/next.txt", "files/report.pdf", "info/next.txt.trashinfo",
          "info/report.pdf.trashinfo"}},
        {"killed again while it is settled",
         [](const TempTree&) {},
         1,
         {"files/next.txt", "files/report.pdf", "info/next.txt.trashinfo",
          "info/report.pdf.trashinfo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        const std::string home = makeHome(t);
        t.file("dir/report.pdf", "pdf");
        t.file("dir/next.txt", "next");
        ASSERT_EQ(moveKilledBetweenRenames(t, "report.pdf"), "");
        // Killed there: the item is in the staging folder alone, its record written.
        EXPECT_FALSE(t.exists("dir/report.pdf"));
        std::vector<std::string> held = trashHolds(t);
        ASSERT_EQ(held.size(), 2u);
        EXPECT_TRUE(isStagingName(held[0])) << held[0];
        EXPECT_EQ(held[1], "info/report.pdf.trashinfo");
        c.meanwhile(t);
        for (int again = 0; again < c.recoveries; ++again)
            ASSERT_EQ(moveKilledBetweenRenames(t, "next.txt"), "");

        EXPECT_EQ(AnchoredFiles::moveToTrash("next.txt", t.path("dir"), home, user, group),
                  "next.txt");
        EXPECT_EQ(trashHolds(t), c.holds);
        const std::string placed = c.holds[1].substr(6);
        EXPECT_EQ(t.read(homeTrash + "/" + c.holds[1]), "pdf");
        EXPECT_EQ(
            t.read(homeTrash + "/info/" + placed + ".trashinfo")
                .rfind("[Trash Info]\nPath=" + t.root() + "/dir/report.pdf\nDeletionDate=", 0),
            0u);
        EXPECT_EQ(t.status(homeTrash + "/info/" + placed + ".trashinfo").st_uid, user);
    }
}

// A move that dies while it writes (here: a file size limit ends it at its first write, as a kill
// while a write waits on a stalled home) dies before its item has moved: it is in its place, and
// the next move leaves no record of it nor a staging folder.
TEST(AnchoredFilesInterruptedMove, AMoveKilledWhileItWritesLeavesTheItemInPlace) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    TempTree t;
    const std::string home = makeHome(t);
    t.file("dir/report.pdf", "pdf");
    t.file("dir/next.txt", "next");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::alarm(60);
        const struct rlimit noCore { 0, 0 }, tiny{16, 16};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        try {
            AnchoredFiles::moveToTrash("report.pdf", t.path("dir"), home, user, group);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "not ended by a write";

    EXPECT_EQ(t.read("dir/report.pdf"), "pdf");
    EXPECT_EQ(AnchoredFiles::moveToTrash("next.txt", t.path("dir"), home, user, group), "next.txt");
    EXPECT_EQ(t.read("dir/report.pdf"), "pdf");
    EXPECT_EQ(trashHolds(t),
              (std::vector<std::string>{"files/next.txt", "info/next.txt.trashinfo"}));
}

// Where no fresh record can be written, the item waits in its staging folder, whole, and goes on
// into "files" with its record once there is room.
TEST(AnchoredFilesInterruptedMove, AFullDiskKeepsTheItemUntilThereIsRoom) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a tmpfs needs root";
    TempTree t;
    t.folder("home");
    expectChildAnswer(withMountAt(t.path("home"), [&]() -> std::string {
        if (::chown(t.path("home").c_str(), user, group) != 0) return "chown failed";
        t.file("home/dir/report.pdf", "pdf");
        t.file("home/dir/next.txt", "next");
        const std::string dir = t.path("home/dir");
        const pid_t pid = ::fork();
        if (pid == 0) {
            lumora::helper_protocol::TrashStaging::setBetweenRenames([] { ::raise(SIGKILL); });
            try {
                AnchoredFiles::moveToTrash("report.pdf", dir, t.path("home"), user, group);
            } catch (...) {
            }
            ::_exit(0);
        }
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFSIGNALED(status))
            return "the move was not stopped between its renames";
        // Its record gone, and no room for another.
        ::unlink(t.path(homeTrash + "/info/report.pdf.trashinfo").c_str());
        {
            lumora::platform::FileDescriptor filler(
                ::open(t.path("home/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
            const std::string block(4096, 'f');
            while (::write(filler.get(), block.data(), block.size()) > 0) {
            }
        }
        std::optional<Failure> full = failureOf(
            [&] { AnchoredFiles::moveToTrash("next.txt", dir, t.path("home"), user, group); });
        if (!full || full->code() != ENOSPC) return "the move on a full disk: " + describe(full);
        std::vector<std::string> held = trashHolds(t);
        // Its note and the item, beside its lock file.
        if (held.size() != 1 || !isStagingName(held[0]) ||
            listing(t.path(homeTrash + "/" + held[0])).size() != 3 ||
            t.read(homeTrash + "/" + held[0] + "/item") != "pdf")
            return "the item did not wait in its staging folder";

        ::unlink(t.path("home/filler").c_str());
        AnchoredFiles::moveToTrash("next.txt", dir, t.path("home"), user, group);
        held = trashHolds(t);
        const std::vector<std::string> expected = {"files/next.txt", "files/report.pdf",
                                                   "info/next.txt.trashinfo",
                                                   "info/report.pdf.trashinfo"};
        if (held != expected) return "the Trash holds " + std::to_string(held.size()) + " entries";
        if (t.read(homeTrash + "/files/report.pdf") != "pdf") return "the item changed";
        if (t.read(homeTrash + "/info/report.pdf.trashinfo")
                .rfind("[Trash Info]\nPath=" + dir + "/report.pdf\n", 0) != 0)
            return "the fresh record is wrong";
        return "";
    }));
}

// On a stick that shows every file as the user's with mode 0755 (FAT, exFAT, NTFS mounted with
// "uid="), a move killed between its renames is finished by the next move as anywhere else: the
// item in the stick's Trash with its record, no staging folder left.
TEST(AnchoredFilesInterruptedMove,
     TheNextMoveFinishesAMoveKilledOnAStickShowingEveryFileAsTheUsers) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
    TempTree t;
    makeHome(t);
    FuseStick stick(t.folder("stick"), user, group, FuseStick::Renames::plain,
                    FuseStick::Modes::shown0755);
    if (!stick.error().empty()) GTEST_SKIP() << stick.error();
    const std::string trash = "stick/.Trash-" + std::to_string(user);
    t.file("stick/dir/report.pdf", "pdf");
    t.file("stick/dir/next.txt", "next");
    ASSERT_EQ(moveKilledBetweenRenames(t, "report.pdf", "stick/dir"), "");
    std::vector<std::string> held = trashHolds(t, trash);
    ASSERT_EQ(held.size(), 2u);
    EXPECT_TRUE(isStagingName(held[0])) << held[0];
    EXPECT_EQ(t.read(trash + "/" + held[0] + "/item"), "pdf");

    EXPECT_EQ(
        AnchoredFiles::moveToTrash("next.txt", t.path("stick/dir"), t.path("home"), user, group),
        "next.txt");
    EXPECT_EQ(trashHolds(t, trash),
              (std::vector<std::string>{"files/next.txt", "files/report.pdf",
                                        "info/next.txt.trashinfo", "info/report.pdf.trashinfo"}));
    EXPECT_EQ(t.read(trash + "/files/report.pdf"), "pdf");
    EXPECT_EQ(t.read(trash + "/info/report.pdf.trashinfo")
                  .rfind("[Trash Info]\nPath=dir/report.pdf\nDeletionDate=", 0),
              0u);
    EXPECT_FALSE(t.exists("stick/dir/report.pdf"));
}

// The note `note` made to name the folder `place` as the one its item stood in, with the identity
// of the folder `identityOf`, as the user may write it on a stick that shows every file as theirs.
void rewriteNotesPlace(const TempTree& t, const std::string& note, const std::string& place,
                       const std::string& identityOf) {
    nlohmann::json text = nlohmann::json::parse(t.read(note));
    std::optional<lumora::platform::ItemIdentity> identity =
        lumora::platform::ItemIdentity::at(t.path(identityOf));
    ASSERT_TRUE(text.is_object() && identity);
    text["place"] = {{"path", lumora::helper_protocol::TrashInfo::percentEncoded(t.path(place))},
                     {"identity", lumora::helper_protocol::ItemIdentityWire::encode(*identity)}};
    t.file(note, text.dump());
}

// Runs `step` in a child, as runInChild does, waiting `seconds` at most for its answer; then, or
// once it answered, `letGo` lets go whatever the child may wait on, and the child is waited for.
std::string answeredWithin(unsigned seconds, const std::function<std::string()>& step,
                           const std::function<void()>& letGo) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        ::close(ends[0]);
        ::alarm(4 * seconds);  // whatever else it might wait on
        std::string answer;
        try {
            answer = step();
        } catch (const std::exception& e) {
            answer = std::string("unexpected exception: ") + e.what();
        }
        (void)!::write(ends[1], answer.data(), answer.size());
        ::_exit(0);
    }
    ::close(ends[1]);
    pollfd waiting{ends[0], POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&waiting, 1, static_cast<int>(seconds) * 1000);
    } while (ready < 0 && errno == EINTR);
    const bool answered = ready == 1;
    letGo();
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
    ::close(ends[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!answered) return "no answer within " + std::to_string(seconds) + " s";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? answer : "child ended abnormally";
}

// On a stick that shows every file as the user's, the user may write a staging folder's note
// themselves. The next move opens nothing such a note names off the stick (a folder of root's,
// one on a share that has stopped answering, also where the share is mounted inside the stick)
// and answers while the share is stopped: the item, not the one the note was written for, goes
// into the stick's Trash with its record.
TEST(AnchoredFilesInterruptedMove, ANoteOnAStickHasNothingOpenedThatItNamesOffTheStick) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting FUSE file systems needs root";
    struct Case {
        const char* what;
        const char* place;       // the folder the note names
        const char* identityOf;  // the folder whose identity it gives
        const char* shareAt;
    } cases[] = {
        {"a folder of root's", "roots", "roots", "share"},
        {"a folder on a share that stopped answering", "share/alpha", "share/alpha", "share"},
        {"that folder, with the identity of one on the stick", "share/alpha", "stick/dir", "share"},
        {"that folder by a path leaving the stick by \"..\"", "stick/../share/alpha", "stick/dir",
         "share"},
        {"a folder on that share mounted inside the stick", "stick/inner/alpha",
         "stick/inner/alpha", "stick/inner"},
        {"that folder inside the stick, with the identity of one on the stick", "stick/inner/alpha",
         "stick/dir", "stick/inner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        const std::string home = makeHome(t);
        t.folder("roots", 0700);
        FuseStick stick(t.folder("stick"), user, group, FuseStick::Renames::plain,
                        FuseStick::Modes::shown0755);
        if (!stick.error().empty()) GTEST_SKIP() << stick.error();
        FuseStick share(t.folder(c.shareAt), 0, 0);
        if (!share.error().empty()) GTEST_SKIP() << share.error();
        const std::string alpha = std::string(c.shareAt) + "/alpha";
        t.folder(alpha);
        const std::string trash = "stick/.Trash-" + std::to_string(user);
        t.file("stick/dir/report.pdf", "pdf");
        t.file("stick/dir/next.txt", "next");
        ASSERT_EQ(moveKilledBetweenRenames(t, "report.pdf", "stick/dir"), "");
        const std::vector<std::string> held = trashHolds(t, trash);
        ASSERT_EQ(held.size(), 2u);
        const std::string staging = trash + "/" + held[0];
        rewriteNotesPlace(t, staging + "/report.pdf.trashinfo", c.place, c.identityOf);
        // Another item than the one the note was written for: it goes back where the note says.
        ASSERT_EQ(::unlink(t.path(staging + "/item").c_str()), 0);
        t.file(staging + "/item", "another");
        lumora::platform::FileDescriptor opens(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
        ASSERT_TRUE(opens);
        ASSERT_GE(::inotify_add_watch(opens.get(), t.path("roots").c_str(), IN_OPEN), 0);

        share.stopAnswering();
        EXPECT_EQ(answeredWithin(
                      30,
                      [&]() -> std::string {
                          const std::string placed = AnchoredFiles::moveToTrash(
                              "next.txt", t.path("stick/dir"), home, user, group);
                          return placed == "next.txt" ? "" : "placed as " + placed;
                      },
                      [&] { share.answerAgain(); }),
                  "");
        alignas(inotify_event) char event[4096];
        EXPECT_LT(::read(opens.get(), event, sizeof event), 0) << "root's folder was opened";
        EXPECT_TRUE(listing(t.path("roots")).empty());
        EXPECT_TRUE(listing(t.path(alpha)).empty());
        EXPECT_EQ(
            trashHolds(t, trash),
            (std::vector<std::string>{"files/next.txt", "files/report.pdf",
                                      "info/next.txt.trashinfo", "info/report.pdf.trashinfo"}));
        EXPECT_EQ(t.read(trash + "/files/report.pdf"), "another");
    }
}

// A note as a mover writes it for the item `name`, giving the identity of `identityOf` to the item,
// and, with `place`, naming that folder with the identity of `placeIdentityOf`.
std::string noteOf(const TempTree& t, const std::string& name, const std::string& identityOf,
                   const std::string& place = "", const std::string& placeIdentityOf = "") {
    namespace Wire = lumora::helper_protocol::ItemIdentityWire;
    using lumora::helper_protocol::TrashInfo::percentEncoded;
    std::optional<lumora::platform::ItemIdentity> identity =
        lumora::platform::ItemIdentity::at(t.path(identityOf));
    EXPECT_TRUE(identity) << identityOf;
    if (!identity) return "";
    nlohmann::json text = {{"name", percentEncoded(name)},
                           {"identity", Wire::encode(*identity)},
                           {"record", "[Trash Info]\nPath=" + t.path("dir/" + name) +
                                          "\nDeletionDate=2026-01-02T03:04:05\n"}};
    if (!place.empty()) {
        std::optional<lumora::platform::ItemIdentity> placeIdentity =
            lumora::platform::ItemIdentity::at(t.path(placeIdentityOf));
        EXPECT_TRUE(placeIdentity) << placeIdentityOf;
        if (!placeIdentity) return "";
        text["place"] = {{"path", percentEncoded(t.path(place))},
                         {"identity", Wire::encode(*placeIdentity)}};
    }
    return text.dump();
}

// Where the Trash folder is a file system of its own mounted there (as the user may mount a FUSE
// file system of theirs, showing its folders and notes as root's), a note in it opens nothing on
// the item's file system: the folders notes name are looked for only where the Trash lies on the
// item's own mount.
TEST(AnchoredFilesInterruptedMove, ANoteInATrashMountedOfItsOwnHasNothingOpenedOnTheItemsMount) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE file system needs root";
    TempTree t;
    const std::string home = makeHome(t);
    t.folder("roots", 0700);
    for (const std::string& f :
         {std::string("home/.local"), std::string("home/.local/share"), std::string(homeTrash)})
        ASSERT_EQ(::chown(t.folder(f, 0700).c_str(), user, group), 0);
    FuseStick own(t.path(homeTrash), user, group, FuseStick::Renames::plain,
                  FuseStick::Modes::asMade);
    if (!own.error().empty()) GTEST_SKIP() << own.error();
    ASSERT_NO_THROW(AnchoredFiles::openTrash(home, user, group));
    const std::string staging = homeTrash + "/.lumora-move-99999-0";
    t.folder(staging, 0700);
    ::chmod(t.file(staging + "/item", "another").c_str(), 0600);
    // Its item is another than the one the note was written for: it would go back where the note
    // says, and the note names root's folder, with the device of the Trash's file system.
    ::chmod(t.file(staging + "/report.pdf.trashinfo",
                   noteOf(t, "report.pdf", "roots", "roots", homeTrash + "/files"))
                .c_str(),
            0600);
    t.file("dir/next.txt", "next");
    lumora::platform::FileDescriptor opens(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
    ASSERT_TRUE(opens);
    ASSERT_GE(::inotify_add_watch(opens.get(), t.path("roots").c_str(), IN_OPEN), 0);

    // The item itself cannot be renamed into that Trash: only what the move settles first counts.
    (void)failureOf(
        [&] { AnchoredFiles::moveToTrash("next.txt", t.path("dir"), home, user, group); });
    alignas(inotify_event) char event[4096];
    EXPECT_LT(::read(opens.get(), event, sizeof event), 0) << "root's folder was opened";
    EXPECT_EQ(t.read(homeTrash + "/files/report.pdf"), "another");
    EXPECT_TRUE(t.exists(homeTrash + "/info/report.pdf.trashinfo"));
}

// A note whose name reserves "." or ".." in "files" ("..trashinfo", as the user may write one on a
// stick) is none a mover writes: nothing is handed over by it, not "files" nor the Trash folder
// with what they hold, and its folder is left as it is.
TEST(AnchoredFilesInterruptedMove, ANoteReservingADotNameHandsNothingOver) {
    if (!runningAsRoot()) GTEST_SKIP() << "folders of root and of another user need root";
    struct Case {
        const char* what;
        const char* note;
        std::string identityOf;  // the item's, as the note gives it
    } cases[] = {
        {"\".\", with the identity of files", "..trashinfo", homeTrash + "/files"},
        {"\"..\", with the identity of the Trash folder", "...trashinfo", homeTrash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        const std::string home = makeHome(t);
        ASSERT_NO_THROW(AnchoredFiles::openTrash(home, user, group));
        // Root's, kept so by an earlier move, as the user could not read it.
        ::chmod(t.file(homeTrash + "/files/kept.txt", "root's").c_str(), 0600);
        const std::string staging = homeTrash + "/.lumora-move-99999-0";
        t.folder(staging, 0700);
        ::chmod(t.file(staging + "/" + c.note, noteOf(t, "report.pdf", c.identityOf)).c_str(),
                0600);
        t.file("dir/next.txt", "next");

        EXPECT_EQ(AnchoredFiles::moveToTrash("next.txt", t.path("dir"), home, user, group),
                  "next.txt");
        EXPECT_EQ(t.status(homeTrash + "/files/kept.txt").st_uid, 0u);
        EXPECT_EQ(t.status(homeTrash + "/files").st_uid, user);
        EXPECT_EQ(listing(t.path(staging)), std::vector<std::string>{c.note});
    }
}

// On a btrfs disk, a subvolume is reached without crossing a mount but is a file system of its own
// (a device of its own, which a rename does not cross): a note in the disk's Trash naming a folder
// in a subvolume has that folder never opened, and its item goes into the Trash with its record.
TEST(AnchoredFilesInterruptedMove, ANoteOnABtrfsDiskHasNothingOpenedThatItNamesInASubvolume) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a disk image needs root";
    TempTree t;
    const std::string home = makeHome(t);
    t.folder("disk");
    const std::string trash = "disk/.Trash-" + std::to_string(user);
    expectChildAnswer(lumora::testing::withPrivateMounts(
        [&]() -> std::string {
            if (std::string why = BtrfsImage::mount(t.path("image"), t.path("disk")); !why.empty())
                return why;
            return BtrfsImage::makeSubvolume(t.path("disk"), "inner");
        },
        t.path("disk"),
        [&]() -> std::string {
            if (::chown(t.path("disk").c_str(), user, group) != 0) return "cannot give the disk";
            t.folder("disk/inner/alpha", 0700);
            t.file("disk/dir/first.txt", "first");
            t.file("disk/dir/next.txt", "next");
            AnchoredFiles::moveToTrash("first.txt", t.path("disk/dir"), home, user, group);
            const std::string staging = trash + "/.lumora-move-99999-0";
            t.folder(staging, 0700);
            ::chmod(t.file(staging + "/item", "another").c_str(), 0600);
            ::chmod(
                t.file(staging + "/report.pdf.trashinfo",
                       noteOf(t, "report.pdf", "disk/dir", "disk/inner/alpha", "disk/inner/alpha"))
                    .c_str(),
                0600);
            lumora::platform::FileDescriptor opens(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
            if (!opens ||
                ::inotify_add_watch(opens.get(), t.path("disk/inner/alpha").c_str(), IN_OPEN) < 0)
                return "cannot watch the folder";

            AnchoredFiles::moveToTrash("next.txt", t.path("disk/dir"), home, user, group);
            alignas(inotify_event) char event[4096];
            if (::read(opens.get(), event, sizeof event) >= 0) return "the folder was opened";
            if (t.read(trash + "/files/report.pdf") != "another" ||
                !t.exists(trash + "/info/report.pdf.trashinfo"))
                return "the item is not in the Trash with its record";
            return "";
        }));
}

// A folder of root's put in place of a folder of the Trash just made for the user (the user may
// rename in the folder above) is never handed to the user, whether it stood before or the helper
// made it this very second (a staging folder of its own, empty, which the user may rename in their
// Trash folder): the move fails and the folder stays root's, as it was.
std::string rootsOldFolder;
const char* swappedName = nullptr;

TEST(AnchoredFilesHelperTrash, AFolderPutInPlaceOfATrashFolderJustMadeIsNeverHandedOver) {
    if (!runningAsRoot()) GTEST_SKIP() << "folders of root and of another user need root";
    using Swap = void (*)(int parent, const char* made);
    // The folder made goes aside, and root's takes its name.
    const Swap oldFolder = [](int parent, const char* made) {
        if (std::strcmp(made, swappedName) != 0) return;
        (void)::renameat(parent, made, parent, "aside");
        (void)::renameat(AT_FDCWD, rootsOldFolder.c_str(), parent, made);
    };
    const Swap stagingFolder = [](int parent, const char* made) {
        if (std::strcmp(made, swappedName) != 0) return;
        (void)::renameat(parent, made, parent, "aside");
        lumora::helper_protocol::TrashStaging::Folder staging(parent, "item");
        for (const std::string& name : listing("/proc/self/fd/" + std::to_string(parent)))
            if (isStagingName(name)) (void)::renameat(parent, name.c_str(), parent, made);
    };
    struct Case {
        const char* name;
        const char* what;
        Swap swap;
    } cases[] = {
        {"Trash", "root's folder made before", oldFolder},
        {"files", "root's folder made before", oldFolder},
        {"info", "root's folder made before", oldFolder},
        {"Trash", "a staging folder just made", stagingFolder},
        {"files", "a staging folder just made", stagingFolder},
        {"info", "a staging folder just made", stagingFolder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + c.what);
        TempTree t;
        const std::string home = makeHome(t);
        rootsOldFolder = t.folder("old", 0700);
        swappedName = c.name;
        t.file("home/report.pdf", "pdf");
        if (c.swap == oldFolder) {
            // Born in an earlier second than anything the move makes.
            const std::time_t born = std::time(nullptr);
            while (std::time(nullptr) == born)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        AnchoredFiles::setAfterMakingFolder(c.swap);
        std::optional<Failure> f =
            failureOf([&] { AnchoredFiles::moveToTrash("report.pdf", home, home, user, group); });
        AnchoredFiles::setAfterMakingFolder(nullptr);
        EXPECT_NE(f, std::nullopt);
        EXPECT_EQ(t.read("home/report.pdf"), "pdf");
        const std::string at =
            c.name == std::string("Trash") ? homeTrash : homeTrash + "/" + c.name;
        const struct stat put = t.status(at);
        EXPECT_EQ(put.st_uid, 0u);
        EXPECT_EQ(put.st_mode & 07777, 0700u);
        // As it was put: a staging folder holds its own lock file from its making on.
        EXPECT_EQ(listing(t.path(at)), c.swap == stagingFolder
                                           ? std::vector<std::string>{LockFile::name}
                                           : std::vector<std::string>{});
    }
}

// The folder put in place of a staging folder in `trash`, examined as `before`, stands at a
// staging name as it was put: owner, mode and (no) contents.
void expectLeftAsPut(const TempTree& t, const std::string& trash, const struct stat& before) {
    std::string at;
    for (const std::string& name : listing(t.path(trash)))
        if (t.status(trash + "/" + name).st_ino == before.st_ino) at = name;
    ASSERT_TRUE(isStagingName(at)) << "the folder put is at \"" << at << '"';
    const struct stat after = t.status(trash + "/" + at);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_TRUE(listing(t.path(trash + "/" + at)).empty());
}

// A folder put in place of the staging folder just made (the user may rename entries of their own
// Trash folder) is not taken for it unless it is the mover's own and closed to others: the move
// ends with the item where it was, and the folder stays as it was put, owner, mode and contents.
TEST(AnchoredFilesInterruptedMove, AFolderPutInPlaceOfTheStagingFolderIsNeverTakenForIt) {
    if (!runningAsRoot()) GTEST_SKIP() << "folders of root and of another user need root";
    struct Case {
        const char* what;
        uid_t owner;
        mode_t mode;
    } cases[] = {
        {"the user's folder closed to others", user, 0700},
        {"the user's folder open to others, setgid", user, S_ISGID | 0755},
        {"root's folder open to others", 0, 0755},
    };
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        const std::string home = makeHome(t);
        ASSERT_NO_THROW(AnchoredFiles::openTrash(home, user, group));
        const std::string put = t.folder(homeTrash + "/put", 0700);
        ASSERT_EQ(::chown(put.c_str(), c.owner, group), 0);
        ASSERT_EQ(::chmod(put.c_str(), c.mode), 0);
        const struct stat before = t.status(homeTrash + "/put");
        t.file("dir/report.pdf", "pdf");
        TrashStaging::setAfterMaking([](int trash, const char* name) {
            (void)::renameat2(trash, "put", trash, name, RENAME_EXCHANGE);
        });
        std::optional<Failure> f = failureOf(
            [&] { AnchoredFiles::moveToTrash("report.pdf", t.path("dir"), home, user, group); });
        TrashStaging::setAfterMaking(nullptr);
        EXPECT_NE(f, std::nullopt);
        EXPECT_EQ(t.read("dir/report.pdf"), "pdf");
        expectLeftAsPut(t, homeTrash, before);
        EXPECT_TRUE(listing(t.path(homeTrash + "/files")).empty());
        EXPECT_TRUE(listing(t.path(homeTrash + "/info")).empty());
    }
}

// On a FUSE file system that passes owners through (bindfs), a folder of the user's put in place
// of the staging folder just made is not taken for it either: whether the file system keeps owners
// is learnt from a file of the mover's own there, never from the file system's kind alone.
TEST(AnchoredFilesInterruptedMove,
     AFuseFileSystemKeepingOwnersTakesNoFolderPutForTheStagingFolder) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE file system needs root";
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    TempTree t;
    const std::string home = makeHome(t);
    FuseStick stick(t.folder("stick"), user, group, FuseStick::Renames::plain,
                    FuseStick::Modes::asMade);
    if (!stick.error().empty()) GTEST_SKIP() << stick.error();
    const std::string trash = "stick/.Trash-" + std::to_string(user);
    t.file("stick/dir/next.txt", "next");
    t.file("stick/dir/report.pdf", "pdf");
    ASSERT_EQ(AnchoredFiles::moveToTrash("next.txt", t.path("stick/dir"), home, user, group),
              "next.txt");
    const std::string put = t.folder(trash + "/put", 0700);
    ASSERT_EQ(::chown(put.c_str(), user, group), 0);
    const struct stat before = t.status(trash + "/put");
    // No exchange there: the folder made goes aside and the user's takes its name.
    TrashStaging::setAfterMaking([](int folder, const char* name) {
        (void)::renameat(folder, name, folder, "aside");
        (void)::renameat(folder, "put", folder, name);
    });
    std::optional<Failure> f = failureOf(
        [&] { AnchoredFiles::moveToTrash("report.pdf", t.path("stick/dir"), home, user, group); });
    TrashStaging::setAfterMaking(nullptr);
    EXPECT_NE(f, std::nullopt);
    EXPECT_EQ(t.read("stick/dir/report.pdf"), "pdf");
    expectLeftAsPut(t, trash, before);
    EXPECT_EQ(listing(t.path(trash + "/files")), std::vector<std::string>{"next.txt"});
}

// A staging folder the user's own move made and then refused (here given mode 0755 as it is made,
// as a file system may show it) goes with the move that fails: the user's Trash folder holds
// "files" and "info" alone after each try, and the item stays where it was.
TEST(AnchoredFilesMove, AStagingFolderTheUsersOwnMoveRefusesGoesWithIt) {
    if (!runningAsRoot()) GTEST_SKIP() << "becoming the user needs root";
    TempTree t;
    ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
    const std::string home = makeHome(t);
    ASSERT_EQ(::chown(t.file("dir/a.txt", "a").c_str(), user, group), 0);
    ASSERT_EQ(::chown(t.path("dir").c_str(), user, group), 0);
    ASSERT_NO_THROW(AnchoredFiles::openTrash(home, user, group));
    expectChildAnswer(runInChild([&]() -> std::string {
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
            return "skip: cannot become the user";
        lumora::helper_protocol::TrashStaging::setAfterMaking(
            [](int folder, const char* name) { (void)::fchmodat(folder, name, 0755, 0); });
        for (int attempt = 1; attempt <= 2; ++attempt) {
            std::optional<Failure> f = failureOf(
                [&] { AnchoredFiles::moveToTrash("a.txt", t.path("dir"), home, user, group); });
            if (!f || f->code() != EPERM) return "the move: " + describe(f);
            std::vector<std::string> held = listing(t.path(homeTrash));
            std::erase(held, std::string(LockFile::name));
            std::sort(held.begin(), held.end());
            if (held != std::vector<std::string>{"files", "info"})
                return "try " + std::to_string(attempt) + ": the Trash folder holds " +
                       std::to_string(held.size()) + " entries";
            if (t.read("dir/a.txt") != "a") return "the item went missing";
        }
        return "";
    }));
}

// The lock another holds on the staging folder just made, for the case that takes it.
LockFile::Held heldLock;

// A staging folder made and then changed before its mover could take it fails the move with what
// was found, said of the item, which stays in place: never the staging folder's name, never a
// code that reads as the item gone, and always as the Trash busy or changed meanwhile, never as
// the item in use or out of the user's rights.
TEST(AnchoredFilesInterruptedMove, AStagingFolderThatCannotBeTakenSaysWhy) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    struct Case {
        const char* what;
        void (*change)(int trash, const char* name);
        int code;
        const char* operation;
        // Once the folder's own lock file is made, before its mover locks it.
        void (*changeLock)(int folder) = nullptr;
    } cases[] = {
        {"removed",
         [](int trash, const char* name) { (void)::unlinkat(trash, name, AT_REMOVEDIR); }, EBUSY,
         "move report.pdf (its folder in the Trash was removed)"},
        {"opened to others",
         [](int trash, const char* name) { (void)::fchmodat(trash, name, 0755, 0); }, EPERM,
         "move report.pdf (its folder in the Trash is not as made)"},
        {"locked by another", [](int, const char*) {}, EBUSY,
         "move report.pdf (its folder in the Trash is held by another process)",
         // As a recovery holds it.
         [](int folder) { heldLock = LockFile::take(folder, LockFile::Part::whole, true); }},
        {"holding a file put in it",
         [](int trash, const char* name) {
             (void)::close(::openat(trash, (std::string(name) + "/put").c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
         },
         EBUSY, "move report.pdf (something was put in its folder in the Trash)"},
        {"replaced by a file",
         [](int trash, const char* name) {
             (void)::unlinkat(trash, name, AT_REMOVEDIR);
             (void)::close(::openat(trash, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
         },
         EBUSY, "move report.pdf (its folder in the Trash was replaced)"},
    };
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        const std::string home = makeHome(t);
        t.file("dir/report.pdf", "pdf");
        TrashStaging::setAfterMaking(c.change);
        TrashStaging::setAfterMakingLockFile(c.changeLock);
        const auto patience = TrashStaging::setMakingPatience(std::chrono::milliseconds(50));
        bool busy = false;
        std::optional<Failure> f = failureOf([&] {
            try {
                AnchoredFiles::moveToTrash("report.pdf", t.path("dir"), home, user, group);
            } catch (const AnchoredFiles::TrashBusy&) {
                busy = true;
                throw;
            }
        });
        TrashStaging::setMakingPatience(patience);
        TrashStaging::setAfterMaking(nullptr);
        TrashStaging::setAfterMakingLockFile(nullptr);
        heldLock = {};
        ASSERT_NE(f, std::nullopt);
        EXPECT_TRUE(busy) << f->errorDescription();
        EXPECT_EQ(f->code(), c.code) << f->errorDescription();
        EXPECT_EQ(f->operation(), c.operation);
        EXPECT_EQ(t.read("dir/report.pdf"), "pdf");
    }
}

// Names of the staging folders' form that the helper did not make as it makes them are left as
// they are; an empty staging folder of its own goes.
TEST(AnchoredFilesInterruptedMove, OnlyTheHelpersOwnStagingFoldersAreSettled) {
    if (!runningAsRoot()) GTEST_SKIP() << "folders of root and of another user need root";
    // Of a process that is gone: Linux numbers none at or above 2^22, the largest pid_max.
    const std::string name = ".lumora-move-4194304-0";
    struct Case {
        const char* what;
        std::function<void(const TempTree&, const std::string& at)> make;
        bool kept;
    } cases[] = {
        {"root's empty folder",
         [](const TempTree& t, const std::string& at) { t.folder(at, 0700); }, false},
        {"the user's folder holding an item and a record",
         [](const TempTree& t, const std::string& at) {
             t.folder(at, 0700);
             t.file(at + "/item", "mine");
             t.file(at + "/item.trashinfo", "[Trash Info]\nPath=/etc/passwd\n");
             for (const std::string& p : {at, at + "/item", at + "/item.trashinfo"})
                 (void)::chown(t.path(p).c_str(), user, group);
         },
         true},
        {"the user's empty folder",
         [](const TempTree& t, const std::string& at) {
             t.folder(at, 0700);
             (void)::chown(t.path(at).c_str(), user, group);
         },
         true},
        {"a link to root's empty folder",
         [](const TempTree& t, const std::string& at) {
             t.folder("roots", 0700);
             t.link(at, t.path("roots"));
         },
         true},
        {"root's folder open to others",
         [](const TempTree& t, const std::string& at) { t.folder(at, 0755); }, true},
        {"root's folder holding something a mover never leaves",
         [](const TempTree& t, const std::string& at) {
             t.folder(at, 0700);
             t.file(at + "/item", "root's");
             t.file(at + "/notes", "root's");
         },
         true},
        {"root's folder holding a record that is no mover's note",
         [](const TempTree& t, const std::string& at) {
             t.folder(at, 0700);
             t.file(at + "/notes.trashinfo", "root's");
         },
         true},
        {"root's folder holding an item and nothing else",
         [](const TempTree& t, const std::string& at) {
             t.folder(at, 0700);
             t.file(at + "/item", "root's");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        const std::string home = makeHome(t);
        ASSERT_NO_THROW(AnchoredFiles::openTrash(home, user, group));
        const std::string at = homeTrash + "/" + name;
        c.make(t, at);
        const std::vector<std::string> before = trashHolds(t);
        t.file("dir/next.txt", "next");
        EXPECT_EQ(AnchoredFiles::moveToTrash("next.txt", t.path("dir"), home, user, group),
                  "next.txt");
        std::vector<std::string> expected = c.kept ? before : std::vector<std::string>{};
        expected.push_back("files/next.txt");
        expected.push_back("info/next.txt.trashinfo");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(trashHolds(t), expected);
        if (c.kept && !t.exists("roots")) {
            const struct stat st = t.status(at);
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            for (const std::string& entry : listing(t.path(at)))
                EXPECT_NE(t.read(at + "/" + entry), "") << entry;
        }
        if (t.exists("roots")) {
            EXPECT_TRUE(listing(t.path("roots")).empty());
        }
    }
}

// What a move killed between its renames took of root's (approved, examined as the user may read
// it) is handed over by the next move as the move itself hands it: the user can empty their Trash.
TEST(AnchoredFilesInterruptedMove, WhatTheNextMoveFinishesIsHandedOverAsTheMoveHandsIt) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    struct Case {
        const char* what;
        const char* name;
        std::function<void(const TempTree&)> make;
        // Owner of each entry of the item in "files" afterwards.
        std::vector<std::pair<std::string, uid_t>> owners;
    } cases[] = {
        {"root's file",
         "report.pdf",
         [](const TempTree& t) { ::chmod(t.file("dir/report.pdf", "pdf").c_str(), 0644); },
         {{"report.pdf", user}}},
        {"root's folder",
         "bundle",
         [](const TempTree& t) {
             t.file("dir/bundle/notes", "anyone's");
             ::chmod(t.file("dir/bundle/secret", "root's").c_str(), 0600);
             t.file("dir/bundle/inner/more", "anyone's");
         },
         {{"bundle", user},
          {"bundle/notes", user},
          {"bundle/inner", user},
          {"bundle/inner/more", user},
          {"bundle/secret", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        const std::string home = makeHome(t);
        c.make(t);
        t.file("dir/next.txt", "next");
        ASSERT_EQ(moveKilledBetweenRenames(t, c.name), "");
        ASSERT_EQ(helperMove("next.txt", t.path("dir"), home), "");
        for (const auto& [entry, owner] : c.owners)
            EXPECT_EQ(t.status(homeTrash + "/files/" + entry).st_uid, owner) << entry;
        EXPECT_EQ(t.status(homeTrash + "/info/" + c.name + ".trashinfo").st_uid, user);
    }
}

// Entries from `relative` down (itself included) that are not `owner`'s, with their owners.
std::vector<std::string> notOwnedBy(const TempTree& t, const std::string& relative, uid_t owner) {
    std::vector<std::string> wrong;
    std::error_code error;
    auto note = [&](const std::filesystem::path& p) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) == 0 && st.st_uid != owner)
            wrong.push_back(p.lexically_relative(t.root()).string() + " is " +
                            std::to_string(st.st_uid) + "'s");
    };
    note(t.path(relative));
    for (auto it = std::filesystem::recursive_directory_iterator(t.path(relative), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        note(it->path());
    return wrong;
}

// The calls a move makes in the user's place that a kill may come right before: every folder made,
// every change of owner, every rename and removal, and every lock taken (the Trash's making lock,
// a staging folder's own), so that a mover killed between making its staging folder and locking it
// is among them.
const std::vector<long> movingCalls = {SYS_mkdirat,   SYS_fchown,   SYS_fchownat, SYS_renameat,
                                       SYS_renameat2, SYS_unlinkat, SYS_fcntl};

// The helper, killed at any of those calls of a move of root's item for the user, leaves nothing
// of root's there once the next move is done: the folders it makes on the way are born the user's,
// every entry of the item is handed over before the move's note goes, and the next move finishes a
// hand-over cut short. That move takes the item itself where it is still in its place.
TEST(AnchoredFilesInterruptedMove, AKillAtAnyCallLeavesNothingOfRootsOnceTheNextMoveIsDone) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    struct Case {
        const char* what;
        std::function<void(const TempTree&)> before;  // the user's own folders
        const char* name;
        std::function<void(const TempTree&)> make;  // the item, root's
        std::vector<std::string> entries;           // of the item in "files"
    } cases[] = {
        {"a file, no ~/.local",
         [](const TempTree&) {},
         "report.pdf",
         [](const TempTree& t) { ::chmod(t.file("dir/report.pdf", "pdf").c_str(), 0644); },
         {"report.pdf"}},
        {"a file, a Trash with no files folder",
         [](const TempTree& t) {
             for (const std::string& f :
                  {std::string("home/.local"), std::string("home/.local/share"), homeTrash,
                   homeTrash + "/info"})
                 ::chown(t.folder(f, 0700).c_str(), user, group);
         },
         "report.pdf",
         [](const TempTree& t) { ::chmod(t.file("dir/report.pdf", "pdf").c_str(), 0644); },
         {"report.pdf"}},
        {"a folder of files and a subfolder, the Trash there",
         [](const TempTree& t) {
             ASSERT_NO_THROW(AnchoredFiles::openTrash(t.path("home"), user, group));
         },
         "bundle",
         [](const TempTree& t) {
             t.folder("dir/bundle", 0755);
             ::chmod(t.file("dir/bundle/a", "a").c_str(), 0644);
             ::chmod(t.file("dir/bundle/b", "b").c_str(), 0644);
             t.folder("dir/bundle/inner", 0755);
             ::chmod(t.file("dir/bundle/inner/c", "c").c_str(), 0644);
         },
         {"bundle", "bundle/a", "bundle/b", "bundle/inner", "bundle/inner/c"}},
    };
    for (const Case& c : cases) {
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(std::string(c.what) + ", killed at call " + std::to_string(nth));
            TempTree t;
            const std::string home = makeHome(t);
            c.before(t);
            c.make(t);
            t.file("dir/next.txt", "next");
            const lumora::testing::CallKill kill = lumora::testing::killedAtCall(
                [&] { helperMove(c.name, t.path("dir"), home); }, movingCalls, nth);
            if (kill.error.rfind("skip:", 0) == 0) GTEST_SKIP() << kill.error;
            ASSERT_EQ(kill.error, "");

            const bool stillThere = t.exists(std::string("dir/") + c.name);
            EXPECT_EQ(helperMove(stillThere ? c.name : "next.txt", t.path("dir"), home), "");
            EXPECT_EQ(notOwnedBy(t, "home/.local", user), std::vector<std::string>{});
            for (const std::string& entry : c.entries)
                EXPECT_TRUE(t.exists(homeTrash + "/files/" + entry)) << entry;
            EXPECT_TRUE(t.exists(homeTrash + "/info/" + c.name + ".trashinfo"));
            EXPECT_FALSE(t.exists(std::string("dir/") + c.name));
            if (!kill.killed) break;
        }
    }
}

// What a Trash hides from a file manager, which lists "files" with the records in "info": any
// entry of the Trash folder besides the two (and the movers' lock file, which holds nothing of the
// user's), a record whose item is not in "files" and an item in "files" with no record.
std::vector<std::string> outOfSight(const TempTree& t, const std::string& trash) {
    const std::string suffix(lumora::helper_protocol::TrashInfo::suffix);
    std::vector<std::string> hidden;
    for (const std::string& name : listing(t.path(trash)))
        if (!trashsOwn(name)) hidden.push_back(name);
    for (const std::string& record : listing(t.path(trash + "/info")))
        if (!record.ends_with(suffix) ||
            !t.exists(trash + "/files/" + record.substr(0, record.size() - suffix.size())))
            hidden.push_back("info/" + record + ", with no item");
    for (const std::string& item : listing(t.path(trash + "/files")))
        if (!t.exists(trash + "/info/" + item + suffix))
            hidden.push_back("files/" + item + ", with no record");
    std::sort(hidden.begin(), hidden.end());
    return hidden;
}

// Becomes the user for good, as the application runs; false where it cannot.
bool becomeTheUser() {
    return ::setgroups(0, nullptr) == 0 && ::setgid(group) == 0 && ::setuid(user) == 0;
}

// The user's own move (the application's), or root's without the helper's mount table, killed at
// any call that makes, renames or removes an entry or takes a lock, leaves nothing out of sight
// once the next move of that user into that Trash is done: the item is back in its folder or in
// "files" with its record, and the Trash folder holds "files" and "info" alone, with no staging
// folder and no probe of a FUSE file system's owners left.
TEST(AnchoredFilesInterruptedMove,
     AKillAtAnyCallOfAMoveLeavesNothingOutOfSightOnceTheNextMoveIsDone) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick and becoming the user need root";
    const std::string stickTrash = "stick/.Trash-" + std::to_string(user);
    struct Case {
        const char* what;
        std::optional<FuseStick::Modes> stick;  // none: the home Trash
        bool asUser;
    } cases[] = {
        {"the user's move, the home Trash, no ~/.local", std::nullopt, true},
        {"the user's move, a stick showing every file as theirs", FuseStick::Modes::shown0755,
         true},
        {"the user's move, a FUSE file system keeping owners", FuseStick::Modes::asMade, true},
        {"root's move, a stick showing every file as the user's", FuseStick::Modes::shown0755,
         false},
    };
    for (const Case& c : cases) {
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(std::string(c.what) + ", killed at call " + std::to_string(nth));
            TempTree t;
            ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
            const std::string home = makeHome(t);
            std::optional<FuseStick> stick;
            if (c.stick) {
                stick.emplace(t.folder("stick"), user, group, FuseStick::Renames::plain, *c.stick);
                if (!stick->error().empty()) GTEST_SKIP() << stick->error();
            }
            const std::string dir = c.stick ? "stick/dir" : "dir";
            const std::string trash = c.stick ? stickTrash : homeTrash;
            for (const std::string& f : {dir, dir + "/report.pdf", dir + "/next.txt"}) {
                if (f == dir)
                    t.folder(f);
                else
                    t.file(f, f.substr(f.size() - 3));
                ASSERT_EQ(::chown(t.path(f).c_str(), user, group), 0);
            }
            auto move = [&](const std::string& name) {
                AnchoredFiles::moveToTrash(name, t.path(dir), home, user, group);
            };
            const lumora::testing::CallKill kill = lumora::testing::killedAtCall(
                [&] {
                    if (!c.asUser || becomeTheUser()) move("report.pdf");
                },
                movingCalls, nth);
            if (kill.error.rfind("skip:", 0) == 0) GTEST_SKIP() << kill.error;
            ASSERT_EQ(kill.error, "");
            ASSERT_TRUE(kill.calls > 0) << "the move made no call watched";

            const bool stillThere = t.exists(dir + "/report.pdf");
            const std::string next = stillThere ? "report.pdf" : "next.txt";
            expectChildAnswer(runInChild([&]() -> std::string {
                if (c.asUser && !becomeTheUser()) return "skip: cannot become the user";
                std::optional<Failure> f = failureOf([&] { move(next); });
                return f ? "the next move: " + describe(f) : "";
            }));
            EXPECT_EQ(outOfSight(t, trash), std::vector<std::string>{});
            EXPECT_FALSE(t.exists(dir + "/" + next));
            EXPECT_EQ(t.read(trash + "/files/" + next), next.substr(next.size() - 3));
            EXPECT_EQ(t.read(trash + "/files/report.pdf"), "pdf");
            if (!kill.killed) break;
        }
    }
}

// A recovery killed as it hands a fresh record to the user (the record of a move killed between
// its renames was removed meanwhile) leaves that record root's; the move after it hands it over,
// but only where it has no other name, since another file of root's must not change owner through
// this one.
TEST(AnchoredFilesInterruptedMove, ARecordLeftRootsByAKilledRecoveryIsHandedOverWhereItHasOneName) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    struct Case {
        const char* what;
        bool otherName;
        uid_t owner;  // of the record afterwards
    } cases[] = {
        {"the record alone", false, user},
        {"the record with another name", true, 0},
    };
    const std::string record = homeTrash + "/info/report.pdf.trashinfo";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        const std::string home = makeHome(t);
        ::chmod(t.file("dir/report.pdf", "pdf").c_str(), 0644);
        t.file("dir/next.txt", "next");
        ASSERT_EQ(moveKilledBetweenRenames(t, "report.pdf"), "");
        ASSERT_EQ(::unlink(t.path(record).c_str()), 0);
        const lumora::testing::CallKill kill = lumora::testing::killedAtCall(
            [&] { helperMove("next.txt", t.path("dir"), home); }, {SYS_fchown}, 1);
        if (kill.error.rfind("skip:", 0) == 0) GTEST_SKIP() << kill.error;
        ASSERT_EQ(kill.error, "");
        ASSERT_TRUE(kill.killed);
        ASSERT_TRUE(t.exists(record));
        ASSERT_EQ(t.status(record).st_uid, 0u);
        if (c.otherName) {
            ASSERT_EQ(::link(t.path(record).c_str(), t.path("other").c_str()), 0);
        }

        EXPECT_EQ(helperMove("next.txt", t.path("dir"), home), "");
        EXPECT_EQ(t.read(homeTrash + "/files/report.pdf"), "pdf");
        EXPECT_EQ(t.status(homeTrash + "/files/report.pdf").st_uid, user);
        EXPECT_EQ(t.status(record).st_uid, c.owner);
        EXPECT_EQ(trashHolds(t), (std::vector<std::string>{"files/next.txt", "files/report.pdf",
                                                           "info/next.txt.trashinfo",
                                                           "info/report.pdf.trashinfo"}));
    }
}

// A move killed as it writes the record (empty, or cut short by a file size limit) leaves its
// item in place; the next move takes that record back, so the item keeps its own name in the
// Trash and nothing of root's stays there.
TEST(AnchoredFilesInterruptedMove, ARecordCutShortAsItIsWrittenGoesWithItsMove) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    struct Case {
        const char* what;
        void (*step)();
        int signal;
        off_t written;  // of the record, when the move ended
    } cases[] = {
        {"killed before its first byte", [] { ::raise(SIGKILL); }, SIGKILL, 0},
        {"ended by a file size limit midway",
         [] {
             const struct rlimit tiny { 16, 16 };
             ::setrlimit(RLIMIT_FSIZE, &tiny);
         },
         SIGXFSZ, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        const std::string home = makeHome(t);
        t.file("dir/doc.txt", "doc");
        t.file("dir/next.txt", "next");
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::alarm(60);
            const struct rlimit noCore { 0, 0 };
            ::setrlimit(RLIMIT_CORE, &noCore);
            lumora::helper_protocol::TrashStaging::setAsRecordIsWritten(c.step);
            try {
                AnchoredFiles::moveToTrash("doc.txt", t.path("dir"), home, user, group);
            } catch (...) {
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal)
            << "not ended as its record was written";
        const std::string record = homeTrash + "/info/doc.txt.trashinfo";
        ASSERT_TRUE(t.exists(record));
        EXPECT_EQ(t.status(record).st_uid, 0u);
        EXPECT_EQ(t.status(record).st_size, c.written);

        EXPECT_EQ(AnchoredFiles::moveToTrash("next.txt", t.path("dir"), home, user, group),
                  "next.txt");
        EXPECT_EQ(AnchoredFiles::moveToTrash("doc.txt", t.path("dir"), home, user, group),
                  "doc.txt");
        const std::vector<std::string> held = trashHolds(t);
        EXPECT_EQ(held,
                  (std::vector<std::string>{"files/doc.txt", "files/next.txt",
                                            "info/doc.txt.trashinfo", "info/next.txt.trashinfo"}));
        for (const std::string& entry : held)
            EXPECT_EQ(t.status(homeTrash + "/" + entry).st_uid, user) << entry;
        EXPECT_EQ(t.read(record).rfind("[Trash Info]\nPath=" + t.path("dir/doc.txt") + "\n", 0),
                  0u);
    }
}

// An editor saving "doc.txt" in "dir" (a new file renamed over it), as the account `savedBy`.
std::string savedIn;
uid_t savedBy = 0;

void saveDoc(const char* text) {
    const std::string fresh = savedIn + "/.doc.txt.new";
    lumora::platform::FileDescriptor fd(
        ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd || ::write(fd.get(), text, std::strlen(text)) < 0 ||
        ::fchown(fd.get(), savedBy, savedBy == 0 ? 0 : group) != 0 ||
        ::rename(fresh.c_str(), (savedIn + "/doc.txt").c_str()) != 0)
        std::abort();
}

// "doc.txt" saved anew after the move compared it and before it took it in: the newer version is
// taken in, is not the item compared, and goes back into its folder, beside it, or where no name
// there is free into the Trash with its record, where the user finds it; never stays in the
// staging folder, also where the move is killed as it puts it back. It keeps its owner: root
// hands over only what it compared.
TEST(AnchoredFilesInterruptedMove, AVersionSavedWhileItIsMovedGoesBackOrIntoTheTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    const auto takeNamesBeside = [](const TempTree& t) {
        for (int n = 2; n <= 10; ++n)
            t.file("dir/" + AnchoredFiles::numberedName("doc.txt", n), "another");
    };
    const auto nothing = [](const TempTree&) {};
    struct Case {
        const char* what;
        uid_t savedBy;
        bool killed;  // as it puts the newer version back; else saved again there
        std::function<void(const TempTree&)> before, meanwhile;
        bool newerInTrash;  // else back at "dir/doc.txt"
    } cases[] = {
        {"killed as it puts it back", user, true, nothing, nothing, false},
        {"saved again, every name beside it taken", user, false, takeNamesBeside, nothing, true},
        {"killed, then saved again, every name beside it taken", user, true, takeNamesBeside,
         [](const TempTree&) { saveDoc("newest"); }, true},
        {"killed, then its folder renamed and another made in its place", user, true, nothing,
         [](const TempTree& t) {
             std::filesystem::rename(t.path("dir"), t.path("renamed"));
             t.file("dir/next.txt", "next");
         },
         true},
        {"root's file put at the name, killed as it puts it back", 0, true, nothing, nothing,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        const std::string home = makeHome(t);
        t.file("dir/doc.txt", "doc");
        t.file("dir/next.txt", "next");
        c.before(t);
        savedIn = t.path("dir");
        savedBy = c.savedBy;
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::alarm(60);
            using lumora::helper_protocol::TrashStaging::setAsRecordIsWritten;
            using lumora::helper_protocol::TrashStaging::setBetweenRenames;
            setAsRecordIsWritten([] { saveDoc("newer"); });
            if (c.killed)
                setBetweenRenames([] { ::raise(SIGKILL); });
            else
                setBetweenRenames([] { saveDoc("newest"); });
            try {
                AnchoredFiles::moveToTrash("doc.txt", t.path("dir"), home, user, group);
            } catch (const AnchoredFiles::Changed&) {
                ::_exit(0);
            } catch (...) {
            }
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (c.killed) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "not killed as it put the newer version back";
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not answered changed";
            const std::vector<std::string> held = trashHolds(t);
            EXPECT_TRUE(std::none_of(held.begin(), held.end(), isStagingName))
                << "the move left it in its staging folder";
        }
        c.meanwhile(t);

        EXPECT_EQ(AnchoredFiles::moveToTrash("next.txt", t.path("dir"), home, user, group),
                  "next.txt");
        std::vector<std::string> expected = {"files/next.txt", "info/next.txt.trashinfo"};
        const std::string newer = c.newerInTrash ? homeTrash + "/files/doc.txt" : "dir/doc.txt";
        if (c.newerInTrash) {
            expected = {"files/doc.txt", "files/next.txt", "info/doc.txt.trashinfo",
                        "info/next.txt.trashinfo"};
            const std::string record = homeTrash + "/info/doc.txt.trashinfo";
            EXPECT_EQ(t.read(record).rfind("[Trash Info]\nPath=" + savedIn + "/doc.txt\n", 0), 0u);
            EXPECT_EQ(t.status(record).st_uid, user);
        }
        EXPECT_EQ(trashHolds(t), expected);
        EXPECT_TRUE(t.exists(newer));
        if (t.exists(newer)) {
            EXPECT_EQ(t.read(newer), "newer");
            EXPECT_EQ(t.status(newer).st_uid, c.savedBy);
        }
        if (c.newerInTrash && t.exists("dir/doc.txt")) {
            EXPECT_EQ(t.read("dir/doc.txt"), "newest");
        }
    }
}

// The caller exchanges folders of its own for each staging folder the moment it is made, the names
// following one another: root never makes one of them its own, nor changes its mode or what it
// holds, whatever it opens at the name; the moves that find the folder made there go through. A
// folder holding a file is no empty folder any removal by its name could take; an empty one closed
// to others differs from a staging folder by its owner alone.
struct SwappedFolder {
    const char* what;
    mode_t mode;
    bool holdsFile;
};

// A folder told apart from one made later with its inode number: with its birth time too.
struct FolderMark {
    std::uint64_t inode = 0;
    std::int64_t bornSeconds = 0;
    std::uint32_t bornNanoseconds = 0;
    auto operator<=>(const FolderMark&) const = default;
};

FolderMark markOf(int folder, const std::string& name) {
    struct statx sx {};
    if (::statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &sx) != 0)
        return {};
    if (!(sx.stx_mask & STATX_BTIME)) return {sx.stx_ino, 0, 0};
    return {sx.stx_ino, sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec};
}

void raceStagingFolders(const SwappedFolder& swapped) {
    constexpr int moves = 1000;
    const mode_t callersMode = swapped.mode;
    const bool holdsFile = swapped.holdsFile;
    TempTree t;
    ::chmod(t.root().c_str(), 0755);
    const std::string home = makeHome(t);
    ASSERT_NO_THROW(AnchoredFiles::openTrash(home, user, group));
    const std::string trash = t.path(homeTrash);
    const std::string staging = ".lumora-move-" + std::to_string(::getpid()) + "-";
    int stop[2], made[2];
    ASSERT_EQ(::pipe2(stop, O_CLOEXEC | O_NONBLOCK), 0);
    ASSERT_EQ(::pipe2(made, O_CLOEXEC), 0);
    const pid_t caller = ::fork();
    ASSERT_GE(caller, 0);
    if (caller == 0) {
        ::close(stop[1]);
        ::close(made[0]);
        ::alarm(300);
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0) ::_exit(1);
        lumora::platform::FileDescriptor folder(
            ::open(trash.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // The staging folders made, as the caller sees them: it aims at the one after the last.
        lumora::platform::FileDescriptor watch(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
        if (!folder || !watch || ::inotify_add_watch(watch.get(), trash.c_str(), IN_CREATE) < 0)
            ::_exit(2);
        unsigned long number = 0;
        auto follow = [&] {
            alignas(inotify_event) char events[4096];
            for (ssize_t n; (n = ::read(watch.get(), events, sizeof events)) > 0;)
                for (ssize_t at = 0; at < n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(events + at);
                    const std::string name = e->len ? e->name : "";
                    if (name.rfind(staging, 0) == 0)
                        number = std::max(number, std::stoul(name.substr(staging.size())) + 1);
                    at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                }
        };
        // Anything made in a folder of the caller's, or a change of its owner or mode, whatever
        // its name by then: what root does to a folder it takes for a staging folder of its own.
        lumora::platform::FileDescriptor own(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
        constexpr std::uint32_t changes = IN_CREATE | IN_MOVED_TO | IN_ATTRIB | IN_ONLYDIR;
        auto changed = [&] {
            alignas(inotify_event) char events[4096];
            for (ssize_t n; (n = ::read(own.get(), events, sizeof events)) > 0;)
                for (ssize_t at = 0; at < n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(events + at);
                    if (e->mask & (IN_CREATE | IN_MOVED_TO | IN_ATTRIB)) return true;
                    at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                }
            return false;
        };
        if (!own) ::_exit(2);
        // A fresh folder of the caller's, its mark told to the test, exchanged for the next
        // staging folder as soon as that is there.
        for (unsigned mine = 0;; ++mine) {
            const std::string name = "mine-" + std::to_string(mine);
            struct stat st {};
            if (::mkdirat(folder.get(), name.c_str(), 0755) != 0 ||
                ::fchmodat(folder.get(), name.c_str(), callersMode, 0) != 0 ||
                ::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                ::_exit(4);
            if (holdsFile) {
                lumora::platform::FileDescriptor kept(
                    ::openat(folder.get(), (name + "/kept").c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
                if (!kept || ::write(kept.get(), "mine", 4) != 4) ::_exit(4);
            }
            if (::inotify_add_watch(own.get(), (trash + "/" + name).c_str(), changes) < 0)
                ::_exit(4);
            const FolderMark mark = markOf(folder.get(), name);
            if (::write(made[1], &mark, sizeof mark) != sizeof mark) ::_exit(5);
            for (;;) {
                char c;
                if (::read(stop[0], &c, 1) >= 0 || errno != EAGAIN) ::_exit(changed() ? 6 : 0);
                follow();
                if (number == 0) continue;
                const std::string next = staging + std::to_string(number);
                if (::renameat2(folder.get(), name.c_str(), folder.get(), next.c_str(),
                                RENAME_EXCHANGE) == 0) {
                    ++number;
                    break;
                }
            }
        }
    }
    ::close(stop[0]);
    ::close(made[1]);
    int moved = 0;
    for (int k = 0; k < moves; ++k) {
        const std::string name = "f-" + std::to_string(k);
        t.file("dir/" + name, "data");
        try {
            AnchoredFiles::moveToTrash(name, t.path("dir"), home, user, group);
            ++moved;
        } catch (const Failure&) {
            // The folder at the staging folder's name was not the one made.
        }
    }
    ::close(stop[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(caller, &status, 0), caller);
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 6)
        << "something was made in a folder of the caller's, or its owner or mode changed";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the caller failed: " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    std::vector<FolderMark> callers;
    for (FolderMark mark; ::read(made[0], &mark, sizeof mark) == sizeof mark;)
        callers.push_back(mark);
    ::close(made[0]);
    // Every folder of the caller's is in the Trash folder, as the caller left it.
    std::map<FolderMark, std::string> seen;
    for (const std::string& name : listing(trash))
        seen[markOf(AT_FDCWD, trash + "/" + name)] = name;
    std::vector<std::string> wrong;
    for (const FolderMark& mark : callers) {
        auto found = seen.find(mark);
        // An empty folder put at the name of a staging folder at the instant root removes it
        // by that name goes: no removal by name can tell.
        if (found == seen.end() && !holdsFile) continue;
        if (found == seen.end()) {
            wrong.push_back("inode " + std::to_string(mark.inode) + " gone");
            continue;
        }
        const std::string at = trash + "/" + found->second;
        struct stat st {};
        ::lstat(at.c_str(), &st);
        const std::vector<std::string> held =
            holdsFile ? std::vector<std::string>{"kept"} : std::vector<std::string>{};
        if (st.st_uid != user || st.st_gid != group || (st.st_mode & 07777) != callersMode ||
            listing(at) != held ||
            (holdsFile && t.read(homeTrash + "/" + found->second + "/kept") != "mine"))
            wrong.push_back(found->second + ": uid " + std::to_string(st.st_uid) + " mode " +
                            std::to_string(st.st_mode & 07777) + ", " +
                            std::to_string(listing(at).size()) + " entries");
    }
    ::testing::Test::RecordProperty(std::string("moved, ") + swapped.what, moved);
    ::testing::Test::RecordProperty(std::string("exchanged, ") + swapped.what,
                                    static_cast<int>(callers.size()) - 1);
    EXPECT_GT(callers.size(), 1u) << "no staging folder was exchanged";
    EXPECT_GT(moved, 0) << "no move went through";
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of the caller's " << callers.size()
                               << " folders changed, the first: "
                               << (wrong.empty() ? "" : wrong.front());
}

TEST(AnchoredFilesHelperTrash, AFolderSwappedForAStagingFolderKeepsItsOwnerAndMode) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    for (const SwappedFolder& swapped : {SwappedFolder{"holding a file", S_ISGID | 0755, true},
                                         SwappedFolder{"empty, closed to others", 0700, false}}) {
        SCOPED_TRACE(swapped.what);
        raceStagingFolders(swapped);
    }
}

// ---- movers at work side by side ---------------------------------------------------------------

// Runs each step in a child of its own, all let go at once, and answers each one's answer in turn,
// as runInChild gives it; a step still running after `withinSeconds` is ended by SIGALRM.
std::vector<std::string> runTogether(const std::vector<std::function<std::string()>>& steps,
                                     unsigned withinSeconds = 120) {
    int gate[2];
    if (::pipe2(gate, O_CLOEXEC) != 0) return {"pipe failed"};
    std::vector<std::pair<pid_t, int>> children;  // each one's process and answer
    std::vector<std::string> answers;
    for (const std::function<std::string()>& step : steps) {
        int answer[2];
        const pid_t pid = ::pipe2(answer, O_CLOEXEC) == 0 ? ::fork() : -1;
        if (pid == 0) {
            ::close(gate[1]);
            ::close(answer[0]);
            ::alarm(withinSeconds);
            char ignored;
            (void)::read(gate[0], &ignored, 1);  // ends once every child is there
            std::string text;
            try {
                text = step();
            } catch (const std::exception& e) {
                text = std::string("unexpected exception: ") + e.what();
            }
            (void)!::write(answer[1], text.data(), text.size());
            ::_exit(0);
        }
        if (pid < 0) break;
        ::close(answer[1]);
        children.emplace_back(pid, answer[0]);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (const auto& [pid, from] : children) {
        std::string answer;
        char buffer[512];
        for (ssize_t n; (n = ::read(from, buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
        ::close(from);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
            answer = "did not finish within " + std::to_string(withinSeconds) + " s";
        else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            answer = "child ended abnormally";
        answers.push_back(answer);
    }
    answers.resize(steps.size(), "fork failed");
    return answers;
}

// A FUSE stick at "stick" of `t` showing every file as the user's with mode 0755 (or as `modes`
// gives); false, with the stick's error, where it cannot be made.
bool madeStick(const TempTree& t, std::optional<FuseStick>& stick,
               FuseStick::Modes modes = FuseStick::Modes::shown0755) {
    stick.emplace(t.folder("stick"), user, group, FuseStick::Renames::plain, modes);
    return stick->error().empty();
}

// `step` run in a pid namespace of its own (as a sandbox runs the application: bwrap
// --unshare-pid), by the namespace's first process; its answer, "skip: …" where no such namespace
// can be had.
std::function<std::string()> inOwnPidNamespace(std::function<std::string()> step) {
    return [step]() -> std::string {
        int answer[2];
        if (::pipe2(answer, O_CLOEXEC) != 0) return "pipe failed";
        if (::unshare(CLONE_NEWPID) != 0)
            return std::string("skip: no pid namespace here: ") + std::strerror(errno);
        const pid_t first = ::fork();
        if (first == 0) {
            ::close(answer[0]);
            std::string text;
            try {
                text = step();
            } catch (const std::exception& e) {
                text = std::string("unexpected exception: ") + e.what();
            }
            (void)!::write(answer[1], text.data(), text.size());
            ::_exit(0);
        }
        ::close(answer[1]);
        if (first < 0) return "fork failed";
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = ::read(answer[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
        ::close(answer[0]);
        ::waitpid(first, nullptr, 0);
        return text;
    };
}

// Two movers of one Trash at once, each in a child, the first in a pid namespace of its own where
// `firstInOwnNamespace`, each moving `perMover` items: every move of both lands in "files" with its
// record.
struct TwoMovers {
    const char* what;
    std::optional<FuseStick::Modes> stick;  // none: the home Trash
    bool secondIsRoot;
    bool firstInOwnNamespace;
    int perMover;
};

void expectTwoMoversAtOnceRefuseNoMove(const TwoMovers& c) {
    SCOPED_TRACE(c.what);
    TempTree t;
    ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
    const std::string home = makeHome(t);
    const int perMover = c.perMover;
    std::optional<FuseStick> stick;
    if (c.stick && !madeStick(t, stick, *c.stick)) GTEST_SKIP() << stick->error();
    const std::string base = c.stick ? "stick/" : "";
    const std::string trash = c.stick ? "stick/.Trash-" + std::to_string(user) : homeTrash;
    for (const std::string mover : {"first", "second"}) {
        ASSERT_EQ(::chown(t.folder(base + mover).c_str(), user, group), 0);
        for (int k = 0; k < perMover; ++k)
            ASSERT_EQ(::chown(t.file(base + mover + "/" + mover + "-" + std::to_string(k)).c_str(),
                              user, group),
                      0);
    }
    auto movesOf = [&](const std::string& mover, bool asUser) {
        return [&, mover, asUser]() -> std::string {
            if (asUser && !becomeTheUser()) return "skip: cannot become the user";
            int refused = 0;
            std::string first;
            for (int k = 0; k < perMover; ++k) {
                std::optional<Failure> f = failureOf([&] {
                    AnchoredFiles::moveToTrash(mover + "-" + std::to_string(k),
                                               t.path(base + mover), home, user, group);
                });
                if (f && refused++ == 0) first = f->errorDescription();
            }
            if (refused == 0) return "";
            return mover + ": " + std::to_string(refused) + " of " + std::to_string(perMover) +
                   " moves refused, the first: " + first;
        };
    };
    std::function<std::string()> first = movesOf("first", true);
    if (c.firstInOwnNamespace) first = inOwnPidNamespace(first);
    const std::vector<std::string> answers =
        runTogether({first, movesOf("second", !c.secondIsRoot)});
    for (const std::string& answer : answers) expectChildAnswer(answer);
    EXPECT_EQ(listing(t.path(trash + "/files")).size(), 2u * static_cast<unsigned>(perMover));
    const std::vector<std::string> hidden = outOfSight(t, trash);
    EXPECT_EQ(hidden.size(), 0u) << "the first: " << (hidden.empty() ? "" : hidden.front());
}

// Two movers of one Trash at once, as the application and its replacement launch run side by side,
// or the application and the helper on a stick: each one's recovery meets the other's staging
// folders, also one just made and not yet locked, and every move of both lands in "files".
TEST(AnchoredFilesMove, TwoMoversOfOneTrashAtOnceRefuseNoMove) {
    if (!runningAsRoot()) GTEST_SKIP() << "becoming the user needs root";
    for (const TwoMovers& c : {
             TwoMovers{"two processes of the user, the home Trash", std::nullopt, false, false,
                       500},
             TwoMovers{"the user's process and root's, a stick showing every file as the user's",
                       FuseStick::Modes::shown0755, true, false, 500},
             TwoMovers{"the user's process and root's, a stick showing files 0600 and folders "
                       "0700, as the user makes them",
                       FuseStick::Modes::shown0700, true, false, 500},
         })
        expectTwoMoversAtOnceRefuseNoMove(c);
}

// The same with the application in a sandbox (a pid namespace of its own, where the other's process
// numbers name no process, or another) beside another process of the user's, or root's helper, on a
// stick that shows every file writable by all (exFAT or NTFS mounted with "uid=" and no mask, or
// "umask=0"), where no lock file on the stick could be the user's alone: 2 000 moves, none
// refused, every item in "files" with its record.
TEST(AnchoredFilesMove, TwoMoversInTwoPidNamespacesOnAStickWritableByAllLoseNoRecord) {
    if (!runningAsRoot()) GTEST_SKIP() << "pid namespaces and becoming the user need root";
    expectTwoMoversAtOnceRefuseNoMove({"two processes of the user, one in its own pid namespace",
                                       FuseStick::Modes::shown0777, false, true, 1000});
}

TEST(AnchoredFilesMove, AMoverInItsOwnPidNamespaceBesideRootsOnAStickWritableByAllLosesNoRecord) {
    if (!runningAsRoot()) GTEST_SKIP() << "pid namespaces and becoming the user need root";
    expectTwoMoversAtOnceRefuseNoMove({"the user's process in its own pid namespace and root's",
                                       FuseStick::Modes::shown0777, true, true, 500});
}

// Moves each mover of a pair makes in the table of movers that see two homes: in each pair's cell
// where the fault showed most, and in every other cell.
constexpr int movesPerMoverWhereHardest = 1000;
constexpr int movesPerMover = 50;

// ---- movers of one account that see two homes -------------------------------------------------

// How a mover of the account runs, and so which home it sees: where it would keep the account's
// lock folder, if anywhere.
enum class MoverKind {
    passwdHome,     // the application, its home the account's
    homeElsewhere,  // the application with "HOME" elsewhere (a snap's ~/snap/<name>/<rev>)
    tmpfsHome,      // the application in a sandbox giving it a home of its own on a tmpfs
    readOnlyHome,   // the application in a sandbox giving it a read-only home
    rootsHelper,    // root's helper, its home the account's from the account database
};

const char* shownAs(MoverKind kind) {
    switch (kind) {
        case MoverKind::passwdHome:
            return "the application";
        case MoverKind::homeElsewhere:
            return "the application with HOME elsewhere";
        case MoverKind::tmpfsHome:
            return "the application with a tmpfs home";
        case MoverKind::readOnlyHome:
            return "the application with a read-only home";
        case MoverKind::rootsHelper:
            return "root's helper";
    }
    return "";
}

// The home the mover of `kind` sees in `t`, prepared as it sees it: a sandbox's is a tmpfs of its
// own, mounted in a mount namespace of the mover's own (readable and writable by the account, or
// read-only). Runs in the mover's process, before it becomes the user; "" or what failed.
std::string sandboxOf(MoverKind kind, const TempTree& t) {
    if (kind != MoverKind::tmpfsHome && kind != MoverKind::readOnlyHome) return "";
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("skip: no private mount namespace: ") + std::strerror(errno);
    const std::string options =
        "size=1m,mode=0700,uid=" + std::to_string(user) + ",gid=" + std::to_string(group);
    const unsigned long flags = kind == MoverKind::readOnlyHome ? MS_RDONLY : 0;
    if (::mount("tmpfs", t.path("sandbox-home").c_str(), "tmpfs", flags, options.c_str()) != 0)
        return std::string("skip: tmpfs cannot be mounted: ") + std::strerror(errno);
    return "";
}

std::string seenHome(MoverKind kind, const TempTree& t) {
    switch (kind) {
        case MoverKind::homeElsewhere:
            return t.path("home/snap/lumora/7");
        case MoverKind::tmpfsHome:
        case MoverKind::readOnlyHome:
            return t.path("sandbox-home");
        default:
            return t.path("home");
    }
}

// `count` moves of "<dir>-<k>" of `dir` of `t` into the account's Trash `trash` (a stick's, or the
// home Trash of the account's own home whatever home the mover sees), by a mover of `kind`: ""
// where every one landed in "files" at the name answered; else how many were refused, and how many
// answered a name in "files" that does not hold the item, with the first of each.
std::string movesBy(MoverKind kind, const TempTree& t, const std::string& dir,
                    const std::string& trash, int count) {
    if (std::string why = sandboxOf(kind, t); !why.empty()) return why;
    if (kind != MoverKind::rootsHelper && !becomeTheUser()) return "skip: cannot become the user";
    const lumora::platform::FileDescriptor folder = AnchoredFiles::openDirectory(t.path(dir));
    const lumora::platform::FileDescriptor home = AnchoredFiles::openDirectory(t.path("home"));
    const lumora::platform::FileDescriptor seen = AnchoredFiles::openDirectory(seenHome(kind, t));
    int refused = 0, falseAnswers = 0;
    std::string firstRefusal, firstFalse;
    const std::string name = dir.substr(dir.rfind('/') + 1);
    for (int k = 0; k < count; ++k) {
        const std::string item = name + "-" + std::to_string(k);
        std::string placed;
        const std::optional<Failure> f = failureOf([&] {
            placed = AnchoredFiles::moveToTrashAt(
                item, folder.get(), t.path(dir), {home.get(), AnchoredFiles::trashName, seen.get()},
                user, group);
        });
        if (f) {
            if (refused++ == 0) firstRefusal = f->errorDescription();
        } else if (t.read(trash + "/files/" + placed) != item || t.exists(dir + "/" + item)) {
            if (falseAnswers++ == 0) firstFalse = item + " answered as " + placed;
        }
    }
    if (refused == 0 && falseAnswers == 0) return "";
    return std::string(shownAs(kind)) + ": " + std::to_string(refused) + " of " +
           std::to_string(count) + " refused (the first: " + firstRefusal + "), " +
           std::to_string(falseAnswers) + " answered falsely (the first: " + firstFalse + ")";
}

// A pair of movers of one account at once in one Trash, the first in a pid namespace of its own
// where `twoNamespaces`, each moving `perMover` items.
struct MoverPair {
    MoverKind first;
    MoverKind second;
};

// Where the pair moves to: a stick's Trash as the stick shows it, or the home Trash.
struct TrashPlace {
    const char* what;
    std::optional<FuseStick::Modes> stick;  // none: the home Trash
};

// What becomes of the Trash's own lock file while a pair of movers works in the Trash.
enum class LockFileFate {
    untouched,
    // Removed every 50 ms (the account's cleanup of its Trash folder, or any account on a stick
    // without masks), and made anew by the next move.
    removed,
    // Every 20 ms in turn replaced (a FIFO, a folder, a link, a second hard link of the file) and
    // removed, to be made anew by the next move.
    replaced,
};

// In a process of its own, as root: does to the lock file of `trash` of `t` what `fate` says until
// both movers are done (`done` counts them).
std::string lockFileMeanwhile(LockFileFate fate, const TempTree& t, const std::string& trash,
                              const std::atomic<int>* done) {
    const std::string lock = t.path(trash + "/" + LockFile::name);
    const std::string spare = t.path("spare-lock");
    for (int tick = 0; done->load() < 2; ++tick) {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(fate == LockFileFate::removed ? 50 : 20));
        if (fate == LockFileFate::untouched) continue;
        if (::unlink(lock.c_str()) != 0) (void)::rmdir(lock.c_str());
        if (fate == LockFileFate::removed || tick % 2 == 1) continue;
        switch (tick / 2 % 4) {
            case 0:
                (void)::mkfifo(lock.c_str(), 0600);
                break;
            case 1:
                (void)::mkdir(lock.c_str(), 0700);
                break;
            case 2:
                (void)::symlink(spare.c_str(), lock.c_str());
                break;
            default: {
                const int fd = ::open(spare.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
                if (fd >= 0) ::close(fd);
                (void)::chown(spare.c_str(), user, group);
                (void)::link(spare.c_str(), lock.c_str());
            }
        }
    }
    return "";
}

// What a pair's moves left: answers refused or false, items in "files" without their record, and
// anything else out of sight; the Trash's own lock file meanwhile as `fate` says.
// Where a pair of movers of `t` works: the folder their item folders lie in ("" or "stick/") and
// the Trash they move into; or why not ("skip: …").
struct PairsTrash {
    std::string base;
    std::string trash;
    std::string error;
};

// The homes every kind of mover sees, and a Trash as `place` gives it (a stick mounted into
// `stick`), with the folders "first" and "second" beside it holding `perMover` items each,
// "<folder>-<k>" holding its own name, all the user's.
PairsTrash preparedForAPair(const TempTree& t, std::optional<FuseStick>& stick,
                            const TrashPlace& place, int perMover) {
    EXPECT_EQ(::chmod(t.root().c_str(), 0755), 0);
    makeHome(t);
    for (const char* f : {"home/snap", "home/snap/lumora", "home/snap/lumora/7"})
        EXPECT_EQ(::chown(t.folder(f).c_str(), user, group), 0);
    t.folder("sandbox-home");
    if (place.stick && !madeStick(t, stick, *place.stick))
        return {"", "", "skip: " + stick->error()};
    const std::string base = place.stick ? "stick/" : "";
    for (const std::string mover : {"first", "second"}) {
        EXPECT_EQ(::chown(t.folder(base + mover).c_str(), user, group), 0);
        for (int k = 0; k < perMover; ++k) {
            const std::string item = mover + "-" + std::to_string(k);
            EXPECT_EQ(::chown(t.file(base + mover + "/" + item, item).c_str(), user, group), 0);
        }
    }
    return {base, place.stick ? "stick/.Trash-" + std::to_string(user) : homeTrash, ""};
}

std::string twoMoversAtOnce(const MoverPair& pair, const TrashPlace& place, bool twoNamespaces,
                            int perMover, LockFileFate fate = LockFileFate::untouched) {
    TempTree t;
    std::optional<FuseStick> stick;
    const PairsTrash at = preparedForAPair(t, stick, place, perMover);
    if (!at.error.empty()) return at.error;
    const std::string& base = at.base;
    const std::string& trash = at.trash;
    // Shared with every child: how many movers are done.
    void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return "no shared memory";
    std::atomic<int>* done = new (shared) std::atomic<int>(0);
    auto moverOf = [&](MoverKind kind, const std::string& dir) -> std::function<std::string()> {
        return [&, kind, dir] {
            const std::string answer = movesBy(kind, t, base + dir, trash, perMover);
            done->fetch_add(1);
            return answer;
        };
    };
    std::function<std::string()> first = moverOf(pair.first, "first");
    if (twoNamespaces) first = inOwnPidNamespace(first);
    std::vector<std::function<std::string()>> steps = {first, moverOf(pair.second, "second")};
    if (fate != LockFileFate::untouched)
        steps.push_back([&] { return lockFileMeanwhile(fate, t, trash, done); });
    const std::vector<std::string> answers = runTogether(steps, 300);
    ::munmap(shared, sizeof(std::atomic<int>));
    std::string left;
    for (const std::string& answer : answers) {
        if (answer.starts_with("skip:")) return answer;
        if (!answer.empty()) left += answer + "; ";
    }
    int withoutRecord = 0;
    std::string firstHidden;
    for (const std::string& hidden : outOfSight(t, trash)) {
        if (hidden.ends_with(", with no record")) ++withoutRecord;
        if (firstHidden.empty()) firstHidden = hidden;
    }
    if (withoutRecord > 0 || !firstHidden.empty())
        left += std::to_string(withoutRecord) + " in \"files\" without their record, the first " +
                "out of sight: " + firstHidden;
    return left;
}

// Two movers of one account that see two homes (the application with "HOME" elsewhere, in a
// sandbox with a home of its own on a tmpfs or read-only, beside another window of the account or
// root's helper, which knows the home the account database gives) move into one Trash at once, in
// one pid namespace or two: a stick's whose every file shows writable by all (mounted with "uid="
// and no mask, or "umask=0"), or readable by all ("fmask=0022"), or the home Trash. Each finds its
// locks from the Trash itself, so each recovery sees the other's live staging folders: none is
// refused, every item is in "files" with its record, and every answer names it there. The full
// 2 000 moves in one cell of every pair, where the fault showed most (every file writable by all,
// two pid namespaces), so that a fault met once in a thousand moves of one pair alone is met
// there; 100 in every other cell, which runs every path alike.
// Each cell is a test of its own, so that the long cells neither share one time-out with the
// rest nor run one after another.
constexpr MoverPair moverPairs[] = {
    {MoverKind::homeElsewhere, MoverKind::passwdHome},
    {MoverKind::homeElsewhere, MoverKind::rootsHelper},
    {MoverKind::tmpfsHome, MoverKind::passwdHome},
    {MoverKind::tmpfsHome, MoverKind::rootsHelper},
    {MoverKind::readOnlyHome, MoverKind::passwdHome},
    {MoverKind::readOnlyHome, MoverKind::rootsHelper},
    {MoverKind::passwdHome, MoverKind::rootsHelper},
};

const TrashPlace trashPlaces[] = {
    {"a stick showing every file 0777 (no mask, or umask=0)", FuseStick::Modes::shown0777},
    {"a stick showing every file 0755 (fmask=0022)", FuseStick::Modes::shown0755},
    {"the home Trash", std::nullopt},
};

// A cell: a pair of movers (by its index), a place (by its index), and two pid namespaces or one.
using MoverCell = std::tuple<std::size_t, std::size_t, bool>;

class MoversThatSeeTwoHomes : public ::testing::TestWithParam<MoverCell> {};

TEST_P(MoversThatSeeTwoHomes, LockInOneFile) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounts, pid namespaces and becoming the user need root";
    const auto [pairAt, placeAt, twoNamespaces] = GetParam();
    const MoverPair& pair = moverPairs[pairAt];
    const TrashPlace& place = trashPlaces[placeAt];
    const bool hardest = place.stick == FuseStick::Modes::shown0777 && twoNamespaces;
    const int perMover = hardest ? movesPerMoverWhereHardest : movesPerMover;
    SCOPED_TRACE(std::string(shownAs(pair.first)) + " beside " + shownAs(pair.second) + ", " +
                 place.what + (twoNamespaces ? ", two pid namespaces" : ""));
    const std::string left = twoMoversAtOnce(pair, place, twoNamespaces, perMover);
    if (left.starts_with("skip:")) GTEST_SKIP() << left;
    EXPECT_EQ(left, "");
}

INSTANTIATE_TEST_SUITE_P(AnchoredFilesMove, MoversThatSeeTwoHomes,
                         ::testing::Combine(::testing::Range<std::size_t>(0, std::size(moverPairs)),
                                            ::testing::Range<std::size_t>(0,
                                                                          std::size(trashPlaces)),
                                            ::testing::Bool()));

// Two movers of one account that see two homes, in two pid namespaces, move into one Trash while
// its own lock file is removed every 50 ms and made anew by their next moves (the account's
// cleanup of its Trash folder; on a stick without masks, any account's), or replaced every 20 ms
// in turn by a FIFO, a folder, a link or a second link of it and removed, or while it is one the
// application may only read (a stick showing files 0444, which root's helper may write): none is
// refused, every item is in "files" with its record, and every answer names it there. Each cell
// is a test of its own.
struct LockFileFateCell {
    const char* what;
    MoverPair pair;
    TrashPlace place;
    LockFileFate fate;
    int perMover;
};

const LockFileFateCell lockFileFateCells[] = {
    {"removed every 50 ms",
     {MoverKind::homeElsewhere, MoverKind::rootsHelper},
     {"a stick showing every file 0777", FuseStick::Modes::shown0777},
     LockFileFate::removed,
     250},
    {"removed every 50 ms",
     {MoverKind::tmpfsHome, MoverKind::passwdHome},
     {"the home Trash", std::nullopt},
     LockFileFate::removed,
     1000},
    {"replaced every 20 ms",
     {MoverKind::tmpfsHome, MoverKind::passwdHome},
     {"the home Trash", std::nullopt},
     LockFileFate::replaced,
     1000},
    {"one the application may only read",
     {MoverKind::tmpfsHome, MoverKind::passwdHome},
     {"a stick showing files 0444", FuseStick::Modes::shown0444},
     LockFileFate::untouched,
     250},
    {"one the application may only read",
     {MoverKind::readOnlyHome, MoverKind::rootsHelper},
     {"a stick showing files 0444", FuseStick::Modes::shown0444},
     LockFileFate::untouched,
     250},
};

class TheTrashsLockFile : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TheTrashsLockFile, KeepsNoMoverOfTwoHomesFromAnother) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounts, pid namespaces and becoming the user need root";
    const LockFileFateCell& cell = lockFileFateCells[GetParam()];
    SCOPED_TRACE(std::string("the Trash's lock file ") + cell.what + ", " +
                 shownAs(cell.pair.first) + " beside " + shownAs(cell.pair.second) + ", " +
                 cell.place.what);
    const std::string left = twoMoversAtOnce(cell.pair, cell.place, true, cell.perMover, cell.fate);
    if (left.starts_with("skip:")) GTEST_SKIP() << left;
    EXPECT_EQ(left, "");
}

INSTANTIATE_TEST_SUITE_P(AnchoredFilesMove, TheTrashsLockFile,
                         ::testing::Range<std::size_t>(0, std::size(lockFileFateCells)));

// What a mover runs right after it made its staging folder, before it has opened and locked it.
std::function<void()> onMaking;

void runOnMaking(int, const char*) {
    // Once: the move it runs makes a staging folder of its own.
    lumora::helper_protocol::TrashStaging::setAfterMaking(nullptr);
    onMaking();
}

// A staging folder just made, not yet locked by its maker, is left by every recovery while that
// maker lives: that of another thread of its process, of another process of the user, and of root
// and the user moving into one stick's Trash, each meeting the other's. Both moves land.
TEST(AnchoredFilesInterruptedMove, ARecoveryLeavesAStagingFolderItsLiveMakerHasNotYetLocked) {
    if (!runningAsRoot()) GTEST_SKIP() << "folders of root and of another user need root";
    enum class Other { thread, usersProcess, rootsProcess };
    struct Case {
        const char* what;
        bool stick;
        bool moverIsUser;
        Other other;  // whose recovery meets the folder
    } cases[] = {
        {"another thread of the user's mover, the home Trash", false, true, Other::thread},
        {"another thread of root's mover, the home Trash", false, false, Other::thread},
        {"another process of the user, the home Trash", false, true, Other::usersProcess},
        {"root, of the user's mover on a stick showing every file as theirs", true, true,
         Other::rootsProcess},
        {"the user, of root's mover on such a stick", true, false, Other::usersProcess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
        const std::string home = makeHome(t);
        std::optional<FuseStick> stick;
        if (c.stick && !madeStick(t, stick)) GTEST_SKIP() << stick->error();
        const std::string dir = c.stick ? "stick/dir" : "dir";
        const std::string trash = c.stick ? "stick/.Trash-" + std::to_string(user) : homeTrash;
        ASSERT_EQ(::chown(t.folder(dir).c_str(), user, group), 0);
        for (const char* name : {"/mine.txt", "/other.txt"})
            ASSERT_EQ(::chown(t.file(dir + name, name).c_str(), user, group), 0);
        auto move = [&](const std::string& name) -> std::string {
            std::optional<Failure> f = failureOf(
                [&] { AnchoredFiles::moveToTrash(name, t.path(dir), home, user, group); });
            return f ? f->errorDescription() : "";
        };
        expectChildAnswer(runInChild([&]() -> std::string {
            // The other process is started first: the mover may give up root's rights.
            int go[2], answered[2];
            if (::pipe2(go, O_CLOEXEC) != 0 || ::pipe2(answered, O_CLOEXEC) != 0)
                return "pipe failed";
            const pid_t other = c.other == Other::thread ? 0 : ::fork();
            if (other < 0) return "fork failed";
            if (c.other != Other::thread && other == 0) {
                ::close(go[1]);
                ::close(answered[0]);
                ::alarm(60);
                std::string answer = "cannot become the user";
                char ignored;
                if (c.other == Other::rootsProcess || becomeTheUser())
                    answer = ::read(go[0], &ignored, 1) == 1 ? move("other.txt") : "never asked";
                (void)!::write(answered[1], answer.data(), answer.size());
                ::_exit(0);
            }
            ::close(go[0]);
            ::close(answered[1]);
            if (c.moverIsUser && !becomeTheUser()) return "skip: cannot become the user";
            std::string otherMove = "the other move never ran";
            onMaking = [&] {
                if (c.other == Other::thread) {
                    std::thread([&] { otherMove = move("other.txt"); }).join();
                    return;
                }
                otherMove.clear();
                char buffer[512];
                if (::write(go[1], "g", 1) == 1)
                    for (ssize_t n; (n = ::read(answered[0], buffer, sizeof buffer)) > 0;)
                        otherMove.append(buffer, n);
            };
            lumora::helper_protocol::TrashStaging::setAfterMaking(runOnMaking);
            const std::string mine = move("mine.txt");
            lumora::helper_protocol::TrashStaging::setAfterMaking(nullptr);
            ::close(go[1]);
            if (other > 0) ::waitpid(other, nullptr, 0);
            if (!mine.empty()) return "the mover: " + mine;
            return otherMove.empty() ? "" : "the other: " + otherMove;
        }));
        std::vector<std::string> files = listing(t.path(trash + "/files"));
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, (std::vector<std::string>{"mine.txt", "other.txt"}));
        EXPECT_EQ(outOfSight(t, trash), std::vector<std::string>{});
    }
}

// The lock file of the Trash folder `trash` of `t` as a mover makes it for the user, where missing.
void makeLockFile(const TempTree& t, const std::string& trash) {
    const std::string path = t.path(trash + "/" + LockFile::name);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    EXPECT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(::chown(path.c_str(), user, group), 0);
}

// The part `part` of the lock file of the Trash folder `trash`, held as movers and recoveries hold
// it: shared, or exclusively.
LockFile::Held partHeld(const std::string& trash, off_t part, bool exclusive) {
    const lumora::platform::FileDescriptor folder(
        ::open(trash.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return LockFile::take(folder.get(), part, exclusive);
}

// The Trash's making lock as a mover holds it from before it makes its staging folder until it
// has locked that folder: shared.
LockFile::Held makingLockOf(const std::string& trash) {
    return partHeld(trash, LockFile::Part::making, false);
}

// An empty staging folder is judged by locks, which every pid namespace sees alike, never by the
// process number its name gives, which a mover in another namespace (an application in a sandbox
// sharing the home) gives as it sees it: one whose maker is between making and locking it (the
// Trash's making lock held), or holds its lock, is left, even where no process here has that
// number; one whose maker does neither goes, even where a process here has it. The move beside it
// lands.
TEST(AnchoredFilesInterruptedMove, AnEmptyStagingFolderIsJudgedByLocksNotByTheProcessItsNameGives) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    enum class Maker { making, holdingItsLock, none };
    // Of no process here: Linux numbers none at or above 2^22, the largest pid_max.
    constexpr pid_t goneHere = 4194304;
    struct Case {
        const char* what;
        pid_t process;
        Maker maker;
        bool kept;
    } cases[] = {
        {"a number gone here, its maker between making and locking it", goneHere, Maker::making,
         true},
        {"a number gone here, its maker holding its lock", goneHere, Maker::holdingItsLock, true},
        {"init's number, no maker", 1, Maker::none, false},
        {"this process's number, no maker", ::getpid(), Maker::none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        const std::string home = makeHome(t);
        ASSERT_NO_THROW(AnchoredFiles::openTrash(home, user, group));
        const std::string staging = homeTrash + "/.lumora-move-" + std::to_string(c.process) + "-0";
        t.folder(staging, 0700);
        makeLockFile(t, homeTrash);
        LockFile::Held making, locked;
        if (c.maker == Maker::making) {
            making = makingLockOf(t.path(homeTrash));
            ASSERT_EQ(making.lock, LockFile::Lock::taken);
        }
        if (c.maker == Maker::holdingItsLock) {
            locked = partHeld(t.path(homeTrash), LockFile::Part::of(t.status(staging)), false);
            ASSERT_EQ(locked.lock, LockFile::Lock::taken);
        }
        t.file("dir/next.txt", "next");
        const std::optional<Failure> f = failureOf(
            [&] { AnchoredFiles::moveToTrash("next.txt", t.path("dir"), home, user, group); });
        EXPECT_FALSE(f) << describe(f);
        EXPECT_EQ(t.exists(staging), c.kept);
        EXPECT_EQ(t.read(homeTrash + "/files/next.txt"), "next");
    }
}

// Starts `step` in a child that first closes `unused`, in a pid namespace of its own where
// `ownNamespace` (as a sandbox runs the application: bwrap --unshare-pid), with the process number
// `number` there where one is given; the step's answer (as runInChild's steps give it) goes to
// `answer`, "skip: …" where no such namespace can be had. Answers the child, for the caller to wait
// for; every process it starts ends within a minute.
pid_t startMover(const std::function<std::string()>& step, int answer,
                 const std::vector<int>& unused, bool ownNamespace, pid_t number = 0) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    for (int fd : unused) ::close(fd);
    ::alarm(60);
    auto say = [answer](const std::string& text) {
        (void)!::write(answer, text.data(), text.size());
        ::_exit(0);
    };
    auto run = [&] {
        try {
            say(step());
        } catch (const std::exception& e) {
            say(std::string("unexpected exception: ") + e.what());
        }
    };
    if (!ownNamespace) run();
    if (::unshare(CLONE_NEWPID) != 0)
        say(std::string("skip: no pid namespace here: ") + std::strerror(errno));
    // The namespace's first process; a number is chosen for the one it starts.
    const pid_t first = ::fork();
    if (first < 0) say("fork failed");
    if (first > 0) {
        ::waitpid(first, nullptr, 0);
        ::_exit(0);
    }
    ::alarm(60);
    if (number == 0) run();
    std::ofstream("/proc/sys/kernel/ns_last_pid") << number - 1;
    const pid_t chosen = ::fork();
    if (chosen > 0) {
        ::waitpid(chosen, nullptr, 0);
        ::_exit(0);
    }
    ::alarm(60);
    if (chosen < 0 || ::getpid() != number) say("skip: no process number can be chosen here");
    run();
    ::_exit(0);
}

// A process number that no process of this pid namespace has now.
pid_t numberGoneHere() {
    pid_t largest = 32768;
    std::ifstream("/proc/sys/kernel/pid_max") >> largest;
    for (pid_t number = largest - 1; number > 1; --number)
        if (::kill(number, 0) != 0 && errno == ESRCH) return number;
    return 0;
}

// Two movers of one Trash, one of them in a pid namespace of its own (an application in a sandbox
// sharing the home), where the other's process number names no process: the recovery of each
// leaves the staging folder the other has just made and not yet locked, and both moves land.
TEST(AnchoredFilesInterruptedMove, MoversInTwoPidNamespacesRefuseNoMoveOfEachOther) {
    if (!runningAsRoot()) GTEST_SKIP() << "pid namespaces and becoming the user need root";
    struct Case {
        const char* what;
        bool makerInside;  // else the other, whose recovery meets the maker's folder
    } cases[] = {
        {"the maker outside, the other inside", false},
        {"the maker inside, its number gone outside, the other outside", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
        const std::string home = makeHome(t);
        ASSERT_EQ(::chown(t.folder("dir").c_str(), user, group), 0);
        for (const char* name : {"dir/mine.txt", "dir/other.txt"})
            ASSERT_EQ(::chown(t.file(name, name).c_str(), user, group), 0);
        auto move = [&](const std::string& name) -> std::string {
            if (!becomeTheUser()) return "skip: cannot become the user";
            std::optional<Failure> f = failureOf(
                [&] { AnchoredFiles::moveToTrash(name, t.path("dir"), home, user, group); });
            return f ? f->errorDescription() : "";
        };
        // go: the maker, its folder made, lets the other move; answered: the other's answer.
        int go[2], answered[2], makers[2];
        ASSERT_EQ(::pipe2(go, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(answered, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(makers, O_CLOEXEC), 0);
        const pid_t other = startMover(
            [&]() -> std::string {
                char ignored;
                return ::read(go[0], &ignored, 1) == 1 ? move("other.txt") : "never let go";
            },
            answered[1], {go[1], answered[0], makers[0], makers[1]}, !c.makerInside);
        const pid_t number = c.makerInside ? numberGoneHere() : 0;
        const pid_t maker = startMover(
            [&]() -> std::string {
                std::string otherMove = "the other never moved";
                onMaking = [&] {
                    otherMove.clear();
                    char buffer[512];
                    if (::write(go[1], "g", 1) == 1)
                        for (ssize_t n; (n = ::read(answered[0], buffer, sizeof buffer)) > 0;)
                            otherMove.append(buffer, n);
                };
                lumora::helper_protocol::TrashStaging::setAfterMaking(runOnMaking);
                const std::string mine = move("mine.txt");
                lumora::helper_protocol::TrashStaging::setAfterMaking(nullptr);
                if (otherMove.starts_with("skip:")) return otherMove;
                if (!mine.empty()) return "the maker: " + mine;
                return otherMove.empty() ? "" : "the other: " + otherMove;
            },
            makers[1], {go[0], answered[1], makers[0]}, c.makerInside, number);
        for (int fd : {go[0], go[1], answered[0], answered[1], makers[1]}) ::close(fd);
        std::string answer;
        char buffer[512];
        for (ssize_t n; (n = ::read(makers[0], buffer, sizeof buffer)) > 0;)
            answer.append(buffer, n);
        ::close(makers[0]);
        ::waitpid(maker, nullptr, 0);
        ::waitpid(other, nullptr, 0);
        if (!expectChildAnswer(answer)) return;
        std::vector<std::string> files = listing(t.path(homeTrash + "/files"));
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, (std::vector<std::string>{"mine.txt", "other.txt"}));
        EXPECT_EQ(outOfSight(t, homeTrash), std::vector<std::string>{});
    }
}

// The staging folder of the mover at work, and those a recovery meanwhile locked.
std::string makersFolder;
std::vector<std::string> lockedByRecovery;

// A recovery beside a mover that has made its staging folder and not yet locked it takes no lock
// on that folder, not even for a moment, which would refuse the move; and it judges a folder
// holding anything by that folder's lock alone, since a mover fills its folder only once it holds
// that lock: one left by a mover that died is settled even where its name gives the number of a
// process that lives (here the mover at work's own, as a mover of another pid namespace may give
// it).
TEST(AnchoredFilesInterruptedMove, ARecoveryBesideAMakerAtWorkLocksNoEmptyFolderAndJudgesAFullOne) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    TempTree t;
    const std::string home = makeHome(t);
    for (const char* name : {"report.pdf", "mine.txt", "next.txt"})
        t.file(std::string("dir/") + name, name);
    ASSERT_EQ(moveKilledBetweenRenames(t, "report.pdf"), "");
    std::string left;
    for (const std::string& name : listing(t.path(homeTrash)))
        if (isStagingName(name)) left = name;
    ASSERT_NE(left, "") << "the killed move left no staging folder";
    // Out of the mover's own recovery's sight until the mover has made its folder.
    ASSERT_EQ(::rename(t.path(homeTrash + "/" + left).c_str(), t.path("aside").c_str()), 0);
    expectChildAnswer(runInChild([&]() -> std::string {
        auto move = [&](const std::string& name) {
            std::optional<Failure> f = failureOf(
                [&] { AnchoredFiles::moveToTrash(name, t.path("dir"), home, user, group); });
            return f ? f->errorDescription() : "";
        };
        std::string next = "never moved";
        onMaking = [&] {
            const std::string live = ".lumora-move-" + std::to_string(::getpid()) + "-99999";
            if (::rename(t.path("aside").c_str(), t.path(homeTrash + "/" + live).c_str()) != 0)
                return;
            TrashStaging::setAsRecoveryLocks(
                [](const char* name) { lockedByRecovery.emplace_back(name); });
            std::thread([&] { next = move("next.txt"); }).join();
            TrashStaging::setAsRecoveryLocks(nullptr);
        };
        TrashStaging::setAfterMaking([](int, const char* name) {
            TrashStaging::setAfterMaking(nullptr);
            makersFolder = name;
            onMaking();
        });
        const std::string mine = move("mine.txt");
        TrashStaging::setAfterMaking(nullptr);
        if (!mine.empty()) return "the mover: " + mine;
        if (!next.empty()) return "the move beside it: " + next;
        if (std::find(lockedByRecovery.begin(), lockedByRecovery.end(), makersFolder) !=
            lockedByRecovery.end())
            return "the recovery locked the folder of the mover at work";
        return "";
    }));
    std::vector<std::string> files = listing(t.path(homeTrash + "/files"));
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"mine.txt", "next.txt", "report.pdf"}));
    EXPECT_EQ(outOfSight(t, homeTrash), std::vector<std::string>{});
}

// An account holding its own Trash's making lock for good holds no mover there for long, root's
// helper least of all: the move is refused once the mover has waited its while, naming the
// item, which stays where it stood, and nothing is left in the Trash; once the lock goes, the move
// lands.
TEST(AnchoredFilesInterruptedMove, ATrashFolderLockedForGoodRefusesTheMoveInTime) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    TempTree t;
    const std::string home = makeHome(t);
    ASSERT_NO_THROW(AnchoredFiles::openTrash(home, user, group));
    makeLockFile(t, homeTrash);
    t.file("dir/report.pdf", "pdf");
    int locked[2], release[2];
    ASSERT_EQ(::pipe2(locked, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(release, O_CLOEXEC), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::close(locked[0]);
        ::close(release[1]);
        ::alarm(60);
        // Opened before it becomes the user, who may not reach the test's folder.
        const lumora::platform::FileDescriptor trash(
            ::open(t.path(homeTrash).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        LockFile::Held making;
        if (becomeTheUser() && trash &&
            (making = LockFile::take(trash.get(), LockFile::Part::making, true)).lock ==
                LockFile::Lock::taken)
            (void)!::write(locked[1], "l", 1);
        char ignored;
        (void)!::read(release[0], &ignored, 1);
        ::_exit(0);
    }
    ::close(locked[1]);
    ::close(release[0]);
    char held;
    const bool isHeld = ::read(locked[0], &held, 1) == 1;
    ::close(locked[0]);
    const auto patience = TrashStaging::setMakingPatience(std::chrono::milliseconds(50));
    const std::optional<Failure> refused = failureOf(
        [&] { AnchoredFiles::moveToTrash("report.pdf", t.path("dir"), home, user, group); });
    TrashStaging::setMakingPatience(patience);
    ::close(release[1]);
    ::waitpid(holder, nullptr, 0);
    ASSERT_TRUE(isHeld) << "the user's process could not lock the Trash";
    ASSERT_NE(refused, std::nullopt);
    EXPECT_EQ(refused->code(), EBUSY);
    EXPECT_EQ(refused->operation(), "move report.pdf (another process holds the Trash)");
    EXPECT_EQ(t.read("dir/report.pdf"), "pdf");
    EXPECT_EQ(trashHolds(t), std::vector<std::string>{});
    EXPECT_EQ(AnchoredFiles::moveToTrash("report.pdf", t.path("dir"), home, user, group),
              "report.pdf");
}

// ---- another account beside the owner's moves ------------------------------------------------

constexpr uid_t otherAccount = 65534;  // nobody

// Every lock another account (nobody) can take on what it can open of the Trash `trash`, held
// until this goes: each folder and file with flock (`how`), and each shared in whole as a range
// (the only range lock an open for reading allows). `held` names what it locked, "." the Trash
// folder, "(parts)" where a range lock was taken.
class OtherAccountsLocks {
  public:
    OtherAccountsLocks(const std::string& trash, int how) {
        int ready[2], release[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(release, O_CLOEXEC) != 0) return;
        holder_ = ::fork();
        if (holder_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            ::alarm(300);
            std::string held = hold(trash, how);
            (void)!::write(ready[1], held.data(), held.size());
            ::close(ready[1]);
            char ignored;
            (void)!::read(release[0], &ignored, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char buffer[512];
        for (ssize_t n; (n = ::read(ready[0], buffer, sizeof buffer)) > 0;) held.append(buffer, n);
        ::close(ready[0]);
    }
    ~OtherAccountsLocks() {
        if (release_ >= 0) ::close(release_);
        if (holder_ > 0) ::waitpid(holder_, nullptr, 0);
    }
    OtherAccountsLocks(const OtherAccountsLocks&) = delete;
    OtherAccountsLocks& operator=(const OtherAccountsLocks&) = delete;

    std::string held;

  private:
    // In the holder, as the other account; its descriptors stay open until it ends.
    static std::string hold(const std::string& trash, int how) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(otherAccount) != 0 ||
            ::setuid(otherAccount) != 0)
            return "skip: cannot become another account";
        std::string held;
        auto lock = [&](const std::string& path, const std::string& shown) {
            // For writing where it may (a stick showing every file writable by all), so as to
            // hold its parts exclusively.
            int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            const bool writing = fd >= 0;
            if (!writing) fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) return;
            struct flock all {};
            all.l_type = writing ? F_WRLCK : F_RDLCK;
            all.l_whence = SEEK_SET;
            const bool flocked = ::flock(fd, how | LOCK_NB) == 0;
            const bool parts = ::fcntl(fd, F_OFD_SETLK, &all) == 0;
            if (flocked || parts) held += shown + (parts ? " (parts)" : "") + "\n";
        };
        lock(trash, ".");
        namespace fs = std::filesystem;
        std::error_code error;
        for (fs::recursive_directory_iterator it(
                 trash, fs::directory_options::skip_permission_denied, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error))
            lock(it->path(), it->path().lexically_relative(trash).string());
        return held;
    }

    pid_t holder_ = -1;
    int release_ = -1;
};

// How many times a lock was found held and waited for, in this process.
std::atomic<int> lockWaits{0};

void countLockWait() {
    ++lockWaits;
}

// `count` moves of "m<k>" of `dir` of `t` into the Trash of `home`, as the user (`asUser`) or as
// root's helper moves for them, in a child: "" where none was refused and no lock was waited for.
std::string movesWithoutWaiting(const TempTree& t, const std::string& dir, const std::string& home,
                                bool asUser, int count) {
    return runInChild([&]() -> std::string {
        if (asUser && !becomeTheUser()) return "skip: cannot become the user";
        LockFile::setAsItWaits(countLockWait);
        std::string answer;
        for (int k = 0; k < count; ++k) {
            const std::string name = "m" + std::to_string(k);
            const std::optional<Failure> f = failureOf(
                [&] { AnchoredFiles::moveToTrash(name, t.path(dir), home, user, group); });
            if (f) answer += name + " refused: " + f->errorDescription() + "; ";
        }
        if (lockWaits > 0) answer += std::to_string(lockWaits) + " lock waits";
        return answer;
    });
}

// What another account holding every lock it can take in a Trash holds back of its owner's.
enum class HeldBack {
    nothing,
    // A dead mover's item, in its staging folder while the other holds its part of the lock file
    // shared: the Trash's own lock file, where every mover of the account takes its locks, is one
    // it may read.
    deadMoversItem,
    // Every move, refused in time, its item in place: the lock file is one it may write, as it may
    // the Trash itself.
    everyMove,
};

// Another account that can open a Trash folder (a home Trash made 0755 under a 0755 home; a stick
// whose folders show 0755 to everyone, exFAT mounted with "dmask=0022") holding every lock it can
// take on everything there it can open holds no move of the owner back: none is refused, none
// waits for a lock, and what a mover that died left is in sight once the next move is done. Where
// a stick shows files 0755 too ("umask=022"), it may open the lock file there and hold its parts
// shared, which holds no move back but keeps a dead mover's item in its staging folder until it
// lets go; where it shows them 0777 ("umask=0"), it may hold them exclusively, and every move is
// refused in time with its item in place, as no mover goes without the lock every mover of the
// account takes. Once it lets go, the next move takes everything in.
TEST(AnchoredFilesMove, AnotherAccountsLocksOnATrashHoldNoMoveOfItsOwnerBack) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick and other accounts need root";
    constexpr int moves = 4;
    struct Case {
        const char* what;
        std::optional<FuseStick::Modes> stick;  // none: the home Trash
        bool asUser;
        int how;
        HeldBack heldBack;
    } cases[] = {
        {"a 0755 home Trash, the user's moves, held exclusively", std::nullopt, true, LOCK_EX,
         HeldBack::nothing},
        {"a 0755 home Trash, root's moves, held shared", std::nullopt, false, LOCK_SH,
         HeldBack::nothing},
        {"folders shown 0755, files 0600, the user's moves, held exclusively",
         FuseStick::Modes::masked, true, LOCK_EX, HeldBack::nothing},
        {"folders shown 0755, files 0600, root's moves, held shared", FuseStick::Modes::masked,
         false, LOCK_SH, HeldBack::nothing},
        {"every entry shown 0755, the user's moves, held exclusively", FuseStick::Modes::shown0755,
         true, LOCK_EX, HeldBack::deadMoversItem},
        {"every entry shown 0755, root's moves, held shared", FuseStick::Modes::shown0755, false,
         LOCK_SH, HeldBack::deadMoversItem},
        {"every entry shown 0777, the user's moves, held exclusively", FuseStick::Modes::shown0777,
         true, LOCK_EX, HeldBack::everyMove},
        {"every entry shown 0777, root's moves, held shared", FuseStick::Modes::shown0777, false,
         LOCK_SH, HeldBack::everyMove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
        const std::string home = makeHome(t);
        ASSERT_EQ(::chmod(home.c_str(), 0755), 0);
        std::optional<FuseStick> stick;
        if (c.stick) {
            stick.emplace(t.folder("stick"), user, group, FuseStick::Renames::plain, *c.stick);
            if (!stick->error().empty()) GTEST_SKIP() << stick->error();
        }
        const std::string dir = c.stick ? "stick/dir" : "dir";
        const std::string trash = c.stick ? "stick/.Trash-" + std::to_string(user) : homeTrash;
        ASSERT_EQ(::chown(t.folder(dir).c_str(), user, group), 0);
        for (int k = 0; k < moves; ++k)
            ASSERT_EQ(::chown(t.file(dir + "/m" + std::to_string(k), "m").c_str(), user, group), 0);
        for (const char* name : {"first.txt", "died.txt", "last.txt"})
            ASSERT_EQ(::chown(t.file(dir + "/" + name, name).c_str(), user, group), 0);
        ASSERT_NO_THROW(AnchoredFiles::moveToTrash("first.txt", t.path(dir), home, user, group));
        if (!c.stick) {
            for (const std::string f : {".local", ".local/share", ".local/share/Trash",
                                        ".local/share/Trash/files", ".local/share/Trash/info"})
                ASSERT_EQ(::chmod(t.path("home/" + f).c_str(), 0755), 0);
        }
        ASSERT_EQ(moveKilledBetweenRenames(t, "died.txt", dir, c.asUser), "");

        {
            const OtherAccountsLocks other(t.path(trash), c.how);
            if (!expectChildAnswer(other.held.starts_with("skip:") ? other.held : "")) return;
            ASSERT_TRUE(other.held.starts_with(". ")) << other.held;
            if (c.stick == FuseStick::Modes::shown0755) {
                EXPECT_NE(other.held.find(std::string(LockFile::name) + " (parts)"),
                          std::string::npos)
                    << other.held;
            }
            namespace TrashStaging = lumora::helper_protocol::TrashStaging;
            namespace FileSystemOwners = lumora::platform::FileSystemOwners;
            const auto patience = TrashStaging::setMakingPatience(std::chrono::milliseconds(100));
            const auto probing =
                FileSystemOwners::setProbingPatience(std::chrono::milliseconds(100));
            const std::string answer = movesWithoutWaiting(t, dir, home, c.asUser, moves);
            FileSystemOwners::setProbingPatience(probing);
            TrashStaging::setMakingPatience(patience);
            if (c.heldBack == HeldBack::everyMove) {
                EXPECT_NE(answer.find("m0 refused: "), std::string::npos) << answer;
            } else {
                expectChildAnswer(answer);
            }
            for (int k = 0; k < moves; ++k) {
                const std::string m = "m" + std::to_string(k);
                EXPECT_EQ(t.exists(trash + "/files/" + m), c.heldBack != HeldBack::everyMove) << k;
                EXPECT_EQ(t.exists(dir + "/" + m), c.heldBack == HeldBack::everyMove) << k;
            }
            EXPECT_EQ(t.exists(trash + "/files/died.txt"), c.heldBack == HeldBack::nothing);
            if (c.heldBack == HeldBack::nothing) {
                EXPECT_EQ(outOfSight(t, trash), std::vector<std::string>{});
            }
        }
        expectChildAnswer(runInChild([&]() -> std::string {
            if (c.asUser && !becomeTheUser()) return "skip: cannot become the user";
            const std::optional<Failure> f = failureOf(
                [&] { AnchoredFiles::moveToTrash("last.txt", t.path(dir), home, user, group); });
            return f ? f->errorDescription() : "";
        }));
        EXPECT_EQ(outOfSight(t, trash), std::vector<std::string>{});
        EXPECT_EQ(t.read(trash + "/files/died.txt"), "died.txt");
        EXPECT_EQ(t.read(trash + "/files/last.txt"), "last.txt");
    }
}

// What a mover runs between its item's two renames.
std::function<void()> betweenRenames;

void runBetweenRenames() {
    // Once: the moves it runs rename items of their own.
    lumora::helper_protocol::TrashStaging::setBetweenRenames(nullptr);
    betweenRenames();
}

// The home Trash, or `onStick` that of a stick at "stick" of `t` showing every file writable by
// all, made by a first move of "first.txt" of the folder "dir" beside it, which holds `names` as
// well, each holding its own name, all the user's: that folder and that Trash, relative to `t`; or
// why not ("skip: …").
struct UsersTrash {
    std::string dir;
    std::string trash;
    std::string error;
};

UsersTrash usersTrashBeside(const TempTree& t, std::optional<FuseStick>& stick, bool onStick,
                            std::initializer_list<const char*> names) {
    EXPECT_EQ(::chmod(t.root().c_str(), 0755), 0);
    const std::string home = makeHome(t);
    if (onStick && !madeStick(t, stick, FuseStick::Modes::shown0777))
        return {"", "", "skip: " + stick->error()};
    UsersTrash at{onStick ? "stick/dir" : "dir",
                  onStick ? "stick/.Trash-" + std::to_string(user) : homeTrash, ""};
    EXPECT_EQ(::chown(t.folder(at.dir).c_str(), user, group), 0);
    EXPECT_EQ(::chown(t.file(at.dir + "/first.txt", "first.txt").c_str(), user, group), 0);
    for (const char* name : names)
        EXPECT_EQ(::chown(t.file(at.dir + "/" + name, name).c_str(), user, group), 0);
    EXPECT_NO_THROW(AnchoredFiles::moveToTrash("first.txt", t.path(at.dir), home, user, group));
    return at;
}

// The movers' lock file removed while a mover holds its parts (the user clearing their Trash
// folder, or their lock folder), and another mover's recovery meeting that mover's staging folder
// with the item in it: whichever of the two puts the item into "files", each mover answers where
// its item is, and every item is in "files" with its record. In the home Trash and on a stick that
// shows every file writable by all, where the user's lock folder in the home holds its locks too.
TEST(AnchoredFilesInterruptedMove, MoversAnswerWhereTheirItemIsWhenTheLockFileIsRemovedMidMove) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick and becoming the user need root";
    for (const bool onStick : {false, true}) {
        SCOPED_TRACE(onStick ? "a stick showing every file writable by all" : "the home Trash");
        TempTree t;
        std::optional<FuseStick> stick;
        const UsersTrash at = usersTrashBeside(t, stick, onStick, {"a.txt", "b.txt"});
        if (!at.error.empty()) GTEST_SKIP() << at.error;
        const std::string home = t.path("home");
        const std::string& dir = at.dir;
        const std::string& trash = at.trash;
        auto move = [&](const std::string& name) -> std::string {
            std::string placed;
            const std::optional<Failure> f = failureOf(
                [&] { placed = AnchoredFiles::moveToTrash(name, t.path(dir), home, user, group); });
            if (f) return name + ": " + f->errorDescription();
            return placed == name ? "" : name + " answered as " + placed;
        };
        expectChildAnswer(runInChild([&]() -> std::string {
            if (!becomeTheUser()) return "skip: cannot become the user";
            std::string other = "the other never moved";
            betweenRenames = [&] {
                ::unlink(t.path(trash + "/" + LockFile::name).c_str());
                const std::string locks = t.path("home/.local/state/lumora-locks");
                for (const std::string& name : listing(locks))
                    ::unlink((locks + "/" + name).c_str());
                other = runInChild([&] { return move("b.txt"); });
            };
            lumora::helper_protocol::TrashStaging::setBetweenRenames(runBetweenRenames);
            const std::string mine = move("a.txt");
            return mine + (other.empty() ? "" : "; the other: " + other);
        }));
        EXPECT_EQ(t.read(trash + "/files/a.txt"), "a.txt");
        EXPECT_EQ(t.read(trash + "/files/b.txt"), "b.txt");
        EXPECT_EQ(outOfSight(t, trash), std::vector<std::string>{});
    }
}

// The Trash's own lock file removed while a mover holds its parts and its item is in its staging
// folder (by the user clearing their Trash folder, or by anyone on a stick that shows every file
// writable by all), and made anew by another mover of the account: that one's recovery, holding
// the fresh file's part of the staging folder, leaves it all the same, as the folder's own lock
// file, which its mover holds, tells it lives; and the mover itself puts its item into "files" and
// answers it. In the home Trash, beside a mover in the same pid namespace; on such a stick, which
// shows no birth time, root's helper beside the application in a pid namespace of its own, where
// the helper's process is no process.
TEST(AnchoredFilesInterruptedMove, ALiveMoversFolderIsLeftWhenTheTrashsLockFileIsMadeAnew) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounts, pid namespaces and becoming the user need root";
    for (const bool onStick : {false, true}) {
        SCOPED_TRACE(onStick ? "a stick showing every file writable by all" : "the home Trash");
        TempTree t;
        std::optional<FuseStick> stick;
        const UsersTrash at = usersTrashBeside(t, stick, onStick, {"a.txt", "b.txt"});
        if (!at.error.empty()) GTEST_SKIP() << at.error;
        const std::string home = t.path("home");
        const std::string& dir = at.dir;
        const std::string& trash = at.trash;
        expectChildAnswer(runInChild([&]() -> std::string {
            // On the stick, root's helper, so that the other can have a pid namespace of its own.
            if (!onStick && !becomeTheUser()) return "skip: cannot become the user";
            std::string meanwhile = "the other never moved";
            betweenRenames = [&] {
                // Apart by more than a birth time's grain.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ::unlink(t.path(trash + "/" + LockFile::name).c_str());
                std::function<std::string()> other = [&]() -> std::string {
                    if (::geteuid() == 0 && !becomeTheUser()) return "skip: cannot become the user";
                    const std::optional<Failure> f = failureOf([&] {
                        AnchoredFiles::moveToTrash("b.txt", t.path(dir), home, user, group);
                    });
                    return f ? "b.txt: " + f->errorDescription() : "";
                };
                meanwhile = runInChild(onStick ? inOwnPidNamespace(other) : other);
                if (meanwhile.empty() && t.exists(trash + "/files/a.txt"))
                    meanwhile = "the other's recovery took a.txt on from its live mover";
            };
            lumora::helper_protocol::TrashStaging::setBetweenRenames(runBetweenRenames);
            std::string placed;
            const std::optional<Failure> f = failureOf([&] {
                placed = AnchoredFiles::moveToTrash("a.txt", t.path(dir), home, user, group);
            });
            if (f) return "a.txt: " + f->errorDescription();
            return meanwhile + (placed == "a.txt" ? "" : "; a.txt answered as " + placed);
        }));
        EXPECT_EQ(t.read(trash + "/files/a.txt"), "a.txt");
        EXPECT_EQ(t.read(trash + "/files/b.txt"), "b.txt");
        EXPECT_EQ(outOfSight(t, trash), std::vector<std::string>{});
    }
}

// A step forked now, in a process of its own, that runs when any process asks for it (`run`) and
// answers as `runInChild` does; one never asked ends with this.
class StepOnCall {
  public:
    explicit StepOnCall(std::function<std::string()> step) {
        int go[2], answer[2];
        if (::pipe2(go, O_CLOEXEC) != 0 || ::pipe2(answer, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(go[1]);
            ::close(answer[0]);
            ::alarm(300);
            char asked;
            std::string text = ::read(go[0], &asked, 1) == 1 ? "" : "never asked";
            if (text.empty()) {
                try {
                    text = step();
                } catch (const std::exception& e) {
                    text = std::string("unexpected exception: ") + e.what();
                }
            }
            text.push_back('\0');
            (void)!::write(answer[1], text.data(), text.size());
            ::_exit(0);
        }
        ::close(go[0]);
        ::close(answer[1]);
        go_ = go[1];
        answer_ = answer[0];
    }
    ~StepOnCall() {
        if (go_ >= 0) ::close(go_);
        if (answer_ >= 0) ::close(answer_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    StepOnCall(const StepOnCall&) = delete;
    StepOnCall& operator=(const StepOnCall&) = delete;

    // The step's answer, once it ran.
    std::string run() const {
        if (::write(go_, "g", 1) != 1) return "the step could not be asked";
        std::string text;
        char c;
        while (::read(answer_, &c, 1) == 1 && c != '\0') text.push_back(c);
        return text;
    }

  private:
    pid_t pid_ = -1;
    int go_ = -1;
    int answer_ = -1;
};

// What a mover runs as it has made its item's record, before it writes it.
std::function<void()> asRecordIsWritten;

void runAsRecordIsWritten() {
    // Once: the moves it runs write records of their own.
    lumora::helper_protocol::TrashStaging::setAsRecordIsWritten(nullptr);
    asRecordIsWritten();
}

// What becomes of the Trash's own lock file at `trash` of `t`, in turn (as root): removed,
// replaced by a FIFO, a folder, a link, or linked a second time.
void removeTheLockFile(const TempTree& t, const std::string& trash) {
    // Apart from what was made before by more than a birth time's grain.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::unlink(t.path(trash + "/" + LockFile::name).c_str());
}

void putAFifo(const TempTree& t, const std::string& trash) {
    removeTheLockFile(t, trash);
    (void)::mkfifo(t.path(trash + "/" + LockFile::name).c_str(), 0600);
}

void putAFolder(const TempTree& t, const std::string& trash) {
    removeTheLockFile(t, trash);
    (void)::mkdir(t.path(trash + "/" + LockFile::name).c_str(), 0700);
}

void putALink(const TempTree& t, const std::string& trash) {
    removeTheLockFile(t, trash);
    (void)::symlink(t.file("elsewhere", "").c_str(), t.path(trash + "/" + LockFile::name).c_str());
}

void linkItAgain(const TempTree& t, const std::string& trash) {
    (void)::link(t.path(trash + "/" + LockFile::name).c_str(), t.path("second-link").c_str());
}

void leaveTheLockFile(const TempTree&, const std::string&) {}

// A mover's staging folder, its item in it (between its renames) or its record being written, is
// left by every other mover's recovery while it lives, whatever became of the Trash's lock file
// meanwhile: removed and made anew by the other (the account's cleanup of its Trash folder, or any
// account on a stick without masks, which shows no birth time), replaced by what is no lock file,
// or one the application may only read (a stick showing files 0444, where root's helper may
// write it). The two see two homes (one is the application in a sandbox with a home of its own,
// in a pid namespace of its own, where the other's process number names no process), so that they
// take no lock in one lock file of an account's. The other's move lands, the first's item is still
// its own once the other is done, and goes into "files" with its record, answered there.
TEST(AnchoredFilesInterruptedMove, ALiveMoversFolderIsLeftWhateverBecameOfTheTrashsLockFile) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounts, pid namespaces and becoming the user need root";
    const TrashPlace homeTrashPlace{"the home Trash", std::nullopt};
    const TrashPlace writableByAll{"a stick showing every file 0777", FuseStick::Modes::shown0777};
    const TrashPlace readOnly{"a stick showing files 0444", FuseStick::Modes::shown0444};
    struct Case {
        const char* what;
        const TrashPlace& place;
        void (*fate)(const TempTree&, const std::string& trash);
        MoverKind first;  // in a pid namespace of its own where the other is root's helper
        MoverKind other;  // in a pid namespace of its own unless root's helper
    } cases[] = {
        {"removed and made anew", homeTrashPlace, removeTheLockFile, MoverKind::passwdHome,
         MoverKind::tmpfsHome},
        {"replaced by a FIFO", homeTrashPlace, putAFifo, MoverKind::passwdHome,
         MoverKind::tmpfsHome},
        {"replaced by a folder", homeTrashPlace, putAFolder, MoverKind::passwdHome,
         MoverKind::tmpfsHome},
        {"replaced by a link", homeTrashPlace, putALink, MoverKind::passwdHome,
         MoverKind::tmpfsHome},
        {"linked a second time", homeTrashPlace, linkItAgain, MoverKind::passwdHome,
         MoverKind::tmpfsHome},
        {"removed and made anew", writableByAll, removeTheLockFile, MoverKind::rootsHelper,
         MoverKind::tmpfsHome},
        {"one the application may only read", readOnly, leaveTheLockFile, MoverKind::tmpfsHome,
         MoverKind::rootsHelper},
        {"one the application may only read", readOnly, leaveTheLockFile, MoverKind::rootsHelper,
         MoverKind::tmpfsHome},
    };
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    for (const Case& c : cases) {
        for (const bool itemIn : {true, false}) {
            SCOPED_TRACE(
                std::string(c.what) + ", " + c.place.what + ", " + shownAs(c.first) + " beside " +
                shownAs(c.other) +
                (itemIn ? ", its item between its renames" : ", its record being written"));
            TempTree t;
            std::optional<FuseStick> stick;
            const PairsTrash at = preparedForAPair(t, stick, c.place, 1);
            if (!at.error.empty()) GTEST_SKIP() << at.error;
            const std::string trash = at.trash;
            const StepOnCall fate([&] {
                c.fate(t, trash);
                return std::string();
            });
            std::function<std::string()> otherMoves = [&] {
                return movesBy(c.other, t, at.base + "second", trash, 1);
            };
            if (c.other != MoverKind::rootsHelper) otherMoves = inOwnPidNamespace(otherMoves);
            const StepOnCall other(otherMoves);
            std::function<std::string()> firstMoves = [&] {
                std::string meanwhile = "the other never moved";
                std::function<void()> step = [&] {
                    meanwhile = fate.run();
                    meanwhile += other.run();
                    if (meanwhile.empty() && (t.exists(trash + "/files/first-0") ||
                                              !t.exists(trash + "/info/first-0.trashinfo")))
                        meanwhile = "the other's recovery took the folder of a live mover";
                };
                if (itemIn) {
                    betweenRenames = step;
                    TrashStaging::setBetweenRenames(runBetweenRenames);
                } else {
                    asRecordIsWritten = step;
                    TrashStaging::setAsRecordIsWritten(runAsRecordIsWritten);
                }
                const std::string mine = movesBy(c.first, t, at.base + "first", trash, 1);
                return mine + (meanwhile.empty() ? "" : "; " + meanwhile);
            };
            if (c.other == MoverKind::rootsHelper) firstMoves = inOwnPidNamespace(firstMoves);
            if (!expectChildAnswer(runInChild(firstMoves))) return;
            EXPECT_EQ(t.read(trash + "/files/first-0"), "first-0");
            EXPECT_EQ(t.read(trash + "/files/second-0"), "second-0");
            EXPECT_EQ(outOfSight(t, trash), std::vector<std::string>{});
        }
    }
}

// The application in a sandbox (a pid namespace of its own, where it is process 2, a kernel
// thread's number outside) killed between its item's two renames, and the Trash's lock file then
// removed and made anew by the next move: that move, outside the sandbox, knows the sandboxed mover
// dead by the lock file of its staging folder, whatever process its name gives, and brings its
// item into "files" with its record. In the home Trash and on a stick writable by all.
TEST(AnchoredFilesInterruptedMove, ASandboxedMoverKilledBetweenItsRenamesIsFoundByTheNextMove) {
    if (!runningAsRoot()) GTEST_SKIP() << "pid namespaces and becoming the user need root";
    for (const bool onStick : {false, true}) {
        SCOPED_TRACE(onStick ? "a stick showing every file writable by all" : "the home Trash");
        TempTree t;
        std::optional<FuseStick> stick;
        const UsersTrash at = usersTrashBeside(t, stick, onStick, {"a.txt", "next.txt"});
        if (!at.error.empty()) GTEST_SKIP() << at.error;
        const std::string home = t.path("home");
        const std::string& dir = at.dir;
        const std::string& trash = at.trash;
        if (!expectChildAnswer(runInChild(inOwnPidNamespace(
                [&] { return moveKilledBetweenRenames(t, "a.txt", dir, true); }))))
            return;
        std::vector<std::string> staging;
        for (const std::string& name : listing(t.path(trash)))
            if (isStagingName(name)) staging.push_back(name);
        ASSERT_EQ(staging.size(), 1u);
        ASSERT_TRUE(staging.front().starts_with(".lumora-move-2-")) << staging.front();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // past a birth time's grain
        ASSERT_EQ(::unlink(t.path(trash + "/" + LockFile::name).c_str()), 0);
        expectChildAnswer(runInChild([&]() -> std::string {
            if (!becomeTheUser()) return "skip: cannot become the user";
            const std::optional<Failure> f = failureOf(
                [&] { AnchoredFiles::moveToTrash("next.txt", t.path(dir), home, user, group); });
            return f ? f->errorDescription() : "";
        }));
        EXPECT_EQ(t.read(trash + "/files/a.txt"), "a.txt");
        EXPECT_EQ(t.read(trash + "/files/next.txt"), "next.txt");
        EXPECT_EQ(outOfSight(t, trash), std::vector<std::string>{});
    }
}

// A move whose Trash lost a folder of its own meanwhile ("info" removed as the staging folder is
// made: a system call answers "no such file") fails as the Trash changed, never as the item gone:
// the item stands where it stood.
TEST(AnchoredFilesMove, AnItemInPlaceIsNeverAnsweredGone) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    TempTree t;
    const std::string home = makeHome(t);
    t.file("dir/report.pdf", "pdf");
    ASSERT_NO_THROW(AnchoredFiles::openTrash(home, user, group));
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    TrashStaging::setAfterMaking([](int trash, const char*) {
        TrashStaging::setAfterMaking(nullptr);
        (void)::unlinkat(trash, "info", AT_REMOVEDIR);
    });
    bool busy = false;
    const std::optional<Failure> f = failureOf([&] {
        try {
            AnchoredFiles::moveToTrash("report.pdf", t.path("dir"), home, user, group);
        } catch (const AnchoredFiles::TrashBusy&) {
            busy = true;
            throw;
        }
    });
    TrashStaging::setAfterMaking(nullptr);
    ASSERT_NE(f, std::nullopt);
    EXPECT_TRUE(busy) << f->errorDescription();
    EXPECT_EQ(f->code(), EBUSY);
    EXPECT_NE(lumora::helper_protocol::removalFailureKindOf(f->code()),
              lumora::helper_protocol::RemovalFailureKind::gone);
    EXPECT_EQ(t.read("dir/report.pdf"), "pdf");
}

// The step a mover runs right after it made its staging folder, or its folder's lock file.
std::function<void()> asFolderIsMade;

void runAsFolderIsMade(int, const char*) {
    // Once: the moves it runs make folders of their own.
    lumora::helper_protocol::TrashStaging::setAfterMaking(nullptr);
    asFolderIsMade();
}

void runAsLockFileIsMade(int) {
    lumora::helper_protocol::TrashStaging::setAfterMakingLockFile(nullptr);
    asFolderIsMade();
}

// A staging folder taken by the recovery of a mover that sees another home before its maker locked
// it (the maker's making lock in a lock file the other does not take: the Trash's own one the
// application may only read, or one replaced), nothing in it yet, costs its maker nothing but the
// folder: it makes another, and both moves land. Taken as it is made, or once its lock file is made
// and not yet locked.
TEST(AnchoredFilesInterruptedMove, AFolderTakenBeforeItsMakerLockedItIsMadeAgain) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounts, pid namespaces and becoming the user need root";
    const TrashPlace homeTrashPlace{"the home Trash", std::nullopt};
    const TrashPlace readOnly{"a stick showing files 0444", FuseStick::Modes::shown0444};
    struct Case {
        const char* what;
        const TrashPlace& place;
        void (*fate)(const TempTree&, const std::string& trash);
        bool lockFileMade;
    } cases[] = {
        {"its lock file replaced by a FIFO", homeTrashPlace, putAFifo, false},
        {"its lock file replaced by a FIFO", homeTrashPlace, putAFifo, true},
        {"its lock file one the application may only read", readOnly, leaveTheLockFile, false},
        {"its lock file one the application may only read", readOnly, leaveTheLockFile, true},
    };
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.place.what) + ", " + c.what +
                     (c.lockFileMade ? ", taken once its lock file is made" : ", taken as made"));
        TempTree t;
        std::optional<FuseStick> stick;
        const PairsTrash at = preparedForAPair(t, stick, c.place, 1);
        if (!at.error.empty()) GTEST_SKIP() << at.error;
        const std::string trash = at.trash;
        // The Trash made, its lock file with it.
        ASSERT_EQ(::chown(t.file(at.base + "first/made", "made").c_str(), user, group), 0);
        ASSERT_NO_THROW(AnchoredFiles::moveToTrash("made", t.path(at.base + "first"),
                                                   t.path("home"), user, group));
        c.fate(t, trash);
        const StepOnCall other(inOwnPidNamespace(
            [&] { return movesBy(MoverKind::tmpfsHome, t, at.base + "second", trash, 1); }));
        expectChildAnswer(runInChild([&] {
            std::string meanwhile = "the other never moved";
            asFolderIsMade = [&] { meanwhile = other.run(); };
            if (c.lockFileMade)
                TrashStaging::setAfterMakingLockFile(runAsLockFileIsMade);
            else
                TrashStaging::setAfterMaking(runAsFolderIsMade);
            const std::string mine = movesBy(MoverKind::passwdHome, t, at.base + "first", trash, 1);
            return mine + (meanwhile.empty() ? "" : "; the other: " + meanwhile);
        }));
        EXPECT_EQ(t.read(trash + "/files/first-0"), "first-0");
        EXPECT_EQ(t.read(trash + "/files/second-0"), "second-0");
        EXPECT_EQ(outOfSight(t, trash), std::vector<std::string>{});
    }
}

// ---- where each lock is taken ---------------------------------------------------------------

// An older mover's staging folder, which holds no lock file of its own (one of a build before
// staging folders held one, running beside this one), is judged by the part of the Trash's lock
// files that stands for it; where the Trash's own lock file keeps none (replaced by a FIFO) and
// only the account's can be had, the one only movers of this home take, a mover of another home
// may be at work in it, so the process its name gives tells: one that lives keeps it, one gone
// leaves it to the next move, which finishes it.
TEST(AnchoredFilesInterruptedMove,
     AnOlderMoversFolderJudgedInTheAccountsLockFileAloneGoesByItsProcess) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    const pid_t live = ::fork();
    if (live == 0) {
        ::alarm(120);
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(live, 0);
    for (const bool lives : {true, false}) {
        SCOPED_TRACE(lives ? "its process lives" : "its process is gone");
        TempTree t;
        const std::string home = makeHome(t);
        t.file("dir/report.pdf", "pdf");
        t.file("dir/next.txt", "next");
        ASSERT_EQ(moveKilledBetweenRenames(t, "report.pdf"), "");
        std::vector<std::string> held = trashHolds(t);
        ASSERT_TRUE(!held.empty() && isStagingName(held[0]));
        // As an older mover leaves it: no lock file of its own, named by its process.
        const std::string older = ".lumora-move-" + std::to_string(lives ? live : 4194304) + "-0";
        ASSERT_EQ(::unlink(t.path(homeTrash + "/" + held[0] + "/" + LockFile::name).c_str()), 0);
        ASSERT_EQ(::rename(t.path(homeTrash + "/" + held[0]).c_str(),
                           t.path(homeTrash + "/" + older).c_str()),
                  0);
        ASSERT_EQ(::unlink(t.path(homeTrash + "/" + LockFile::name).c_str()), 0);
        ASSERT_EQ(::mkfifo(t.path(homeTrash + "/" + LockFile::name).c_str(), 0600), 0);
        EXPECT_EQ(AnchoredFiles::moveToTrash("next.txt", t.path("dir"), home, user, group),
                  "next.txt");
        EXPECT_EQ(t.exists(homeTrash + "/" + older), lives);
        EXPECT_EQ(t.exists(homeTrash + "/files/report.pdf"), !lives);
        if (!lives) {
            EXPECT_EQ(t.read(homeTrash + "/files/report.pdf"), "pdf");
            EXPECT_EQ(outOfSight(t, homeTrash), std::vector<std::string>{});
        }
    }
    ::kill(live, SIGKILL);
    ::waitpid(live, nullptr, 0);
}

// Root's helper waiting for the Trash's making lock in the account's lock file, which the account
// holds (a process of its own holding it for good), holds nothing in the Trash's own lock file
// meanwhile: every mover and recovery takes the account's file first. So a mover of another home
// (the application with "HOME" elsewhere), which finds a lock folder of its own and the Trash's own
// lock file, is not held back by the waiting one: its recovery takes the Trash's making lock and an
// empty staging folder a dead mover left goes, and its move lands. The waiting move is refused in
// time, its item in place.
TEST(AnchoredFilesMove, AMoverWaitingInTheAccountsLockFileHoldsNothingInTheTrashsOwn) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick and becoming the user need root";
    TempTree t;
    std::optional<FuseStick> stick;
    // Files shown 0755, so that the Trash's own lock file is one others may open.
    const PairsTrash at = preparedForAPair(t, stick, {"", FuseStick::Modes::shown0755}, 1);
    if (!at.error.empty()) GTEST_SKIP() << at.error;
    const std::string trash = at.trash;
    ASSERT_EQ(::chown(t.file(at.base + "first/made", "made").c_str(), user, group), 0);
    ASSERT_NO_THROW(
        AnchoredFiles::moveToTrash("made", t.path(at.base + "first"), t.path("home"), user, group));
    const std::string locks =
        t.path("home/" + std::string(lumora::helper_protocol::AccountLocks::folderPath));
    const std::vector<std::string> lockFiles = listing(locks);
    ASSERT_EQ(lockFiles.size(), 1u) << "no lock file of the account's for the stick's Trash";
    const lumora::platform::FileDescriptor lockFolder(
        ::open(locks.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const LockFile::Held theAccounts =
        LockFile::take({lockFolder.get(), lockFiles[0]}, LockFile::Part::making, true);
    ASSERT_EQ(theAccounts.lock, LockFile::Lock::taken);
    const std::string left = trash + "/.lumora-move-4194304-0";
    t.folder(left);
    const StepOnCall other(
        [&] { return movesBy(MoverKind::homeElsewhere, t, at.base + "second", trash, 1); });
    static std::function<void()> asItWaits;
    std::string meanwhile = "the other never moved";
    asItWaits = [&] {
        LockFile::setAsItWaits(nullptr);
        meanwhile = other.run();
        if (meanwhile.empty() && t.exists(left))
            meanwhile = "the other's recovery could not take the making lock";
    };
    LockFile::setAsItWaits([] { asItWaits(); });
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    const auto patience = TrashStaging::setMakingPatience(std::chrono::milliseconds(300));
    const std::string mine = movesBy(MoverKind::rootsHelper, t, at.base + "first", trash, 1);
    TrashStaging::setMakingPatience(patience);
    LockFile::setAsItWaits(nullptr);
    EXPECT_EQ(meanwhile, "");
    EXPECT_NE(mine.find("another process holds the Trash"), std::string::npos) << mine;
    EXPECT_EQ(t.read(at.base + "first/first-0"), "first-0");
    EXPECT_EQ(t.read(trash + "/files/second-0"), "second-0");
    EXPECT_FALSE(t.exists(left));
}

// The owner prober of a Trash on a FUSE file system beside a prober of another home (each finding
// a lock file of its account's in a lock folder of its own, as the Trash's own lock file is one
// others may read) takes its probing lock where every prober of the Trash does, in the Trash's own
// lock file: the other's settle of probes left, which holds that lock exclusively, leaves the probe
// folder the first is at work with.
namespace {
bool probeLeft = false;
std::function<bool()> otherProber;

void proberOfAnotherHome(int folder, const char* name) {
    lumora::platform::FileSystemOwners::setAfterMakingProbeFolder(nullptr);
    (void)otherProber();
    struct stat st;
    probeLeft = ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
}
}  // namespace

TEST(AnchoredFilesMove, ProbersOfTwoHomesTakeTheProbingLockInTheTrashsOwnLockFile) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE file system needs root";
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    TempTree t;
    // Showing what is made as made, so that a probe folder is made and examined.
    std::optional<FuseStick> stick;
    if (!madeStick(t, stick, FuseStick::Modes::asMade)) GTEST_SKIP() << stick->error();
    const std::string trash = t.folder("stick/.Trash-0", 0700);
    auto opened = [&](const std::string& folder) {
        return lumora::platform::FileDescriptor(
            ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    };
    const lumora::platform::FileDescriptor trashFolder = opened(trash);
    ASSERT_TRUE(LockFile::make(trashFolder.get()));
    ASSERT_EQ(::chmod((trash + "/" + LockFile::name).c_str(), 0644), 0);
    const lumora::platform::FileDescriptor first = opened(t.folder("locks-first", 0700));
    const lumora::platform::FileDescriptor second = opened(t.folder("locks-second", 0700));
    ASSERT_TRUE(LockFile::make({first.get(), "trash"}));
    ASSERT_TRUE(LockFile::make({second.get(), "trash"}));
    TrashStaging::OwnersKept firstHome(trashFolder.get(), [&] {
        return std::optional<LockFile::At>(LockFile::At{first.get(), "trash"});
    });
    TrashStaging::OwnersKept secondHome(trashFolder.get(), [&] {
        return std::optional<LockFile::At>(LockFile::At{second.get(), "trash"});
    });
    otherProber = [&] { return secondHome(); };
    probeLeft = false;
    lumora::platform::FileSystemOwners::setAfterMakingProbeFolder(proberOfAnotherHome);
    EXPECT_TRUE(firstHome());
    lumora::platform::FileSystemOwners::setAfterMakingProbeFolder(nullptr);
    EXPECT_TRUE(probeLeft);
    EXPECT_EQ(listing(trash), std::vector<std::string>{LockFile::name});
}

// Where a mover and the recovery beside it make out each other's making lock in no lock file (the
// Trash's own replaced, and the recovery holding it in a lock file of its account's the mover does
// not take), the recovery may find the mover's folder empty, just made, and judge it by the
// process its name gives (none in the recovery's pid namespace). What the mover puts in it after
// that is the mover's all the same: the recovery, which found it empty, takes nothing of it, and
// the move lands with its record.
namespace {
int toRecovery[2] = {-1, -1};  // the mover's word that it is where it waits
int toMover[2] = {-1, -1};     // the recovery's word to go on

void tellAndWait(int tell, int wait) {
    char c = 'x';
    (void)!::write(tell, &c, 1);
    (void)!::read(wait, &c, 1);
}

void moverWaits(int, const char*) {
    lumora::helper_protocol::TrashStaging::setAfterMaking(nullptr);
    tellAndWait(toRecovery[1], toMover[0]);
}

void moverWaitsWithItsRecord() {
    lumora::helper_protocol::TrashStaging::setAsRecordIsWritten(nullptr);
    tellAndWait(toRecovery[1], toMover[0]);
}

void recoveryLetsTheMoverOn(const char*) {
    lumora::helper_protocol::TrashStaging::setAsRecoveryLocks(nullptr);
    tellAndWait(toMover[1], toRecovery[0]);
}
}  // namespace

TEST(AnchoredFilesInterruptedMove, AFolderARecoveryFoundEmptyIsLeftToTheMoverThatFilledItSince) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    namespace TrashStaging = lumora::helper_protocol::TrashStaging;
    TempTree t;
    const std::string home = makeHome(t);
    t.file("dir/first.txt", "first");
    t.file("dir/a.txt", "a");
    ASSERT_EQ(AnchoredFiles::moveToTrash("first.txt", t.path("dir"), home, user, group),
              "first.txt");
    ASSERT_EQ(::unlink(t.path(homeTrash + "/" + LockFile::name).c_str()), 0);
    ASSERT_EQ(::mkfifo(t.path(homeTrash + "/" + LockFile::name).c_str(), 0600), 0);
    const lumora::platform::FileDescriptor locks(
        ::open(t.folder("recovery-locks", 0700).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(LockFile::make({locks.get(), "trash"}));
    ASSERT_EQ(::pipe2(toRecovery, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(toMover, O_CLOEXEC), 0);
    const pid_t mover = ::fork();
    if (mover == 0) {
        ::alarm(60);
        TrashStaging::setAfterMaking(moverWaits);
        TrashStaging::setAsRecordIsWritten(moverWaitsWithItsRecord);
        std::string placed;
        try {
            placed = AnchoredFiles::moveToTrash("a.txt", t.path("dir"), home, user, group);
        } catch (...) {
        }
        ::_exit(placed == "a.txt" ? 0 : 1);
    }
    ASSERT_GT(mover, 0);
    char c;
    ASSERT_EQ(::read(toRecovery[0], &c, 1), 1);  // its folder made, empty
    expectChildAnswer(runInChild(inOwnPidNamespace([&]() -> std::string {
        TrashStaging::setAsRecoveryLocks(recoveryLetsTheMoverOn);
        const AnchoredFiles::Trash trash = AnchoredFiles::openTrash(home, user, group);
        TrashStaging::OwnersKept owners(trash.folder.get(), [&] {
            return std::optional<LockFile::At>(LockFile::At{locks.get(), "trash"});
        });
        const lumora::platform::FileDescriptor top(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        TrashStaging::recover(trash, {top.get(), "/"}, user, group, nullptr, &owners);
        return "";
    })));
    (void)!::write(toMover[1], "x", 1);  // the mover goes on from its record
    int status = 0;
    ASSERT_EQ(::waitpid(mover, &status, 0), mover);
    for (int* ends : {toRecovery, toMover}) {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the move failed";
    EXPECT_EQ(t.read(homeTrash + "/files/a.txt"), "a");
    EXPECT_EQ(outOfSight(t, homeTrash), std::vector<std::string>{});
}

// The staging folder of the Trash's own mover, removed between the reservation of its item's
// name and the item's coming in (the user clearing their Trash folder, or another's recovery
// taking it for one left), refuses the move as the Trash busy and says why, of the item, which
// stands where it stood; the record reserved goes with it.
std::string trashOfRemovedStaging;

void removeTheStagingFolder() {
    lumora::helper_protocol::TrashStaging::setAsRecordIsWritten(nullptr);
    for (const std::string& name : listing(trashOfRemovedStaging)) {
        if (!name.starts_with(".lumora-move-")) continue;
        const std::string folder = trashOfRemovedStaging + "/" + name;
        for (const std::string& entry : listing(folder)) ::unlink((folder + "/" + entry).c_str());
        ::rmdir(folder.c_str());
    }
}

TEST(AnchoredFilesInterruptedMove, AStagingFolderRemovedBeforeItsItemCameInSaysSo) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    TempTree t;
    const std::string home = makeHome(t);
    t.file("dir/report.pdf", "pdf");
    ASSERT_NO_THROW(AnchoredFiles::openTrash(home, user, group));
    trashOfRemovedStaging = t.path(homeTrash);
    lumora::helper_protocol::TrashStaging::setAsRecordIsWritten(removeTheStagingFolder);
    bool busy = false;
    const std::optional<Failure> f = failureOf([&] {
        try {
            AnchoredFiles::moveToTrash("report.pdf", t.path("dir"), home, user, group);
        } catch (const AnchoredFiles::TrashBusy&) {
            busy = true;
            throw;
        }
    });
    lumora::helper_protocol::TrashStaging::setAsRecordIsWritten(nullptr);
    ASSERT_TRUE(f);
    EXPECT_TRUE(busy);
    EXPECT_EQ(f->code(), EBUSY);
    EXPECT_EQ(f->operation(), "move report.pdf (its folder in the Trash was removed)");
    EXPECT_EQ(t.read("dir/report.pdf"), "pdf");
    EXPECT_EQ(outOfSight(t, homeTrash), std::vector<std::string>{});
    EXPECT_EQ(listing(t.path(homeTrash + "/files")), std::vector<std::string>{});
}

// The account holding its own prober's lock for good, beside 30 staging folders on a stick that
// shows every folder as theirs, holds a move of root's helper for one wait at most: whether the
// stick keeps owners is learnt once for the move, not again for each staging folder.
TEST(AnchoredFilesHelperTrash, AProbingLockHeldForGoodIsWaitedForOnceBesideManyStagingFolders) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
    namespace FileSystemOwners = lumora::platform::FileSystemOwners;
    TempTree t;
    makeHome(t);
    FuseStick stick(t.folder("stick"), user, group, FuseStick::Renames::plain,
                    FuseStick::Modes::shown0755);
    if (!stick.error().empty()) GTEST_SKIP() << stick.error();
    const std::string trash = "stick/.Trash-" + std::to_string(user);
    t.file("stick/dir/first.txt", "first");
    t.file("stick/dir/next.txt", "next");
    ASSERT_NO_THROW(
        AnchoredFiles::moveToTrash("first.txt", t.path("stick/dir"), t.path("home"), user, group));
    for (int k = 0; k < 30; ++k)
        t.file(trash + "/.lumora-move-4194304-" + std::to_string(k) + "/x", "x");
    const LockFile::Held probing = partHeld(t.path(trash), LockFile::Part::probing, true);
    ASSERT_EQ(probing.lock, LockFile::Lock::taken);
    lockWaits = 0;
    LockFile::setAsItWaits(countLockWait);
    const auto patience = FileSystemOwners::setProbingPatience(std::chrono::milliseconds(20));
    (void)failureOf([&] {
        AnchoredFiles::moveToTrash("next.txt", t.path("stick/dir"), t.path("home"), user, group);
    });
    FileSystemOwners::setProbingPatience(patience);
    LockFile::setAsItWaits(nullptr);
    EXPECT_LE(lockWaits, 1);
}

// A probe of the stick's owners that a prober which died left in a FUSE stick's Trash folder (a
// file or a folder, whatever process its name gives) goes with the next move into that Trash,
// the user's own or root's for them, though that move holds the Trash's making lock as it probes;
// also where the stick shows every file writable by all: the probing lock lies in the Trash's own
// lock file there too, which every prober of the account finds whatever home it sees.
TEST(AnchoredFilesMove, AProbeLeftInAStickTrashGoesWithTheNextMove) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
    for (const auto& [userMoves, modes] : {std::pair{true, FuseStick::Modes::shown0755},
                                           std::pair{false, FuseStick::Modes::shown0755},
                                           std::pair{true, FuseStick::Modes::shown0777},
                                           std::pair{false, FuseStick::Modes::shown0777}}) {
        const bool asUser = userMoves;  // a lambda may not capture a structured binding
        SCOPED_TRACE(std::string(asUser ? "the user's move" : "root's move") +
                     (modes == FuseStick::Modes::shown0777 ? ", every file shown 0777" : ""));
        TempTree t;
        ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
        const std::string home = makeHome(t);
        FuseStick stick(t.folder("stick"), user, group, FuseStick::Renames::plain, modes);
        if (!stick.error().empty()) GTEST_SKIP() << stick.error();
        const std::string trash = "stick/.Trash-" + std::to_string(user);
        t.file("stick/dir/first.txt", "first");
        t.file("stick/dir/next.txt", "next");
        ASSERT_NO_THROW(
            AnchoredFiles::moveToTrash("first.txt", t.path("stick/dir"), home, user, group));
        t.file(trash + "/.lumora-owners-4194304-0", "");
        t.folder(trash + "/.lumora-owners-1-0");
        expectChildAnswer(runInChild([&]() -> std::string {
            if (asUser && !becomeTheUser()) return "skip: cannot become the user";
            const std::optional<Failure> f = failureOf([&] {
                AnchoredFiles::moveToTrash("next.txt", t.path("stick/dir"), home, user, group);
            });
            return f ? f->errorDescription() : "";
        }));
        EXPECT_EQ(outOfSight(t, trash), std::vector<std::string>{});
        EXPECT_EQ(t.read(trash + "/files/next.txt"), "next");
    }
}

// A recovery beside a maker between making its staging folder and locking it (here of another pid
// namespace: its name gives a number no process here has) asks for no lock of that folder at all,
// not even for a moment and let go, as another process sees the calls it makes; with no maker at
// work, it locks the folder and it goes.
TEST(AnchoredFilesInterruptedMove, ARecoveryAsksForNoLockOfAFolderItsMakerHasNotYetLocked) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    for (const bool makerAtWork : {true, false}) {
        SCOPED_TRACE(makerAtWork ? "its maker at work" : "no maker");
        TempTree t;
        const std::string home = makeHome(t);
        ASSERT_NO_THROW(AnchoredFiles::openTrash(home, user, group));
        makeLockFile(t, homeTrash);
        const std::string staging = homeTrash + "/.lumora-move-4194304-0";
        t.folder(staging, 0700);
        const struct stat folder = t.status(staging);
        const struct stat lockFile = t.status(homeTrash + "/" + LockFile::name);
        LockFile::Held making;
        if (makerAtWork) {
            making = makingLockOf(t.path(homeTrash));
            ASSERT_EQ(making.lock, LockFile::Lock::taken);
        }
        t.file("dir/next.txt", "next");
        const lumora::testing::LockCalls traced = lumora::testing::lockCallsOf(
            [&] { AnchoredFiles::moveToTrash("next.txt", t.path("dir"), home, user, group); });
        if (traced.error.starts_with("skip:")) GTEST_SKIP() << traced.error;
        ASSERT_EQ(traced.error, "");
        int onTheFolder = 0;
        for (const lumora::testing::LockCall& call : traced.calls) {
            const bool itsPart =
                call.range && call.device == lockFile.st_dev && call.inode == lockFile.st_ino &&
                call.start <= LockFile::Part::of(folder) &&
                (call.length == 0 || call.start + call.length > LockFile::Part::of(folder));
            const bool itself = call.device == folder.st_dev && call.inode == folder.st_ino;
            if ((itsPart || itself) && call.type != F_UNLCK && call.type != LOCK_UN) ++onTheFolder;
        }
        // With no maker, a mover's own folder made after it went may have its inode: at least one.
        if (makerAtWork) {
            EXPECT_EQ(onTheFolder, 0);
        } else {
            EXPECT_GE(onTheFolder, 1);
        }
        EXPECT_EQ(t.exists(staging), makerAtWork);
        EXPECT_EQ(t.read(homeTrash + "/files/next.txt"), "next");
    }
}

// ---- move to Trash ---------------------------------------------------------------------

TEST(AnchoredFilesMove, NumberedNamesKeepTheExtension) {
    struct Case {
        const char* name;
        int number;
        const char* expected;
    } cases[] = {
        {"report.pdf", 2, "report 2.pdf"},
        {"Photos", 2, "Photos 2"},
        {"archive.tar.gz", 2, "archive.tar 2.gz"},
        {".bashrc", 3, ".bashrc 3"},
        {"notes.", 2, "notes. 2"},
        {"x", 9999, "x 9999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnchoredFiles::numberedName(c.name, c.number), c.expected) << c.name;
}

TEST(AnchoredFilesMove, TrashInfoRecordsEncodedPathAndLocalDate) {
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 7;
    when.tm_min = 8;
    when.tm_sec = 9;
    EXPECT_EQ(lumora::helper_protocol::TrashInfo::text("/a b/\xC3\xA9%~_-.txt", when),
              "[Trash Info]\nPath=/a%20b/%C3%A9%25~_-.txt\nDeletionDate=2024-03-05T07:08:09\n");
}

TEST(AnchoredFilesMove, MissingTrashIsCreatedForTheUserAndTheItemHandedOver) {
    if (!runningAsRoot()) GTEST_SKIP() << "handing items to another user needs root";
    TempTree t;
    std::string home = makeHome(t);
    t.folder("dir/My Docs");
    t.file("dir/My Docs/report.pdf", "pdf");
    std::string name =
        AnchoredFiles::moveToTrash("report.pdf", t.path("dir/My Docs"), home, user, group);

    EXPECT_EQ(name, "report.pdf");
    EXPECT_FALSE(t.exists("dir/My Docs/report.pdf"));
    const std::string trash = "home/.local/share/Trash";
    EXPECT_EQ(t.read(trash + "/files/report.pdf"), "pdf");
    for (const std::string& folder : {std::string("home/.local"), std::string("home/.local/share"),
                                      trash, trash + "/files", trash + "/info"}) {
        struct stat st = t.status(folder);
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << folder;
        EXPECT_EQ(st.st_uid, user) << folder;
        EXPECT_EQ(st.st_gid, group) << folder;
        EXPECT_EQ(st.st_mode & 07777, 0700u) << folder;
    }
    EXPECT_EQ(t.status(trash + "/files/report.pdf").st_uid, user);

    const std::string record = trash + "/info/report.pdf.trashinfo";
    std::string info = t.read(record);
    std::string head =
        "[Trash Info]\nPath=" + t.root() + "/dir/My%20Docs/report.pdf\nDeletionDate=";
    ASSERT_EQ(info.rfind(head, 0), 0u) << info;
    std::string date = info.substr(head.size());
    ASSERT_EQ(date.size(), 20u) << date;  // YYYY-MM-DDThh:mm:ss and a line break
    EXPECT_EQ(date[4], '-');
    EXPECT_EQ(date[10], 'T');
    EXPECT_EQ(date[16], ':');
    EXPECT_EQ(date[19], '\n');
    EXPECT_EQ(t.status(record).st_uid, user);
    EXPECT_EQ(t.status(record).st_mode & 07777, 0600u);
}

TEST(AnchoredFilesMove, TakenNamesGiveTheNextNumber) {
    if (!runningAsRoot()) GTEST_SKIP() << "a Trash of another user needs root";
    TempTree t;
    std::string home = makeHome(t);
    for (const char* folder : {"home/.local", "home/.local/share", "home/.local/share/Trash",
                               "home/.local/share/Trash/files", "home/.local/share/Trash/info"}) {
        t.folder(folder, 0700);
        ASSERT_EQ(::chown(t.path(folder).c_str(), user, group), 0);
    }
    t.file("home/.local/share/Trash/files/report.pdf", "old");
    t.file("home/.local/share/Trash/files/report 2.pdf", "older");
    t.file("dir/report.pdf", "new");
    EXPECT_EQ(AnchoredFiles::moveToTrash("report.pdf", t.path("dir"), home, user, group),
              "report 3.pdf");
    EXPECT_EQ(t.read("home/.local/share/Trash/files/report 3.pdf"), "new");
    EXPECT_EQ(t.read("home/.local/share/Trash/files/report.pdf"), "old");
    EXPECT_TRUE(t.exists("home/.local/share/Trash/info/report 3.pdf.trashinfo"));
    EXPECT_FALSE(t.exists("home/.local/share/Trash/info/report.pdf.trashinfo"));

    // A record whose item is gone still holds its name.
    t.file("home/.local/share/Trash/info/notes 2.txt.trashinfo", "kept");
    t.file("home/.local/share/Trash/files/notes.txt");
    t.file("dir/notes.txt");
    EXPECT_EQ(AnchoredFiles::moveToTrash("notes.txt", t.path("dir"), home, user, group),
              "notes 3.txt");
    EXPECT_EQ(t.read("home/.local/share/Trash/info/notes 2.txt.trashinfo"), "kept");
}

TEST(AnchoredFilesMove, TrashFolderThatIsALinkIsRefused) {
    if (!runningAsRoot()) GTEST_SKIP() << "a home of another user needs root";
    struct Case {
        const char* link;
        const char* operation;
    } cases[] = {
        {"home/.local", "open .local"},
        {"home/.local/share", "open .local/share"},
        {"home/.local/share/Trash", "open .local/share/Trash"},
        {"home/.local/share/Trash/files", "open .local/share/Trash/files"},
    };
    for (const auto& c : cases) {
        TempTree t;
        std::string home = makeHome(t);
        std::string where = c.link;
        std::string parent = where.substr(0, where.rfind('/'));
        t.folder(parent, 0700);
        for (std::string f = parent; f != "home"; f = f.substr(0, f.rfind('/')))
            ASSERT_EQ(::chown(t.path(f).c_str(), user, group), 0);
        t.folder("elsewhere");
        t.link(where, t.path("elsewhere"));
        t.file("dir/item");
        EXPECT_EQ(failureOf([&] {
                      AnchoredFiles::moveToTrash("item", t.path("dir"), home, user, group);
                  }),
                  Failure(c.operation, ENOTDIR))
            << c.link;
        EXPECT_TRUE(t.exists("dir/item"));
        EXPECT_TRUE(listing(t.path("elsewhere")).empty()) << c.link;
    }
}

// Root puts nothing where the user could not reach it as their own: every folder from the home
// down to the Trash is theirs, or the move fails naming the first that is not (a ~/.local that a
// helper killed as it made it left root's, say).
TEST(AnchoredFilesMove, TrashOfAnotherUserIsRefused) {
    if (!runningAsRoot()) GTEST_SKIP() << "folders of other users need root";
    constexpr uid_t stranger = 4242;
    struct Case {
        const char* folder;
        uid_t owner;
        const char* operation;
    } cases[] = {
        {"home/.local", 0, ".local is not the user's folder"},
        {"home/.local/share", stranger, ".local/share is not the user's folder"},
        {"home/.local/share/Trash", stranger, ".local/share/Trash is not the user's folder"},
        {"home/.local/share/Trash/files", stranger,
         ".local/share/Trash/files is not the user's folder"},
        {"home/.local/share/Trash/info", stranger,
         ".local/share/Trash/info is not the user's folder"},
    };
    for (const auto& c : cases) {
        TempTree t;
        std::string home = makeHome(t);
        t.folder("home/.local/share/Trash/files", 0700);
        t.folder("home/.local/share/Trash/info", 0700);
        for (const char* f : {"home/.local", "home/.local/share", "home/.local/share/Trash",
                              "home/.local/share/Trash/files", "home/.local/share/Trash/info"})
            ASSERT_EQ(::chown(t.path(f).c_str(), user, group), 0);
        ASSERT_EQ(::chown(t.path(c.folder).c_str(), c.owner, c.owner), 0);
        t.file("dir/item");
        EXPECT_EQ(failureOf([&] {
                      AnchoredFiles::moveToTrash("item", t.path("dir"), home, user, group);
                  }),
                  Failure(c.operation, EPERM))
            << c.folder;
        EXPECT_TRUE(t.exists("dir/item"));
    }
}

TEST(AnchoredFilesMove, OnlySingleLinkedFilesAndLinksAreHandedOver) {
    if (!runningAsRoot()) GTEST_SKIP() << "handing items to another user needs root";
    TempTree t;
    std::string home = makeHome(t);
    t.file("outside/shared", "secret");
    t.file("outside/target");
    t.folder("dir/bundle/sub");
    t.file("dir/bundle/sub/plain");
    ASSERT_EQ(::link(t.path("outside/shared").c_str(), t.path("dir/bundle/hardlink").c_str()), 0);
    t.link("dir/bundle/symlink", t.path("outside/target"));
    ASSERT_EQ(::mkfifo(t.path("dir/bundle/pipe").c_str(), 0600), 0);
    ASSERT_EQ(::mknod(t.path("dir/bundle/device").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);

    ASSERT_EQ(AnchoredFiles::moveToTrash("bundle", t.path("dir"), home, user, group), "bundle");
    const std::string moved = "home/.local/share/Trash/files/bundle";
    EXPECT_EQ(t.status(moved).st_uid, user);
    EXPECT_EQ(t.status(moved + "/sub").st_uid, user);
    EXPECT_EQ(t.status(moved + "/sub/plain").st_uid, user);
    EXPECT_EQ(t.status(moved + "/sub/plain").st_gid, group);
    EXPECT_EQ(t.status(moved + "/symlink").st_uid, user);  // the link itself
    EXPECT_EQ(t.status("outside/target").st_uid, 0u);      // not its target
    EXPECT_EQ(t.status(moved + "/hardlink").st_uid, 0u);   // its inode lives elsewhere too
    EXPECT_EQ(t.status("outside/shared").st_uid, 0u);
    EXPECT_EQ(t.status(moved + "/pipe").st_uid, 0u);
    EXPECT_EQ(t.status(moved + "/device").st_uid, 0u);
}

TEST(AnchoredFilesMove, HardLinkedItemIsMovedButKeepsItsOwner) {
    if (!runningAsRoot()) GTEST_SKIP() << "handing items to another user needs root";
    TempTree t;
    std::string home = makeHome(t);
    t.file("dir/item", "data");
    ASSERT_EQ(::link(t.path("dir/item").c_str(), t.path("twin").c_str()), 0);
    ASSERT_EQ(AnchoredFiles::moveToTrash("item", t.path("dir"), home, user, group), "item");
    EXPECT_FALSE(t.exists("dir/item"));
    EXPECT_EQ(t.status("home/.local/share/Trash/files/item").st_uid, 0u);
    EXPECT_EQ(t.status("twin").st_uid, 0u);
}

TEST(AnchoredFilesMove, OrdinaryProcessCannotGiveANewTrashAway) {
    if (!runningAsRoot()) GTEST_SKIP() << "changing to the user nobody needs root";
    constexpr uid_t nobody = 65534;
    TempTree t;
    std::string home = t.folder("home");
    ASSERT_EQ(::chown(home.c_str(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
    std::string answer = runInChild([&]() -> std::string {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) return "skip: cannot become nobody";
        std::optional<Failure> f = failureOf([&] { AnchoredFiles::openTrash(home, user, group); });
        if (f != Failure(".local is not the user's folder", EPERM))
            return "wrong failure: " + describe(f);
        return "";
    });
    expectChildAnswer(answer);
}

// ---- names too long for their record -----------------------------------------------------

// A name of `bytes` bytes: ASCII letters, or Japanese ones (three bytes each) padded with ASCII,
// followed by `extension` (with its dot; counted in the bytes).
std::string nameOf(std::size_t bytes, bool japanese, const std::string& extension) {
    static const char* const letters[] = {"日", "本", "語", "の", "長", "い", "名", "前"};
    std::string name;
    const std::size_t stem = bytes - extension.size();
    for (std::size_t i = 0; japanese && name.size() + 3 <= stem; ++i) name += letters[i % 8];
    while (name.size() < stem) name += static_cast<char>('a' + name.size() % 26);
    return name + extension;
}

// The UTF-16 units of `name`, as NTFS and exFAT count a name's length.
std::size_t utf16Units(const std::string& name) {
    std::size_t units = 0;
    for (unsigned char c : name)
        if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
    return units;
}

// Names whose record (the name and ".trashinfo") passes 255 bytes.
std::vector<std::string> longNames() {
    return {nameOf(246, false, ".txt"), nameOf(250, false, ""),    nameOf(255, false, ".txt"),
            nameOf(246, true, ".txt"),  nameOf(250, true, ".txt"), nameOf(255, true, "")};
}

// What is wrong with the Trash `trash` once the item `name` holding `data` went in from
// `original` (as its record gives it): "" where "files" holds it alone, under its own name or
// under a shortened one of whole characters that keeps its extension and fits 255 bytes with the
// record's suffix, and its record in "info" names the whole original.
std::string takenWhole(const TempTree& t, const std::string& trash, const std::string& name,
                       const std::string& original, const std::string& data) {
    namespace path = lumora::platform::path;
    const std::vector<std::string> files = listing(t.path(trash + "/files"));
    if (files.size() != 1) return "files holds " + std::to_string(files.size()) + " entries";
    const std::string& placed = files.front();
    if (t.read(trash + "/files/" + placed) != data) return "another item in files: " + placed;
    if (placed != name &&
        (placed.size() > 245 || !lumora::platform::text::isValidUTF8(placed) ||
         path::extension(placed) != path::extension(name) ||
         !path::deletingExtension(name).starts_with(path::deletingExtension(placed))))
        return "named " + placed;
    if (listing(t.path(trash + "/info")) != std::vector<std::string>{placed + ".trashinfo"})
        return "no record of its own";
    const std::string record = t.read(trash + "/info/" + placed + ".trashinfo");
    const std::string recorded =
        "[Trash Info]\nPath=" + lumora::helper_protocol::TrashInfo::percentEncoded(original) +
        "\nDeletionDate=";
    if (!record.starts_with(recorded)) return "its record reads: " + record;
    for (const std::string& entry : listing(t.path(trash)))
        if (isStagingName(entry)) return "a staging folder was left";
    return "";
}

// An item whose record's name would pass 255 bytes goes into the Trash under a shortened name,
// its record naming the whole original, so that a file manager's restore gives the whole name
// back: into the home Trash and a stick's (whose names are up to 255 UTF-16 units: there a name
// whose record fits goes in whole), by the user's own mover and by the helper's.
TEST(AnchoredFilesMove, ANameTooLongForItsRecordGoesInShortenedWithTheWholeOriginalRecorded) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
    for (bool onStick : {false, true}) {
        for (bool byHelper : {false, true}) {
            SCOPED_TRACE(std::string(onStick ? "a stick's Trash" : "the home Trash") +
                         (byHelper ? ", the helper" : ", the user's own mover"));
            TempTree t;
            // The helper makes a Trash folder only where the user could have: they may reach it.
            ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
            const std::string home = makeHome(t);
            std::optional<FuseStick> stick;
            if (onStick) {
                stick.emplace(t.folder("stick"), user, group);
                if (!stick->error().empty()) GTEST_SKIP() << stick->error();
            }
            const std::string dir = onStick ? "stick/sub" : "home/sub";
            const std::string trash = onStick ? "stick/.Trash-" + std::to_string(user) : homeTrash;
            // The helper judges a stick by the mount table, which shows this one where sticks
            // are mounted.
            std::vector<lumora::platform::MountRecord> mounts =
                lumora::platform::MountTable::read();
            for (lumora::platform::MountRecord& m : mounts)
                if (m.mountPoint == t.path("stick")) m.mountPoint = "/media/lumora-test/STICK";
            const AnchoredFiles::ForCaller forCaller{mounts, {user, group, {}}};
            for (const std::string& name : longNames()) {
                SCOPED_TRACE(std::to_string(name.size()) + " bytes: " + name);
                t.file(dir + "/" + name, "item");
                std::optional<Failure> f = failureOf([&] {
                    lumora::platform::FileDescriptor from =
                        AnchoredFiles::openDirectory(t.path(dir));
                    lumora::platform::FileDescriptor base = AnchoredFiles::openDirectory(home);
                    AnchoredFiles::moveToTrashAt(name, from.get(), t.path(dir),
                                                 {base.get(), AnchoredFiles::trashName}, user,
                                                 group, byHelper ? &forCaller : nullptr);
                });
                ASSERT_EQ(f, std::nullopt) << describe(f);
                EXPECT_FALSE(t.exists(dir + "/" + name));
                EXPECT_EQ(takenWhole(t, trash, name,
                                     onStick ? "sub/" + name : t.path(dir + "/" + name), "item"),
                          "");
                // The limit is the one the file system shows by refusing: where it takes the
                // record's name (on the stick, Japanese names of up to 255 bytes), the name is
                // not cut.
                if (onStick && utf16Units(name + ".trashinfo") <= 255) {
                    EXPECT_EQ(listing(t.path(trash + "/files")), std::vector<std::string>{name});
                }
                std::filesystem::remove_all(t.path(trash + "/files"));
                std::filesystem::remove_all(t.path(trash + "/info"));
            }
        }
    }
}

// Moves the item `name` of `dir` into its Trash: by the user's own mover, or by the helper's, which
// judges a stick by the mount table, shown here where sticks are mounted.
void moveFrom(const TempTree& t, const std::string& dir, const std::string& name,
              const std::string& home, bool byHelper) {
    std::vector<lumora::platform::MountRecord> mounts = lumora::platform::MountTable::read();
    for (lumora::platform::MountRecord& m : mounts)
        if (m.mountPoint == t.path("stick")) m.mountPoint = "/media/lumora-test/STICK";
    const AnchoredFiles::ForCaller forCaller{mounts, {user, group, {}}};
    lumora::platform::FileDescriptor from = AnchoredFiles::openDirectory(t.path(dir));
    lumora::platform::FileDescriptor base = AnchoredFiles::openDirectory(home);
    AnchoredFiles::moveToTrashAt(name, from.get(), t.path(dir),
                                 {base.get(), AnchoredFiles::trashName}, user, group,
                                 byHelper ? &forCaller : nullptr);
}

// Folder names of words and spaces of 246 to 255 bytes, each with a space or a dot where a cut to
// 245 bytes (what fits 255 with the record's suffix) ends: sentences, or words alone.
std::vector<std::string> namesCutAtASpaceOrADot() {
    std::vector<std::string> names;
    for (std::size_t bytes = 246; bytes <= 255; ++bytes)
        for (char atTheCut : {' ', '.'}) {
            const std::string words = atTheCut == '.' ? "Quarterly report, northern branch. Draft. "
                                                      : "Quarterly report of the northern branch ";
            std::string name;
            while (name.size() < bytes) name += words;
            name.resize(bytes);
            name[244] = atTheCut;
            if (name.back() == ' ' || name.back() == '.') name.back() = 'x';
            names.push_back(name);
        }
    return names;
}

// On NTFS mounted as desktops mount it ("windows_names"), a name ending in a space or a dot is
// refused: a name cut to fit its record ends in neither, and the item goes to the stick's Trash
// with its whole original recorded, by either mover.
TEST(AnchoredFilesMove, ACutNameEndsAsAStickKeptForWindowsTakesNames) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
    for (bool byHelper : {false, true}) {
        SCOPED_TRACE(byHelper ? "the helper" : "the user's own mover");
        TempTree t;
        ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
        const std::string home = makeHome(t);
        FuseStick stick(t.folder("stick"), user, group, FuseStick::Renames::plain,
                        FuseStick::Modes::kept, FuseStick::Names::windows);
        if (!stick.error().empty()) GTEST_SKIP() << stick.error();
        const std::string trash = "stick/.Trash-" + std::to_string(user);
        for (const std::string& name : namesCutAtASpaceOrADot()) {
            SCOPED_TRACE(std::to_string(name.size()) + " bytes: " + name);
            t.file("stick/sub/" + name + "/a.txt", "item");
            std::optional<Failure> f =
                failureOf([&] { moveFrom(t, "stick/sub", name, home, byHelper); });
            ASSERT_EQ(f, std::nullopt) << describe(f);
            EXPECT_FALSE(t.exists("stick/sub/" + name));
            const std::vector<std::string> files = listing(t.path(trash + "/files"));
            ASSERT_EQ(files.size(), 1u);
            EXPECT_EQ(t.read(trash + "/files/" + files.front() + "/a.txt"), "item");
            EXPECT_EQ(
                t.read(trash + "/info/" + files.front() + ".trashinfo")
                    .rfind("[Trash Info]\nPath=" +
                               lumora::helper_protocol::TrashInfo::percentEncoded("sub/" + name) +
                               "\nDeletionDate=",
                           0),
                0u);
            std::filesystem::remove_all(t.path(trash + "/files/" + files.front()));
            std::filesystem::remove(t.path(trash + "/info/" + files.front() + ".trashinfo"));
        }
    }
}

// Names that NTFS mounted as desktops mount it ("windows_names") refuses, which another system
// may have written on it, each with the name its item takes in that stick's Trash, moved in this
// order.
struct RefusedName {
    std::string name;
    std::string inTrash;
};
const std::vector<RefusedName> namesWindowsRefuses = {
    {"report ", "report"},     {"final.", "final"},     {"con.txt", "con_.txt"},
    {"a:b.txt", "a_b.txt"},    {"nul", "nul_"},         {"a?b.txt", "a_b 2.txt"},
    {"lpt1.log", "lpt1_.log"}, {"x\"y", "x_y"},         {"aux.tar.gz", "aux_.tar.gz"},
    {"s*.txt", "s_.txt"},      {"p|q", "p_q"},          {"a<b", "a_b"},
    {"COM9", "COM9_"},         {"Prn.Log", "Prn_.Log"}, {"tab\there", "tab_here"},
    {"b>a\\c", "b_a_c"},
};

// Whether the record of `placed` in the Trash `trash` names `original` (percent-encoded, as the
// freedesktop layout writes it) as the item's whole original path.
bool recordsPath(const TempTree& t, const std::string& trash, const std::string& placed,
                 const std::string& original) {
    return t.read(trash + "/info/" + placed + ".trashinfo")
        .starts_with(
            "[Trash Info]\nPath=" + lumora::helper_protocol::TrashInfo::percentEncoded(original) +
            "\nDeletionDate=");
}

// Writes the files `items` (name, contents) in `dir` of `t` as another system writes them on the
// stick kept for Windows `stick` (none: as on any other), which refuses names again after; false
// where the stick did not answer.
bool writtenElsewhere(const TempTree& t, FuseStick* stick, const std::string& dir,
                      const std::vector<std::pair<std::string, std::string>>& items) {
    if (stick && !stick->takeEveryName()) return false;
    for (const auto& [name, contents] : items) t.file(dir + "/" + name, contents);
    return !stick || stick->takeEveryName(false);
}

// A home, and a stick kept for Windows at "stick", its Trash `trash`.
class AnchoredFilesOnAStickKeptForWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
        if (!stick.error().empty()) GTEST_SKIP() << stick.error();
    }

    TempTree t;
    const std::string home = makeHome(t);
    FuseStick stick{
        t.folder("stick"),        user, group, FuseStick::Renames::plain, FuseStick::Modes::kept,
        FuseStick::Names::windows};
    const std::string trash = "stick/.Trash-" + std::to_string(user);
};

// The test stick kept for Windows refuses each of those names as ntfs-3g's "windows_names" does,
// an entry made under it or renamed to it, and takes names Windows takes; told that a stick holds
// such names, it takes them.
TEST_F(AnchoredFilesOnAStickKeptForWindows, TheStickRefusesTheNamesNtfsRefuses) {
    const std::string taken = t.file("stick/taken.txt", "taken");
    for (const RefusedName& refused : namesWindowsRefuses) {
        SCOPED_TRACE(refused.name);
        const std::string path = t.path("stick/" + refused.name);
        errno = 0;
        EXPECT_LT(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600), 0);
        EXPECT_EQ(errno, EINVAL);
        EXPECT_EQ(::mkdir(path.c_str(), 0700), -1);
        EXPECT_EQ(errno, EINVAL);
        EXPECT_EQ(::rename(taken.c_str(), path.c_str()), -1);
        EXPECT_EQ(errno, EINVAL);
    }
    for (const char* name : {"report.pdf", "report .pdf", "con .txt", "console.txt", "com0",
                             "lpt10.log", ".hidden", "名前.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(::rename(taken.c_str(), t.path(std::string("stick/") + name).c_str()), 0);
        EXPECT_EQ(::rename(t.path(std::string("stick/") + name).c_str(), taken.c_str()), 0);
    }
    ASSERT_TRUE(stick.takeEveryName());
    for (const RefusedName& refused : namesWindowsRefuses) {
        t.file("stick/" + refused.name, refused.name);
        EXPECT_EQ(t.read("stick/" + refused.name), refused.name);
    }
    ASSERT_TRUE(stick.takeEveryName(false));
    EXPECT_EQ(::mkdir(t.path("stick/con").c_str(), 0700), -1);
    EXPECT_EQ(errno, EINVAL);
}

// An item whose own name NTFS kept for Windows refuses (written there by another system) goes to
// that stick's Trash under a name it takes, made from its own and numbered where taken, with its
// record naming the whole original, by either mover; nothing is left in its folder under another
// name. A file system that takes the name (the home's) keeps it.
TEST(AnchoredFilesMove, ANameAStickKeptForWindowsRefusesGoesToItsTrashUnderOneItTakes) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
    struct Case {
        const char* what;
        bool onStick, byHelper;
    } cases[] = {
        {"a stick kept for Windows, the user's own mover", true, false},
        {"a stick kept for Windows, the helper", true, true},
        {"the home Trash, the user's own mover", false, false},
        {"the home Trash, the helper", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
        const std::string home = makeHome(t);
        const std::string dir = c.onStick ? "stick/sub" : "home/sub";
        const std::string trash = c.onStick ? "stick/.Trash-" + std::to_string(user) : homeTrash;
        std::optional<FuseStick> stick;
        if (c.onStick)
            stick.emplace(t.folder("stick"), user, group, FuseStick::Renames::plain,
                          FuseStick::Modes::kept, FuseStick::Names::windows);
        if (stick && !stick->error().empty()) GTEST_SKIP() << stick->error();
        std::vector<std::pair<std::string, std::string>> items;
        for (const RefusedName& refused : namesWindowsRefuses)
            items.emplace_back(refused.name, refused.name);
        ASSERT_TRUE(writtenElsewhere(t, stick ? &*stick : nullptr, dir, items));
        std::vector<std::string> expected;
        for (const RefusedName& refused : namesWindowsRefuses) {
            SCOPED_TRACE(refused.name);
            const std::string placed = c.onStick ? refused.inTrash : refused.name;
            std::optional<Failure> f =
                failureOf([&] { moveFrom(t, dir, refused.name, home, c.byHelper); });
            ASSERT_EQ(f, std::nullopt) << describe(f);
            EXPECT_EQ(t.read(trash + "/files/" + placed), refused.name);
            const std::string original =
                c.onStick ? "sub/" + refused.name : t.path(dir) + "/" + refused.name;
            EXPECT_TRUE(recordsPath(t, trash, placed, original));
            expected.insert(expected.end(), {"files/" + placed, "info/" + placed + ".trashinfo"});
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(trashHolds(t, trash), expected);
        EXPECT_EQ(listing(t.path(dir)), std::vector<std::string>{});
    }
}

// A move of an item whose name the stick refuses, killed between its renames (its note and record
// made under that name, which "files" then refuses), is finished by the next move under a name
// the stick takes, with its record; nothing is renamed in its folder.
TEST_F(AnchoredFilesOnAStickKeptForWindows,
       AMoveKilledWithANameItRefusesIsFinishedUnderOneItTakes) {
    ASSERT_TRUE(
        writtenElsewhere(t, &stick, "stick/sub", {{"final.", "final"}, {"next.txt", "next"}}));
    ASSERT_EQ(moveKilledBetweenRenames(t, "final.", "stick/sub"), "");
    const std::vector<std::string> killed = trashHolds(t, trash);
    ASSERT_EQ(killed.size(), 2u) << ::testing::PrintToString(killed);
    EXPECT_TRUE(isStagingName(killed[0])) << killed[0];

    EXPECT_EQ(AnchoredFiles::moveToTrash("next.txt", t.path("stick/sub"), home, user, group),
              "next.txt");
    EXPECT_EQ(trashHolds(t, trash),
              (std::vector<std::string>{"files/final", "files/next.txt", "info/final.trashinfo",
                                        "info/next.txt.trashinfo"}));
    EXPECT_EQ(t.read(trash + "/files/final"), "final");
    EXPECT_TRUE(recordsPath(t, trash, "final", "sub/final."));
    EXPECT_EQ(listing(t.path("stick/sub")), std::vector<std::string>{});
}

// Another system saving "report " anew on a stick kept for Windows (a new file renamed over it),
// once, where `savedOn` is the stick's folder and `savingStick` the stick.
FuseStick* savingStick = nullptr;
std::string savedOn;

void saveReportAnew() {
    static bool saved = false;
    if (std::exchange(saved, true)) return;
    if (!savingStick->takeEveryName()) std::abort();
    const std::string fresh = savedOn + "/.report.new";
    lumora::platform::FileDescriptor fd(
        ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd || ::write(fd.get(), "newer", 5) != 5 ||
        ::rename(fresh.c_str(), (savedOn + "/report ").c_str()) != 0)
        std::abort();
    if (!savingStick->takeEveryName(false)) std::abort();
}

// "report " saved anew after the move compared it and before it took it in: the newer version,
// taken in, is not the item compared, and its own name the stick no longer takes back; it goes into
// the Trash with its record, under a name the stick takes, never beside it under another.
TEST_F(AnchoredFilesOnAStickKeptForWindows, AVersionSavedUnderANameItRefusesGoesIntoTheTrash) {
    ASSERT_TRUE(writtenElsewhere(t, &stick, "stick/sub", {{"report ", "report"}}));
    savingStick = &stick;
    savedOn = t.path("stick/sub");
    // In a child, whose steps end with it.
    ASSERT_TRUE(expectChildAnswer(runInChild([&]() -> std::string {
        lumora::helper_protocol::TrashStaging::setAsRecordIsWritten(saveReportAnew);
        try {
            AnchoredFiles::moveToTrash("report ", t.path("stick/sub"), home, user, group);
        } catch (const AnchoredFiles::Changed&) {
            return "";
        }
        return "not answered changed";
    })));
    EXPECT_EQ(listing(t.path("stick/sub")), std::vector<std::string>{});
    EXPECT_EQ(trashHolds(t, trash),
              (std::vector<std::string>{"files/report", "info/report.trashinfo"}));
    EXPECT_EQ(t.read(trash + "/files/report"), "newer");
    EXPECT_EQ(
        t.read(trash + "/info/report.trashinfo").rfind("[Trash Info]\nPath=sub/report%20\n", 0),
        0u);
}

// Where no name of 32 bytes or more fits its record, the move fails as too long, never as no
// Trash: the item stays, and the Trash holds nothing of it.
TEST(AnchoredFilesMove, ANameThatFitsNoRecordOfThirtyTwoBytesIsTooLongNeverNoTrash) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE stick needs root";
    TempTree t;
    const std::string home = makeHome(t);
    FuseStick stick(t.folder("stick"), user, group, FuseStick::Renames::plain,
                    FuseStick::Modes::kept, FuseStick::Names::upTo45Bytes);
    if (!stick.error().empty()) GTEST_SKIP() << stick.error();
    // 40 bytes, which the stick takes, but not its record's name of 50, nor that of a cut to 42
    // bytes; a cut to 31 bytes would fit.
    const std::string name = "A name of forty bytes, kept as it is.txt";
    ASSERT_EQ(name.size(), 40u);
    t.file("stick/sub/" + name, "item");
    bool noTrash = false;
    std::optional<Failure> f;
    try {
        AnchoredFiles::moveToTrash(name, t.path("stick/sub"), home, user, group);
    } catch (const AnchoredFiles::NoTrash&) {
        noTrash = true;
    } catch (const Failure& failure) {
        f = failure;
    }
    EXPECT_FALSE(noTrash);
    EXPECT_EQ(f, Failure("move " + name, ENAMETOOLONG)) << describe(f);
    EXPECT_EQ(t.read("stick/sub/" + name), "item");
    const std::string trash = "stick/.Trash-" + std::to_string(user);
    EXPECT_EQ(listing(t.path(trash + "/files")), std::vector<std::string>{});
    EXPECT_EQ(listing(t.path(trash + "/info")), std::vector<std::string>{});
}

// Shortened names stay unique as numbered ones do, and a move killed between its renames with
// such a name is finished by the next move under it, with its whole record.
TEST(AnchoredFilesInterruptedMove, AShortenedNameIsNumberedAndFinishedByTheNextMove) {
    if (!runningAsRoot()) GTEST_SKIP() << "moving items for another user needs root";
    TempTree t;
    const std::string home = makeHome(t);
    const std::string name = nameOf(250, true, ".txt");
    t.file("dir/" + name, "first");
    t.file("other/" + name, "second");
    t.file("dir/next.txt", "next");
    ASSERT_EQ(moveKilledBetweenRenames(t, name), "");
    const std::string second = AnchoredFiles::moveToTrash(name, t.path("other"), home, user, group);
    EXPECT_EQ(AnchoredFiles::moveToTrash("next.txt", t.path("dir"), home, user, group), "next.txt");
    const std::vector<std::string> held = trashHolds(t);
    ASSERT_EQ(held.size(), 6u) << ::testing::PrintToString(held);
    std::map<std::string, std::string> byData;
    for (const std::string& entry : held) {
        if (!entry.starts_with("files/")) continue;
        const std::string placed = entry.substr(6);
        const std::string data = t.read(homeTrash + "/" + entry);
        byData[data] = placed;
        EXPECT_TRUE(t.exists(homeTrash + "/info/" + placed + ".trashinfo")) << placed;
    }
    ASSERT_EQ(byData.size(), 3u);
    EXPECT_EQ(byData["second"], second);
    EXPECT_NE(byData["first"], byData["second"]);
    EXPECT_LE(byData["first"].size(), 245u);
    EXPECT_TRUE(byData["first"].ends_with(".txt")) << byData["first"];
    const std::string stem = name.substr(0, name.size() - 4);
    EXPECT_TRUE(stem.starts_with(byData["first"].substr(0, byData["first"].size() - 4)));
    EXPECT_TRUE(
        t.read(homeTrash + "/info/" + byData["first"] + ".trashinfo")
            .starts_with("[Trash Info]\nPath=" +
                         lumora::helper_protocol::TrashInfo::percentEncoded(t.path("dir/" + name)) +
                         "\n"));
    EXPECT_TRUE(t.read(homeTrash + "/info/" + second + ".trashinfo")
                    .starts_with("[Trash Info]\nPath=" +
                                 lumora::helper_protocol::TrashInfo::percentEncoded(
                                     t.path("other/" + name)) +
                                 "\n"));
}

}  // namespace
