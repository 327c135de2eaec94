// The calling thread acting on file systems as an account, for as long as one lives: what root
// makes in that account's place is then born the account's, and made only where the account's
// own rights (its user, primary and supplementary groups) let it be made. So no instant exists at
// which a folder made for the account is root's, whatever ends the process.
//
// Linux keeps a file-system user and group and the groups for each thread: only the calling
// thread changes, and it comes back to what it was when this goes. A process that is not root
// acts as itself (it cannot be anyone else, nor needs to be to make what is its own).
#pragma once

#include <sys/types.h>

#include <vector>

namespace lumora::helper_protocol {

class ActingAs {
  public:
    ActingAs(uid_t uid, gid_t gid, const std::vector<gid_t>& groups);
    ~ActingAs();
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;

    // Whether the thread acts as the account now (always, for a process that is not root).
    bool acting() const { return acting_; }

  private:
    bool switched_ = false;
    bool acting_ = false;
    std::vector<gid_t> ownGroups_;
};

}  // namespace lumora::helper_protocol
