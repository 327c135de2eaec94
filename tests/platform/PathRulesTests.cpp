/*
 * Checks path rules on plain strings, so no case needs a file on disk. The first tests take paths
 * apart, join them and compare them by whole components. The last one builds paths right at the
 * length limits and one byte past them, and expects a yes or no for each.
 */
#include "platform/PathRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace path = lumora::platform::path;

namespace {

TEST(PathRules, Components) {
    // The first string is the input, the rest are the answers expected of it. Only the last dot
    // inside the last name starts an extension: "/x.app/y" has none, nor do ".bashrc" and "name.",
    // whose dot leads or ends the name. A trailing slash is dropped first, so "/Apps/Foo.app/"
    // still gives "app".
    struct Case {
        std::string p, last, ext, withoutExt, parent, plain;
    } cases[] = {
        {"/a/b/archive.tar.gz", "archive.tar.gz", "gz", "/a/b/archive.tar", "/a/b",
         "/a/b/archive.tar.gz"},
        {"/home/u/.bashrc", ".bashrc", "", "/home/u/.bashrc", "/home/u", "/home/u/.bashrc"},
        {"/a/b/", "b", "", "/a/b", "/a", "/a/b"},
        {"/a", "a", "", "/a", "/", "/a"},
        {"/", "/", "", "/", "/", "/"},
        {"", "", "", "", "", ""},
        {"a", "a", "", "a", "", "a"},
        {"/x/Report.PDF", "Report.PDF", "PDF", "/x/Report", "/x", "/x/Report.PDF"},
        {"/x/name.", "name.", "", "/x/name.", "/x", "/x/name."},
        {"/x.app/y", "y", "", "/x.app/y", "/x.app", "/x.app/y"},
        {"/Apps/Foo.app/", "Foo.app", "app", "/Apps/Foo", "/Apps", "/Apps/Foo.app"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(path::lastComponent(c.p), c.last);
        EXPECT_EQ(path::extension(c.p), c.ext);
        EXPECT_EQ(path::deletingExtension(c.p), c.withoutExt);
        EXPECT_EQ(path::parent(c.p), c.parent);
        EXPECT_EQ(path::plain(c.p), c.plain);
    }
}

TEST(PathRules, AppendingAndSplitting) {
    EXPECT_EQ(path::appending("/a", "b"), "/a/b");
    EXPECT_EQ(path::appending("/a/", "b"), "/a/b");
    EXPECT_EQ(path::appending("/", "b"), "/b");
    // An empty base adds no slash, or the relative "b" would turn into the absolute "/b".
    EXPECT_EQ(path::appending("", "b"), "b");
    EXPECT_EQ(path::components("//a//b/"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(path::components("/").empty());
}

TEST(PathRules, ContainmentNeedsTheSeparator) {
    EXPECT_TRUE(path::isInside("/a/b", "/a"));
    // "/ab" begins with the text "/a", but no slash follows it, so it is a sibling.
    EXPECT_FALSE(path::isInside("/ab", "/a"));
    EXPECT_FALSE(path::isInside("/a", "/a"));
    EXPECT_TRUE(path::isAtOrInside("/a", "/a"));
    EXPECT_FALSE(path::isAtOrInside("/abc", "/a"));
}

// FUSE, exFAT and NTFS hold names longer than ext4's 255 bytes: such a file must stay removable.
TEST(PathRules, TheKernelTakesNoPathOrNameLongerThanItsLimits) {
    const std::string name(path::longestName, 'n');
    std::string longest = "/";
    while (longest.size() + name.size() + 1 < PATH_MAX) longest += name + "/";
    // The loop stops once another full name would not fit, so this filler is never longer than a
    // permitted name and the subtraction cannot wrap below zero.
    longest += std::string(PATH_MAX - 1 - longest.size(), 'x');
    ASSERT_EQ(longest.size(), std::size_t{PATH_MAX} - 1);
    // Each name is three bytes, so only the total length can get this path refused.
    std::string shortNames;
    while (shortNames.size() < (1u << 20)) shortNames += "/abc";
    std::string cyrillic;  // 150 letters, 300 bytes
    for (int i = 0; i < 150; ++i) cyrillic += "ж";
    struct {
        const char* what;
        std::string path;
        bool taken;
    } cases[] = {
        {"plain", "/home/u/a.txt", true},
        {"relative and empty", "", true},
        {"a name of NAME_MAX bytes", "/a/" + std::string(NAME_MAX, 'n') + "/b", true},
        {"a name of 150 Cyrillic letters", "/media/u/stick/" + cyrillic + ".txt", true},
        {"a name of 765 bytes, NTFS's longest", "/a/" + std::string(765, 'n'), true},
        {"a name of the longest length", "/a/" + name + "/b", true},
        {"a name one byte longer", "/a/" + name + "n/b", false},
        {"the last name one byte longer", "/a/" + name + "n", false},
        {"a relative first name one byte longer", name + "n", false},
        {"PATH_MAX - 1 bytes", longest, true},
        {"PATH_MAX bytes", longest + "x", false},
        {"a megabyte of short names", shortNames, false},
    };
    for (const auto& c : cases) EXPECT_EQ(path::kernelTakes(c.path), c.taken) << c.what;
}

}  // namespace
