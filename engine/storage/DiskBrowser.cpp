#include "engine/storage/DiskBrowser.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <future>
#include <limits>
#include <numeric>
#include <system_error>
#include <utility>

#include "engine/walk/FastWalker.h"
#include "helper-protocol/FolderRoutes.h"
#include "helper-protocol/StorageRemovalPolicy.h"
#include "platform/FileProbe.h"
#include "platform/LocalizedText.h"
#include "platform/MountResponsiveness.h"
#include "platform/PathRules.h"
#include "platform/Text.h"
#include "platform/UnreachableFileSystem.h"

namespace lumora::engine::DiskBrowser {
namespace {

namespace path = platform::path;

// Entries of "/" on the system this table was made for that lead to system internals.
constexpr std::array<std::string_view, 4> specialRootNames = {".vol", ".nofollow", ".resolve",
                                                              "dev"};

// A descriptor that closes with its last holder: one opened after its caller gave up waiting
// closes with the late answer.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The folder opened on a thread of its mount's, bounded: opening a folder on a mount that stopped
// answering sleeps in the kernel. Throws EHOSTUNREACH when the mount does not answer, or its
// file system is gone.
int openedFolder(const std::string& folder, platform::MountResponsiveness& mounts) {
    std::optional<std::shared_ptr<Descriptor>> opened =
        mounts.ask<std::shared_ptr<Descriptor>>(folder, [folder] {
            auto descriptor = std::make_shared<Descriptor>();
            descriptor->fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (descriptor->fd < 0) {
                const int error = platform::isUnreachableFileSystem(errno) ? EHOSTUNREACH : errno;
                throw std::system_error(error, std::generic_category(), folder);
            }
            return descriptor;
        });
    if (!opened) throw std::system_error(EHOSTUNREACH, std::generic_category(), folder);
    return std::exchange((*opened)->fd, -1);
}

// An open folder: its items are examined by name relative to it, not by full path.
class OpenFolder {
  public:
    // Takes the open descriptor `fd` of `folder`.
    OpenFolder(int fd, const std::string& folder) {
        dir_ = ::fdopendir(fd);
        if (!dir_) {
            const int error = errno;
            ::close(fd);
            throw std::system_error(error, std::generic_category(), folder);
        }
    }
    ~OpenFolder() { ::closedir(dir_); }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    int fd() const { return ::dirfd(dir_); }
    // The names, and each one's type as the read gives it (DT_UNKNOWN where it gives none).
    std::vector<std::string> names(std::vector<unsigned char>& types) {
        std::vector<std::string> out;
        while (const dirent* entry = ::readdir(dir_)) {
            std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            out.emplace_back(name);
            types.push_back(entry->d_type);
        }
        return out;
    }
    // The folder's path as the kernel knows it (the mount table's spelling), asking no file
    // system; empty when it cannot tell.
    std::string kernelPath() const {
        char text[PATH_MAX];
        const std::string link = "/proc/self/fd/" + std::to_string(fd());
        const ssize_t size = ::readlink(link.c_str(), text, sizeof text);
        if (size <= 0 || static_cast<std::size_t>(size) >= sizeof text || text[0] != '/') return {};
        return std::string(text, static_cast<std::size_t>(size));
    }

  private:
    DIR* dir_ = nullptr;
};

// Below this many items the ranks are worked out in line; above it beside the examination.
constexpr std::size_t ranksBesideFrom = 2000;

// Each name's position in the names sorted the Finder's way; equal names keep listing order.
std::vector<int> nameRanks(const std::vector<std::string>& names) {
    // One collation key per name: a large folder's sort then compares bytes, not text.
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const std::string& name : names) keys.push_back(platform::text::standardSortKey(name));
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<int> ranks(names.size());
    for (std::size_t position = 0; position < order.size(); ++position)
        ranks[order[position]] = static_cast<int>(position);
    return ranks;
}

DiskEntry::Kind kindOf(const struct stat& st, std::string_view name) {
    if (S_ISLNK(st.st_mode)) return DiskEntry::Kind::symlink;
    if (!S_ISDIR(st.st_mode)) return DiskEntry::Kind::file;
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return DiskEntry::Kind::folder;
    std::string extension = platform::text::lower(name.substr(dot + 1));
    return FastWalker::isPackageExtension(extension) ? DiskEntry::Kind::package
                                                     : DiskEntry::Kind::folder;
}

// A path seen from a sandbox's root: the root becomes "/", paths outside it have no view.
std::optional<std::string> insideSandbox(const std::string& p, const std::string& root) {
    if (p == root) return "/";
    if (path::isInside(p, root)) return p.substr(root.size());
    return std::nullopt;
}

std::optional<DiskRemoval> routed(const std::string& p, const std::string& folder,
                                  const platform::AccountHomes& homes,
                                  const std::vector<std::string>& protectedPaths,
                                  const helper_protocol::UserVolumes::Table& mounts) {
    using Route = helper_protocol::StorageRemovalPolicy::Route;
    std::optional<Route> route =
        helper_protocol::StorageRemovalPolicy::route(p, folder, homes, protectedPaths, mounts);
    if (!route) return std::nullopt;
    return *route == Route::user ? DiskRemoval::user : DiskRemoval::privileged;
}

// What one item's lstat tells, and whether it is the root of another mount.
struct Examined {
    platform::ExaminedItem item;
    bool otherMount = false;
};

// The entry `name` of the open folder `folder` (AT_FDCWD: the item at the path `name`), whose
// path is `p`.
std::optional<Examined> examined(int folder, const std::string& name, const std::string& p,
                                 dev_t device, const MountRootTest& mountRoot) {
    std::optional<platform::ExaminedItem> item = platform::ExaminedItem::at(folder, name);
    if (!item) return std::nullopt;
    const struct stat& st = item->status;
    return Examined{*item, S_ISDIR(st.st_mode) && st.st_dev != device && mountRoot(p)};
}

// A mount point (at `seenAt`, the mount table's spelling of `p`) is examined apart, bounded:
// its file system may have stopped answering, or be gone, and then `notAnswering` is set.
std::optional<Examined> mountPointAt(const std::string& seenAt, const std::string& p, dev_t device,
                                     const MountRootTest& mountRoot,
                                     platform::MountResponsiveness& mounts, bool& notAnswering) {
    struct Answer {
        std::optional<Examined> item;
        bool gone = false;
    };
    std::optional<Answer> answer = mounts.ask<Answer>(
        seenAt,
        [seenAt, p, device, mountRoot] {
            Answer a{examined(AT_FDCWD, seenAt, p, device, mountRoot)};
            a.gone = !a.item && platform::isUnreachableFileSystem(errno);
            return a;
        },
        platform::MountResponsiveness::LastLink::notFollowed);
    notAnswering = !answer || answer->gone;
    return answer ? answer->item : std::nullopt;
}

void describe(DiskEntry& e, const Examined& examined) {
    const struct stat& st = examined.item.status;
    e.kind = kindOf(st, e.name);
    e.modified =
        static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) / 1e9;
    e.isVolume = e.isContainer() && examined.otherMount;
    e.size = e.isContainer() ? 0 : static_cast<std::int64_t>(st.st_blocks) * 512;
    e.listed = examined.item.identity;
    e.links = static_cast<std::uint64_t>(st.st_nlink);
}

}  // namespace

bool isMountRoot(const std::string& p) {
    struct statx stx;
    if (::statx(AT_FDCWD, p.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &stx) != 0)
        return false;
    // A kernel that cannot tell: another device under a folder is a mount on this system.
    if (!(stx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)) return true;
    return (stx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
}

std::vector<DiskEntry> list(const std::string& folderURL, const MountRootTest& mountRoot,
                            platform::MountResponsiveness& mounts) {
    std::string folder = path::plain(folderURL);
    // A folder on a mount that stopped answering is not opened: that would hold the thread.
    if (!mounts.answering(folder))
        throw std::system_error(EHOSTUNREACH, std::generic_category(), folder);
    OpenFolder dir(openedFolder(folder, mounts), folder);
    std::vector<unsigned char> types;
    const std::vector<std::string> names = dir.names(types);
    const std::string seenAt = dir.kernelPath();
    const std::vector<std::string> mountPoints =
        seenAt.empty() ? std::vector<std::string>{} : mounts.mountPointsIn(seenAt);
    struct stat folderStatus;
    dev_t device = ::fstat(dir.fd(), &folderStatus) == 0 ? folderStatus.st_dev : 0;
    // The collation keys cost about as much as the items' status: a large folder has both at once.
    std::future<std::vector<int>> ranked =
        names.size() < ranksBesideFrom
            ? std::async(std::launch::deferred, [&names] { return nameRanks(names); })
            : std::async(std::launch::async, [&names] { return nameRanks(names); });

    std::vector<DiskEntry> entries;
    std::vector<std::size_t> listed;  // each entry's place among the names
    entries.reserve(names.size());
    listed.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        DiskEntry e;
        e.path = path::appending(folder, name);
        e.name = name;
        e.isHidden = name.starts_with(".");  // this platform has no hidden flag
        e.isSpecial = folder == "/" && std::find(specialRootNames.begin(), specialRootNames.end(),
                                                 name) != specialRootNames.end();
        const bool mountPoint =
            std::find(mountPoints.begin(), mountPoints.end(), name) != mountPoints.end();
        std::optional<Examined> item = mountPoint
                                           ? mountPointAt(path::appending(seenAt, name), e.path,
                                                          device, mountRoot, mounts, e.notAnswering)
                                           : examined(dir.fd(), name, e.path, device, mountRoot);
        if (e.notAnswering) {
            e.kind = types[i] == DT_DIR ? DiskEntry::Kind::folder : DiskEntry::Kind::file;
            e.isVolume = e.isContainer();
        } else if (item) {
            describe(e, *item);
        } else {
            continue;
        }
        entries.push_back(std::move(e));
        listed.push_back(i);
    }
    const std::vector<int> ranks = ranked.get();
    for (std::size_t k = 0; k < entries.size(); ++k) entries[k].nameRank = ranks[listed[k]];
    return entries;
}

std::vector<DiskRow> sorted(const std::vector<DiskRow>& rows, DiskSort sort) {
    return sorted(std::vector<DiskRow>(rows), sort);
}

std::vector<DiskRow> sorted(std::vector<DiskRow>&& rows, DiskSort sort) {
    std::vector<DiskRow> out;
    out.reserve(rows.size());
    for (std::size_t i : order(rows, sort)) out.push_back(std::move(rows[i]));
    return out;
}

std::vector<std::size_t> order(const std::vector<DiskRow>& rows, DiskSort sort) {
    // The keys sorted side by side with their rows' places: no lookups while sorting, and the
    // place as the last tie-break keeps the order stable.
    struct Key {
        std::int64_t primary;
        int rank;
        std::size_t at;
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DiskRow& row = rows[i];
        std::int64_t primary = 0;
        switch (sort.key) {
            case DiskSort::Key::name:
                primary = row.entry.nameRank;
                break;
            case DiskSort::Key::size:
                primary = row.size         ? row.size->bytes
                          : sort.ascending ? std::numeric_limits<std::int64_t>::max()
                                           : std::numeric_limits<std::int64_t>::min();
                break;
            case DiskSort::Key::modified:
                primary = std::llround(row.entry.modified * 1000);
                break;
        }
        keys.push_back({primary, row.entry.nameRank, i});
    }
    const bool ascending = sort.ascending;
    std::sort(keys.begin(), keys.end(), [ascending](const Key& a, const Key& b) {
        if (a.primary != b.primary)
            return ascending ? a.primary < b.primary : a.primary > b.primary;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.at < b.at;
    });
    std::vector<std::size_t> positions;
    positions.reserve(keys.size());
    for (const Key& key : keys) positions.push_back(key.at);
    return positions;
}

std::vector<std::string> trail(std::string_view p, std::string_view root) {
    std::string prefix = root == "/" ? "/" : std::string(root) + "/";
    if (p == root || !p.starts_with(prefix)) return {std::string(p)};
    std::vector<std::string> crumbs = {std::string(root)};
    for (const std::string& piece : path::components(p.substr(prefix.size())))
        crumbs.push_back(path::appending(crumbs.back(), piece));
    return crumbs;
}

std::vector<std::vector<std::optional<int>>> pathVariants(int n) {
    std::vector<std::vector<std::optional<int>>> variants;
    if (n < 1) return variants;
    std::vector<std::optional<int>> all;
    for (int i = 0; i < n; ++i) all.push_back(i);
    variants.push_back(all);
    for (int k = n - 2; k >= 1; --k) {
        std::vector<std::optional<int>> v = {0, std::nullopt};
        for (int i = n - k; i < n; ++i) v.push_back(i);
        variants.push_back(v);
    }
    if (n >= 2) variants.push_back({std::nullopt, n - 1});
    return variants;
}

std::optional<std::string> resolved(const std::string& p) {
    char* answer = ::realpath(p.c_str(), nullptr);
    if (!answer) return std::nullopt;
    std::string out(answer);
    std::free(answer);
    return out;
}

namespace {

// `question`'s answer, asked of the mount `p` leads to; EHOSTUNREACH when none answered.
template <class T>
T askedOfItsMount(platform::MountResponsiveness& mounts, const std::string& p,
                  std::function<T()> question, platform::MountResponsiveness::LastLink last) {
    std::optional<T> answer = mounts.ask<T>(p, std::move(question), last);
    if (!answer) throw std::system_error(EHOSTUNREACH, std::generic_category(), p);
    return std::move(*answer);
}

}  // namespace

std::optional<std::string> resolvedOnItsMount(const std::string& p,
                                              platform::MountResponsiveness& mounts) {
    return askedOfItsMount<std::optional<std::string>>(
        mounts, p, [p] { return resolved(p); }, platform::MountResponsiveness::LastLink::followed);
}

bool isFolderOnItsMount(const std::string& p, platform::MountResponsiveness& mounts) {
    return askedOfItsMount<bool>(
        mounts, p,
        [p] {
            struct stat status {};
            return ::lstat(p.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        },
        platform::MountResponsiveness::LastLink::notFollowed);
}

std::optional<bool> readOnlyOnItsMount(const std::string& p,
                                       platform::MountResponsiveness& mounts) {
    return askedOfItsMount<std::optional<bool>>(
        mounts, p,
        [p]() -> std::optional<bool> {
            struct statvfs fs {};
            if (::statvfs(p.c_str(), &fs) != 0) return std::nullopt;
            return (fs.f_flag & ST_RDONLY) != 0;
        },
        platform::MountResponsiveness::LastLink::followed);
}

namespace {

// The mount table and the homes a batch of items is judged by, read and judged once.
struct Judged {
    explicit Judged(const std::string& home)
        : records(platform::FileProbe::system().mounts()),
          homes(platform::AccountHomes::judged(path::plain(home), platform::FileProbe::system(),
                                               records)),
          mounts(records, homes) {}
    std::vector<platform::MountRecord> records;
    platform::AccountHomes homes;
    helper_protocol::UserVolumes::Table mounts;
};

std::optional<DiskRemoval> removalBy(const std::string& p, const std::string& home,
                                     const std::string& root,
                                     const std::optional<std::string>& resolvedParent,
                                     const std::vector<std::string>& protectedPaths,
                                     const Judged& judged) {
    std::optional<std::string> folder = resolvedParent ? resolvedParent : resolved(path::parent(p));
    if (!folder) return std::nullopt;
    if (root == "/") return routed(p, *folder, judged.homes, protectedPaths, judged.mounts);

    std::string homePrefix = path::plain(home) == "/" ? "/" : path::plain(home) + "/";
    if (platform::text::lower(p).starts_with(platform::text::lower(homePrefix)))
        return routed(p, *folder, judged.homes, protectedPaths, judged.mounts);
    std::optional<std::string> seenPath = insideSandbox(p, root);
    std::optional<std::string> seenFolder = insideSandbox(*folder, root);
    if (!seenPath || !seenFolder) return std::nullopt;
    return routed(*seenPath, *seenFolder, judged.homes, protectedPaths, judged.mounts);
}

// The items of one folder, judged together: the folder once, each ordinary name by the route of
// the first one judged, every other item alone.
class FolderJudgement {
  public:
    FolderJudgement(std::string_view text, const std::string& home, const std::string& root,
                    const std::optional<std::string>& resolvedParent,
                    const std::vector<std::string>& protectedPaths, const Judged& judged)
        : text_(text),
          home_(home),
          root_(root),
          given_(resolvedParent),
          protected_(protectedPaths),
          judged_(judged),
          // Resolved once, not once per item.
          resolved_(resolvedParent ? resolvedParent : resolved(text_)) {
        if (!resolved_) return;
        // The folders the policy reads, seen from a sandbox's root where it judges them so.
        std::optional<std::string> seen = text_, seenResolved = resolved_;
        const std::string homePrefix = path::plain(home) == "/" ? "/" : path::plain(home) + "/";
        const std::string within = text_ == "/" ? text_ : text_ + "/";
        if (root != "/" &&
            !platform::text::lower(within).starts_with(platform::text::lower(homePrefix))) {
            seen = insideSandbox(text_, root);
            seenResolved = insideSandbox(*resolved_, root);
        }
        if (seen && seenResolved)
            names_.emplace(*seen, *seenResolved, judged.homes, protectedPaths, judged.mounts);
    }

    const std::string& text() const { return text_; }

    // The route of `p`, the folder's item `name`.
    std::optional<DiskRemoval> route(const std::string& p, std::string_view name) {
        if (!names_ || !names_->ordinary(name))
            return removalBy(p, home_, root_, given_, protected_, judged_);
        if (!common_) common_ = removalBy(p, home_, root_, resolved_, protected_, judged_);
        return *common_;
    }

  private:
    std::string text_;
    const std::string& home_;
    const std::string& root_;
    const std::optional<std::string>& given_;
    const std::vector<std::string>& protected_;
    const Judged& judged_;
    std::optional<std::string> resolved_;
    std::optional<helper_protocol::StorageRemovalPolicy::FolderRoutes> names_;
    std::optional<std::optional<DiskRemoval>> common_;
};

}  // namespace

std::optional<DiskRemoval> removal(const std::string& p, const std::string& home,
                                   const std::string& systemRoot,
                                   const std::optional<std::string>& resolvedParent,
                                   const std::vector<std::string>& protectedPaths) {
    const Judged judged(home);
    return removalBy(p, home, path::plain(systemRoot), resolvedParent, protectedPaths, judged);
}

std::vector<std::optional<DiskRemoval>> removals(const std::vector<std::string>& paths,
                                                 const std::string& home,
                                                 const std::string& systemRoot,
                                                 const std::optional<std::string>& resolvedParent,
                                                 const std::vector<std::string>& protectedPaths) {
    const Judged judged(home);
    const std::string root = path::plain(systemRoot);
    std::vector<std::optional<DiskRemoval>> answers(paths.size());
    auto judge = [&](std::size_t from, std::size_t to) {
        // The items of a listing share their folder: the last one's judgement is kept.
        std::optional<FolderJudgement> folder;
        for (std::size_t i = from; i < to; ++i) {
            const std::string& p = paths[i];
            const std::size_t slash = p.rfind('/');
            if (slash == std::string::npos) {
                answers[i] = removalBy(p, home, root, resolvedParent, protectedPaths, judged);
                continue;
            }
            const std::string_view text = std::string_view(p).substr(0, slash == 0 ? 1 : slash);
            if (!folder || folder->text() != text)
                folder.emplace(text, home, root, resolvedParent, protectedPaths, judged);
            answers[i] = folder->route(p, std::string_view(p).substr(slash + 1));
        }
    };
    // A large folder's items are judged in parts at once: each reads only the table.
    constexpr std::size_t part = 20'000;
    const std::size_t parts =
        std::min<std::size_t>(std::size_t(parallelism()), (paths.size() + part - 1) / part);
    if (parts <= 1) {
        judge(0, paths.size());
        return answers;
    }
    std::vector<std::future<void>> running;
    const std::size_t each = (paths.size() + parts - 1) / parts;
    for (std::size_t from = each; from < paths.size(); from += each)
        running.push_back(
            std::async(std::launch::async, judge, from, std::min(from + each, paths.size())));
    judge(0, each);
    for (std::future<void>& r : running) r.get();
    return answers;
}

int parallelismFor(int cores) {
    return cores > 3 ? cores / 2 : 2;
}

int parallelism() {
    static const int width = [] {
        long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
        return parallelismFor(cores > 0 ? static_cast<int>(cores) : 1);
    }();
    return width;
}

std::unique_ptr<DiskMeasurementStream> measure(std::vector<std::string> paths, int depth, int width,
                                               DiskMeasurementStream::Walker walker) {
    return std::make_unique<DiskMeasurementStream>(std::move(paths), depth, width,
                                                   std::move(walker));
}

}  // namespace lumora::engine::DiskBrowser
