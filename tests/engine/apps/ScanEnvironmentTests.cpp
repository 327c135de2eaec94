/*
 * Checks the folders a ScanEnvironment derives from its home and system root, and the three
 * questions it answers about a path: whether it is excluded, skipped, or needs privileges. The
 * tests start from one shared environment and change single fields between calls, so the answers
 * have to follow the current values. Many rows are near misses that a plain comparison of leading
 * characters would get wrong.
 */
#include "engine/apps/ScanEnvironment.h"

#include <gtest/gtest.h>

namespace lumora::engine {
namespace {

// The home and one exclusion end in a slash on purpose, so that the expected paths show it is
// neither doubled nor required.
ScanEnvironment environment() {
    ScanEnvironment env;
    env.home = "/Users/a/";
    env.systemRoot = "/";
    env.ownBundleID = "com.zelto.Lumora";
    env.exclusions = {"/Users/a/Projects/", "/Data/Keep"};
    return env;
}

TEST(ScanEnvironment, DerivedFolders) {
    ScanEnvironment env = environment();
    EXPECT_EQ(env.userLibrary(), "/Users/a/Library");
    EXPECT_EQ(env.systemLibrary(), "/Library");
    EXPECT_EQ(env.ownDataFolder(), "/Users/a/Library/Application Support/com.zelto.Lumora");
    EXPECT_EQ(
        env.consentPlaces(),
        (std::vector<std::string>{
            "/Users/a/Desktop", "/Users/a/Documents", "/Users/a/Downloads",
            "/Users/a/Library/Containers", "/Users/a/Library/Group Containers",
            "/Users/a/Library/Mobile Documents", "/Users/a/Library/CloudStorage", "/Volumes"}));
    // The places in the home stay put, while the system Library and Volumes move with the system
    // root.
    env.systemRoot = "/tmp/root/";
    EXPECT_EQ(env.systemLibrary(), "/tmp/root/Library");
    EXPECT_EQ(env.consentPlaces().back(), "/tmp/root/Volumes");
}

TEST(ScanEnvironment, IsExcluded) {
    ScanEnvironment env = environment();
    // An exclusion covers the folder itself and what lies below it, so "Projects" does not take in
    // "ProjectsOld".
    struct Case {
        const char* path;
        bool excluded;
    } cases[] = {
        {"/Users/a/Library/Application Support/com.zelto.Lumora", true},
        {"/Users/a/Library/Application Support/com.zelto.Lumora/", true},
        {"/Users/a/Library/Application Support/com.zelto.Lumora/rules.dat", true},
        {"/Users/a/Library/Application Support/com.zelto.LumoraHelper", false},
        {"/Users/a/Library/Application Support/com.zelto.lumora", false},  // letter case counts
        {"/Users/a/Projects", true},  // an exclusion written with a trailing slash
        {"/Users/a/Projects/x/y", true},
        {"/Users/a/ProjectsOld", false},
        {"/Data/Keep/file", true},
        {"/Data/Keeper", false},
        {"/Users/a/Library/Caches", false},
    };
    for (const Case& c : cases) EXPECT_EQ(env.isExcluded(c.path), c.excluded) << c.path;
    // The root already ends in a slash, so looking for it followed by another one would miss the
    // first path.
    env.exclusions = {"/"};
    EXPECT_TRUE(env.isExcluded("/anything/at/all"));
    EXPECT_TRUE(env.isExcluded("/"));
}

TEST(ScanEnvironment, IsSkippedOnlyWhenAsked) {
    ScanEnvironment env = environment();
    EXPECT_FALSE(env.isSkipped("/Users/a/Desktop/file"));
    env.skipsConsentPlaces = true;
    // Unlike exclusions, these places are matched without regard to letter case.
    struct Case {
        const char* path;
        bool skipped;
    } cases[] = {
        {"/Users/a/Desktop/file", true},
        {"/USERS/A/DESKTOP/file", true},
        {"/users/a/desktop", true},
        {"/Users/a/DesktopOld/file", false},
        {"/Users/a/Library/Group Containers/x", true},
        {"/Users/a/Library/Caches/x", false},
        {"/Volumes/USB/file", true},
        {"/Volumes", true},
    };
    for (const Case& c : cases) EXPECT_EQ(env.isSkipped(c.path), c.skipped) << c.path;
}

TEST(ScanEnvironment, NeedsPrivileges) {
    ScanEnvironment env = environment();
    // The home and mounted volumes need no privileges, but "/Volumes" itself does. "/Users/ab"
    // only shares its first letters with the home.
    struct Case {
        const char* path;
        bool needs;
    } cases[] = {
        {"/Users/a", false},          {"/Users/a/", false}, {"/Users/a/Library/Caches/x", false},
        {"/Volumes/USB/file", false}, {"/Volumes", true},   {"/Library/Caches/x", true},
        {"/Users/b", true},           {"/Users/ab", true},
    };
    for (const Case& c : cases) EXPECT_EQ(env.needsPrivileges(c.path), c.needs) << c.path;
    env.systemRoot = "/tmp/root";  // the literal "/Volumes/" counts, not the system root's
    EXPECT_TRUE(env.needsPrivileges("/tmp/root/Volumes/USB/file"));
}

}  // namespace
}  // namespace lumora::engine
