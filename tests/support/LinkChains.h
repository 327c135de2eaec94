// Folders reached through chains of symbolic links, as a caller can make them in seconds to make
// a look-up costly: a chain of folders far deeper than a path may name, and links that climb
// into a folder and out again hundreds of times before leading on. Built through descriptors
// (no path names the bottom of a deep chain); links are owned by `owner`.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace lumora::testing {

inline std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Makes in the existing folder `top` the folder "T" holding `levels` nested folders named
// `name`, and the link `top/L` to the bottom of them: "L" leads `span` levels down to a link
// "m", which leads `span` levels further to the next, the last to the bottom, so the kernel can
// follow it with levels / span links (`levels` a multiple of `span`). Answers the folder open at
// the bottom (close it), or -1 when making failed.
inline int makeLinkedDeepFolder(const std::string& top, int levels, const std::string& name,
                                int span, uid_t owner) {
    const std::string down = repeated(name + "/", span);
    int at = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at < 0 || ::symlinkat(("T/" + down + (levels > span ? "m" : "")).c_str(), at, "L") != 0 ||
        ::fchownat(at, "L", owner, owner, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::mkdirat(at, "T", 0755) != 0) {
        if (at >= 0) ::close(at);
        return -1;
    }
    const char* next = "T";
    for (int level = 0; level <= levels; ++level) {
        int inner = ::openat(at, next, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        at = inner;
        if (at < 0) return -1;
        if (level == levels) break;
        bool made = ::mkdirat(at, name.c_str(), 0755) == 0;
        if (made && level > 0 && level % span == 0)
            made = ::symlinkat((down + (level + span < levels ? "m" : "")).c_str(), at, "m") == 0 &&
                   ::fchownat(at, "m", owner, owner, AT_SYMLINK_NOFOLLOW) == 0;
        if (!made) {
            ::close(at);
            return -1;
        }
        next = name.c_str();
    }
    return at;
}

// Makes in the existing folder `top` the folder "d" and the links "c1" … "c<count>", each
// climbing into "d" and out again `climbs` times ("d/../d/../…") and then leading to the next,
// the last to `end`. Answers whether all was made.
inline bool makeClimbingChain(const std::string& top, int count, int climbs, const std::string& end,
                              uid_t owner) {
    if (::mkdir((top + "/d").c_str(), 0755) != 0) return false;
    const std::string climb = repeated("d/../", climbs);
    for (int i = 1; i <= count; ++i) {
        const std::string link = top + "/c" + std::to_string(i);
        const std::string next = i == count ? end : "c" + std::to_string(i + 1);
        if (::symlink((climb + next).c_str(), link.c_str()) != 0 ||
            ::lchown(link.c_str(), owner, owner) != 0)
            return false;
    }
    return true;
}

}  // namespace lumora::testing
