#include "engine/PropertyListFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileDescriptor.h"

namespace lumora::kit::PropertyListFile {
namespace {

// The whole file. Only a regular file is read: a pipe or device that happens to carry the
// name would never end or never answer.
std::optional<std::string> contents(const std::string& path) {
    platform::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

std::optional<platform::PropertyList> dictionary(const std::string& path,
                                                 const TaskContext& context) {
    if (context.probe) context.probe->record(path);
    std::optional<std::string> bytes = contents(path);
    if (!bytes) return std::nullopt;
    std::optional<platform::PropertyList> list = platform::PropertyList::parse(*bytes);
    if (!list || list->type() != platform::PropertyList::Type::dictionary) return std::nullopt;
    return list;
}

}  // namespace lumora::kit::PropertyListFile
