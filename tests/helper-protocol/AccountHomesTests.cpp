// What a home is and whose, on the layouts systems keep homes in: the disk holding the account's
// home is listed, each disk once; its files are the account's however they are reached; another
// account's home, as the account database lists it, is refused; a folder beside a home is what it
// is.
#include "platform/AccountHomes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "helper-protocol/FakeVolumes.h"
#include "helper-protocol/FolderRoutes.h"
#include "helper-protocol/RemovalChecks.h"
#include "helper-protocol/StorageRemovalPolicy.h"
#include "helper-protocol/UserVolumes.h"
#include "platform/MountTable.h"
#include "platform/PathRules.h"
#include "platform/VolumeCatalog.h"
#include "support/ChildProcess.h"
#include "support/PrivateMount.h"
#include "support/TempTree.h"

namespace {

namespace Storage = lumora::helper_protocol::StorageRemovalPolicy;
namespace SafetyPolicy = lumora::helper_protocol::SafetyPolicy;
using lumora::platform::MountRecord;
using lumora::testing::FakeVolumes;

MountRecord at(const char* point, const char* type, unsigned major, unsigned minor,
               bool readOnly = false, const char* root = "/") {
    MountRecord r{point, type, "/dev/x", major, minor, readOnly};
    r.root = root;
    return r;
}

struct Item {
    const char* path;
    const char* resolvedParent;  // as the kernel resolves the item's folder
    std::optional<Storage::Route> route;
};

struct Layout {
    const char* name;
    std::string home;  // as the account database writes it
    std::vector<MountRecord> mounts;
    std::vector<std::pair<const char*, const char*>> links;  // a path and where it resolves
    std::vector<const char*> accounts;                       // every account's home
    std::vector<std::string> listed;                         // the disks the catalog lists
    std::vector<Item> items;
};

const std::vector<Layout>& layouts() {
    using Route = Storage::Route;
    // An image-based system: "/" read-only, "/var" a writable folder of the same disk.
    const std::vector<MountRecord> readOnlyRoot = {
        at("/", "xfs", 8, 3, true, "/ostree/deploy/os/deploy/a.0"), at("/proc", "proc", 0, 5),
        at("/var", "xfs", 8, 3, false, "/ostree/deploy/os/var")};
    static const std::vector<Layout> all = {
        {"/home a link to var/home, the home written /home/u",
         "/home/u",
         readOnlyRoot,
         {{"/home/u", "/var/home/u"}, {"/home", "/var/home"}},
         {"/home/u", "/home/alice", "/root"},
         {"/", "/var"},
         {{"/home/u/film.mkv", "/var/home/u", Route::user},
          {"/var/home/u/film.mkv", "/var/home/u", Route::user},
          {"/var/home/u/.cache/x.png", "/var/home/u/.cache", Route::user},
          {"/var/home/u/Documents", "/var/home/u", std::nullopt},
          {"/home/alice/x", "/var/home/alice", std::nullopt},
          {"/var/home/alice/x", "/var/home/alice", std::nullopt},
          {"/var/home/u", "/var/home", std::nullopt},
          {"/var/home", "/var", std::nullopt},
          {"/var/lib/x", "/var/lib", std::nullopt}}},
        {"/home a link to var/home, the home written /var/home/u",
         "/var/home/u",
         readOnlyRoot,
         {{"/home", "/var/home"}},
         {"/var/home/u", "/var/home/alice"},
         {"/", "/var"},
         {{"/home/u/film.mkv", "/var/home/u", Route::user},
          {"/home/u/.cache/thumbnails/x.png", "/var/home/u/.cache/thumbnails", Route::user},
          {"/var/home/u/film.mkv", "/var/home/u", Route::user},
          {"/home/u/Documents", "/var/home/u", std::nullopt},
          {"/home/u", "/var/home", std::nullopt},
          {"/home/alice/x", "/var/home/alice", std::nullopt},
          {"/var/home/alice/x", "/var/home/alice", std::nullopt}}},
        {"/var/home a link to /home, a disk of its own",
         "/var/home/u",
         {at("/", "ext4", 8, 1, true), at("/home", "ext4", 8, 2)},
         {{"/var/home/u", "/home/u"}, {"/var/home", "/home"}},
         {"/var/home/u", "/var/home/alice"},
         {"/", "/home"},
         {{"/var/home/u/film.mkv", "/home/u", Route::user},
          {"/home/u/film.mkv", "/home/u", Route::user},
          {"/home/alice/x", "/home/alice", std::nullopt},
          {"/var/home/alice/x", "/home/alice", std::nullopt},
          {"/home/u", "/home", std::nullopt}}},
        {"/home a bind mount of /var/home",
         "/home/u",
         {at("/", "ext4", 8, 1), at("/home", "ext4", 8, 1, false, "/var/home")},
         {},
         {"/home/u", "/home/alice"},
         {"/"},
         {{"/home/u/film.mkv", "/home/u", Route::user},
          {"/var/home/u/film.mkv", "/var/home/u", Route::user},
          {"/var/home/u/Downloads/a.iso", "/var/home/u/Downloads", Route::user},
          {"/var/home/u/Documents", "/var/home/u", std::nullopt},
          {"/var/home/alice/x", "/var/home/alice", std::nullopt},
          {"/var/home/u", "/var/home", std::nullopt}}},
        {"/home a bind mount of /srv/homes",
         "/home/u",
         {at("/", "ext4", 8, 1), at("/home", "ext4", 8, 1, false, "/srv/homes")},
         {},
         {"/home/u", "/home/alice"},
         {"/"},
         {{"/srv/homes/u/film.mkv", "/srv/homes/u", Route::user},
          {"/srv/homes/alice/x", "/srv/homes/alice", std::nullopt},
          {"/srv/homes/u", "/srv/homes", std::nullopt},
          {"/srv/www/x", "/srv/www", std::nullopt}}},
        {"a home outside /home, with a shared folder beside it",
         "/data/u",
         {at("/", "ext4", 8, 1), at("/data", "ext4", 8, 2)},
         {},
         {"/data/u", "/data/alice", "/home/bob"},
         {"/", "/data"},
         {{"/data/u/film.mkv", "/data/u", Route::user},
          {"/data/projects/p.iso", "/data/projects", Route::privileged},
          {"/data/alice/x", "/data/alice", std::nullopt},
          {"/data/alice", "/data", std::nullopt},
          {"/data/u", "/data", std::nullopt}}},
        {"a stick mounted inside a home in /var/home",
         "/var/home/u",
         {at("/", "ext4", 8, 1), at("/var/home/u/Stick", "vfat", 8, 33)},
         {},
         {"/var/home/u"},
         {"/", "/var/home/u/Stick"},
         {{"/var/home/u/Stick/photo.jpg", "/var/home/u/Stick", Route::user},
          {"/var/home/u/Stick", "/var/home/u", std::nullopt},
          {"/var/home/u/notes.txt", "/var/home/u", Route::user}}},
        {"btrfs subvolumes @ and @home of one pool",
         "/home/u",
         {at("/", "btrfs", 0, 40, false, "/@"), at("/home", "btrfs", 0, 40, false, "/@home")},
         {},
         {"/home/u"},
         {"/"},
         {{"/home/u/film.mkv", "/home/u", Route::user}}},
    };
    return all;
}

FakeVolumes machine(const Layout& layout) {
    FakeVolumes probe;
    for (const MountRecord& m : layout.mounts) probe.mount(m);
    for (const auto& [from, to] : layout.links) probe.resolves(from, std::string(to));
    for (const char* home : layout.accounts) probe.account(home);
    return probe;
}

std::string text(const std::optional<Storage::Route>& route) {
    if (!route) return "refused";
    return *route == Storage::Route::user ? "the user's" : "the administrator's";
}

TEST(AccountHomes, EachLayoutListsTheHomesDiskAndJudgesItsFilesByWhoseHomeTheyAreIn) {
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        const FakeVolumes probe = machine(layout);
        // The disks listed, as the storage browser and large files take them.
        std::vector<std::string> listed;
        for (const lumora::platform::ListedMount& m :
             lumora::platform::VolumeCatalog::of(probe, [&layout] {
                 return layout.home;
             })->mounts())
            listed.push_back(m.record.mountPoint);
        EXPECT_EQ(listed, layout.listed);
        // Each item alone, as the application's storage route and the helper's judge it, and by
        // the homes judged once for the whole batch, as the storage browser judges a listing.
        const std::vector<MountRecord> records = probe.mounts();
        const lumora::platform::AccountHomes homes =
            lumora::platform::AccountHomes::judged(layout.home, probe, records);
        const lumora::helper_protocol::UserVolumes::Table table(records, homes);
        for (const Item& item : layout.items) {
            SCOPED_TRACE(item.path);
            EXPECT_EQ(text(Storage::route(item.path, item.resolvedParent, layout.home, {}, probe)),
                      text(item.route));
            EXPECT_EQ(text(Storage::route(item.path, item.resolvedParent, homes, {}, table, probe)),
                      text(item.route));
            // The cleaner's own route judges where the item's folder resolves.
            const std::string twin = lumora::platform::path::appending(
                item.resolvedParent, lumora::platform::path::lastComponent(item.path));
            const bool userRoute = item.route == Storage::Route::user;
            if (userRoute || !item.route) {
                EXPECT_EQ(SafetyPolicy::userRemovalAllowed(twin, layout.home, probe), userRoute);
            }
        }
    }
}

// A listing's items judged as one take the route each takes alone: the account's home reached
// another way, another account's home and a folder beside a home are named in the folder that
// holds them, never ordinary.
TEST(AccountHomes, AFoldersHomesAreNeverOrdinaryNames) {
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        const FakeVolumes probe = machine(layout);
        const std::vector<MountRecord> records = probe.mounts();
        const lumora::platform::AccountHomes homes =
            lumora::platform::AccountHomes::judged(layout.home, probe, records);
        const lumora::helper_protocol::UserVolumes::Table table(records, homes);
        for (const std::string& home : homes.others()) {
            const std::string folder = lumora::platform::path::parent(home);
            const Storage::FolderRoutes routes(folder, folder, homes, {}, table);
            EXPECT_FALSE(routes.ordinary(lumora::platform::path::lastComponent(home))) << home;
        }
        for (const std::string& home : homes.own()) {
            const std::string folder = lumora::platform::path::parent(home);
            const Storage::FolderRoutes routes(folder, folder, homes, {}, table);
            EXPECT_FALSE(routes.ordinary(lumora::platform::path::lastComponent(home))) << home;
        }
    }
}

// On a real kernel's table: a home bound from a folder of its file system is reached where that
// folder stands too, and its files there are the account's.
TEST(AccountHomes, ABoundHomeIsReachedWhereItsFileSystemShowsIt) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "a bind mount needs root";
    lumora::testing::TempTree t;
    t.folder("srv/homes/u");
    t.folder("home");
    const std::string real = lumora::platform::FileProbe::system()
                                 .realPath(t.path("srv/homes/u"))
                                 .value_or(t.path("srv/homes/u"));
    lumora::testing::expectChildAnswer(
        lumora::testing::withBindMountAt(t.path("srv/homes"), t.path("home"), [&]() -> std::string {
            const std::vector<MountRecord> records = lumora::platform::MountTable::read();
            FakeVolumes none;  // no link, no other account
            const lumora::platform::AccountHomes homes =
                lumora::platform::AccountHomes::judged(t.path("home/u"), none, records);
            if (std::find(homes.own().begin(), homes.own().end(), real) == homes.own().end())
                return real + " is not known as the home";
            const lumora::helper_protocol::UserVolumes::Table table(records, homes);
            if (Storage::route(real + "/film.mkv", real, homes, {}, table, none) !=
                Storage::Route::user)
                return real + "/film.mkv is not the account's";
            return "";
        }));
}

// Only the account database says whose a home is: a folder under "/home" or beside the home that
// no account has is no home, one the database lists anywhere is another account's; a home of
// fewer than two components, or one holding the account's own, makes nothing a home's.
TEST(AccountHomes, WhoseHomeIsWhatTheAccountDatabaseSays) {
    FakeVolumes probe;
    probe.account("/home/u")
        .account("/opt/alice")
        .account("/")
        .account("/root")
        .account("/home")
        .account("/nonexistent")
        .account("relative/home");
    const lumora::platform::AccountHomes homes =
        lumora::platform::AccountHomes::judged("/home/u/", probe);
    EXPECT_EQ(homes.own(), std::vector<std::string>{"/home/u"});
    EXPECT_EQ(homes.others(), std::vector<std::string>{"/opt/alice"});
    struct Case {
        const char* path;
        bool others, own;
    } cases[] = {
        {"/opt/alice/x", true, false}, {"/opt/alice", true, false}, {"/opt/alicia/x", false, false},
        {"/home/bob/x", false, false}, {"/home/u/x", false, true},  {"/home/u", false, false},
        {"/root/x", false, false},     {"/home/U/x", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(homes.isInOthers(c.path), c.others) << c.path;
        EXPECT_EQ(homes.isInOwn(c.path), c.own) << c.path;
    }
    for (const char* top : {"/", "/root", "relative"}) {
        const lumora::platform::AccountHomes none =
            lumora::platform::AccountHomes::judged(top, probe);
        EXPECT_TRUE(none.own().empty()) << top;
        EXPECT_FALSE(none.isInOwn("/root/x")) << top;
    }
}

}  // namespace
