// Times the fast walker on a generated tree against the common tools, in the same run and with
// a warm cache: FastWalker::measure against `du -s -B1`, and the large-file walk (threshold
// 50 000 000 bytes) against `find -xdev -size +49999999c`. Prints the ratios and checks that
// the byte totals agree (du also counts the folders' own blocks, which the walker does not).
//
//   FastWalkerBench [entries]        (500000 entries by default)
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/BaselineTools.h"
#include "bench/support/BenchTiming.h"
#include "bench/support/ScratchFolder.h"
#include "engine/walk/FastWalker.h"

namespace {

using namespace lumora::bench;
namespace FastWalker = lumora::kit::FastWalker;

constexpr int filesPerFolder = 100;
constexpr int foldersPerGroup = 50;
constexpr int rounds = 5;
constexpr std::int64_t threshold = 50000000;
constexpr int bigFiles = 4;
constexpr off_t bigSize = 60 * 1000 * 1000;

void makeFile(const std::string& path, std::size_t size, const std::string& data) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        std::perror(path.c_str());
        std::exit(2);
    }
    if (size > 0 && write(fd, data.data(), size) < 0) std::perror(path.c_str());
    close(fd);
}

// Blocks really allocated, so that allocated size and length agree.
void makeBigFile(const std::string& path) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || posix_fallocate(fd, 0, bigSize) != 0) {
        std::perror(path.c_str());
        std::exit(2);
    }
    close(fd);
}

// Groups of folders of files, `entries` in all (folders included). One file in ten holds a
// few kilobytes, the rest are empty; a photo library package and a few large files are added.
void generate(const std::string& root, long entries) {
    std::string data(20000, 'x');
    long made = 0;
    for (long folder = 0; made < entries; ++folder) {
        std::string group = root + "/g" + std::to_string(folder / foldersPerGroup);
        if (folder % foldersPerGroup == 0 && mkdir(group.c_str(), 0755) == 0) ++made;
        std::string dir = group + "/d" + std::to_string(folder);
        mkdir(dir.c_str(), 0755);
        ++made;
        for (int i = 0; i < filesPerFolder && made < entries; ++i, ++made) {
            long n = folder * filesPerFolder + i;
            std::size_t size = n % 10 == 0 ? static_cast<std::size_t>(1000 + n * 37 % 19000) : 0;
            makeFile(dir + "/f" + std::to_string(n) + (n % 7 == 0 ? ".mov" : ".txt"), size, data);
        }
    }
    std::string library = root + "/Pictures.photoslibrary";
    mkdir(library.c_str(), 0755);
    for (int i = 0; i < 20; ++i)
        makeFile(library + "/p" + std::to_string(i) + ".jpg", data.size(), data);
    for (int i = 0; i < bigFiles; ++i)
        makeBigFile(root + "/g0/d" + std::to_string(i) + "/big" + std::to_string(i) + ".dmg");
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

std::pair<long long, long> find(const std::string& root) {
    return sumOfLines(
        runTool("/usr/bin/find", {root, "-xdev", "-size", "+49999999c", "-printf", "%b\n"}), 512);
}

long long foldersOwnBytes(const std::string& root) {
    return sumOfLines(runTool("/usr/bin/find", {root, "-xdev", "-type", "d", "-printf", "%b\n"}),
                      512)
        .first;
}

long long measure(const std::string& root) {
    lumora::kit::CancellationFlag flag;
    auto m = FastWalker::measure(root, 1, flag);
    if (!m || !m->size.complete) {
        std::fprintf(stderr, "measure failed\n");
        std::exit(2);
    }
    return m->size.bytes;
}

std::pair<long long, long> walk(const std::string& root) {
    FastWalker::LargeFileWalk settings;
    settings.root = root;
    settings.volumeID = "/";
    settings.threshold = threshold;
    settings.skipNames = {".Trash",
                          ".Trashes",
                          ".Spotlight-V100",
                          ".fseventsd",
                          ".DocumentRevisions-V100",
                          "Backups.backupdb",
                          ".TemporaryItems",
                          ".git",
                          ".hg",
                          ".svn"};
    lumora::kit::CancellationFlag flag;
    lumora::kit::ScanState state;
    FastWalker::walk(settings, flag, state);
    auto values = state.values.load();
    return {values.bytes, static_cast<long>(values.files.size())};
}

template <class Body>
auto timed(std::vector<double>& times, Body body) {
    Clock::time_point start = Clock::now();
    auto result = body();
    times.push_back(milliseconds(start));
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    long entries = argc > 1 ? std::atol(argv[1]) : 500000;
    if (entries <= 0) {
        std::fprintf(stderr, "usage: %s [entries]\n", argv[0]);
        return 2;
    }
    std::string root = makeScratchFolder("lumora-bench");

    std::printf("generating %ld entries in %s ...\n", entries, root.c_str());
    generate(root, entries);

    // Warm the cache for all before timing any.
    measure(root);
    du(root);
    walk(root);
    find(root);

    std::vector<double> measureTimes, duTimes, walkTimes, findTimes;
    long long ours = 0, theirs = 0;
    std::pair<long long, long> walked, found;
    for (int i = 0; i < rounds; ++i) {
        ours = timed(measureTimes, [&] { return measure(root); });
        theirs = timed(duTimes, [&] { return du(root); });
        walked = timed(walkTimes, [&] { return walk(root); });
        found = timed(findTimes, [&] { return find(root); });
    }
    long long folders = foldersOwnBytes(root);
    removeTree(root);

    double m = median(measureTimes), d = median(duTimes);
    double w = median(walkTimes), f = median(findTimes);
    std::printf("measure:          %lld bytes, median %.1f ms of %d runs\n", ours, m, rounds);
    std::printf("du -s -B1:        %lld bytes, median %.1f ms\n", theirs, d);
    std::printf("  folders' own blocks (du counts them, the walker does not): %lld bytes\n",
                folders);
    bool totalsAgree = ours + folders == theirs;
    std::printf("  measure + folders == du: %s\n", totalsAgree ? "yes" : "NO");
    std::printf("  ratio measure / du: %.2f\n", m / d);
    std::printf("large-file walk:  %ld items, %lld bytes, median %.1f ms\n", walked.second,
                walked.first, w);
    std::printf("find -size +49999999c: %ld items, %lld bytes, median %.1f ms\n", found.second,
                found.first, f);
    bool findAgrees = walked == found;
    std::printf("  totals agree: %s\n", findAgrees ? "yes" : "NO");
    std::printf("  ratio walk / find: %.2f\n", w / f);
    return totalsAgree && findAgrees ? 0 : 1;
}
