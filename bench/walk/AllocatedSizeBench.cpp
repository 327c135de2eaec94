// Measures FileSystem::allocatedSize of a generated tree against `du -s -B1` on the same tree in
// the same run, both with a warm cache, and prints the ratio.
//
//   AllocatedSizeBench [files]        (200000 files by default)
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/BaselineTools.h"
#include "bench/support/BenchTiming.h"
#include "bench/support/ScratchFolder.h"
#include "engine/core/FileSystem.h"

namespace {

using namespace lumora::bench;

constexpr int filesPerFolder = 100;
constexpr int foldersPerGroup = 50;
constexpr int rounds = 7;

// Groups of folders of files; every tenth file is larger, the rest a few hundred bytes.
void generate(const std::string& root, long files) {
    std::string data(20000, 'x');
    for (long i = 0; i < files; ++i) {
        long folder = i / filesPerFolder;
        std::string group = root + "/g" + std::to_string(folder / foldersPerGroup);
        std::string dir = group + "/d" + std::to_string(folder);
        if (i % filesPerFolder == 0) {
            mkdir(group.c_str(), 0755);
            mkdir(dir.c_str(), 0755);
        }
        std::string file = dir + "/f" + std::to_string(i) + (i % 7 == 0 ? ".dat" : ".txt");
        int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) {
            std::perror(file.c_str());
            std::exit(2);
        }
        std::size_t size = i % 10 == 0 ? data.size() : static_cast<std::size_t>(i * 37 % 1500);
        if (write(fd, data.data(), size) < 0) std::perror(file.c_str());
        close(fd);
    }
}

}  // namespace

int main(int argc, char** argv) {
    long files = argc > 1 ? std::atol(argv[1]) : 200000;
    if (files <= 0) {
        std::fprintf(stderr, "usage: %s [files]\n", argv[0]);
        return 2;
    }
    std::string root = makeScratchFolder("lumora-bench");

    std::printf("generating %ld files in %s ...\n", files, root.c_str());
    generate(root, files);

    // Warm the cache for both before timing either.
    long long ours = lumora::engine::FileSystem::allocatedSize(root, std::stop_token());
    long long theirs = du(root);

    // Interleaved rounds, so that both see the same machine.
    std::vector<double> oursTimes, duTimes;
    for (int i = 0; i < rounds; ++i) {
        Clock::time_point start = Clock::now();
        ours = lumora::engine::FileSystem::allocatedSize(root, std::stop_token());
        oursTimes.push_back(milliseconds(start));
        start = Clock::now();
        theirs = du(root);
        duTimes.push_back(milliseconds(start));
    }
    double oursMs = median(oursTimes), duMs = median(duTimes);
    removeTree(root);

    std::printf("allocatedSize: %lld bytes, median %.1f ms of %d runs\n", ours, oursMs, rounds);
    std::printf("du -s -B1:     %lld bytes, median %.1f ms of %d runs (counts folders too)\n",
                theirs, duMs, rounds);
    std::printf("ratio allocatedSize / du: %.2f (%s)\n", oursMs / duMs,
                oursMs <= duMs ? "not slower than du" : "SLOWER than du");
    return oursMs <= duMs ? 0 : 1;
}
