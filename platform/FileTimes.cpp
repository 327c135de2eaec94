/*
 * Reads an item's times with a single statx call, dropping the nanoseconds.
 */
#include "platform/FileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace lumora::platform {

std::optional<FileTimes> fileTimes(const std::string& path) {
    struct statx st {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_ATIME | STATX_MTIME | STATX_BTIME, &st) != 0)
        return std::nullopt;
    FileTimes times;
    times.accessed = st.stx_atime.tv_sec;
    times.modified = st.stx_mtime.tv_sec;
    // statx succeeds even where no creation time is kept; only the returned mask tells.
    if (st.stx_mask & STATX_BTIME) times.born = st.stx_btime.tv_sec;
    return times;
}

}  // namespace lumora::platform
