/*
 * Mounts a FUSE connection through the kernel's device and runs the request loop that derived file
 * systems plug into. The descriptor that mount returns goes to a Server, whose serve reads one
 * request at a time, handles the opening handshake itself and hands the rest to the virtual
 * answer. Replies go back through reply, matched to their request by its unique number. Nothing
 * here closes the descriptor after a successful mount.
 */
#include "fuse/FuseServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace lumora::testing::fuse {

Connection mount(const std::string& point, const char* source, const char* type,
                 const char* rootMode, const std::string& options) {
    Connection connection;
    const int device = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (device < 0) {
        connection.error = "no /dev/fuse: " + std::string(std::strerror(errno));
        return connection;
    }
    const std::string all = "fd=" + std::to_string(device) + ",rootmode=" + rootMode +
                            ",user_id=" + std::to_string(::getuid()) +
                            ",group_id=" + std::to_string(::getgid()) +
                            (options.empty() ? "" : "," + options);
    if (::mount(source, point.c_str(), type, MS_NOSUID | MS_NODEV, all.c_str()) != 0) {
        // The text is built before the close, which could overwrite errno.
        connection.error = "FUSE cannot be mounted: " + std::string(std::strerror(errno));
        ::close(device);
        return connection;
    }
    connection.device = device;
    return connection;
}

bool Listing::add(std::string_view name, std::uint64_t node, std::uint32_t type,
                  std::uint64_t next) {
    // Records are padded to 8 bytes: a 3-byte name after the 24-byte fixed part takes 27, rounded
    // up to 32. The padding counts against the room, while namelen keeps the bare 3.
    const std::size_t size = FUSE_DIRENT_ALIGN(FUSE_NAME_OFFSET + name.size());
    if (bytes_.size() + size > room_) return false;
    fuse_dirent dirent{};
    dirent.ino = node;
    dirent.off = next;
    dirent.namelen = static_cast<std::uint32_t>(name.size());
    dirent.type = type;
    const std::size_t at = bytes_.size();
    bytes_.resize(at + size, 0);
    std::memcpy(bytes_.data() + at, &dirent, FUSE_NAME_OFFSET);
    std::memcpy(bytes_.data() + at + FUSE_NAME_OFFSET, name.data(), name.size());
    return true;
}

fuse_statfs_out halfFullVolume(std::uint32_t longestName) {
    fuse_statfs_out out{};
    out.st.blocks = 1'000'000;
    out.st.bfree = out.st.bavail = 500'000;
    out.st.bsize = out.st.frsize = 4096;
    out.st.namelen = longestName;
    return out;
}

void Server::serve(int wake) {
    // The kernel fails a read whose buffer cannot hold the largest write plus its headers, so
    // there is room beyond largestWrite.
    std::vector<char> buffer(largestWrite + 16 * 4096);
    for (;;) {
        pollfd ready[] = {{device_, POLLIN, 0}, {wake, POLLIN, 0}};
        const int polled = ::poll(ready, 2, beforeWait());
        if (polled < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // The wait ran out, so beforeWait gets its turn again.
        if (polled == 0) continue;
        // Checked before the device, so a pending request stays queued for the next call of serve.
        // A hangup counts too, and the byte on wake is left for the caller to read.
        if (ready[1].revents) return;
        const ssize_t read = ::read(device_, buffer.data(), buffer.size());
        if (read < 0) {
            // ENOENT means the request was interrupted before it could be read; the connection
            // still lives.
            if (errno == EINTR || errno == ENOENT || errno == EAGAIN) continue;
            return;  // unmounted
        }
        if (static_cast<std::size_t>(read) < sizeof(fuse_in_header)) continue;
        fuse_in_header in;
        std::memcpy(&in, buffer.data(), sizeof in);
        const char* argument = buffer.data() + sizeof in;
        switch (in.opcode) {
            case FUSE_FORGET:
            case FUSE_BATCH_FORGET:
            case FUSE_INTERRUPT:
                break;  // these want no answer
            case FUSE_INIT:
                start(in, argument);
                break;
            default:
                answer(in, argument);
                break;
        }
    }
}

void Server::start(const fuse_in_header& in, const char* argument) {
    const auto init = fuse::argument<fuse_init_in>(argument);
    fuse_init_out out{};
    out.major = FUSE_KERNEL_VERSION;
    // The lower of both minor versions is agreed on, so neither side uses messages the other
    // lacks.
    out.minor = std::min<std::uint32_t>(init.minor, FUSE_KERNEL_MINOR_VERSION);
    out.max_readahead = init.max_readahead;
    out.max_write = largestWrite;
    out.flags = init.flags & features_;
    reply(in.unique, out);
}

void Server::reply(std::uint64_t unique, int error, const void* data, std::size_t size) {
    fuse_out_header out{};
    out.len = static_cast<std::uint32_t>(sizeof out + size);
    out.error = error;
    out.unique = unique;
    // Header and data are joined because the kernel takes each write as one whole answer, whose
    // len must equal the bytes written.
    std::vector<char> message(sizeof out + size);
    std::memcpy(message.data(), &out, sizeof out);
    if (size) std::memcpy(message.data() + sizeof out, data, size);
    (void)!::write(device_, message.data(), message.size());
}

}  // namespace lumora::testing::fuse
