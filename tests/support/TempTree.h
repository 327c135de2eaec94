// A temporary folder for file-system tests, removed with everything in it afterwards.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lumora::testing {

class TempTree {
  public:
    // In `/tmp`, or in the folder given, which must exist.
    explicit TempTree(const std::string& in = "/tmp") {
        std::string pattern = in + "/lumora-test-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
    }
    ~TempTree() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }

    std::string folder(const std::string& relative, mode_t mode = 0755) const {
        std::string p = path(relative);
        std::filesystem::create_directories(p);
        ::chmod(p.c_str(), mode);
        return p;
    }
    // The file with its missing folders.
    std::string file(const std::string& relative, const std::string& contents = "x") const {
        std::string p = path(relative);
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        std::ofstream(p, std::ios::binary) << contents;
        return p;
    }
    // A file of `bytes` bytes with its missing folders.
    std::string fileOfSize(const std::string& relative, std::size_t bytes) const {
        return file(relative, std::string(bytes, 'x'));
    }
    // An executable shell script standing in for a command-line tool.
    std::string tool(const std::string& relative, const std::string& script) const {
        std::string p = file(relative, "#!/bin/sh\n" + script + "\n");
        ::chmod(p.c_str(), 0755);
        return p;
    }
    std::string link(const std::string& relative, const std::string& target) const {
        std::string p = path(relative);
        if (::symlink(target.c_str(), p.c_str()) != 0) std::abort();
        return p;
    }
    bool exists(const std::string& relative) const {
        struct stat st;
        return ::lstat(path(relative).c_str(), &st) == 0;
    }
    struct stat status(const std::string& relative) const {
        struct stat st {};
        ::lstat(path(relative).c_str(), &st);
        return st;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(path(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::string root_;
};

// The bytes allocated to the item itself (st_blocks x 512), -1 when it cannot be read.
inline std::int64_t onDisk(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_blocks) * 512 : -1;
}

inline std::int64_t onDisk(const std::vector<std::string>& paths) {
    std::int64_t sum = 0;
    for (const std::string& p : paths) sum += onDisk(p);
    return sum;
}

inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

}  // namespace lumora::testing
