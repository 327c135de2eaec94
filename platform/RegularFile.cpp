/*
 * Opens a path, proves on the open descriptor that it is a regular file, and then either hands the
 * descriptor out or reads it to the end. Both public functions share the one check;
 * openRegularFile throws its error, while readRegularFile reduces it to an empty result.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace lumora::platform {
namespace {

class RegularFileCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "regular file"; }
    std::string message(int) const override { return "not a regular file"; }
};

// The open descriptor and its status, or why there is none.
std::error_code openChecked(const std::string& path, bool noFollow, FileDescriptor& fd,
                            struct stat& st) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait for one. O_NOFOLLOW
    // concerns only the last part of the path.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0);
    fd.reset(::open(path.c_str(), flags));
    // fstat asks about the file already opened, so replacing the path meanwhile cannot change the
    // answer.
    if (!fd || ::fstat(fd.get(), &st) != 0) return {errno, std::generic_category()};
    if (S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(st.st_mode)) return notRegularFile();
    return {};
}

}  // namespace

std::error_code notRegularFile() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& category = *new const RegularFileCategory();
    // The value must not be 0, since an error code of 0 counts as success in the callers' tests.
    return {1, category};
}

FileDescriptor openRegularFile(const std::string& path, bool noFollow) {
    FileDescriptor fd;
    struct stat st;
    if (std::error_code error = openChecked(path, noFollow, fd, st))
        throw std::system_error(error, path);
    return fd;
}

std::optional<std::string> readRegularFile(const std::string& path,
                                           const RegularFileRead& options) {
    FileDescriptor fd;
    struct stat st;
    if (openChecked(path, options.noFollow, fd, st)) return std::nullopt;
    auto reachesLimit = [&](std::int64_t size) {
        // The limit itself is refused: with a limit of 100, 99 bytes pass and 100 do not.
        return options.sizeLimit && size >= *options.sizeLimit;
    };
    if (reachesLimit(st.st_size)) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        // A signal interrupted the read before it brought any bytes, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // Checked again after each block, because the file may have grown since its status was
        // taken.
        if (reachesLimit(static_cast<std::int64_t>(bytes.size()))) return std::nullopt;
    }
}

}  // namespace lumora::platform
