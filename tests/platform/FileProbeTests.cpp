/*
 * Checks the system FileProbe on a real folder, a link to it, a missing path and a path with an
 * embedded NUL.
 */
#include "platform/FileProbe.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TempTree.h"

using lumora::platform::FileProbe;

namespace {

TEST(FileProbe, SystemProbeResolvesAndExaminesWithoutFollowing) {
    lumora::testing::TempTree tree;
    std::string real = tree.folder("real");
    std::string link = tree.link("link", real);
    const FileProbe& probe = FileProbe::system();

    // Compared with the resolved folder, not its plain path, since the temporary tree may itself
    // lie below a link.
    EXPECT_EQ(probe.realPath(link), probe.realPath(real));
    EXPECT_EQ(probe.realPath(tree.path("missing")), std::nullopt);
    ASSERT_TRUE(probe.lstat(link));
    EXPECT_TRUE(probe.lstat(link)->isSymlink());
    EXPECT_TRUE(probe.stat(link)->isDirectory());
    EXPECT_EQ(probe.lstat(tree.path("missing")), std::nullopt);
}

TEST(FileProbe, APathWithANulNamesNothing) {
    lumora::testing::TempTree tree;
    std::string real = tree.folder("real");
    // Length 11 keeps the NUL and the ten characters after it. Cut at the NUL, the path would name
    // the existing folder.
    const std::string withNul = real + std::string("\0/elsewhere", 11);
    const FileProbe& probe = FileProbe::system();
    EXPECT_EQ(probe.realPath(withNul), std::nullopt);
    EXPECT_EQ(probe.lstat(withNul), std::nullopt);
    EXPECT_EQ(probe.stat(withNul), std::nullopt);
}

}  // namespace
