/*
 * Writes the bytes to a uniquely named neighbour of the target, syncs it and renames it into
 * place. Failures up to the rename throw, and the `NewFile` guard then unlinks the neighbour
 * during unwinding. The order matters: the data must be on disk before the rename makes it visible
 * under the target's name.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/FileDescriptor.h"
#include "platform/PathRules.h"

namespace lumora::platform {
namespace {

// Reads errno, so it has to follow the failing call directly.
[[noreturn]] void fail(const std::string& step) {
    throw std::system_error(errno, std::generic_category(), step);
}

void writeAll(int fd, std::string_view bytes, const std::string& name) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write " + name);
        }
        // write may take fewer bytes than offered; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Removes the new file unless the rename took it.
struct NewFile {
    std::string path;
    bool placed = false;
    ~NewFile() {
        if (!placed) ::unlink(path.c_str());
    }
};

}  // namespace

void writeFileAtomically(const std::string& path, std::string_view bytes, mode_t mode) {
    std::string folder = path::parent(path);
    std::error_code made;
    if (std::filesystem::create_directories(folder, made))
        ::chmod(folder.c_str(), 0700);
    else if (made)
        throw std::system_error(made, "create " + folder);

    std::string pattern = path + ".XXXXXX";
    FileDescriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!file) fail("create " + pattern);
    // mkostemp has by now replaced the X's, so `pattern` is the real name to remove.
    NewFile created{pattern};
    if (::fchmod(file.get(), mode) != 0) fail("chmod " + pattern);
    writeAll(file.get(), bytes, pattern);
    if (::fsync(file.get()) != 0) fail("sync " + pattern);
    if (::rename(pattern.c_str(), path.c_str()) != 0) fail("rename " + pattern);
    created.placed = true;
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The target is already replaced here, so a failure to open or sync the folder is not
    // reported.
    if (directory) ::fsync(directory.get());
}

}  // namespace lumora::platform
