#include "helper-protocol/CallerAccess.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "helper-protocol/AccessList.h"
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

// The caller's rights on the open entry `fd`, examined as `st`, with the list it carries.
bool allows(int fd, const struct stat& st, const Caller& caller, unsigned need) {
    if (caller.uid == 0 || st.st_uid == caller.uid) return true;
    return rightsAllow(st, AccessList::of(fd), caller, need);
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

// The kernel's reading of a list for anyone but the owner: a named user's entry, else the
// entries of the groups the caller is in (any of them granting), each within the mask; the
// others' entry only where no group entry matched. The mask is the mode's group bits as well as
// the list's own entry, and the others' entry the mode's bits for them as well: the two agree
// but for a list and a mode read apart while they changed, which then grants no more than both.
bool listAllows(const std::vector<AccessList::Entry>& entries, const struct stat& st,
                const Caller& caller, unsigned need) {
    unsigned mask = (st.st_mode >> 3) & 7;
    for (const AccessList::Entry& e : entries)
        if (e.tag == AccessList::maskTag) mask &= e.permissions;
    auto within = [&](unsigned permissions) { return (permissions & mask & need) == need; };
    bool matched = false;
    for (const AccessList::Entry& e : entries) {
        switch (e.tag) {
            case AccessList::userTag:
                if (e.id == caller.uid) return within(e.permissions);
                break;
            case AccessList::owningGroupTag:
            case AccessList::groupTag:
                if (inGroup(e.tag == AccessList::groupTag ? e.id : st.st_gid, caller)) {
                    matched = true;
                    if ((e.permissions & need) == need) return within(e.permissions);
                }
                break;
            case AccessList::othersTag:
                return !matched && (e.permissions & st.st_mode & need) == need;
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
    if (caller.uid == 0 || st.st_uid == caller.uid) return true;
    // Opened only to read the access control list it may carry; never read itself.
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
    return pathLetsThrough(folder, caller) && folderAllows(folder, caller, writeBit | searchBit);
}

bool couldChange(int folder, const Caller& caller, Passable* known) {
    return folderAllows(folder, caller, writeBit | searchBit) &&
           pathLetsThrough(folder, caller, known);
}

bool couldSearch(int folder, const struct stat& st, const Caller& caller) {
    return allows(folder, st, caller, searchBit);
}

bool rightsAllow(const struct stat& st, const AccessList::Found& list, const Caller& caller,
                 unsigned need) {
    if (caller.uid == 0 || st.st_uid == caller.uid) return true;
    switch (list.kind) {
        case AccessList::Found::Kind::none:
            return modeAllows(st, caller, need);
        case AccessList::Found::Kind::unusable:
            return false;
        case AccessList::Found::Kind::list:
            break;
    }
    // Where the group's bits, which show the mask, grant nothing, the kernel reads no list.
    if (((st.st_mode >> 3) & 7) == 0) return modeAllows(st, caller, need);
    return listAllows(list.entries, st, caller, need);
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
