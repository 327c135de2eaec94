// Whether the user's own rights can remove an item: the rules as a table, and the real probe on
// folders the test makes (as `nobody`, so that root's rights do not hide the answer).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>

#include "platform/Deletability.h"
#include "platform/FolderEmptying.h"
#include "support/ChildProcess.h"
#include "support/TempTree.h"

namespace lumora::platform {
namespace {

TEST(Deletability, Rules) {
    struct Row {
        const char* name;
        DeletionFacts facts;
        bool mayDelete;
    };
    const uid_t me = 1000, other = 1001;
    for (const Row& row : std::vector<Row>{
             {"own folder", {me, me, me, true, false, false, false, false}, true},
             {"folder not writable", {me, me, other, false, false, false, false, false}, false},
             {"sticky, item mine", {me, me, other, true, true, false, false, false}, true},
             {"sticky, folder mine", {me, other, me, true, true, false, false, false}, true},
             {"sticky, neither mine", {me, other, other, true, true, false, false, false}, false},
             {"sticky, root", {0, other, other, true, true, false, false, false}, true},
             {"item immutable", {me, me, me, true, false, true, false, false}, false},
             {"folder append-only", {me, me, me, true, false, false, true, false}, false},
             {"read-only mount", {0, me, me, true, false, false, false, true}, false}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(userMayDelete(row.facts), row.mayDelete);
    }
}

TEST(Deletability, TheSystemProbeReadsTheFoldersRights) {
    testing::TempTree tree;
    const std::string open = tree.folder("open", 0777);
    const std::string shut = tree.folder("shut", 0777);
    const std::string sticky = tree.folder("sticky", 0777);
    tree.file("open/a");
    tree.file("shut/b");
    tree.file("sticky/c");  // owned by root
    ::chmod(shut.c_str(), 0555);
    ::chmod(sticky.c_str(), 01777);
    ::chmod(tree.root().c_str(), 0755);
    testing::expectChildAnswer(testing::runAsNobody([&]() -> std::string {
        const Deletability& probe = Deletability::system();
        for (RemovalWay way : {RemovalWay::toTrash, RemovalWay::forGood}) {
            if (probe.notDeletableByUser(open + "/a", way))
                return "a writable folder's file is held back";
            if (!probe.notDeletableByUser(shut + "/b", way))
                return "a read-only folder's file is removable";
            if (!probe.notDeletableByUser(sticky + "/c", way))
                return "another's file in a sticky folder";
            if (probe.notDeletableByUser(open + "/missing", way))
                return "a missing item is held back";
        }
        return "";
    }));
}

// Removed for good, a folder goes with everything in it: one holding something only root may
// remove (a folder of root's the user cannot write, root's entry in a sticky folder, a folder the
// user cannot read) needs root too, however deep; root's file in the user's own folder does not,
// nor does a link to root's folder. Moved to the Trash, it is renamed whole: only a folder the
// user cannot write itself needs root. Judged as `nobody`, on folders `nobody` owns.
TEST(Deletability, AFolderTheUserCannotEmptyNeedsRootOnlyForGood) {
    if (::geteuid() != 0) GTEST_SKIP() << "root's items need root";
    testing::TempTree tree;
    ::chmod(tree.root().c_str(), 0755);
    struct Case {
        const char* name;
        const char* folder;  // below the tree, the user's
        bool needsRootForGood;
        bool needsRootToTrash;
    };
    const std::vector<Case> cases = {
        {"all the user's", "home/own", false, false},
        {"root's folder inside", "home/stick/backup", true, false},
        {"root's folder itself", "home/stick/backup/rootdir", true, true},
        {"root's file in the user's folder", "home/mixed", false, false},
        {"root's entry in a sticky folder", "home/shared", true, false},
        {"only the user's entries in a sticky folder", "home/sharedOwn", false, false},
        {"a folder the user cannot read", "home/closed", true, false},
        {"a link to root's folder", "home/linked", false, false},
    };
    // The user's folders and files first, then root's.
    for (const char* p : {"home/own/a/b/file", "home/stick/backup/notes.txt", "home/mixed/sub/mine",
                          "home/sharedOwn/tmp/mine", "home/shared/tmp/mine", "home/closed/inner/x"})
        tree.file(p);
    tree.folder("home/linked");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.root()))
        ::lchown(entry.path().c_str(), 65534, 65534);
    tree.folder("home/stick/backup/rootdir", 0755);
    tree.file("home/stick/backup/rootdir/locked.txt");
    tree.file("home/mixed/sub/root.txt");
    tree.file("home/shared/tmp/root.txt");
    ::chown(tree.path("home/shared/tmp").c_str(), 0, 0);
    ::chown(tree.path("home/sharedOwn/tmp").c_str(), 0, 0);
    ::chmod(tree.path("home/shared/tmp").c_str(), 01777);
    ::chmod(tree.path("home/sharedOwn/tmp").c_str(), 01777);
    ::chown(tree.path("home/closed/inner").c_str(), 65534, 65534);
    ::chmod(tree.path("home/closed/inner").c_str(), 0300);
    tree.link("home/linked/to", tree.path("home/stick/backup/rootdir"));
    ::lchown(tree.path("home/linked/to").c_str(), 65534, 65534);
    // Past its budget the walk stops and leaves the answer to the removal.
    for (int i = 0; i < 60; ++i) tree.file("home/wide/f" + std::to_string(i));
    ::chown(tree.path("home/wide").c_str(), 65534, 65534);
    tree.folder("home/wide/z", 0755);
    tree.file("home/wide/z/root.txt");

    testing::expectChildAnswer(testing::runAsNobody([&]() -> std::string {
        const Deletability& probe = Deletability::system();
        for (const Case& c : cases) {
            for (RemovalWay way : {RemovalWay::toTrash, RemovalWay::forGood}) {
                const bool toTrash = way == RemovalWay::toTrash;
                const bool needsRoot = toTrash ? c.needsRootToTrash : c.needsRootForGood;
                if (probe.notDeletableByUser(tree.path(c.folder), way) != needsRoot)
                    return std::string(c.name) + (toTrash ? ", to the Trash" : ", for good") +
                           (needsRoot ? ": left to the user" : ": held back");
            }
        }
        // What it lets go to the Trash does go there as the user, renamed whole.
        if (::rename(tree.path("home/stick/backup").c_str(), tree.path("home/own/moved").c_str()))
            return "root's folder inside kept its holder from moving";
        if (FolderEmptying::userMayEmpty(tree.path("home/wide")))
            return "a folder of root's past many files was not found";
        if (!FolderEmptying::userMayEmpty(tree.path("home/wide"), 50))
            return "the walk went on past its budget";
        return "";
    }));
}

}  // namespace
}  // namespace lumora::platform
