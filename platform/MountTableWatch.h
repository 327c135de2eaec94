// This process's mount table, read again only after the kernel reports a mount or unmount.
//
// An open mountinfo file raises a priority event for poll() after every change in its mount
// namespace, so asking while nothing changed costs one poll instead of reading and parsing the
// whole table: the removal policy asks for every picked item. The namespace is the process's
// when the watch first reads. Safe to share between threads.
#pragma once

#include <mutex>
#include <vector>

#include "platform/FileDescriptor.h"
#include "platform/MountTable.h"

namespace lumora::platform {

class MountTableWatch {
  public:
    // The table as it stands; empty when it cannot be read.
    std::vector<MountRecord> current();

  private:
    bool changedSinceRead();
    std::vector<MountRecord> readAgain();

    std::mutex lock_;
    FileDescriptor file_;
    bool read_ = false;
    std::vector<MountRecord> table_;
};

}  // namespace lumora::platform
