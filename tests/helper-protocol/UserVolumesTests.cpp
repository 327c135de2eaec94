/*
 * Checks where a path is placed among a machine's mounts, using the ext4 and btrfs machines that
 * the removal route cases also use. Each row goes through one helper that places the path and
 * compares its kind, the places its item really lives and the other places that show it. The last
 * test looks at the path components behind such an answer.
 */
#include "helper-protocol/UserVolumes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helper-protocol/UserVolumeCases.h"

namespace UserVolumes = lumora::helper_protocol::UserVolumes;
using Kind = UserVolumes::Placement::Kind;

namespace {

struct Case {
    const char* path;
    Kind kind;
    // True with an empty livesAt means the item belongs elsewhere but no path for it can be given,
    // as for "/mnt/sealed/a".
    bool livesElsewhere;
    std::vector<std::string> livesAt;
    // Rows that leave this out still assert that it is empty; only "/opt/chroot/etc/x" fills it.
    std::vector<std::string> alsoShownAt = {};
};

void expectPlaces(const lumora::testing::FakeVolumes& volumes, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Both tests share these checks, so the path is what tells a failing row apart.
        SCOPED_TRACE(c.path);
        UserVolumes::Placement p = UserVolumes::place(c.path, volumes.mounts());
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.livesElsewhere, c.livesElsewhere);
        EXPECT_EQ(p.livesAt, c.livesAt);
        EXPECT_EQ(p.alsoShownAt, c.alsoShownAt);
    }
}

// "/mnt/etc" shows the folder "/etc" of device 8:1, which is also mounted at "/", so
// "/mnt/etc/ssh/x" lives at "/etc/ssh/x". An overlay is followed through its upper folder instead:
// "/mnt/layered/a" becomes "/etc/a".
TEST(UserVolumesPlace, AnExt4SystemShownAgainAndTheUsersOwnVolumes) {
    expectPlaces(
        lumora::testing::ext4Machine().volumes,
        {
            {"/media/bob/USB/a", Kind::inside, false, {}},
            {"/media/bob/USB again/a", Kind::inside, false, {}},  // bound twice
            {"/mnt/projects/a", Kind::inside, false, {}},
            {"/mnt/loose/a", Kind::inside, false, {}},
            {"/mnt/root/etc/shadow", Kind::inside, true, {"/etc/shadow"}},
            // "/" is the widest view, "/opt/chroot" no wider.
            {"/mnt/root/home/bob/x", Kind::inside, true, {"/home/bob/x"}},
            {"/opt/chroot/etc/x", Kind::elsewhere, false, {}, {"/etc/x"}},
            {"/mnt/etc/ssh/x", Kind::inside, true, {"/etc/ssh/x"}},
            {"/home/bob/etc/x", Kind::inside, true, {"/etc/x"}},
            // Covered in "/" by the stick, shown by the system's bind of "/".
            {"/mnt/root/media/bob/USB/a", Kind::inside, true, {"/opt/chroot/media/bob/USB/a"}},
            {"/mnt/root/proc/1", Kind::elsewhere, true, {"/proc/1"}},
            {"/mnt/run/user", Kind::elsewhere, true, {"/run/user"}},
            {"/mnt/layered/a", Kind::inside, true, {"/etc/a"}},
            {"/media/bob/Layers/a", Kind::inside, true, {"/media/bob/USB/upper/a"}},
            {"/mnt/sealed/a", Kind::inside, true, {}},
            {"/mnt/root", Kind::mountPoint, false, {}},
            {"/mnt", Kind::holdsMountPoint, false, {}},
            {"/etc/passwd", Kind::elsewhere, false, {}},
        });
}

// The pool shows "@home/bob/x"; "/home" has the root "/@home" on the same device, which leaves
// "/home/bob/x". Roots are compared by whole components, so "@homework" does not fall under
// "@home".
TEST(UserVolumesPlace, ABtrfsPoolComparesTheSubvolumesOfTheMountRoots) {
    expectPlaces(lumora::testing::btrfsMachine().volumes,
                 {
                     {"/mnt/pool/@/etc/shadow", Kind::inside, true, {"/etc/shadow"}},
                     {"/mnt/pool/@home/bob/x", Kind::inside, true, {"/home/bob/x"}},
                     {"/mnt/pool/@", Kind::inside, true, {"/"}},
                     {"/mnt/pool/@/home/x", Kind::inside, true, {}},  // "/home" covers it
                     {"/mnt/pool/@homework/x", Kind::inside, true, {}},
                     {"/mnt/pool/snapshots/x", Kind::inside, true, {}},
                     {"/media/bob/Stick/x", Kind::inside, false, {}},
                     {"/home/bob/x", Kind::elsewhere, false, {}},
                 });
}

TEST(UserVolumesPlace, TheFileSystemPathHoldsTheMountsRoot) {
    auto m = lumora::testing::btrfsMachine().volumes.mounts();
    UserVolumes::Placement p = UserVolumes::place("/media/bob/Stick/.Trash-1000", m);
    // Counted from the mount point, whereas the next list starts with the mount's root "/@data".
    EXPECT_EQ(p.below, std::vector<std::string>{".Trash-1000"});
    EXPECT_EQ(p.inFileSystem, (std::vector<std::string>{"@data", ".Trash-1000"}));
}

}  // namespace
