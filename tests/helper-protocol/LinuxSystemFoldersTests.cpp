// The Linux system's own folders, the entries directly under "/", other users' homes under
// "/home" and the home trash, on every removal route.
#include "helper-protocol/LinuxSystemFolders.h"

#include <gtest/gtest.h>

#include <optional>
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

// A home the system keeps in "/var/home" is a home: its items are the account's on the user's
// and the storage route, as under "/home"; "/var", "/var/home", the home itself, its standard
// folders and trash, and other accounts' homes there stay refused. The helper acts in a home only
// under "/Users", here as under "/home".
TEST(LinuxSystemFolders, AHomeInVarHomeIsAHome) {
    struct Case {
        const char* path;
        bool allowed;
    } cases[] = {
        {"/var/home/bob/.cache/thumbnails/x.png", true},
        {"/var/home/bob/notes.txt", true},
        {"/var/home/bob/Downloads/film.mkv", true},
        {"/var/home/bob/.local/share/Trash/files/old.txt", true},
        {"/var/home/bob", false},
        {"/var/home/bob/", false},
        {"/var/home", false},
        {"/var", false},
        {"/var/home/bob/Documents", false},
        {"/var/home/bob/.local/share/Trash/files", false},
        {"/var/home/alice/notes.txt", false},
        {"/var/home/alice", false},
        {"/var/home/bobby/x.txt", false},
        {"/var/home/Bob/x.txt", false},
        {"/VAR/home/bob/x.txt", false},
        {"/var/lib/bob/x.txt", false},
        {"/var/tmp/x.txt", false},
        {"/home/alice/x.txt", false},
    };
    for (const char* home : {"/var/home/bob", "/var/home/bob/"})
        for (const auto& c : cases) {
            Routes r = routesFor(c.path, home);
            EXPECT_EQ(r.user, c.allowed) << c.path << " home " << home;
            EXPECT_EQ(r.storage, c.allowed) << c.path << " home " << home;
            EXPECT_FALSE(r.privileged) << c.path << " home " << home;
        }
    FakeVolumes volumes;
    EXPECT_EQ(Storage::route("/var/home/bob/Downloads/film.mkv", "/var/home/bob/Downloads",
                             "/var/home/bob", {}, volumes),
              Storage::Route::user);
    // Nor through a link of the home's that leads into another home, or out of it into "/var".
    for (const char* parent : {"/var/home/alice", "/var/lib", "/var/home"})
        EXPECT_EQ(Storage::route("/var/home/bob/link/x", parent, "/var/home/bob", {}, volumes),
                  std::nullopt)
            << parent;
    // A home directly under "/" or "/" itself makes no system folder a home's.
    for (const char* home : {"/var", "/root", "/"}) {
        EXPECT_FALSE(SafetyPolicy::userRemovalAllowed("/var/lib/x.txt", home, volumes)) << home;
        EXPECT_FALSE(SafetyPolicy::userRemovalAllowed("/root/.cache/x.txt", home, volumes)) << home;
        EXPECT_EQ(Storage::route("/var/lib/x.txt", "/var/lib", home, {}, volumes), std::nullopt)
            << home;
    }
    // Another account's home, as the account database lists it, is as protected under
    // "/var/home" as under "/home" or anywhere else, whatever the account's own home.
    FakeVolumes accounts;
    accounts.account("/var/home/alice").account("/home/alice").account("/data/homes/alice");
    auto homes = [&accounts](const char* home) {
        return lumora::platform::AccountHomes::judged(home, accounts);
    };
    for (const char* home : {"/home/bob", "/Users/bob", "/srv/homes/bob"}) {
        EXPECT_TRUE(SafetyPolicy::isInOtherUsersHome("/var/home/alice/x", homes(home))) << home;
        EXPECT_TRUE(SafetyPolicy::isInOtherUsersHome("/home/alice/x", homes(home))) << home;
    }
    EXPECT_TRUE(SafetyPolicy::isInOtherUsersHome("/data/homes/alice/x", homes("/data/homes/bob")));
    EXPECT_FALSE(SafetyPolicy::isInOtherUsersHome("/data/homes/bob/x", homes("/data/homes/bob")));
    EXPECT_FALSE(
        SafetyPolicy::userRemovalAllowed("/data/homes/alice/x.txt", "/data/homes/bob", accounts));
    EXPECT_EQ(
        Storage::route("/data/homes/alice/x", "/data/homes/alice", "/data/homes/bob", {}, accounts),
        std::nullopt);
    // Nor the folder holding them, the account's own home among them.
    EXPECT_EQ(Storage::route("/data/homes", "/data", "/data/homes/bob", {}, volumes), std::nullopt);
    EXPECT_EQ(Storage::route("/data/x", "/data", "/data/homes/bob", {}, volumes),
              Storage::Route::privileged);
    // The Mac's "/Users" keeps its own table: its shared folder stays removable.
    EXPECT_FALSE(SafetyPolicy::isInOtherUsersHome("/Users/Shared/x", homes("/Users/bob")));
}

// "/home" a link to "var/home": the account's home written under "/home" and its items resolved
// under "/var/home" are one home, whichever way a path is written; another account's stays
// refused, and so does a twin the link would put anywhere else.
TEST(LinuxSystemFolders, AHomeReachedThroughALinkToVarHome) {
    FakeVolumes linked;
    linked.resolves("/home/bob", "/var/home/bob");
    struct Case {
        const char* path;
        const char* resolvedParent;
        std::optional<Storage::Route> route;
    } cases[] = {
        {"/home/bob/.cache/thumbnails/x.png", "/var/home/bob/.cache/thumbnails",
         Storage::Route::user},
        {"/home/bob/notes.txt", "/var/home/bob", Storage::Route::user},
        {"/var/home/bob/notes.txt", "/var/home/bob", Storage::Route::user},
        {"/var/home/bob/.cache/x.png", "/var/home/bob/.cache", Storage::Route::user},
        {"/home/bob/Documents", "/var/home/bob", std::nullopt},
        {"/var/home/bob/Documents", "/var/home/bob", std::nullopt},
        {"/var/home/bob/.local/share/Trash", "/var/home/bob/.local/share", std::nullopt},
        {"/home/bob", "/var/home", std::nullopt},
        {"/var/home/bob", "/var/home", std::nullopt},
        {"/var/home", "/var", std::nullopt},
        {"/home/alice/x", "/var/home/alice", std::nullopt},
        {"/var/home/alice/x", "/var/home/alice", std::nullopt},
        {"/home/bob/link/x", "/var/home/alice", std::nullopt},
        {"/home/bob/link/x", "/var/lib", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Storage::route(c.path, c.resolvedParent, "/home/bob", {}, linked), c.route)
            << c.path << " in " << c.resolvedParent;
    // The cleaner judges the twin by the home resolved as its folders are.
    EXPECT_TRUE(SafetyPolicy::userRemovalAllowed("/var/home/bob/.cache/thumbnails/x.png",
                                                 "/var/home/bob", linked));
    EXPECT_TRUE(
        SafetyPolicy::userRemovalAllowed("/home/bob/.cache/thumbnails/x.png", "/home/bob", linked));
    // Without the link "/var/home/bob" is another folder than the home.
    FakeVolumes plain;
    EXPECT_EQ(Storage::route("/home/bob/notes.txt", "/var/home/bob", "/home/bob", {}, plain),
              std::nullopt);
    EXPECT_EQ(Storage::route("/var/home/bob/notes.txt", "/var/home/bob", "/home/bob", {}, plain),
              std::nullopt);
    // A link that puts the home anywhere, under any name, puts the account's items there: the
    // home is where it resolves, never judged by the shape of that path; the folders holding
    // it stay refused, and a home resolved to an entry directly under "/" holds nothing.
    for (const char* elsewhere : {"/var/lib/bob", "/etc/bob", "/var/bob", "/var/home/alice"}) {
        FakeVolumes odd;
        odd.resolves("/home/bob", elsewhere);
        EXPECT_EQ(Storage::route("/home/bob/notes.txt", elsewhere, "/home/bob", {}, odd),
                  Storage::Route::user)
            << elsewhere;
        const std::string holder = lumora::platform::path::parent(elsewhere);
        EXPECT_EQ(Storage::route(elsewhere, holder, "/home/bob", {}, odd), std::nullopt)
            << elsewhere;
    }
    for (const char* top : {"/etc", "/srv", "/"}) {
        FakeVolumes odd;
        odd.resolves("/home/bob", top);
        const std::string twinFolder = std::string(top) == "/" ? "/" : top;
        EXPECT_EQ(Storage::route("/home/bob/notes.txt", twinFolder, "/home/bob", {}, odd),
                  std::nullopt)
            << top;
    }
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
