/*
 * Remembers folders as a duplicate-free list searched linearly, comparing what fstat reports, so
 * another descriptor open on the same folder matches too.
 */
#include "helper-protocol/BusyTrashes.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

namespace lumora::helper_protocol {
namespace {

std::optional<std::pair<dev_t, ino_t>> folderOf(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

}  // namespace

// An empty list answers without a system call; a folder that fstat cannot examine counts as not
// found.
bool BusyTrashes::found(int trashFolder) const {
    if (trashes_.empty()) return false;
    const std::optional<std::pair<dev_t, ino_t>> folder = folderOf(trashFolder);
    return folder && std::find(trashes_.begin(), trashes_.end(), *folder) != trashes_.end();
}

// A folder that fstat cannot examine is passed over without an error.
void BusyTrashes::add(int trashFolder) {
    if (const std::optional<std::pair<dev_t, ino_t>> folder = folderOf(trashFolder);
        folder && std::find(trashes_.begin(), trashes_.end(), *folder) == trashes_.end())
        trashes_.push_back(*folder);
}

}  // namespace lumora::helper_protocol
