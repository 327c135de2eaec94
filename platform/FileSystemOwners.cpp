#include "platform/FileSystemOwners.h"

#include <sys/vfs.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace lumora::platform::FileSystemOwners {
namespace {

// statfs f_type of the file systems that show every file as one account's.
constexpr std::array<unsigned long, 5> oneAccount = {
    0x4d44,      // FAT (msdos, vfat)
    0x2011bab0,  // exFAT
    0x5346544e,  // NTFS (the old driver)
    0x7366746e,  // NTFS (ntfs3)
    0x65735546,  // FUSE
};

}  // namespace

bool kept(int fd) {
    struct statfs fs;
    int result;
    do {
        result = ::fstatfs(fd, &fs);
    } while (result != 0 && errno == EINTR);
    if (result != 0) return true;
    const auto type = static_cast<unsigned long>(fs.f_type);
    return std::find(oneAccount.begin(), oneAccount.end(), type) == oneAccount.end();
}

}  // namespace lumora::platform::FileSystemOwners
