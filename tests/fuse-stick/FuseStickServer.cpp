// lumora-fuse-stick <mount point> <owner uid> <owner gid> <plain|refused>
//     <kept|0755|0777|0700|0444|masked|owners> <utf16|windows|45>
//
// The server of a test's FUSE stick (support/FuseStick.h): a file system held in memory that
// answers as the FUSE drivers of removable sticks do (ntfs-3g, exfat-fuse): everything is the
// owner's, names are up to 255 UTF-16 units (so up to 765 bytes), and a rename with flags is
// not understood, which the kernel answers as EINVAL; with "refused", no rename is understood.
// With "0755", every entry shows mode 0755 and a change of mode is taken and forgotten, as FAT,
// exFAT and NTFS mounted with "uid=" and a mask show them; with "0777", mode 0777, as they show
// mounted with "uid=" and no mask (or "umask=0"), as desktops mount them; with "0700", files 0600
// and folders 0700, as with "fmask=0177,dmask=0077"; with "0444", files 0444 and folders 0755,
// as with "fmask=0333,dmask=0022", so that only root opens a file there for writing.
// With "masked", files show
// mode 0600 and folders 0755, as they show mounted with "fmask=0177,dmask=0022". With "owners",
// every entry shows the owner it was made by or given, as a FUSE file system passing another's
// through (bindfs) does. With "windows", an entry made or renamed to a name Windows forbids is
// refused with EINVAL, as ntfs-3g mounted with "windows_names" refuses it. With "45", no name past
// 45 bytes is taken. It speaks the protocol of fuse/FuseServer.h, on one thread. It says "ready" or
// "error: <why>" on a line of its standard output once mounted; when its standard input closes
// (the test is done, or gone) it unmounts and ends, as it does when unmounted. A byte read on its
// standard input meanwhile is an order, answered "ok" on a line once taken: "a", every name is
// taken from now on, as a stick written by another system holds them; "w", names are refused
// again as the stick was told at its start.
#include <dirent.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuse/FuseServer.h"

namespace {

namespace fuse = lumora::testing::fuse;

constexpr std::size_t longestName = 255;  // UTF-16 units, as NTFS and exFAT count

// Which names the stick takes.
enum class Names { utf16, windows, upTo45Bytes };

struct Node {
    bool folder = false;
    std::uint32_t mode = 0;
    uid_t uid = 0;  // shown with "owners" only
    gid_t gid = 0;
    std::string data;                              // a file's
    std::map<std::string, std::uint64_t> entries;  // a folder's
};

// One entry of a folder listing, as it was when the folder was opened.
struct Listed {
    std::string name;
    std::uint64_t node;
};

std::size_t utf16Units(std::string_view name) {
    std::size_t units = 0;
    for (unsigned char c : name) {
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A name Windows forbids, as ntfs-3g's "windows_names" judges one: ending in a space or a dot,
// holding a control character or one of the characters it reserves, or a device's name (CON, PRN,
// AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any case) alone or before a dot.
bool forbiddenOnWindows(std::string_view name) {
    if (name.ends_with(' ') || name.ends_with('.')) return true;
    if (std::any_of(name.begin(), name.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 ||
                   std::string_view("\"*:<>?\\|").find(c) != std::string_view::npos;
        }))
        return true;
    const std::string_view stem = name.substr(0, name.find('.'));
    for (std::string_view device : {"con", "prn", "aux", "nul"})
        if (sameLetters(stem, device)) return true;
    return stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9' &&
           (sameLetters(stem.substr(0, 3), "com") || sameLetters(stem.substr(0, 3), "lpt"));
}

// The mode every file and every folder shows, where the stick shows one; 0: as made or given.
struct ShownModes {
    std::uint32_t file = 0;
    std::uint32_t folder = 0;
};

class Stick : public fuse::Server {
  public:
    Stick(int device, uid_t owner, gid_t group, bool renames, ShownModes modes, bool ownersKept,
          Names names)
        : Server(device),
          owner_(owner),
          group_(group),
          renames_(renames),
          modes_(modes),
          ownersKept_(ownersKept),
          names_(names) {
        nodes_[FUSE_ROOT_ID] = Node{true, S_IFDIR | 0755, owner, group, {}, {}};
    }

    // Every name taken from now on, or refused again as the stick was told.
    void takeEveryName(bool every) { everyName_ = every; }

  private:
    static std::vector<Listed> listingOf(std::uint64_t id, const Node& node) {
        std::vector<Listed> listing = {{".", id}, {"..", id}};
        for (const auto& [name, entry] : node.entries) listing.push_back({name, entry});
        return listing;
    }

    bool tooLong(std::string_view name) const {
        return names_ == Names::upTo45Bytes ? name.size() > 45 : utf16Units(name) > longestName;
    }

    bool refused(std::string_view name) const {
        return !everyName_ && names_ == Names::windows && forbiddenOnWindows(name);
    }

    void fill(fuse_attr& a, std::uint64_t id) const {
        const Node& node = nodes_.at(id);
        std::memset(&a, 0, sizeof a);
        a.ino = id;
        const std::uint32_t shown = node.folder ? modes_.folder : modes_.file;
        a.mode = shown == 0 ? node.mode : (node.mode & S_IFMT) | shown;
        a.nlink = node.folder ? 2 : 1;
        a.uid = ownersKept_ ? node.uid : owner_;
        a.gid = ownersKept_ ? node.gid : group_;
        a.size = node.folder ? 4096 : node.data.size();
        a.blocks = (a.size + 511) / 512;
        a.blksize = 4096;
    }

    fuse_entry_out entry(std::uint64_t id) const {
        fuse_entry_out out{};
        out.nodeid = id;
        out.generation = 1;
        fill(out.attr, id);
        return out;
    }

    Node* folder(std::uint64_t id) {
        auto found = nodes_.find(id);
        return found != nodes_.end() && found->second.folder ? &found->second : nullptr;
    }

    // A new entry `name` in the folder `parent`; 0 with `error` set when it cannot be made.
    std::uint64_t make(const fuse_in_header& by, const std::string& name, std::uint32_t mode,
                       int& error) {
        const std::uint64_t parent = by.nodeid;
        Node* in = folder(parent);
        error = !in                            ? ENOTDIR
                : tooLong(name)                ? ENAMETOOLONG
                : refused(name)                ? EINVAL
                : in->entries.count(name) != 0 ? EEXIST
                                               : 0;
        if (error) return 0;
        const std::uint64_t id = next_++;
        nodes_[id] = Node{S_ISDIR(mode), mode, by.uid, by.gid, {}, {}};
        in->entries[name] = id;
        return id;
    }

    int rename(std::uint64_t from, const std::string& name, std::uint64_t to,
               const std::string& newName) {
        Node* source = folder(from);
        Node* target = folder(to);
        if (!source || !target) return ENOTDIR;
        if (tooLong(newName)) return ENAMETOOLONG;
        if (refused(newName)) return EINVAL;
        auto moving = source->entries.find(name);
        if (moving == source->entries.end()) return ENOENT;
        const std::uint64_t id = moving->second;
        for (std::uint64_t up = to; up != FUSE_ROOT_ID; up = parentOf(up))
            if (up == id) return EINVAL;
        auto there = target->entries.find(newName);
        if (there != target->entries.end() && there->second != id) {
            const Node& replaced = nodes_.at(there->second);
            if (replaced.folder != nodes_.at(id).folder) return replaced.folder ? EISDIR : ENOTDIR;
            if (replaced.folder && !replaced.entries.empty()) return ENOTEMPTY;
        }
        source->entries.erase(moving);
        target->entries[newName] = id;
        return 0;
    }

    std::uint64_t parentOf(std::uint64_t id) const {
        for (const auto& [candidate, node] : nodes_)
            for (const auto& [name, child] : node.entries)
                if (child == id) return candidate;
        return FUSE_ROOT_ID;
    }

    int remove(std::uint64_t parent, const std::string& name, bool wantFolder) {
        Node* in = folder(parent);
        if (!in) return ENOTDIR;
        auto found = in->entries.find(name);
        if (found == in->entries.end()) return ENOENT;
        const Node& node = nodes_.at(found->second);
        if (node.folder != wantFolder) return wantFolder ? ENOTDIR : EISDIR;
        if (node.folder && !node.entries.empty()) return ENOTEMPTY;
        in->entries.erase(found);
        return 0;
    }

    void answer(const fuse_in_header& in, const char* argument) override {
        switch (in.opcode) {
            case FUSE_LOOKUP: {
                const std::string name(argument);
                Node* parent = folder(in.nodeid);
                if (!parent) return reply(in.unique, -ENOTDIR);
                if (tooLong(name)) return reply(in.unique, -ENAMETOOLONG);
                auto found = parent->entries.find(name);
                if (found == parent->entries.end()) return reply(in.unique, -ENOENT);
                fuse_entry_out out = entry(found->second);
                return reply(in.unique, out);
            }
            case FUSE_GETATTR: {
                fuse_attr_out out{};
                fill(out.attr, in.nodeid);
                return reply(in.unique, out);
            }
            case FUSE_SETATTR: {
                const auto set = fuse::argument<fuse_setattr_in>(argument);
                Node& node = nodes_.at(in.nodeid);
                // The owner stays the mount's, as the drivers keep it whatever is asked, but
                // where owners are kept.
                if (set.valid & FATTR_UID) node.uid = set.uid;
                if (set.valid & FATTR_GID) node.gid = set.gid;
                if (set.valid & FATTR_MODE) node.mode = (node.mode & S_IFMT) | (set.mode & 07777);
                if ((set.valid & FATTR_SIZE) && !node.folder) node.data.resize(set.size);
                fuse_attr_out out{};
                fill(out.attr, in.nodeid);
                return reply(in.unique, out);
            }
            case FUSE_MKDIR: {
                const auto made = fuse::argument<fuse_mkdir_in>(argument);
                const std::string name(argument + sizeof made);
                int error = 0;
                const std::uint32_t mode = S_IFDIR | (made.mode & ~made.umask & 07777);
                const std::uint64_t id = make(in, name, mode, error);
                if (!id) return reply(in.unique, -error);
                fuse_entry_out out = entry(id);
                return reply(in.unique, out);
            }
            case FUSE_CREATE: {
                const auto made = fuse::argument<fuse_create_in>(argument);
                const std::string name(argument + sizeof made);
                int error = 0;
                const std::uint32_t mode = S_IFREG | (made.mode & ~made.umask & 07777);
                const std::uint64_t id = make(in, name, mode, error);
                if (!id) return reply(in.unique, -error);
                struct {
                    fuse_entry_out entry;
                    fuse_open_out open;
                } out{entry(id), {}};
                out.open.fh = id;
                return reply(in.unique, out);
            }
            case FUSE_OPEN:
            case FUSE_OPENDIR: {
                fuse_open_out out{};
                if (in.opcode == FUSE_OPENDIR) {
                    const Node* node = folder(in.nodeid);
                    if (!node) return reply(in.unique, -ENOTDIR);
                    out.fh = nextListing_++;
                    listings_[out.fh] = listingOf(in.nodeid, *node);
                }
                return reply(in.unique, out);
            }
            case FUSE_READDIR: {
                const auto read = fuse::argument<fuse_read_in>(argument);
                // Read again from the start, as the drivers do: a folder read anew (rewinddir)
                // shows what it holds now.
                if (const Node* node = folder(in.nodeid); node && read.offset == 0)
                    listings_[read.fh] = listingOf(in.nodeid, *node);
                const std::vector<Listed>& all = listings_[read.fh];
                fuse::Listing out(read.size);
                for (std::size_t k = read.offset; k < all.size(); ++k) {
                    auto found = nodes_.find(all[k].node);
                    const bool file = found != nodes_.end() && !found->second.folder;
                    if (!out.add(all[k].name, all[k].node, file ? DT_REG : DT_DIR, k + 1)) break;
                }
                return reply(in.unique, out);
            }
            case FUSE_RELEASEDIR: {
                const auto release = fuse::argument<fuse_release_in>(argument);
                listings_.erase(release.fh);
                return reply(in.unique, 0);
            }
            case FUSE_READ: {
                const auto read = fuse::argument<fuse_read_in>(argument);
                const std::string& data = nodes_.at(in.nodeid).data;
                if (read.offset >= data.size()) return reply(in.unique, 0);
                const std::size_t size =
                    std::min<std::size_t>(read.size, data.size() - read.offset);
                return reply(in.unique, 0, data.data() + read.offset, size);
            }
            case FUSE_WRITE: {
                const auto write = fuse::argument<fuse_write_in>(argument);
                std::string& data = nodes_.at(in.nodeid).data;
                if (data.size() < write.offset + write.size) data.resize(write.offset + write.size);
                std::memcpy(data.data() + write.offset, argument + sizeof write, write.size);
                fuse_write_out out{};
                out.size = write.size;
                return reply(in.unique, out);
            }
            case FUSE_UNLINK:
            case FUSE_RMDIR:
                return reply(in.unique, -remove(in.nodeid, argument, in.opcode == FUSE_RMDIR));
            case FUSE_RENAME: {
                if (!renames_) return reply(in.unique, -ENOSYS);
                const auto moved = fuse::argument<fuse_rename_in>(argument);
                const char* name = argument + sizeof moved;
                const char* newName = name + std::strlen(name) + 1;
                return reply(in.unique, -rename(in.nodeid, name, moved.newdir, newName));
            }
            case FUSE_STATFS:
                return reply(in.unique, fuse::halfFullVolume(longestName));
            case FUSE_RELEASE:
            case FUSE_FLUSH:
            case FUSE_FSYNC:
            case FUSE_FSYNCDIR:
                return reply(in.unique, 0);
            default:  // FUSE_RENAME2 among them: the kernel then refuses rename flags itself
                return reply(in.unique, -ENOSYS);
        }
    }

    uid_t owner_;
    gid_t group_;
    bool renames_;
    ShownModes modes_;
    bool ownersKept_;
    Names names_;
    bool everyName_ = false;
    std::map<std::uint64_t, Node> nodes_;
    std::uint64_t next_ = FUSE_ROOT_ID + 1;
    std::map<std::uint64_t, std::vector<Listed>> listings_;
    std::uint64_t nextListing_ = 1;
};

int say(const std::string& line) {
    const std::string text = line + "\n";
    (void)!::write(STDOUT_FILENO, text.data(), text.size());
    return line == "ready" ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7)
        return say("error: usage: lumora-fuse-stick <point> <uid> <gid> <renames> <modes> <names>");
    const std::string point = argv[1];
    const auto owner = static_cast<uid_t>(std::stoul(argv[2]));
    const auto group = static_cast<gid_t>(std::stoul(argv[3]));
    const bool renames = std::string_view(argv[4]) == "plain";
    const std::string_view modes = argv[5];
    const std::string_view named = argv[6];
    const Names names = named == "windows" ? Names::windows
                        : named == "45"    ? Names::upTo45Bytes
                                           : Names::utf16;
    const fuse::Connection connection = fuse::mount(point, "lumora-stick", "fuse.lumorastick",
                                                    "40755", "allow_other,default_permissions");
    if (connection.device < 0) return say("error: " + connection.error);
    say("ready");
    const ShownModes shown = modes == "0755"     ? ShownModes{0755, 0755}
                             : modes == "0777"   ? ShownModes{0777, 0777}
                             : modes == "0700"   ? ShownModes{0600, 0700}
                             : modes == "0444"   ? ShownModes{0444, 0755}
                             : modes == "masked" ? ShownModes{0600, 0755}
                                                 : ShownModes{};
    Stick stick(connection.device, owner, group, renames, shown, modes == "owners", names);
    for (;;) {
        stick.serve(STDIN_FILENO);
        // Unmounted, with nothing to read: done.
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 0) != 1) break;
        char order;
        if (::read(STDIN_FILENO, &order, 1) != 1) break;  // the test is done
        stick.takeEveryName(order == 'a');
        say("ok");
    }
    ::umount2(point.c_str(), MNT_DETACH);
    return 0;
}
