// Whether the user's own rights can remove an item: the rules as a table, and the real probe on
// folders the test makes (as `nobody`, so that root's rights do not hide the answer).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Deletability.h"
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
        if (probe.notDeletableByUser(open + "/a")) return "a writable folder's file is held back";
        if (!probe.notDeletableByUser(shut + "/b")) return "a read-only folder's file is removable";
        if (!probe.notDeletableByUser(sticky + "/c")) return "another's file in a sticky folder";
        if (probe.notDeletableByUser(open + "/missing")) return "a missing item is held back";
        return "";
    }));
}

}  // namespace
}  // namespace lumora::platform
