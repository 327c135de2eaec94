// A chain of folders far deeper than PATH_MAX allows to name ("d/d/d/..."), for tests of the
// walks and removals that must not depend on paths or on the open-file limit. Built and read
// through descriptors, one open at a time.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace lumora::testing {

// Makes `levels` nested folders named "d" in the existing folder `top`, each with a file "f" of
// `fileBytes` bytes; answers the bytes all the files take on disk, or -1 when making failed.
inline std::int64_t makeDeepChain(const std::string& top, int levels, std::size_t fileBytes) {
    std::string data(fileBytes, 'x');
    int folder = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::int64_t total = 0;
    for (int i = 0; i < levels && folder >= 0; ++i) {
        int next = -1;
        if (::mkdirat(folder, "d", 0755) == 0)
            next = ::openat(folder, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(folder);
        folder = next;
        if (folder < 0) break;
        int file = ::openat(folder, "f", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        struct stat st;
        bool written = file >= 0 &&
                       ::write(file, data.data(), data.size()) == static_cast<ssize_t>(data.size());
        if (!written || ::fstat(file, &st) != 0) total = -1;
        if (file >= 0) ::close(file);
        if (total >= 0) total += static_cast<std::int64_t>(st.st_blocks) * 512;
    }
    if (folder < 0) return -1;
    ::close(folder);
    return total;
}

// Calls `check` on the stat data of every folder of the chain in `top`, top down, until it
// answers false; answers how many folders passed.
inline int countDeepChain(const std::string& top,
                          const std::function<bool(const struct stat&)>& check) {
    int folder = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int passed = 0;
    while (folder >= 0) {
        int next = ::openat(folder, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
        struct stat st;
        if (folder < 0 || ::fstat(folder, &st) != 0 || !check(st)) break;
        ++passed;
    }
    if (folder >= 0) ::close(folder);
    return passed;
}

// A temporary folder for deep trees, removed afterwards with everything in it: in the memory
// file system when there is one, so that tens of thousands of folders cost no disk writes.
class DeepScratch {
  public:
    DeepScratch() {
        struct stat st;
        bool memory = ::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode);
        std::string pattern = std::string(memory ? "/dev/shm" : "/tmp") + "/lumora-deep-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
    }
    // rm walks through descriptors, so it reaches the bottom of a chain no path can name.
    ~DeepScratch() {
        int ignored = std::system(("rm -rf -- '" + root_ + "'").c_str());
        (void)ignored;
    }
    DeepScratch(const DeepScratch&) = delete;
    DeepScratch& operator=(const DeepScratch&) = delete;

    std::string path(const std::string& relative) const { return root_ + "/" + relative; }
    std::string folder(const std::string& relative) const {
        std::string p = path(relative);
        std::filesystem::create_directories(p);
        return p;
    }
    bool exists(const std::string& relative) const {
        struct stat st;
        return ::lstat(path(relative).c_str(), &st) == 0;
    }

  private:
    std::string root_;
};

// Lowers this process's open-file limit (for a forked child): a walk that kept one
// descriptor per level would run out long before the bottom of a deep chain.
inline bool limitOpenFiles(rlim_t count) {
    struct rlimit limit {
        count, count
    };
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

}  // namespace lumora::testing
