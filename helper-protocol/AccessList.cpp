/*
 * Reads the access list stored on an open file or folder and turns its bytes into entries, or into
 * a verdict that they cannot be used. `of` fetches the attribute in two calls, first its size and
 * then its content, and hands the bytes to `parse`. That checks the framing, decodes the entries
 * and lets `inOrder` judge their sequence. A failed read comes back as a kind of `Found`.
 */
#include "helper-protocol/AccessList.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/FileDescriptor.h"

namespace lumora::helper_protocol::AccessList {
namespace {

constexpr const char* attribute = "system.posix_acl_access";
constexpr std::uint32_t version = 2;
constexpr std::size_t headerSize = 4;
constexpr std::size_t entrySize = 8;
constexpr std::uint32_t noId = 0xffffffff;

// Shifting byte by byte makes the result independent of the machine's byte order: 02 00 00 00
// gives 2. The caller keeps `at + size` within `bytes`.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

Entry entryAt(std::string_view bytes, std::size_t at) {
    return {static_cast<std::uint16_t>(littleEndian(bytes, at, 2)),
            static_cast<std::uint16_t>(littleEndian(bytes, at + 2, 2)),
            littleEndian(bytes, at + 4, 4)};
}

// The order the kernel accepts, as the kernel checks it: where each tag may come, given what
// came before (`state`, the tag expected next or 0 once the others' entry ended the list).
bool inOrder(const std::vector<Entry>& entries) {
    // Owner, owning group, others moves this from ownerTag to userTag, groupTag and 0.
    std::uint16_t state = ownerTag;
    bool named = false;
    for (const Entry& e : entries) {
        if (e.permissions & ~7u) return false;
        switch (e.tag) {
            case ownerTag:
                if (state != ownerTag) return false;
                state = userTag;
                break;
            case userTag:
            case groupTag:
                // A named entry leaves `state` alone, so several may follow one another.
                if (state != (e.tag == userTag ? userTag : groupTag) || e.id == noId) return false;
                named = true;
                break;
            case owningGroupTag:
                if (state != userTag) return false;
                state = groupTag;
                break;
            case maskTag:
                if (state != groupTag) return false;
                state = othersTag;
                break;
            case othersTag:
                // Others may directly follow the groups only if nothing was named; otherwise the
                // mask must have come first.
                if (state != othersTag && !(state == groupTag && !named)) return false;
                state = 0;
                break;
            default:
                return false;
        }
    }
    // An empty list still expects the owner here and is refused.
    return state == 0;
}

}  // namespace

Found parse(std::string_view bytes) {
    const Found unusable{Found::Kind::unusable, {}};
    // The length is tested first, so the version is read only from bytes that exist. Three entries
    // make 4 + 3 * 8 = 28 bytes.
    if (bytes.size() < headerSize || bytes.size() > XATTR_SIZE_MAX ||
        (bytes.size() - headerSize) % entrySize != 0 || littleEndian(bytes, 0, 4) != version)
        return unusable;
    Found found{Found::Kind::list, {}};
    for (std::size_t at = headerSize; at < bytes.size(); at += entrySize)
        found.entries.push_back(entryAt(bytes, at));
    return inOrder(found.entries) ? found : unusable;
}

Found of(int fd) {
    const Found unusable{Found::Kind::unusable, {}};
    ssize_t size = ::fgetxattr(fd, attribute, nullptr, 0);
    // Declared out here so that the reopened descriptor outlives the branch and serves the second
    // read too.
    platform::FileDescriptor reopened;
    if (size < 0 && errno == EBADF) {
        // No attribute is read through a path-only descriptor.
        reopened = platform::FileDescriptor(::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!reopened) return unusable;
        fd = reopened.get();
        size = ::fgetxattr(fd, attribute, nullptr, 0);
    }
    if (size < 0) return errno == ENODATA || errno == ENOTSUP ? Found{} : unusable;
    if (static_cast<std::size_t>(size) > XATTR_SIZE_MAX) return unusable;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A list that grew or went meanwhile is judged as it may have become: unusable.
    const ssize_t read = ::fgetxattr(fd, attribute, bytes.data(), bytes.size());
    if (read < 0) return unusable;
    // A list that shrank between the calls loses its zero padding, which would otherwise be parsed
    // as entries.
    bytes.resize(static_cast<std::size_t>(read));
    return parse(bytes);
}

}  // namespace lumora::helper_protocol::AccessList
