/*
 * Checks how an item on disk is recognised again later. The first test compares identities built
 * by hand, so device, inode, kind, size and birth time can each be varied without a file system
 * that cooperates. The second examines real items in a temporary tree and holds the result against
 * lstat and against the identity taken by path alone.
 */
#include "platform/ItemIdentity.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/TempTree.h"

namespace lumora::platform {
namespace {

using Kind = ItemIdentity::Kind;

// Builds an identity without touching the disk. Device and inode have defaults, so two identities
// share them unless a case sets them apart.
ItemIdentity identity(Kind kind, std::int64_t size, std::int64_t bornSeconds,
                      std::uint32_t bornNanoseconds, dev_t device = 8, ino_t inode = 4711) {
    ItemIdentity i;
    i.device = device;
    i.inode = inode;
    i.kind = kind;
    i.size = size;
    i.bornSeconds = bornSeconds;
    i.bornNanoseconds = bornNanoseconds;
    return i;
}

// An inode number is given again to items made later: the birth time tells them apart where the
// file system keeps one, and there a file that grew in place is still the file listed. Where none
// is kept, the size stands in for it.
TEST(ItemIdentity, TheBirthTimeTellsItemsOfOneInodeApartAndTheSizeOnlyWhereNoneIsKept) {
    const ItemIdentity file = identity(Kind::file, 100, 1700000000, 5);
    const ItemIdentity folder = identity(Kind::folder, 0, 1700000000, 5);
    // Zero seconds and zero nanoseconds stand for a birth time that is not kept.
    const ItemIdentity fileWithoutBirth = identity(Kind::file, 100, 0, 0);
    struct Case {
        const char* what;
        ItemIdentity listed;
        // The later look at the same place, handed to listed.describes(). One side without a birth
        // time is enough to fall back on the size: listed with a birth time and 100 bytes, then
        // seen without one at 5000 bytes, is another item. With both birth times known, a single
        // nanosecond (5 against 6) tells them apart though the sizes agree.
        ItemIdentity now;
        bool same;
    } cases[] = {
        {"the file as listed", file, file, true},
        {"a file that grew in place", file, identity(Kind::file, 5000, 1700000000, 5), true},
        {"a folder made again with its inode", folder, identity(Kind::folder, 0, 1700000003, 5),
         false},
        {"a file made again with its inode and size", file,
         identity(Kind::file, 100, 1700000000, 6), false},
        {"a folder with the file's inode", file, identity(Kind::folder, 0, 1700000000, 5), false},
        {"another device", file, identity(Kind::file, 100, 1700000000, 5, 9), false},
        {"another inode", file, identity(Kind::file, 100, 1700000000, 5, 8, 4712), false},
        {"no birth time kept, the same size", fileWithoutBirth, fileWithoutBirth, true},
        {"no birth time kept, a file that grew", fileWithoutBirth, identity(Kind::file, 5000, 0, 0),
         false},
        {"no birth time seen now, a file that grew", file, identity(Kind::file, 5000, 0, 0), false},
        {"no birth time when listed, the same size", fileWithoutBirth, file, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.listed.describes(c.now), c.same) << c.what;
}

// One examination gives both the status an lstat gives and the identity; a link is never
// followed.
TEST(ItemIdentity, AnExaminationGivesTheStatusOfTheItemItself) {
    testing::TempTree t;
    t.file("dir/file", "contents");
    t.link("dir/link", "file");
    struct Case {
        const char* name;
        Kind kind;
    } cases[] = {{"file", Kind::file}, {"link", Kind::link}, {".", Kind::folder}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string p = t.path(std::string("dir/") + c.name);
        // AT_FDCWD makes a relative path start at the working directory, as it does for the lstat
        // below, so both look at the same item.
        std::optional<ExaminedItem> examined = ExaminedItem::at(AT_FDCWD, p);
        ASSERT_TRUE(examined);
        struct stat st;
        // The reference to compare with, since lstat does not follow a final link. Had the
        // examination followed "link", it would show the inode and kind of "file".
        ASSERT_EQ(::lstat(p.c_str(), &st), 0);
        const struct stat& got = examined->status;
        EXPECT_EQ(got.st_dev, st.st_dev);
        EXPECT_EQ(got.st_ino, st.st_ino);
        EXPECT_EQ(got.st_mode, st.st_mode);
        EXPECT_EQ(got.st_size, st.st_size);
        EXPECT_EQ(got.st_blocks, st.st_blocks);
        EXPECT_EQ(got.st_uid, st.st_uid);
        EXPECT_EQ(got.st_mtim.tv_sec, st.st_mtim.tv_sec);
        EXPECT_EQ(got.st_mtim.tv_nsec, st.st_mtim.tv_nsec);
        EXPECT_EQ(examined->identity.kind, c.kind);
        EXPECT_EQ(examined->identity.inode, st.st_ino);
        EXPECT_EQ(ItemIdentity::at(p), examined->identity);
    }
    // A missing item gives an empty result, not an exception.
    EXPECT_FALSE(ExaminedItem::at(AT_FDCWD, t.path("dir/missing")));
}

}  // namespace
}  // namespace lumora::platform
