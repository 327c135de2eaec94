// The Linux system's own folders, the entries directly under "/", other users' homes under
// "/home" and the home trash, on every removal route.
#include "helper-protocol/LinuxSystemFolders.h"

#include <gtest/gtest.h>

#include <string>

#include "helper-protocol/FakeVolumes.h"
#include "helper-protocol/RemovalChecks.h"
#include "helper-protocol/StorageRemovalPolicy.h"
#include "platform/PathRules.h"

namespace SafetyPolicy = lumora::helper_protocol::SafetyPolicy;
namespace Storage = lumora::helper_protocol::StorageRemovalPolicy;
using lumora::testing::FakeVolumes;

namespace {

std::string parentOf(const std::string& p) {
    return lumora::platform::path::parent(p);
}

struct Routes {
    bool user, privileged, storage;
};

// Each route with the path's own parent as its resolved parent.
Routes routesFor(const std::string& path, const std::string& home) {
    FakeVolumes volumes;
    return {SafetyPolicy::userRemovalAllowed(path, home, volumes),
            SafetyPolicy::privilegedRemovalAllowed(path, parentOf(path), home),
            Storage::route(path, parentOf(path), home, {}, volumes).has_value()};
}

TEST(LinuxSystemFolders, RefusedOnEveryRoute) {
    const char* paths[] = {
        "/boot/vmlinuz",    "/etc/passwd",     "/home/other/x", "/root/.bashrc", "/srv/www/x",
        "/run/user/1000/x", "/proc/1/environ", "/sys/kernel/x", "/var/lib/x",    "/var/tmp/x",
        "/snap/core/x",     "/lost+found/x",   "/lib/x",        "/lib32/x",      "/lib64/x",
        "/libx32/x",        "/usr/share/x",    "/usr/lib/x",    "/bin/sh",       "/sbin/init",
        "/dev/null",        "/boot",           "/BOOT/x",       "/Etc/x",        "/LIB64/x",
    };
    for (const char* home : {"/home/bob", "/Users/bob", "/"})
        for (const char* p : paths) {
            Routes r = routesFor(p, home);
            EXPECT_FALSE(r.user) << p << " home " << home;
            EXPECT_FALSE(r.privileged) << p << " home " << home;
            EXPECT_FALSE(r.storage) << p << " home " << home;
        }
}

// What a Linux root holds beside its system folders: mount points, boot and swap files, and
// the Mac's own top-level names, each of which the helper would otherwise remove as root.
const char* const topLevelEntries[] = {
    "/opt",        "/media",          "/mnt",     "/cdrom", "/swapfile", "/vmlinuz", "/vmlinuz.old",
    "/initrd.img", "/initrd.img.old", "/home",    "/tmp",   "/usr",      "/Example", "/OPT",
    "/opt/",       "/Applications",   "/Library", "/Users",
};

TEST(LinuxSystemFolders, TopLevelEntriesRefusedOnEveryRoute) {
    for (const char* home : {"/home/bob", "/Users/bob", "/", "/opt"})
        for (const char* p : topLevelEntries) {
            Routes r = routesFor(p, home);
            EXPECT_FALSE(r.user) << p << " home " << home;
            EXPECT_FALSE(r.privileged) << p << " home " << home;
            EXPECT_FALSE(r.storage) << p << " home " << home;
        }
}

TEST(LinuxSystemFolders, TopLevelEntriesRefusedThroughTheResolvedTwin) {
    FakeVolumes volumes;
    for (const char* entry : topLevelEntries) {
        std::string name = lumora::platform::path::lastComponent(entry);
        // A folder of the user's, or an allowed root, that is in truth a link to "/".
        EXPECT_EQ(Storage::route("/home/bob/link/" + name, "/", "/home/bob", {}, volumes),
                  std::nullopt)
            << name;
        EXPECT_EQ(Storage::route("/home/bob/link/" + name, "/", "/", {}, volumes), std::nullopt)
            << name;
        EXPECT_FALSE(
            SafetyPolicy::privilegedRemovalAllowed("/Library/Caches/" + name, "/", "/Users/bob"))
            << name;
        EXPECT_FALSE(SafetyPolicy::privilegedRemovalAllowed("/Users/bob/Library/Caches/" + name,
                                                            "/", "/Users/bob"))
            << name;
    }
}

TEST(LinuxSystemFolders, BelowATopLevelEntryKeepsItsAnswer) {
    struct Case {
        const char* path;
        Routes routes;
    } cases[] = {
        {"/opt/homebrew/x", {false, false, true}},
        {"/opt/homebrew", {false, false, true}},
        {"/media/usb/x", {false, false, true}},
        {"/mnt/data/x", {false, false, true}},
        {"/Library/Example", {false, true, true}},
        {"/Applications/Example.app", {true, true, true}},
        {"/Users/bob/notes.txt", {true, true, true}},
        {"/tmp/x", {false, false, false}},
    };
    for (const auto& c : cases) {
        Routes r = routesFor(c.path, "/Users/bob");
        EXPECT_EQ(r.user, c.routes.user) << c.path;
        EXPECT_EQ(r.privileged, c.routes.privileged) << c.path;
        EXPECT_EQ(r.storage, c.routes.storage) << c.path;
    }
    FakeVolumes volumes;
    EXPECT_EQ(Storage::route("/media/usb/x", "/media/usb", "/home/bob", {}, volumes),
              Storage::Route::privileged);
}

TEST(LinuxSystemFolders, TheHomeTrashsOwnFolders) {
    struct Case {
        const char* below;
        bool allowed;
    } cases[] = {
        {".local/share/Trash", false},
        {".local/share/Trash/files", false},
        {".local/share/Trash/info", false},
        {".local/share/trash/FILES", false},
        {".local/share/Trash/files/report.txt", true},
        {".local/share/Trash/files/folder/x", true},
        {".local/share/Trash/info/report.txt.trashinfo", true},
        {".local/share/Trash/expunged", true},
        {".local/share/Trash.old", true},
        {".local/share/other", true},
        {".local/share", true},
    };
    for (const char* home : {"/home/bob", "/Users/bob"})
        for (const auto& c : cases) {
            std::string p = std::string(home) + "/" + c.below;
            Routes r = routesFor(p, home);
            EXPECT_EQ(r.user, c.allowed) << p;
            EXPECT_EQ(r.storage, c.allowed) << p;
            // The helper acts in a home only under "/Users", and then as the user check says.
            EXPECT_EQ(r.privileged, c.allowed && std::string(home) == "/Users/bob") << p;
        }
    // Nor through a link that leads into the trash.
    FakeVolumes volumes;
    EXPECT_EQ(Storage::route("/home/bob/link/files", "/home/bob/.local/share/Trash", "/home/bob",
                             {}, volumes),
              std::nullopt);
    EXPECT_EQ(
        Storage::route("/home/bob/link/Trash", "/home/bob/.local/share", "/home/bob/", {}, volumes),
        std::nullopt);
}

TEST(LinuxSystemFolders, TheUsersOwnHomeUnderHome) {
    Routes own = routesFor("/home/bob/notes.txt", "/home/bob");
    EXPECT_TRUE(own.user);
    EXPECT_TRUE(own.storage);
    // The helper removes only under the Mac's allowed roots; "/home" is none of them.
    EXPECT_FALSE(own.privileged);
    FakeVolumes volumes;
    EXPECT_EQ(Storage::route("/home/bob/Downloads/file.zip", "/home/bob/Downloads", "/home/bob/",
                             {}, volumes),
              Storage::Route::user);
}

TEST(LinuxSystemFolders, OtherHomesEvenWhereTheHomeWouldHoldThem) {
    FakeVolumes volumes;
    // A home of "/" or "/home" would otherwise count every home as the user's own.
    EXPECT_EQ(Storage::route("/home/other/x", "/home/other", "/", {}, volumes), std::nullopt);
    EXPECT_FALSE(SafetyPolicy::userRemovalAllowed("/home/other/x.txt", "/home", volumes));
    // Names compare exactly, as on the Linux file system.
    EXPECT_EQ(Storage::route("/home/Bob/x", "/home/Bob", "/home/bob", {}, volumes), std::nullopt);
    // Through a symbolic link into another home.
    EXPECT_EQ(Storage::route("/home/bob/link/x", "/home/other", "/home/bob", {}, volumes),
              std::nullopt);
}

TEST(LinuxSystemFolders, RefusedThroughTheResolvedTwin) {
    FakeVolumes volumes;
    for (const char* parent : {"/boot", "/srv/www", "/lib64", "/root"})
        EXPECT_EQ(Storage::route("/Users/bob/link/x", parent, "/Users/bob", {}, volumes),
                  std::nullopt)
            << parent;
}

TEST(LinuxSystemFolders, TheMacsPlacesKeepTheirAnswers) {
    FakeVolumes volumes;
    auto storage = [&](const std::string& p) {
        return Storage::route(p, parentOf(p), "/Users/bob", {}, volumes);
    };
    EXPECT_EQ(storage("/opt/homebrew/x"), Storage::Route::privileged);
    EXPECT_EQ(storage("/usr/local/lib/x"), Storage::Route::privileged);
    EXPECT_EQ(storage("/Library/Caches/x"), Storage::Route::privileged);
    EXPECT_EQ(storage("/library/caches/x"), Storage::Route::privileged);
    EXPECT_EQ(storage("/private/var/tmp/x"), Storage::Route::privileged);
    EXPECT_TRUE(
        SafetyPolicy::privilegedRemovalAllowed("/usr/local/lib/x", "/usr/local/lib", "/Users/bob"));
    EXPECT_TRUE(
        SafetyPolicy::privilegedRemovalAllowed("/LIBRARY/Example", "/LIBRARY", "/Users/bob"));
    EXPECT_FALSE(SafetyPolicy::isForbidden("/Library/Example"));
    EXPECT_FALSE(SafetyPolicy::isForbidden("/tmp/x"));
    EXPECT_FALSE(SafetyPolicy::isForbidden("/opt/x"));
    EXPECT_FALSE(SafetyPolicy::isForbidden("/varnish/x"));
    EXPECT_TRUE(SafetyPolicy::isForbidden("/var"));
}

}  // namespace
