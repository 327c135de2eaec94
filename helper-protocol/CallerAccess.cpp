#include "helper-protocol/CallerAccess.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "helper-protocol/AnchoredFiles.h"
#include "helper-protocol/AnchoredTree.h"
#include "platform/FileDescriptor.h"

namespace lumora::helper_protocol::CallerAccess {
namespace {

using platform::FileDescriptor;

constexpr unsigned readBit = 4;
constexpr unsigned writeBit = 2;
constexpr unsigned searchBit = 1;
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

bool inGroup(gid_t gid, const Caller& caller) {
    return gid == caller.group ||
           std::find(caller.groups.begin(), caller.groups.end(), gid) != caller.groups.end();
}

bool isMember(const struct stat& st, const Caller& caller) {
    return inGroup(st.st_gid, caller);
}

bool hasAccessList(int fd) {
    return ::fgetxattr(fd, "system.posix_acl_access", nullptr, 0) >= 0;
}

// The bits, and for anyone but the owner no access control list on the open entry `fd`.
bool allows(int fd, const struct stat& st, const Caller& caller, unsigned need) {
    if (!modeAllows(st, caller, need)) return false;
    return caller.uid == 0 || st.st_uid == caller.uid || !hasAccessList(fd);
}

bool folderAllows(int fd, const Caller& caller, unsigned need) {
    struct stat st;
    return ::fstat(fd, &st) == 0 && allows(fd, st, caller, need);
}

bool sameFolder(int a, int b) {
    struct stat sa, sb;
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// A POSIX access control list as the kernel stores it in its extended attribute: a version,
// then entries sorted by tag.
constexpr std::uint32_t aclVersion = 2;
enum AclTag : std::uint16_t {
    ownerEntry = 0x01,
    userEntry = 0x02,
    groupOwnerEntry = 0x04,
    groupEntry = 0x08,
    maskEntry = 0x10,
    otherEntry = 0x20,
};
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t permissions;
    std::uint32_t id;
};

// The list on the folder `fd` (a path-only descriptor too); none without one. Where it cannot
// be read, an empty list, which grants nothing.
std::optional<std::vector<AclEntry>> accessListOf(int fd) {
    FileDescriptor readable(::openat(fd, ".", folderFlags));
    if (!readable) return std::vector<AclEntry>{};
    // The kernel keeps at most some thousands of entries; a list that grew meanwhile grants
    // nothing.
    std::vector<char> buffer(64 * 1024);
    ssize_t size =
        ::fgetxattr(readable.get(), "system.posix_acl_access", buffer.data(), buffer.size());
    if (size < 0 && (errno == ENODATA || errno == ENOTSUP)) return std::nullopt;
    std::uint32_t version = 0;
    if (size < 4 || (size - 4) % 8 != 0) return std::vector<AclEntry>{};
    std::memcpy(&version, buffer.data(), 4);
    if (version != aclVersion) return std::vector<AclEntry>{};
    std::vector<AclEntry> entries(static_cast<std::size_t>(size - 4) / 8);
    std::memcpy(entries.data(), buffer.data() + 4, entries.size() * 8);
    return entries;
}

// The kernel's reading of a list for anyone but the owner: a named user's entry, else the
// entries of the groups the caller is in (any of them granting), each within the mask; the
// others' entry only where no group entry matched.
bool listAllows(const std::vector<AclEntry>& entries, const struct stat& st, const Caller& caller,
                unsigned need) {
    auto withinMask = [&](std::size_t at) {
        for (std::size_t m = at + 1; m < entries.size(); ++m)
            if (entries[m].tag == maskEntry)
                return (entries[at].permissions & entries[m].permissions & need) == need;
        return (entries[at].permissions & need) == need;
    };
    bool matched = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const AclEntry& e = entries[i];
        const bool grants = (e.permissions & need) == need;
        switch (e.tag) {
            case userEntry:
                if (e.id == caller.uid) return withinMask(i);
                break;
            case groupOwnerEntry:
            case groupEntry:
                if (inGroup(e.tag == groupEntry ? e.id : st.st_gid, caller)) {
                    matched = true;
                    if (grants) return withinMask(i);
                }
                break;
            case otherEntry:
                return !matched && grants;
            default:
                break;
        }
    }
    return false;
}

// Every folder from `parent` up to the root lets the caller through; the walk ends early at a
// folder `known` holds, and adds the folders it passed.
bool pathLetsThrough(int parent, const Caller& caller, Passable* known = nullptr) {
    FileDescriptor at(::openat(parent, ".", folderFlags));
    std::vector<std::pair<dev_t, ino_t>> passed;
    for (;;) {
        struct stat st;
        if (!at || ::fstat(at.get(), &st) != 0) return false;
        if (known && known->count({st.st_dev, st.st_ino})) break;
        if (!allows(at.get(), st, caller, searchBit)) return false;
        passed.emplace_back(st.st_dev, st.st_ino);
        FileDescriptor up(::openat(at.get(), "..", folderFlags));
        if (!up) return false;
        if (sameFolder(up.get(), at.get())) break;
        at = std::move(up);
    }
    if (known) known->insert(passed.begin(), passed.end());
    return true;
}

// Thrown to end a walk at the first entry the caller could not reach.
struct Closed {};

// Ends the walk at the first folder the caller could not list.
class ListCheck : public AnchoredTree::Steps {
  public:
    explicit ListCheck(const Caller& caller) : caller_(caller) {}

    void item(int, const std::string&, const struct stat&) override {}
    void otherMount(const std::string&) override {}
    void entered(int folder) override {
        if (!folderReadable(folder, caller_)) throw Closed{};
    }
    void failed(const AnchoredFiles::Failure& failure) override { throw failure; }

  protected:
    const Caller& caller_;
};

// Ends the walk also at the first file the caller could not read.
class ReadCheck final : public ListCheck {
  public:
    using ListCheck::ListCheck;

    void item(int parent, const std::string& name, const struct stat& st) override {
        if (S_ISREG(st.st_mode) && !fileReadable(parent, name, st, caller_)) throw Closed{};
    }
};

}  // namespace

bool modeAllows(const struct stat& st, const Caller& caller, unsigned need) {
    if (caller.uid == 0 || st.st_uid == caller.uid) return true;
    unsigned bits = isMember(st, caller) ? (st.st_mode >> 3) & 7 : st.st_mode & 7;
    return (bits & need) == need;
}

bool fileReadable(int parent, const std::string& name, const struct stat& st,
                  const Caller& caller) {
    if (!modeAllows(st, caller, readBit)) return false;
    if (caller.uid == 0 || st.st_uid == caller.uid) return true;
    // Opened only to look for an access control list; never read.
    FileDescriptor fd(
        ::openat(parent, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat now;
    return fd && ::fstat(fd.get(), &now) == 0 && now.st_ino == st.st_ino &&
           now.st_dev == st.st_dev && allows(fd.get(), now, caller, readBit);
}

bool folderReadable(int folder, const Caller& caller) {
    return folderAllows(folder, caller, readBit | searchBit);
}

bool couldCreateIn(int folder, const Caller& caller) {
    if (caller.uid == 0) return true;
    // Opened again for reading: no access control list is read through a path-only descriptor.
    FileDescriptor at(::openat(folder, ".", folderFlags));
    return at && pathLetsThrough(at.get(), caller) &&
           folderAllows(at.get(), caller, writeBit | searchBit);
}

bool couldChange(int folder, const Caller& caller, Passable* known) {
    return folderAllows(folder, caller, writeBit | searchBit) &&
           pathLetsThrough(folder, caller, known);
}

bool couldSearch(int folder, const struct stat& st, const Caller& caller) {
    if (caller.uid == 0 || st.st_uid == caller.uid) return true;
    std::optional<std::vector<AclEntry>> list = accessListOf(folder);
    return list ? listAllows(*list, st, caller, searchBit) : modeAllows(st, caller, searchBit);
}

bool ownsNonFolder(const struct stat& st, const Caller& caller) {
    return !S_ISDIR(st.st_mode) && st.st_uid == caller.uid;
}

bool couldRead(int parent, const std::string& name, const Caller& caller) {
    if (caller.uid == 0) return true;
    if (!pathLetsThrough(parent, caller)) return false;
    ReadCheck check(caller);
    try {
        AnchoredTree::walk(parent, name, check);
    } catch (const Closed&) {
        return false;
    }
    return true;
}

bool couldListWhole(int parent, const std::string& name, const Caller& caller) {
    if (caller.uid == 0) return true;
    ListCheck check(caller);
    try {
        AnchoredTree::walk(parent, name, check);
    } catch (const Closed&) {
        return false;
    } catch (const AnchoredFiles::Failure&) {
        return false;  // what cannot be looked at is judged closed
    }
    return true;
}

}  // namespace lumora::helper_protocol::CallerAccess
