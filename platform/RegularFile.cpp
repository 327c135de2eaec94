#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileDescriptor.h"

namespace lumora::platform {

std::optional<std::string> readRegularFile(const std::string& path,
                                           const RegularFileRead& options) {
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (options.noFollow ? O_NOFOLLOW : 0);
    FileDescriptor fd(::open(path.c_str(), flags));
    struct stat st;
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    auto reachesLimit = [&](std::int64_t size) {
        return options.sizeLimit && size >= *options.sizeLimit;
    };
    if (reachesLimit(st.st_size)) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (reachesLimit(static_cast<std::int64_t>(bytes.size()))) return std::nullopt;
    }
}

}  // namespace lumora::platform
