#include "helper-protocol/ActingAs.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace lumora::helper_protocol {
namespace {

// The system calls themselves: they change the calling thread only, where the C library's
// setgroups changes every thread of the process.
bool setThreadGroups(const std::vector<gid_t>& groups) {
    return ::syscall(SYS_setgroups, groups.size(), groups.data()) == 0;
}

// Each answers the identity it held; one that is not taken leaves it, so asking again tells.
bool setFileSystemUser(uid_t uid) {
    ::syscall(SYS_setfsuid, uid);
    return static_cast<uid_t>(::syscall(SYS_setfsuid, static_cast<uid_t>(-1))) == uid;
}

bool setFileSystemGroup(gid_t gid) {
    ::syscall(SYS_setfsgid, gid);
    return static_cast<gid_t>(::syscall(SYS_setfsgid, static_cast<gid_t>(-1))) == gid;
}

}  // namespace

ActingAs::ActingAs(uid_t uid, gid_t gid, const std::vector<gid_t>& groups) {
    if (::geteuid() != 0 || uid == 0) {
        acting_ = true;
        return;
    }
    const int count = ::getgroups(0, nullptr);
    if (count < 0) return;
    ownGroups_.resize(static_cast<std::size_t>(count));
    if (::getgroups(count, ownGroups_.data()) != count) return;
    switched_ = true;
    // The groups first: changing them needs root's rights, which a file-system user other than
    // root no longer has for files but keeps for this.
    acting_ = setThreadGroups(groups) && setFileSystemGroup(gid) && setFileSystemUser(uid);
}

ActingAs::~ActingAs() {
    if (!switched_) return;
    setFileSystemUser(::geteuid());
    setFileSystemGroup(::getegid());
    setThreadGroups(ownGroups_);
}

}  // namespace lumora::helper_protocol
