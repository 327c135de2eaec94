/*
 * Turns what the kernel reports about an item into an identity and decides whether two identities
 * mean the same item. Lookups by path, by folder entry and by descriptor all end in one statx
 * call, so a status and its identity describe the same moment. The statx form of the identity is
 * built on the stat form, which cannot carry a birth time, and adds that afterwards.
 */
#include "platform/ItemIdentity.h"

#include <sys/sysmacros.h>

namespace lumora::platform {
namespace {

ItemIdentity::Kind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return ItemIdentity::Kind::file;
    if (S_ISDIR(mode)) return ItemIdentity::Kind::folder;
    if (S_ISLNK(mode)) return ItemIdentity::Kind::link;
    return ItemIdentity::Kind::other;
}

struct timespec timeOf(const struct statx_timestamp& t) {
    return {static_cast<time_t>(t.tv_sec), static_cast<long>(t.tv_nsec)};
}

struct stat statusOf(const struct statx& sx) {
    struct stat st {};
    // statx reports major and minor numbers apart; joined, they compare equal to the st_dev that
    // lstat or fstat gives for the same device.
    st.st_dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    st.st_ino = sx.stx_ino;
    st.st_mode = sx.stx_mode;
    st.st_nlink = sx.stx_nlink;
    st.st_uid = sx.stx_uid;
    st.st_gid = sx.stx_gid;
    st.st_rdev = makedev(sx.stx_rdev_major, sx.stx_rdev_minor);
    st.st_size = static_cast<off_t>(sx.stx_size);
    st.st_blksize = static_cast<blksize_t>(sx.stx_blksize);
    st.st_blocks = static_cast<blkcnt_t>(sx.stx_blocks);
    st.st_atim = timeOf(sx.stx_atime);
    st.st_mtim = timeOf(sx.stx_mtime);
    st.st_ctim = timeOf(sx.stx_ctime);
    return st;
}

}  // namespace

ItemIdentity ItemIdentity::of(const struct statx& sx) {
    ItemIdentity identity = of(statusOf(sx));
    // The mask tells which fields were really filled in. Without this bit both birth fields stay
    // 0, which hasBirthTime takes as none.
    if (sx.stx_mask & STATX_BTIME) {
        identity.bornSeconds = sx.stx_btime.tv_sec;
        identity.bornNanoseconds = sx.stx_btime.tv_nsec;
    }
    return identity;
}

ItemIdentity ItemIdentity::of(const struct stat& st) {
    ItemIdentity identity;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.kind = kindOf(st.st_mode);
    if (identity.kind == Kind::file) identity.size = static_cast<std::int64_t>(st.st_size);
    return identity;
}

std::optional<ItemIdentity> ItemIdentity::at(const std::string& path) {
    // A relative path is resolved from the working directory; an absolute one ignores AT_FDCWD.
    return at(AT_FDCWD, path);
}

std::optional<ItemIdentity> ItemIdentity::at(int folder, const std::string& name) {
    std::optional<ExaminedItem> examined = ExaminedItem::at(folder, name);
    if (!examined) return std::nullopt;
    return examined->identity;
}

bool ItemIdentity::describes(const ItemIdentity& now) const {
    if (device != now.device || inode != now.inode || kind != now.kind) return false;
    if (hasBirthTime() && now.hasBirthTime())
        return bornSeconds == now.bornSeconds && bornNanoseconds == now.bornNanoseconds;
    // Reached when either side lacks a birth time, as one made from a plain stat does. Two folders
    // both carry size 0 here, so they match on device, inode and kind alone, while a file listed
    // at 10 bytes and now 12 does not.
    return size == now.size;
}

namespace {

std::optional<ExaminedItem> examine(int folder, const char* name, int flags) {
    struct statx sx;
    // As lstat does: no link followed, no automount triggered.
    if (::statx(folder, name, flags | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
        return std::nullopt;
    return ExaminedItem{statusOf(sx), ItemIdentity::of(sx)};
}

}  // namespace

std::optional<ExaminedItem> ExaminedItem::at(int folder, const std::string& name) {
    return examine(folder, name.c_str(), 0);
}

std::optional<ExaminedItem> ExaminedItem::of(int fd) {
    return examine(fd, "", AT_EMPTY_PATH);
}

}  // namespace lumora::platform
