// What a removal request costs the helper before the administrator is asked: the look-up of each
// item's folder, on the service itself.
//
//   HelperLookupBench [--kind deep|chains|mounts] [--paths N] [--uid U] [--mounts M]
//
// Run as root. Each kind's tree is made in a scratch folder as the caller's own (uid U, 65534
// by default; its links are the caller's, so they are followed) and measured in a child process
// of its own. The service gets one removal of N paths (1 900 by default, about the most a
// request holds), each in a folder of its own at the bottom of the tree; the stand-in for polkit
// refuses, and records when it is asked: the process's CPU time (the look-up runs on a thread of
// its own) and the wall time since the request came, the heap held then beyond what was held
// before, and the process's peak beyond its size before. Where it is never asked, the figures are taken when the answer comes.
//   deep    each path through the caller's link into a folder 640 levels deep with 250-byte
//           names: 40 links, each leading 16 levels further down
//   chains  each path through a chain of 40 links, each `d/../` 815 times and then the next
//   mounts  each path a file of the caller's own in a folder of its own in the caller's home,
//           removed by the storage browser's route, which judges every path by the mount table,
//           with M tmpfs mounts (3 000 by default) made in a private mount namespace
#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/ScratchFolder.h"
#include "helper/HelperService.h"

using namespace lumora;

namespace {

struct Options {
    std::string kind;  // all when empty
    int paths = 1900;
    uid_t uid = 65534;
    int mounts = 3000;
};

long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
    return -1;
}

std::size_t heapHeld() {
    struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

double cpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void fail(const std::string& what) {
    std::perror(what.c_str());
    std::exit(2);
}

void folder(const std::string& p, uid_t uid) {
    if (::mkdir(p.c_str(), 0755) != 0 || ::chown(p.c_str(), uid, uid) != 0) fail(p);
}

void link(const std::string& target, const std::string& p, uid_t uid) {
    if (::symlink(target.c_str(), p.c_str()) != 0 || ::lchown(p.c_str(), uid, uid) != 0) fail(p);
}

// Makes `count` folders "s0000" … in the folder open as `at`.
void leaves(int at, int count, uid_t uid) {
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "s%04d", i);
        if (::mkdirat(at, name, 0755) != 0 || ::fchownat(at, name, uid, uid, 0) != 0) fail(name);
    }
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The caller's folder `home` holds `T`, 640 levels of 250-byte names; "L" leads 16 levels down
// to a link "m", which leads 16 further to the next, the 39th to the bottom. Answers the folder
// whose subfolders the paths name.
std::string makeDeep(const std::string& home, int paths, uid_t uid) {
    const std::string name(250, 'n');
    folder(home + "/T", uid);
    int at = ::open((home + "/T").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 1; level <= 640 && at >= 0; ++level) {
        if (::mkdirat(at, name.c_str(), 0755) != 0 || ::fchownat(at, name.c_str(), uid, uid, 0))
            fail("level");
        int next = ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        at = next;
        if (at < 0) fail("level");
        if (level % 16 == 0 && level < 640) {
            std::string body = repeated(name + "/", 16) + (level + 16 < 640 ? "m" : "");
            if (::symlinkat(body.c_str(), at, "m") != 0 ||
                ::fchownat(at, "m", uid, uid, AT_SYMLINK_NOFOLLOW) != 0)
                fail("m");
        }
    }
    leaves(at, paths, uid);
    ::close(at);
    link("T/" + repeated(name + "/", 16) + "m", home + "/L", uid);
    return home + "/L";
}

// The caller's folder `home` holds "d", "e" with the paths' folders, and links "c1" … "c40",
// each `d/../` 815 times and then the next, the last to "e".
std::string makeChains(const std::string& home, int paths, uid_t uid) {
    folder(home + "/d", uid);
    folder(home + "/e", uid);
    int at = ::open((home + "/e").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at < 0) fail("e");
    leaves(at, paths, uid);
    ::close(at);
    const std::string climb = repeated("d/../", 815);
    for (int i = 1; i <= 40; ++i)
        link(climb + (i == 40 ? "e" : "c" + std::to_string(i + 1)), home + "/c" + std::to_string(i),
             uid);
    return home + "/c1";
}

// The caller's folder `home` holds "o" with the paths' folders, each holding the caller's file
// "x". Answers "o".
std::string makeOwn(const std::string& home, int paths, uid_t uid) {
    folder(home + "/o", uid);
    for (int i = 0; i < paths; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/o/s%04d", i);
        folder(home + name, uid);
        const std::string file = home + name + "/x";
        int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0 || ::fchown(fd, uid, uid) != 0) fail(file);
        ::close(fd);
    }
    return home + "/o";
}

// In a mount namespace of this process's own, `count` tmpfs mounts in `scratch`/m.
void makeMounts(const std::string& scratch, int count) {
    if (::unshare(CLONE_NEWNS) != 0) fail("unshare");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) fail("private");
    folder(scratch + "/m", 0);
    for (int i = 0; i < count; ++i) {
        const std::string at = scratch + "/m/" + std::to_string(i);
        folder(at, 0);
        if (::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=64k") != 0) fail(at);
    }
}

// What a listing finds at each path.
helper_protocol::ListedItems listedAt(const std::vector<std::string>& paths) {
    helper_protocol::ListedItems listed;
    for (const std::string& p : paths) listed.push_back(platform::ItemIdentity::at(p));
    return listed;
}

struct Figures {
    bool asked = false;
    double cpu = 0, wall = 0;
    std::size_t heap = 0;
    long peakKiB = 0;
};

void measure(const std::string& kind, const Options& options) {
    const std::string scratch = bench::makeScratchFolder("lumora-lookup");
    ::chmod(scratch.c_str(), 0755);
    const std::string home = scratch + "/home";
    folder(home, options.uid);
    const std::string top = kind == "deep"     ? makeDeep(home, options.paths, options.uid)
                            : kind == "chains" ? makeChains(home, options.paths, options.uid)
                                               : makeOwn(home, options.paths, options.uid);
    std::vector<std::string> paths;
    for (int i = 0; i < options.paths; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "s%04d", i);
        paths.push_back(top + "/" + name + "/x");
    }

    pid_t child = ::fork();
    if (child == 0) {
        if (kind == "mounts") makeMounts(scratch, options.mounts);
        auto environment = std::make_shared<helper::HelperEnvironment>();
        environment->users = [home](uid_t) { return helper::UserEntry{home, 100}; };
        const long rssBefore = statusKiB("VmRSS:");
        const std::size_t heapBefore = heapHeld();
        Figures f;
        const double cpuStart = cpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        auto take = [&] {
            f.cpu = cpuSeconds() - cpuStart;
            f.wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            const std::size_t heap = heapHeld();
            f.heap = heap > heapBefore ? heap - heapBefore : 0;
            f.peakKiB = statusKiB("VmHWM:") - rssBefore;
        };
        environment->authorize = [&](const auto&, std::string_view, const auto&, auto, auto) {
            take();
            f.asked = true;
            return helper::AuthorizationAnswer::refused;
        };
        {
            helper::HelperService service(options.uid, environment);
            helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply(
                [&](helper_protocol::RemovalFailures) {
                    if (!f.asked) take();
                });
            if (kind == "mounts")
                service.removeChosenItems(paths, listedAt(paths), false, std::move(reply));
            else
                service.removeItems(paths, {}, false, std::move(reply));
        }
        if (kind == "mounts")
            std::printf("%d mounts in the table  ",
                        static_cast<int>(platform::FileProbe::system().mounts().size()));
        std::printf(
            "%-7s %5zu paths  %s  cpu %8.3f s  wall %8.3f s  heap %9.1f MiB  peak %9.1f MiB\n",
            kind.c_str(), paths.size(), f.asked ? "asked   " : "answered", f.cpu, f.wall,
            static_cast<double>(f.heap) / (1 << 20), static_cast<double>(f.peakKiB) / 1024);
        std::fflush(stdout);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // rm walks through descriptors, so it reaches the bottom of a tree no path can name.
    int ignored = std::system(("rm -rf -- '" + scratch + "'").c_str());
    (void)ignored;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--kind")
            options.kind = argv[i + 1];
        else if (option == "--paths")
            options.paths = std::atoi(argv[i + 1]);
        else if (option == "--uid")
            options.uid = static_cast<uid_t>(std::atol(argv[i + 1]));
        else if (option == "--mounts")
            options.mounts = std::atoi(argv[i + 1]);
    }
    if (::geteuid() != 0) {
        std::fprintf(stderr, "run as root: links of the caller's and root's helper\n");
        return 2;
    }
    for (const char* kind : {"deep", "chains", "mounts"})
        if (options.kind.empty() || options.kind == kind) measure(kind, options);
}
