// Times the storage browser's folder measurement and the large-file scan on a generated tree
// beside the common tools, in one run with a warm cache:
//
//   measurement (DiskBrowser::measure, the browse lane)  against  du -s -B1   (and gdu)
//   large-file scan (LargeFilesScanner::scan, 50 MB)      against  find -size  (and fdfind)
//
// gdu and fdfind are timed when they are installed. Each of ours runs in a forked child so
// that its peak memory is its own; the tools' peaks are theirs. Byte totals are checked against
// `du -l` (hard-linked files count once per name, as the walker counts them; du also counts
// the folders' own blocks, which the walker leaves out), and the hits against find's.
//
//   StorageBench [files]        (500000 files by default)
#include <fcntl.h>
#include <ftw.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/BlockingWork.h"
#include "engine/junk/LargeFilesScanner.h"
#include "engine/storage/DiskBrowser.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace engine = lumora::engine;

constexpr int filesPerFolder = 100;
constexpr int foldersPerGroup = 50;
constexpr int rounds = 5;
constexpr std::int64_t threshold = 50000000;
constexpr int bigFiles = 4;
constexpr off_t bigSize = 60 * 1000 * 1000;

// ---- the tree ----

void makeFile(const std::string& path, std::size_t size, const std::string& data) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        std::perror(path.c_str());
        std::exit(2);
    }
    if (size > 0 && ::write(fd, data.data(), size) < 0) std::perror(path.c_str());
    ::close(fd);
}

// Blocks really allocated, so that allocated size and length agree.
void makeBigFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::posix_fallocate(fd, 0, bigSize) != 0) {
        std::perror(path.c_str());
        std::exit(2);
    }
    ::close(fd);
}

// Groups of folders of 100 files, `files` in all. One file in ten holds a few kilobytes, the
// rest are empty; one in a thousand has a hard-linked twin. A photo library package and a few
// large files are added.
void generate(const std::string& root, long files) {
    std::string data(20000, 'x');
    long made = 0;
    for (long folder = 0; made < files; ++folder) {
        std::string group = root + "/g" + std::to_string(folder / foldersPerGroup);
        if (folder % foldersPerGroup == 0) ::mkdir(group.c_str(), 0755);
        std::string dir = group + "/d" + std::to_string(folder);
        ::mkdir(dir.c_str(), 0755);
        for (int i = 0; i < filesPerFolder && made < files; ++i, ++made) {
            long n = folder * filesPerFolder + i;
            std::size_t size = n % 10 == 0 ? static_cast<std::size_t>(1000 + n * 37 % 19000) : 0;
            std::string file = dir + "/f" + std::to_string(n) + (n % 7 == 0 ? ".mov" : ".txt");
            makeFile(file, size, data);
            if (n % 1000 == 0) ::link(file.c_str(), (file + ".twin").c_str());
        }
    }
    std::string library = root + "/Pictures.photoslibrary";
    ::mkdir(library.c_str(), 0755);
    for (int i = 0; i < 20; ++i)
        makeFile(library + "/p" + std::to_string(i) + ".jpg", data.size(), data);
    for (int i = 0; i < bigFiles; ++i)
        makeBigFile(root + "/g0/d" + std::to_string(i) + "/big" + std::to_string(i) + ".dmg");
}

void removeTree(const std::string& root) {
    ::nftw(
        root.c_str(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p), 0; },
        64, FTW_DEPTH | FTW_PHYS);
}

// ---- runs ----

struct Run {
    double ms = 0;
    long peakKB = 0;  // the process's peak resident memory
    std::string output;
};

std::string readAll(int fd) {
    std::string out;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, n);
    ::close(fd);
    return out;
}

Run finish(pid_t pid, int outFd, Clock::time_point start) {
    Run run;
    run.output = readAll(outFd);
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    run.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.peakKB = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a run failed\n");
        std::exit(2);
    }
    return run;
}

Run tool(const std::vector<std::string>& argv) {
    int ends[2];
    if (::pipe(ends) != 0) std::exit(2);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    Clock::time_point start = Clock::now();
    pid_t pid;
    if (::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
        std::fprintf(stderr, "%s cannot be started\n", args[0]);
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    return finish(pid, ends[0], start);
}

// Our own work in a forked child, whose lanes are made afresh there: the parent never starts
// a lane, so no thread is lost in the fork.
Run ours(const std::function<std::string()>& body) {
    int ends[2];
    if (::pipe(ends) != 0) std::exit(2);
    Clock::time_point start = Clock::now();
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        std::string answer = body();
        ssize_t ignored = ::write(ends[1], answer.data(), answer.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(ends[1]);
    return finish(pid, ends[0], start);
}

bool installed(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// ---- what is timed ----

std::string measurement(const std::string& root) {
    auto stream = engine::DiskBrowser::measure({root});
    std::optional<engine::DiskMeasurement> m = stream->next();
    if (!m || !m->size.complete) return "failed";
    return std::to_string(m->size.bytes);
}

std::string largeFileScan(const std::string& root) {
    engine::Volume folder;
    folder.url = root + "/";
    folder.name = "bench";
    engine::ScanEnvironment env;
    env.home = "/nonexistent-home";
    env.systemRoot = "/nonexistent-root";
    std::vector<engine::LargeFile> found =
        engine::LargeFilesScanner(threshold).scan({folder}, env, nullptr).files;
    long long bytes = 0;
    for (const engine::LargeFile& f : found) bytes += f.size;
    return std::to_string(found.size()) + " " + std::to_string(bytes);
}

// Sum and count of the numbers, one per line, each times `unit`.
std::pair<long long, long> sumOfLines(const std::string& text, long long unit) {
    std::istringstream in(text);
    long long sum = 0, value = 0;
    long count = 0;
    while (in >> value) {
        sum += value * unit;
        ++count;
    }
    return {sum, count};
}

long lineCount(const std::string& text) {
    return static_cast<long>(std::count(text.begin(), text.end(), '\n'));
}

struct Series {
    Series(const char* name, std::function<Run()> run) : name(name), run(std::move(run)) {}

    const char* name;
    std::function<Run()> run;
    std::vector<double> ms;
    long peakKB = 0;
    std::string output;

    void once() {
        Run r = run();
        ms.push_back(r.ms);
        peakKB = std::max(peakKB, r.peakKB);
        output = r.output;
    }
    double median() const {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

}  // namespace

int main(int argc, char** argv) {
    long files = argc > 1 ? std::atol(argv[1]) : 500000;
    if (files <= 0) {
        std::fprintf(stderr, "usage: %s [files]\n", argv[0]);
        return 2;
    }
    char name[] = "/tmp/lumora-storage-bench-XXXXXX";
    if (!::mkdtemp(name)) return 2;
    std::string root = name;
    long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    std::printf("cores: %ld (lane width %d, stream parallelism %d)\n", cores,
                engine::BlockingWork::widthFor(static_cast<int>(cores)),
                engine::DiskBrowser::parallelismFor(static_cast<int>(cores)));
    std::printf("generating %ld files in %s ...\n", files, root.c_str());
    generate(root, files);

    const std::string findSize = "+" + std::to_string(threshold - 1) + "c";
    std::vector<Series> series = {
        {"measurement", [&] { return ours([&] { return measurement(root); }); }},
        {"du -s -B1",
         [&] {
             return tool({"du", "-s", "-B1", root});
         }},
        {"large-file scan", [&] { return ours([&] { return largeFileScan(root); }); }},
        {"find -size",
         [&] {
             return tool({"find", root, "-xdev", "-size", findSize, "-printf", "%b\n"});
         }},
    };
    bool withGdu = installed("gdu"), withFd = installed("fdfind");
    if (withGdu)
        series.push_back({"gdu", [&] {
                              return tool({"gdu", "-n", "-s", "-p", "-x", "--no-prefix", root});
                          }});
    if (withFd)
        series.push_back({"fdfind", [&] {
                              return tool({"fdfind", "-u", "--one-file-system", "--type", "f",
                                           "--size", "+" + std::to_string(threshold) + "b", ".",
                                           root});
                          }});

    for (Series& s : series) s.run();  // warm the cache for all before timing any
    for (int i = 0; i < rounds; ++i)
        for (Series& s : series) s.once();

    std::string duLinks = tool({"du", "-s", "-l", "-B1", root}).output;
    long long folders =
        sumOfLines(tool({"find", root, "-xdev", "-type", "d", "-printf", "%b\n"}).output, 512)
            .first;
    removeTree(root);

    std::printf("%-16s %10s %9s\n", "", "median ms", "peak MB");
    for (const Series& s : series)
        std::printf("%-16s %10.1f %9.1f\n", s.name, s.median(), s.peakKB / 1024.0);
    auto ratio = [&series](const char* a, const char* b) {
        const Series* x = nullptr;
        const Series* y = nullptr;
        for (const Series& s : series) {
            if (std::string(s.name) == a) x = &s;
            if (std::string(s.name) == b) y = &s;
        }
        if (x && y) std::printf("ratio %s / %s: %.2f\n", a, b, x->median() / y->median());
    };
    ratio("measurement", "du -s -B1");
    ratio("large-file scan", "find -size");
    ratio("gdu", "du -s -B1");
    ratio("fdfind", "find -size");

    long long measured = std::atoll(series[0].output.c_str());
    long long du = std::atoll(duLinks.c_str());
    bool bytesAgree = measured + folders == du;
    std::printf("bytes: measurement %lld + folders' own blocks %lld = %lld; du -l %lld: %s\n",
                measured, folders, measured + folders, du, bytesAgree ? "agree" : "DIFFER");

    std::istringstream scanned(series[2].output);
    long hits = 0;
    long long hitBytes = 0;
    scanned >> hits >> hitBytes;
    std::pair<long long, long> found = sumOfLines(series[3].output, 512);
    bool hitsAgree = hits == found.second && hitBytes == found.first;
    std::printf("hits: scan %ld (%lld bytes); find %ld (%lld bytes): %s\n", hits, hitBytes,
                found.second, found.first, hitsAgree ? "agree" : "DIFFER");
    if (withFd) std::printf("      fdfind %ld\n", lineCount(series.back().output));
    return bytesAgree && hitsAgree ? 0 : 1;
}
