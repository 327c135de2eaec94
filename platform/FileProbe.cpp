/*
 * Answers path, status, mount and account questions from the running system. SystemFileProbe
 * refuses paths holding a NUL, calls realpath, lstat or stat, and passes each filled buffer
 * through fileStatus, so both status look-ups give the same kind of record. A failed call becomes
 * none, without its reason. Mounts come from one watch kept by the probe, while accountHomes walks
 * the database anew on each call.
 */
#include "platform/FileProbe.h"

#include <pwd.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/MountTableWatch.h"

namespace lumora::platform {

bool FileStatus::isRegular() const {
    return S_ISREG(mode);
}
bool FileStatus::isDirectory() const {
    return S_ISDIR(mode);
}
bool FileStatus::isSymlink() const {
    return S_ISLNK(mode);
}

FileStatus fileStatus(const struct stat& st) {
    FileStatus s;
    s.mode = st.st_mode;
    s.owner = st.st_uid;
    s.group = st.st_gid;
    s.links = st.st_nlink;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    // st_blocks counts units of 512 bytes whatever the file system's block size: 8 blocks give
    // 4096. A sparse file can have less allocated than its size.
    s.allocated = static_cast<std::int64_t>(st.st_blocks) * 512;
    // Near 1.7 billion seconds a double steps by about a quarter of a microsecond, so the
    // nanoseconds are not kept in full.
    s.modified = static_cast<double>(st.st_mtim.tv_sec) + st.st_mtim.tv_nsec / 1e9;
    s.accessed = static_cast<double>(st.st_atim.tv_sec) + st.st_atim.tv_nsec / 1e9;
    return s;
}

namespace {

bool holdsNul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}

class SystemFileProbe final : public FileProbe {
  public:
    std::optional<std::string> realPath(const std::string& path) const override {
        if (holdsNul(path)) return std::nullopt;
        // Given a null buffer, realpath allocates the result with malloc, hence free as the
        // deleter.
        std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                             &std::free);
        if (!resolved) return std::nullopt;
        return std::string(resolved.get());
    }
    std::optional<FileStatus> lstat(const std::string& path) const override {
        struct stat st;
        if (holdsNul(path) || ::lstat(path.c_str(), &st) != 0) return std::nullopt;
        return fileStatus(st);
    }
    std::optional<FileStatus> stat(const std::string& path) const override {
        struct stat st;
        if (holdsNul(path) || ::stat(path.c_str(), &st) != 0) return std::nullopt;
        return fileStatus(st);
    }
    std::vector<MountRecord> mounts() const override { return mounts_.current(); }

  private:
    mutable MountTableWatch mounts_;
};

}  // namespace

std::vector<std::string> FileProbe::accountHomes() const {
    // The database is walked by one cursor per process: one walk at a time. Never destroyed, as
    // a walk may be under way at exit.
    static std::mutex& walking = *new std::mutex;
    // Held from setpwent to endpwent, since another walk in between would move the shared cursor.
    std::lock_guard guard(walking);
    std::vector<std::string> homes;
    ::setpwent();
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[4096];
    // pw_dir points into the buffer, which the next round overwrites, so each home is copied at
    // once.
    while (::getpwent_r(&entry, buffer, sizeof buffer, &found) == 0 && found)
        if (found->pw_dir) homes.emplace_back(found->pw_dir);
    ::endpwent();
    return homes;
}

// Never destroyed: a look-up left asleep in a file system may still ask it while the process
// exits.
const FileProbe& FileProbe::system() {
    static const auto* const probe = new SystemFileProbe();
    return *probe;
}

}  // namespace lumora::platform
