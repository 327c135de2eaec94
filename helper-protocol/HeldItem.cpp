/*
 * Pins an item by a path-only descriptor, compares its identity through it, and later changes
 * owners through descriptors reached from it. For a file or link the hand-over is one call on the
 * held descriptor; for a folder it opens the held folder for listing and walks its entries with a
 * visitor that treats folders and other entries separately. Results of the ownership calls are
 * dropped, so one refusal does not stop the rest.
 */
#include "helper-protocol/HeldItem.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "helper-protocol/AnchoredTree.h"

namespace lumora::helper_protocol {
namespace {

using platform::FileDescriptor;

// The entry `name` of `parent` becomes the user's, where it is a file or link they may have.
void giveEntry(const std::string& name, int parent, uid_t uid, gid_t gid,
               const CallerAccess::Caller* reader) {
    // A path-only open takes a link itself and does not block on a pipe, and the examination and
    // the change of owner below then concern the same inode even if the name is replaced in
    // between.
    FileDescriptor fd(::openat(parent, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    if (!fd || ::fstat(fd.get(), &st) != 0) return;
    if (!(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) || st.st_nlink != 1) return;
    if (reader && S_ISREG(st.st_mode) && !CallerAccess::fileReadable(parent, name, st, *reader))
        return;
    (void)::fchownat(fd.get(), "", uid, gid, AT_EMPTY_PATH);
}

// Hands a moved tree to the user, folder by folder as the walk enters them.
class HandOver final : public AnchoredTree::Steps {
  public:
    HandOver(uid_t uid, gid_t gid, const CallerAccess::Caller* reader)
        : uid_(uid), gid_(gid), reader_(reader) {}

    void item(int parent, const std::string& name, const struct stat&) override {
        giveEntry(name, parent, uid_, gid_, reader_);
    }
    void otherMount(const std::string&) override {}
    void entered(int folder) override {
        if (reader_ && !CallerAccess::folderReadable(folder, *reader_)) return;
        (void)::fchown(folder, uid_, gid_);
    }
    void failed(const AnchoredFiles::Failure&) override {}

  private:
    uid_t uid_;
    gid_t gid_;
    const CallerAccess::Caller* reader_;
};

}  // namespace

std::optional<HeldItem> HeldItem::ifSame(int folder, const std::string& name,
                                         const platform::ItemIdentity& compared) {
    FileDescriptor fd(::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) return std::nullopt;
    // The identity comes from the open descriptor and not from the name, so a swap after the open
    // cannot make the comparison speak of another item.
    std::optional<platform::ExaminedItem> held = platform::ExaminedItem::of(fd.get());
    if (!held || !compared.describes(held->identity)) return std::nullopt;
    return HeldItem{std::move(fd), held->status};
}

FileDescriptor HeldItem::listing() const {
    if (!S_ISDIR(status.st_mode)) return {};
    // Opening "." from the held descriptor reaches the same folder whatever it is called now, and
    // gives a descriptor that can be listed, which a path-only one cannot.
    return FileDescriptor(::openat(fd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

void HeldItem::handOver(int folder, const std::string& placed, uid_t uid, gid_t gid,
                        const CallerAccess::Caller* reader) const {
    // Only root can hand items over; an ordinary process moving its own items leaves them be.
    if (::geteuid() != 0) return;
    if (!S_ISDIR(status.st_mode)) {
        const bool plain = S_ISREG(status.st_mode) || S_ISLNK(status.st_mode);
        const bool readable = !reader || !S_ISREG(status.st_mode) ||
                              CallerAccess::fileReadable(folder, placed, status, *reader);
        if (plain && status.st_nlink == 1 && readable)
            (void)::fchownat(fd.get(), "", uid, gid, AT_EMPTY_PATH);
        return;
    }
    FileDescriptor opened = listing();
    if (!opened) return;
    HandOver steps(uid, gid, reader);
    // The top folder is not among its own entries, so it is handed over here; the loop below
    // covers only what it holds.
    steps.entered(opened.get());
    std::vector<std::string> names;
    try {
        names = AnchoredTree::entryNames(opened.get());
    } catch (const AnchoredFiles::Failure&) {
        return;
    }
    for (const std::string& name : names) AnchoredTree::walk(opened.get(), name, steps);
}

}  // namespace lumora::helper_protocol
