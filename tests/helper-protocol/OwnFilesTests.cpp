/*
 * Checks which removal targets the guard on the program's own files must refuse. Each test builds
 * a list with protectedPaths, from a bundle path or from none, then asks isProtected about a path,
 * its resolved parent and that list. Most cases pass the path's own parent, while one test passes
 * another folder, as when the path runs through a link. Refusals cover the program's items, what
 * lies inside them and the folders holding them.
 */
#include "helper-protocol/OwnFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PathRules.h"

namespace OwnFiles = lumora::helper_protocol::OwnFiles;

namespace {

struct Case {
    const char* path;
    bool isProtected;
};

// The resolved parent is the path's own parent unless a case says otherwise.
bool protectedInPlace(const std::string& path, const std::vector<std::string>& list) {
    return OwnFiles::isProtected(path, lumora::platform::path::parent(path), list);
}

TEST(OwnFiles, TheProgramAndEverythingHoldingIt) {
    const auto list = OwnFiles::protectedPaths("/Applications/Lumora.app");
    // Folders above an item count too, because removing "/Library" would take the helper with it.
    // Names match by whole component, so "Lumora.application" is not "Lumora.app", and letter case
    // is ignored.
    const Case cases[] = {
        {"/Library/PrivilegedHelperTools/com.zelto.Lumora.Helper", true},
        {"/Library/LaunchDaemons/com.zelto.Lumora.Helper.plist", true},
        {"/Applications/Lumora.app", true},
        {"/Applications/Lumora.app/Contents/MacOS", true},
        {"/Library/PrivilegedHelperTools", true},
        {"/Library", true},
        {"/Applications", true},
        {"/", true},
        {"/Applications/Lumora.application", false},
        {"/Applications/Other.app", false},
        {"/Library/PrivilegedHelperTools/com.example.helper", false},
        {"/LIBRARY/PRIVILEGEDHELPERTOOLS/COM.ZELTO.LUMORA.HELPER", true},
    };
    for (const auto& c : cases) EXPECT_EQ(protectedInPlace(c.path, list), c.isProtected) << c.path;
}

TEST(OwnFiles, TheApplicationsDataInAnyLibrary) {
    const auto list = OwnFiles::protectedPaths("/Applications/Lumora.app");
    // Here the identifier in a name decides, and only below a Library folder: in Documents it is
    // free.
    const Case cases[] = {
        {"/Users/bob/Library/Caches/com.zelto.Lumora", true},
        {"/Users/bob/Library/Preferences/com.zelto.Lumora.plist", true},
        {"/Library/Application Support/com.zelto.Lumora/Rules", true},
        {"/Users/bob/Library/Containers/com.zelto.lumora.share/Data", true},
        {"/Users/bob/Library/Caches/com.example.app", false},
        {"/Users/bob/Documents/com.zelto.Lumora.txt", false},
        {"/Users/bob/library", false},
    };
    for (const auto& c : cases) EXPECT_EQ(protectedInPlace(c.path, list), c.isProtected) << c.path;
}

TEST(OwnFiles, ThroughTheResolvedTwin) {
    const auto list = OwnFiles::protectedPaths("/Applications/Lumora.app");
    // The last component is judged inside the resolved parent, so this path counts as
    // "/Applications/Lumora.app".
    EXPECT_TRUE(OwnFiles::isProtected("/tmp/link/Lumora.app", "/Applications", list));
    EXPECT_TRUE(
        OwnFiles::isProtected("/tmp/link/com.zelto.Lumora", "/Users/bob/Library/Caches", list));
    EXPECT_FALSE(OwnFiles::isProtected("/tmp/link/Lumora.app", "/private/tmp", list));
}

TEST(OwnFiles, ABundleGivenWithATrailingSlashStillGuardsItsInsides) {
    // A prefix check that added its own slash would look for "Lumora.app//" and miss Contents.
    const auto list = OwnFiles::protectedPaths("/Applications/Lumora.app/");
    EXPECT_TRUE(protectedInPlace("/Applications/Lumora.app", list));
    EXPECT_TRUE(protectedInPlace("/Applications/Lumora.app/Contents/MacOS", list));
}

TEST(OwnFiles, ProtectedPathsWithAndWithoutABundle) {
    const auto withBundle = OwnFiles::protectedPaths("/Applications/Lumora.app");
    // Fatal on a wrong size, because front() and begin() + 1 below need an element.
    ASSERT_EQ(withBundle.size(), 3u);
    EXPECT_EQ(withBundle.front(), "/Applications/Lumora.app");
    const auto withoutBundle = OwnFiles::protectedPaths(std::nullopt);
    EXPECT_EQ(withoutBundle, std::vector<std::string>(withBundle.begin() + 1, withBundle.end()));
    EXPECT_TRUE(
        protectedInPlace("/Library/PrivilegedHelperTools/com.zelto.Lumora.Helper", withoutBundle));
    EXPECT_FALSE(protectedInPlace("/Applications/Lumora.app/Contents", withoutBundle));
}

}  // namespace
