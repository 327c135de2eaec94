#include "helper-protocol/CallerAccess.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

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

bool isMember(const struct stat& st, const Caller& caller) {
    return st.st_gid == caller.group ||
           std::find(caller.groups.begin(), caller.groups.end(), st.st_gid) != caller.groups.end();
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

// Ends the walk at the first entry the caller could not read.
struct Closed {};

class ReadCheck final : public AnchoredTree::Steps {
  public:
    explicit ReadCheck(const Caller& caller) : caller_(caller) {}

    void item(int parent, const std::string& name, const struct stat& st) override {
        if (S_ISREG(st.st_mode) && !fileReadable(parent, name, st, caller_)) throw Closed{};
    }
    void otherMount(const std::string&) override {}
    void entered(int folder) override {
        if (!folderReadable(folder, caller_)) throw Closed{};
    }
    void failed(const AnchoredFiles::Failure& failure) override { throw failure; }

  private:
    const Caller& caller_;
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

}  // namespace lumora::helper_protocol::CallerAccess
