/*
 * Makes a fresh folder, copies files into it and deletes it again. The constructor keeps an open
 * descriptor of the folder, and `copy` creates its files relative to that descriptor, so swapping
 * the path afterwards cannot redirect a copy. Failed system calls leave as std::system_error with
 * the errno value, which callers can sort by code; `defaultBase` gives none instead.
 */
#include "engine/privacy/PrivateFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/PathRules.h"
#include "platform/RandomUUID.h"
#include "platform/RegularFile.h"

namespace lumora::engine {
namespace {

[[noreturn]] void fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// Uses lstat, so a link to a folder fails the directory test. Others may read but not write: mode
// 0755 passes, while 0775 & 022 leaves 020 and fails.
bool isOwnPrivateFolder(const std::string& path) {
    struct stat st;
    if (path.empty() || path.front() != '/' || ::lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 022) == 0;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

// One write may take less than asked: if 4096 of 65536 bytes go out, the loop goes on with the
// other 61440. A zero return becomes EIO, or the loop could spin for ever.
void writeAll(int fd, const char* bytes, std::size_t count, const std::string& what) {
    while (count > 0) {
        ssize_t n = ::write(fd, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(n < 0 ? errno : EIO, what);
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
}

}  // namespace

PrivateFolder::PrivateFolder(const std::string& base, std::string_view prefix) {
    // mkdir never reuses what is there, a link included, so a fresh name is as safe as
    // mkdtemp's; the umask may only narrow 0700.
    path_ = platform::path::appending(base, std::string(prefix) + platform::randomUUID());
    if (::mkdir(path_.c_str(), 0700) != 0) fail(errno, path_);
    folder_.reset(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder_) {
        // Saved first, as rmdir may change errno. The folder has to be removed here because a
        // constructor that throws gets no destructor call.
        int error = errno;
        ::rmdir(path_.c_str());
        fail(error, path_);
    }
}

PrivateFolder::~PrivateFolder() {
    folder_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string PrivateFolder::path(std::string_view name) const {
    return platform::path::appending(path_, name);
}

void PrivateFolder::copy(const std::string& source, std::string_view name,
                         std::int64_t sizeLimit) const {
    platform::FileDescriptor from = platform::openRegularFile(source);
    struct stat st;
    if (::fstat(from.get(), &st) != 0) fail(errno, source);
    if (st.st_size >= sizeLimit) fail(EFBIG, source);

    std::string target = path(name);
    // O_EXCL makes a second copy under the same name fail with EEXIST instead of overwriting.
    platform::FileDescriptor to(::openat(folder_.get(), std::string(name).c_str(),
                                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                         0600));
    if (!to) fail(errno, target);
    ::fchmod(to.get(), 0600);
    std::int64_t copied = 0;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(from.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno, source);
        if (n == 0) return;
        copied += n;
        // Checked before the write, so the target stays below the limit even if the source grew
        // after fstat.
        if (copied >= sizeLimit) fail(EFBIG, source);
        writeAll(to.get(), buffer, static_cast<std::size_t>(n), target);
    }
}

std::optional<std::string> PrivateFolder::defaultBase() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime && isOwnPrivateFolder(runtime))
        return platform::path::plain(runtime);
    std::string home = homeFolder();
    if (home.empty() || home.front() != '/') return std::nullopt;
    std::string cache = platform::path::appending(home, ".cache");
    ::mkdir(cache.c_str(), 0700);
    // Tested whatever mkdir returned: a folder that already exists makes mkdir fail, and that is
    // fine.
    if (isOwnPrivateFolder(cache)) return cache;
    return std::nullopt;
}

}  // namespace lumora::engine
