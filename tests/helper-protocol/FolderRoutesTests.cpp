#include "helper-protocol/FolderRoutes.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "helper-protocol/StorageRemovalPolicy.h"
#include "helper-protocol/UserVolumes.h"
#include "platform/MountTable.h"
#include "support/ChildProcess.h"
#include "support/Ext4Image.h"
#include "support/PrivateMount.h"
#include "support/TempTree.h"

namespace {

namespace Policy = lumora::helper_protocol::StorageRemovalPolicy;
namespace UserVolumes = lumora::helper_protocol::UserVolumes;
using lumora::testing::expectChildAnswer;
using lumora::testing::runningAsRoot;
using lumora::testing::TempTree;

std::string failed(const std::string& what) {
    return what + ": " + strerror(errno);
}

std::string made(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders)
        if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return failed("no " + folder);
    return "";
}

std::string text(const std::optional<Policy::Route>& route) {
    if (!route) return "refused";
    return *route == Policy::Route::user ? "user" : "helper";
}

// The folder's items, each judged alone and as the shortcut judges them (every ordinary name by
// the route of the first one judged): the differences, and the answers they reached alone.
std::string differences(const std::string& folder, const std::string& resolved,
                        const std::string& home, const std::vector<std::string>& guarded,
                        const std::vector<std::string>& names, std::set<std::string>& alone) {
    const UserVolumes::Table mounts(lumora::platform::MountTable::read());
    const Policy::FolderRoutes routes(folder, resolved, home, guarded, mounts);
    std::optional<std::optional<Policy::Route>> shared;
    std::string out;
    for (const std::string& name : names) {
        const std::string p = folder + "/" + name;
        const std::optional<Policy::Route> own = Policy::route(p, resolved, home, guarded, mounts);
        alone.insert(text(own));
        if (!routes.ordinary(name)) continue;
        if (!shared) shared = own;
        if (*shared != own)
            out += p + ": " + text(*shared) + " together, " + text(own) + " alone\n";
    }
    return out;
}

// A folder's items judged as one take the routes each takes alone where real mounts make the
// difference: a second disk mounted in the folder, a disk the system mounts twice (the home bound
// from a folder on a stick), an overlay whose changes go to the home, and also a home below the
// folder, a listing's folder spelled otherwise than the policy spells it, and a folder reached
// through a link whose target holds a mount point and a protected path. The disks are ext4, which
// the policy counts as the user's volumes, as it does not a tmpfs.
TEST(FolderRoutes, ItemsJudgedAsOneTakeTheRoutesEachTakesAloneOnRealMounts) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting disk images and overlays needs root";
    TempTree t;
    const std::string image = t.path("disk.img");
    auto disk = [&](const std::string& at) {
        if (std::string why = made({at}); !why.empty()) return why;
        return lumora::testing::Ext4Image::mount(image, at);
    };
    auto bind = [](const std::string& from, const std::string& at) {
        if (std::string why = made({at}); !why.empty()) return why;
        return ::mount(from.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0
                   ? ""
                   : failed("no bind mount at " + at);
    };
    auto workDisk = [&] { return disk("/home/me/Work/disk"); };
    // The home's "Link" leads to "Work": a listing through it names items by the link.
    auto linkedWorkDisk = [&] {
        if (std::string why = workDisk(); !why.empty()) return why;
        return ::symlink("/home/me/Work", "/home/me/Link") == 0 ? "" : failed("no link");
    };
    const std::vector<std::string> guarded = {"/home/me/Work/Keep"};
    const std::vector<std::string> names = {
        "a.txt", "Report 2024.pdf", "Keep", "KEEP", "disk", "Disk", "me", "ME"};
    struct Row {
        const char* what;
        std::function<std::string()> mount;  // the row's own mounts; "" when made
        std::string folder;
        std::string resolved = {};  // as the listing resolved it; empty: as the kernel does
        std::string home = "/home/me";
        bool refusedWhole = false;  // the policy reads none of its items
    };
    const std::vector<Row> rows = {
        {"a second disk mounted in the folder", workDisk, "/home/me/Work"},
        {"a link to a folder holding a disk and a protected path", linkedWorkDisk, "/home/me/Link"},
        // Where the folder's own names give no hint, the resolved folder alone must.
        {"the listing's resolved folder with a trailing slash", linkedWorkDisk, "/home/me/Link",
         "/home/me/Work/"},
        {"the listing's resolved folder with two", linkedWorkDisk, "/home/me/Link",
         "/home/me/Work//"},
        {"the listing's resolved folder with a \"//\"", linkedWorkDisk, "/home/me/Link",
         "/home//me/Work", "/home/me", true},
        {"the listing's resolved folder with a \".\"", linkedWorkDisk, "/home/me/Link",
         "/home/me/./Work", "/home/me", true},
        {"the folder with a \"//\"", workDisk, "/home//me/Work", "/home/me/Work", "/home/me", true},
        {"the folder with a trailing slash", workDisk, "/home/me/Work/", "/home/me/Work",
         "/home/me", true},
        {"a stick the system mounts again as the home",
         [&] {
             if (std::string why = disk("/media/Stick"); !why.empty()) return why;
             if (std::string why = made({"/media/Stick/me", "/media/Stick/me/Work"}); !why.empty())
                 return why;
             return bind("/media/Stick/me", "/home/me");
         },
         "/media/Stick/me/Work"},
        {"an overlay whose changes go to a folder of the home",
         [&] {
             if (std::string why = made({"/home/me/.lower", "/home/me/.work", "/media/Over"});
                 !why.empty())
                 return why;
             const char* options =
                 "lowerdir=/home/me/.lower,upperdir=/home/me/Work,"
                 "workdir=/home/me/.work";
             return ::mount("overlay", "/media/Over", "overlay", 0, options) == 0
                        ? ""
                        : failed("no overlay");
         },
         "/media/Over"},
        {"a home below the folder", [] { return std::string(); }, "/opt/x", "/opt/x",
         "/opt/x/me/home"},
        // Beside the account's home lie folders of any kind, the home among them.
        {"the folder holding the home", [] { return std::string(); }, "/opt/homes", "/opt/homes",
         "/opt/homes/me"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string answer = lumora::testing::withPrivateMounts(
            [&]() -> std::string {
                // The test's own home and sticks, seen by this child alone.
                for (const char* place : {"/home", "/media"})
                    if (::mount("tmpfs", place, "tmpfs", 0, "size=4m") != 0)
                        return failed(std::string("no tmpfs at ") + place);
                if (std::string why = made({"/home/me", "/home/me/Work"}); !why.empty()) return why;
                return row.mount();
            },
            "/media",
            [&]() -> std::string {
                std::string resolved = row.resolved;
                if (resolved.empty()) {
                    char* real = ::realpath(row.folder.c_str(), nullptr);
                    if (!real) return failed("cannot resolve " + row.folder);
                    resolved = real;
                    ::free(real);
                }
                std::set<std::string> alone;
                std::string out =
                    differences(row.folder, resolved, row.home, guarded, names, alone);
                // A row whose items all take one route could not tell a wrong shortcut.
                if (row.refusedWhole && alone != std::set<std::string>{"refused"})
                    out += "items of a folder the policy does not read were judged\n";
                if (!row.refusedWhole && alone.size() < 2) out += "the items take one route\n";
                return out;
            });
        expectChildAnswer(answer);  // a row the machine cannot mount skips, the rest still run
    }
}

}  // namespace
