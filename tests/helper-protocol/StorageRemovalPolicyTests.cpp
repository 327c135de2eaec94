/*
 * Checks which way an item may be removed: by the user, with privileges, or not at all. The route
 * is chosen from the path as given, while its twin in the resolved parent can only turn that
 * choice into a refusal. Home, extra guarded paths and volumes are all passed in, so the tests
 * vary one of them at a time. Most tables use a fixture whose paths contain no links; others
 * supply a resolved parent or a mount table of their own. The helpers for normal form, containment
 * and other volumes are checked last.
 */
#include "helper-protocol/StorageRemovalPolicy.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "helper-protocol/FakeVolumes.h"
#include "helper-protocol/UserVolumeCases.h"
#include "platform/PathRules.h"

namespace Storage = lumora::helper_protocol::StorageRemovalPolicy;
using lumora::testing::FakeVolumes;
using Route = Storage::Route;

namespace {

// A missing route is the refusal; there is no separate value for it.
constexpr std::optional<Route> none = std::nullopt;

// Turns a route into a word, so that a failed comparison prints "user" or "privileged" instead of
// raw bytes.
std::string describe(std::optional<Route> r) {
    if (!r) return "none";
    return *r == Route::user ? "user" : "privileged";
}

struct Case {
    const char* path;
    std::optional<Route> route;
};

class StorageRoute : public ::testing::Test {
  protected:
    // The two entries cover both kinds of volume name: "Backup" resolves to itself and is a
    // separate disk, while "Macintosh HD" resolves to "/" and is the startup volume under another
    // name.
    StorageRoute() { volumes.entry("Backup", "/Volumes/Backup").entry("Macintosh HD", "/"); }

    // The resolved parent is the path's own parent: no symbolic links.
    std::optional<Route> routeInPlace(const std::string& path,
                                      const std::string& home = "/Users/bob",
                                      const std::vector<std::string>& guarded = {}) const {
        // With the parent taken from the text, the twin equals the path, so a refusal here comes
        // from the path's own rules.
        return Storage::route(path, lumora::platform::path::parent(path), home, guarded, volumes);
    }

    void expectRoutes(const std::vector<Case>& cases) const {
        for (const auto& c : cases)
            EXPECT_EQ(describe(routeInPlace(c.path)), describe(c.route)) << c.path;
    }

    FakeVolumes volumes;
};

// Here the home is matched without regard to case, so "/users/BOB/Notes" goes as the user.
// Standard folders stay while their contents may go, and a bundle goes whole or not at all:
// "App.app" may, "App.app/Contents" may not.
TEST_F(StorageRoute, TheHomeFolder) {
    expectRoutes({
        {"/Users/bob/Downloads/file.zip", Route::user},
        {"/Users/bob/Downloads", none},
        {"/Users/bob/.Trash", none},
        {"/Users/bob/.zshrc", Route::user},
        {"/Users/bob", none},
        {"/Users/bob/Library/Caches", none},
        {"/Users/bob/Library/Caches/x", Route::user},
        {"/Users/bob/Library/com.apple.x", none},
        {"/Users/bob/Library/Example", Route::user},
        {"/Users/bob/Library/Application Support/com.zelto.Lumora", none},
        {"/Users/bob/Library/Mobile Documents/com~apple~CloudDocs", none},
        {"/Users/bob/Library/Mobile Documents/com~apple~CloudDocs/report.txt", Route::user},
        {"/users/BOB/Notes", Route::user},
        {"/Users/bob/Projects/App.app", Route::user},
        {"/Users/bob/Projects/App.app/Contents", none},
    });
}

// The rule on "com.apple." names covers the entries directly in a root.
// "/Library/Caches/com.apple.x" stays, but "deeper" inside it may go with privileges.
TEST_F(StorageRoute, ApplicationsAndTheSystemLibrary) {
    expectRoutes({
        {"/Applications/Example.app", Route::privileged},
        {"/Applications/Example.app/Contents", none},
        {"/Applications/Utilities", none},
        {"/Applications/Utilities/Example.app", Route::privileged},
        {"/Applications", none},
        {"/Library/Caches", none},
        {"/Library/Caches/x", Route::privileged},
        {"/Library/Caches/com.apple.x", none},
        {"/Library/Caches/com.apple.x/deeper", Route::privileged},
        {"/Library/Example", Route::privileged},
        {"/Library/com.apple.x", none},
        {"/Library/Audio", none},
        {"/Library/Apple/x", none},
        {"/Library/Application Support/com.zelto.Lumora", none},
    });
}

// Several levels can be closed before one opens: "/usr/local" and "/usr/local/bin" both stay, and
// "/usr/local/bin/tool" is the first that may go. Another user's home is refused outright and not
// passed on to the privileged route, while "/Users/Shared" has rules of its own.
TEST_F(StorageRoute, TheStartupVolumesTopLevel) {
    expectRoutes({
        {"/usr/local", none},
        {"/usr/local/bin", none},
        {"/usr/local/bin/tool", Route::privileged},
        {"/usr/local/Cellar/pkg", Route::privileged},
        {"/usr/bin/tool", none},
        {"/private/tmp/x", Route::privileged},
        {"/private/var/log/system.log", none},
        {"/private", none},
        {"/tmp/x", none},
        {"/etc", none},
        {"/opt/homebrew/x", Route::privileged},
        {"/Example", none},  // on Linux no entry directly under "/" is removed
        {"/Example/x", Route::privileged},
        {"/.hidden", none},
        {"/", none},
        {"/Users/Shared/x", Route::privileged},
        {"/Users/Shared/adi", none},
        {"/Users/Shared", none},
        {"/Users/alice/x", none},
    });
}

// The mount point stays and what lies below it goes as the user. A path through "Macintosh HD" is
// refused even though it leads to bob's own home. In the volume's trash the folder "501" stays,
// but an item inside it may go.
TEST_F(StorageRoute, OtherVolumes) {
    expectRoutes({
        {"/Volumes/Backup/file", Route::user},
        {"/Volumes/Backup", none},
        {"/Volumes/Macintosh HD/Users/bob/x", none},
        {"/Volumes/Unmounted/file", Route::user},  // does not resolve: counts as another volume
        {"/Volumes/Backup/.Trashes/501", none},
        {"/Volumes/Backup/.Trashes/501/item", Route::user},
        {"/Volumes", none},
    });
}

TEST(StorageRemovalPolicy, TheVolumesAUserSeesOnLinux) {
    for (const auto& machine : lumora::testing::userVolumeMachines())
        for (const auto& c : machine.cases) {
            // The same path can occur for several machines with different answers, so the trace
            // names both.
            SCOPED_TRACE(std::string(machine.name) + " " + c.path);
            EXPECT_EQ(
                describe(Storage::route(c.path, lumora::platform::path::parent(c.path),
                                        lumora::testing::userVolumeHome, {}, machine.volumes)),
                describe(c.route));
            // targetAllowed has to agree with route: true exactly where some route exists. A
            // change to one that is not made in the other fails here.
            EXPECT_EQ(Storage::targetAllowed(c.path, lumora::testing::userVolumeHome, {},
                                             machine.volumes),
                      c.route.has_value());
        }
}

// Disks that hold homes (a separate "/home", a home that is its own mount, "/var" holding
// "/var/home") are listed as the user's disks, yet their mount points stay the system's places:
// the home's items go as anywhere in a home, the home and what holds it stay, and "/var" keeps
// the system's rules.
TEST(StorageRemovalPolicy, DisksHoldingHomesKeepTheSystemsRules) {
    // The homes lie on different mounts here: "/home/bob" is a mount inside the mount "/home",
    // while "/var/home/bob" is a plain folder on the disk mounted at "/var".
    FakeVolumes volumes;
    volumes.mount({"/", "ext4", "/dev/sda1", 8, 1, true})
        .mount({"/home", "ext4", "/dev/sda2", 8, 2, false})
        .mount({"/home/bob", "xfs", "/dev/sdb1", 8, 17, false})
        .mount({"/var", "ext4", "/dev/sda3", 8, 3, false});
    // The home is part of the case, because the same mounts are judged for two users' layouts.
    // "/var/home/bob" itself stays whether it is the asking user's home or not.
    struct HomeCase {
        const char* home;
        const char* path;
        std::optional<Route> route;
    } cases[] = {
        {"/home/bob", "/home/bob/Downloads/a.iso", Route::user},
        {"/home/bob", "/home/bob", none},
        {"/home/bob", "/home/alice/x", none},
        {"/home/bob", "/home", none},
        {"/home/bob", "/var/home/bob/x", none},
        {"/home/bob", "/var/lib/x", none},
        {"/home/bob", "/var", none},
        {"/var/home/bob", "/var/home/bob", none},
        {"/var/home/bob", "/var/home", none},
        {"/var/home/bob", "/var/lib/x", none},
        {"/var/home/bob", "/var/tmp/x", none},
        {"/var/home/bob", "/var", none},
    };
    for (const HomeCase& c : cases) {
        SCOPED_TRACE(std::string(c.home) + " " + c.path);
        EXPECT_EQ(describe(Storage::route(c.path, lumora::platform::path::parent(c.path), c.home,
                                          {}, volumes)),
                  describe(c.route));
        EXPECT_EQ(Storage::targetAllowed(c.path, c.home, {}, volumes), c.route.has_value());
    }
}

TEST(StorageRemovalPolicy, AFolderMountedAgainIsJudgedThroughEitherPlace) {
    const FakeVolumes volumes = lumora::testing::ext4Machine().volumes;
    // The first argument is the path as asked and the second is where its parent really lies.
    // "/home/bob/link/passwd" with "/mnt/etc" gives the twin "/mnt/etc/passwd".
    auto via = [&](const char* path, const char* resolvedParent) {
        return describe(Storage::route(path, resolvedParent, "/home/bob", {}, volumes));
    };
    // A link into the system's "/etc" mounted again refuses as "/etc" does.
    EXPECT_EQ(via("/home/bob/link/passwd", "/mnt/etc"), "none");
    // The twin "/media/bob/USB/notes.txt" lies below a mount point and passes. In the next case
    // the twin is "/media/bob/USB", the mount point itself, and that refuses.
    EXPECT_EQ(via("/home/bob/link/notes.txt", "/media/bob/USB"), "user");
    EXPECT_EQ(via("/home/bob/link/USB", "/media/bob"), "none");
    EXPECT_EQ(via("/home/bob/link/shadow", "/mnt/root/etc"), "none");
    // Where the mount of a folder shows it, the item goes the way it would where it lives.
    FakeVolumes optBound = volumes;
    // This mount shows the folder "/opt" of the root disk at "/mnt/opt". "/mnt/opt/tool" is
    // therefore judged as "/opt/tool" and takes the privileged route, not the user's.
    optBound.mount({"/mnt/opt", "ext4", "/dev/sda1", 8, 1, false, "/opt"});
    EXPECT_EQ(describe(Storage::route("/mnt/opt/tool", "/mnt/opt", "/home/bob", {}, optBound)),
              "privileged");
}

TEST_F(StorageRoute, PathForms) {
    // A closing slash is dropped before judging, but "." parts and relative paths are refused. The
    // resolved parent has to be absolute too, even where the path itself is fine.
    EXPECT_EQ(routeInPlace("/Users/bob/Downloads/file.zip/"), Route::user);
    EXPECT_EQ(routeInPlace("/Users/bob/./x"), none);
    EXPECT_EQ(routeInPlace("Users/bob/x"), none);
    EXPECT_EQ(Storage::route("/Users/bob/x", "Users/bob", "/Users/bob", {}, volumes), none);
    EXPECT_EQ(routeInPlace("/Users/bob/x", "/Users/bob/"), Route::user);
}

TEST_F(StorageRoute, RefusedThroughTheResolvedTwin) {
    auto via = [&](const char* path, const char* resolvedParent) {
        return Storage::route(path, resolvedParent, "/Users/bob", {}, volumes);
    };
    // All of these paths lie in bob's home and would go as the user by themselves. The twins fall
    // in turn into a system folder, onto the protected "/Library/Caches", inside a bundle and into
    // another user's home.
    EXPECT_EQ(via("/Users/bob/link/x", "/System/Library"), none);
    EXPECT_EQ(via("/Users/bob/link/Caches", "/Library"), none);
    EXPECT_EQ(via("/Users/bob/link/x", "/Applications/Other.app/Contents"), none);
    EXPECT_EQ(via("/Users/bob/link/x", "/Users/alice"), none);
    EXPECT_EQ(via("/Users/bob/link/x", "/Users/bob/elsewhere"), Route::user);
    // The route follows the path as given; the twin only has to pass.
    EXPECT_EQ(via("/Library/Caches/x", "/Users/bob/Library/Caches"), Route::privileged);
}

TEST_F(StorageRoute, ExtraProtectedPaths) {
    // The guarded paths come with a closing slash and with a relative entry, which is skipped and
    // spoils nothing for the rest.
    const std::vector<std::string> guarded = {"/Applications/Lumora.app/", "relative/ignored"};
    EXPECT_EQ(routeInPlace("/Applications/Lumora.app", "/Users/bob", guarded), none);
    // Guarded paths match in any case, so another spelling of the same name does not get round the
    // guard.
    EXPECT_EQ(routeInPlace("/Applications/LUMORA.APP", "/Users/bob", guarded), none);
    EXPECT_EQ(routeInPlace("/Applications/Other.app", "/Users/bob", guarded), Route::privileged);
    // A folder that holds a guarded path is guarded as well, since removing "Apps" would take
    // "Lumora.app" with it. A neighbour such as "Apps/x" stays removable.
    EXPECT_EQ(routeInPlace("/Users/bob/Apps", "/Users/bob", {"/Users/bob/Apps/Lumora.app"}), none);
    EXPECT_EQ(routeInPlace("/Users/bob/Apps/x", "/Users/bob", {"/Users/bob/Apps/Lumora.app"}),
              Route::user);
}

// A home of fewer than two components would make every path the account's: like an empty home,
// it holds nothing.
TEST_F(StorageRoute, AHomeOfSlashOrAnEmptyHomeHoldsNothing) {
    EXPECT_EQ(routeInPlace("/Users/alice/x", "/"), none);
    // The privileged places do not depend on the home, so losing it closes the user's route and
    // leaves this one open.
    EXPECT_EQ(routeInPlace("/Applications/Example.app", "/"), Route::privileged);
    EXPECT_EQ(routeInPlace("/Users/alice/x", ""), none);
    EXPECT_EQ(routeInPlace("/Applications/Example.app", ""), Route::privileged);
    EXPECT_EQ(routeInPlace("/private/var/log/system.log", ""), none);
}

// Closing slashes are stripped, however many, and a path of nothing but slashes becomes "/".
// Doubled slashes further in are refused and not collapsed, and case is kept: "/Users/Bob/" gives
// "/Users/Bob".
TEST(StorageRemovalPolicy, NormalForm) {
    struct Case {
        const char* path;
        std::optional<std::string> normal;
    } cases[] = {
        {"/Users/Bob/", "/Users/Bob"},
        {"/a///", "/a"},
        {"/", "/"},
        {"///", "/"},
        {"a/b", std::nullopt},
        {"", std::nullopt},
        {"/a//b", std::nullopt},
        {"/a/./b", std::nullopt},
        {"/a/../b", std::nullopt},
        {"/a/.b", "/a/.b"},
    };
    for (const auto& c : cases) EXPECT_EQ(Storage::normalized(c.path), c.normal) << c.path;
}

TEST(StorageRemovalPolicy, InsideComparesLowerCased) {
    EXPECT_TRUE(Storage::isInside("/Users/Bob/x", "/users/bob"));
    // The sharp s has to stay as it is and match itself while the letters around it are
    // lower-cased. The literals are split after \x9F because a following "E" or "e" would be read
    // as another hex digit.
    EXPECT_TRUE(
        Storage::isInside("/USERS/STRA\xC3\x9F"
                          "E/x",
                          "/users/stra\xC3\x9F"
                          "e"));
    // "/" already ends in the separator, so it needs its own handling: adding one more would look
    // for "//" and match nothing.
    EXPECT_TRUE(Storage::isInside("/x", "/"));
    // Inside is strict: a folder does not lie inside itself, and a longer name with the same
    // beginning does not count either.
    EXPECT_FALSE(Storage::isInside("/users/bob", "/users/bob"));
    EXPECT_FALSE(Storage::isInside("/users/bobby", "/users/bob"));
    EXPECT_TRUE(Storage::isInside("/Users/Rene\xCC\x81/x", "/users/ren\xC3\xA9"));
}

TEST(StorageRemovalPolicy, OtherVolume) {
    FakeVolumes volumes;
    volumes.entry("Backup", "/Volumes/Backup").entry("Macintosh HD", "/");
    EXPECT_TRUE(Storage::isOnOtherVolume("/Volumes/Backup/x", volumes));
    // A name with no entry does not resolve and counts as another volume. Only an entry known to
    // lead to "/" is taken for the startup volume.
    EXPECT_TRUE(Storage::isOnOtherVolume("/volumes/Missing/x", volumes));
    EXPECT_FALSE(Storage::isOnOtherVolume("/Volumes/Macintosh HD/x", volumes));
    // The path has to go below the volume's name; the mount point alone is not on the volume in
    // this sense.
    EXPECT_FALSE(Storage::isOnOtherVolume("/Volumes/Backup", volumes));
    EXPECT_FALSE(Storage::isOnOtherVolume("/Users/bob/x", volumes));
}

}  // namespace
