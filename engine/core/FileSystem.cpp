/*
 * Answers questions about the file system with direct system calls. sizes spreads its paths over
 * the measure lane, where allocatedSize looks at one item and hands a folder to FolderMeasure,
 * which keeps its own stack of folders still to read. Bytes flow two ways: as the returned sum,
 * and in batches into the shared counter while the walk runs. Cancellation reaches the walk as a
 * callback, so that a stop token and the lane's flag both fit.
 */
#include "engine/core/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "engine/core/BlockingWork.h"
#include "platform/PathRules.h"

namespace lumora::engine::FileSystem {
namespace {

namespace path = platform::path;

constexpr std::uint64_t cancelStride = 256;   // items between two cancellation tests
constexpr std::uint64_t reportStride = 2048;  // files between two progress reports

void record(const TaskContext& context, const std::string& p) {
    if (context.probe) context.probe->record(p);
}

// An item as the walk sees it: its type, and its allocated bytes (st_blocks x 512, or its
// length on a file system that reports no blocks).
struct Item {
    mode_t mode;
    std::int64_t bytes;
};

// The name is resolved against the open folder's descriptor, or the working folder for AT_FDCWD,
// and a link describes itself. stx_mask tells which of the requested fields were filled in.
std::optional<Item> examine(int folder, const char* name) {
    struct statx sx;
    if (statx(folder, name, AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_BLOCKS | STATX_SIZE, &sx) != 0)
        return std::nullopt;
    std::int64_t bytes = (sx.stx_mask & STATX_BLOCKS)
                             ? static_cast<std::int64_t>(sx.stx_blocks) * 512
                         : (sx.stx_mask & STATX_SIZE) ? static_cast<std::int64_t>(sx.stx_size)
                                                      : 0;
    return Item{sx.stx_mode, bytes};
}

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Walks a folder depth-first with one descriptor open at a time; subfolders are opened by
// full path without following a final symbolic link.
class FolderMeasure {
  public:
    FolderMeasure(const CancelTest& isCancelled, MeasuredBytes* measured)
        : isCancelled_(isCancelled), measured_(measured) {}

    std::int64_t run(const std::string& root) {
        // An explicit stack instead of recursion, so deep trees cost heap memory and not call
        // stack.
        std::vector<std::string> pending{root};
        while (!pending.empty() && !stopped_) {
            std::string folder = std::move(pending.back());
            pending.pop_back();
            readFolder(folder, pending);
        }
        // Hands over the remainder below one full batch, after a stop too, so the counter has
        // received exactly the sum returned.
        if (measured_ && unreported_ != 0) measured_->add(unreported_);
        return total_;
    }

  private:
    void readFolder(const std::string& folder, std::vector<std::string>& pending) {
        // O_DIRECTORY and O_NOFOLLOW make the open fail when the folder was replaced by a file or
        // a link after it was listed.
        int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return;  // unreadable folders are skipped
        // On success the DIR owns fd and closedir closes it; only a failed fdopendir leaves that
        // to close.
        DIR* dir = fdopendir(fd);
        if (!dir) {
            close(fd);
            return;
        }
        // Empty for the root, so a child becomes "/usr" and not "//usr".
        std::string_view base = folder == "/" ? std::string_view() : std::string_view(folder);
        while (const dirent* entry = readdir(dir)) {
            if (isDotOrDotDot(entry->d_name)) continue;
            // seen_ runs on across folders, so many small folders still reach a test after 256
            // items.
            if (++seen_ % cancelStride == 0 && isCancelled_()) {
                stopped_ = true;
                break;
            }
            // Folders are known from the listing and add nothing of their own: no stat for them.
            bool isFolder = entry->d_type == DT_DIR;
            // Some file systems report DT_UNKNOWN, and only examine can then tell a folder from a
            // file. Entries listed as sockets, pipes or devices are passed over.
            if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_REG || entry->d_type == DT_LNK) {
                std::optional<Item> item = examine(dirfd(dir), entry->d_name);
                if (!item) continue;  // vanished or unreadable: skipped
                isFolder = S_ISDIR(item->mode);
                if (S_ISREG(item->mode) || S_ISLNK(item->mode)) count(item->bytes);
            }
            if (isFolder) {
                std::string child(base);
                child += '/';
                child += entry->d_name;
                pending.push_back(std::move(child));
            }
        }
        closedir(dir);
    }

    // With 5000 files the counter hears after 2048 and 4096; run adds the last 904.
    void count(std::int64_t bytes) {
        total_ += bytes;
        unreported_ += bytes;
        if (++files_ % reportStride == 0 && measured_) {
            if (unreported_ != 0) measured_->add(unreported_);
            unreported_ = 0;
        }
    }

    // A reference, so the caller's test must outlive the walk.
    const CancelTest& isCancelled_;
    MeasuredBytes* measured_;
    std::int64_t total_ = 0;
    // The part of total_ that the counter has not received yet.
    std::int64_t unreported_ = 0;
    std::uint64_t files_ = 0;
    std::uint64_t seen_ = 0;
    bool stopped_ = false;
};

}  // namespace

bool exists(const std::string& p, const TaskContext& context) {
    record(context, p);
    struct stat st;
    return ::stat(path::plain(p).c_str(), &st) == 0;
}

bool isDirectory(const std::string& p, const TaskContext& context) {
    record(context, p);
    struct stat st;
    return ::lstat(path::plain(p).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> children(const std::string& folder, bool includeHidden,
                                  const TaskContext& context) {
    record(context, folder);
    std::vector<std::string> out;
    // Unlike the measuring walk, opendir follows a link, so a link to a folder lists its target.
    DIR* dir = opendir(path::plain(folder).c_str());
    if (!dir) return out;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (isDotOrDotDot(name)) continue;
        if (!includeHidden && name[0] == '.') continue;
        if (std::strcmp(name, ".DS_Store") == 0 || std::strcmp(name, ".localized") == 0) continue;
        out.push_back(path::appending(folder, name));
    }
    closedir(dir);
    return out;
}

std::int64_t allocatedSize(const std::string& p, const CancelTest& isCancelled,
                           const TaskContext& context) {
    record(context, p);
    std::string plain = path::plain(p);
    std::optional<Item> item = examine(AT_FDCWD, plain.c_str());
    if (!item) return 0;
    if (S_ISDIR(item->mode)) return FolderMeasure(isCancelled, context.measured.get()).run(plain);
    if (context.measured) context.measured->add(item->bytes);
    return item->bytes;
}

std::int64_t allocatedSize(const std::string& p, std::stop_token stop, const TaskContext& context) {
    // stop can be captured by reference because the walk ends before this call returns.
    return allocatedSize(p, CancelTest([&stop] { return stop.stop_requested(); }), context);
}

std::unordered_map<std::string, std::int64_t> sizes(const std::vector<std::string>& paths,
                                                    std::stop_token stop,
                                                    const TaskContext& context) {
    // Planned before the work starts, so the total is set before the first finish.
    if (context.work && !paths.empty()) context.work->plan(static_cast<std::int64_t>(paths.size()));
    if (context.probe)
        for (const std::string& p : paths) context.probe->record(p);

    // The lane reports bytes but records nothing more: the paths were recorded above.
    TaskContext onLane{.measured = context.measured, .work = nullptr, .probe = nullptr};
    // One slot per path lets the parallel tasks write without a lock; a slot left empty means
    // cancelled.
    std::vector<std::optional<std::int64_t>> measured(paths.size());
    BlockingWork::runEach(BlockingWork::Lane::measure, std::move(stop), paths.size(),
                          [&](std::size_t i, const CancellationFlag& flag) {
                              if (!flag.isCancelled()) {
                                  CancelTest cancelled = [&flag] { return flag.isCancelled(); };
                                  std::int64_t bytes = allocatedSize(paths[i], cancelled, onLane);
                                  // A measurement the flag interrupted, even one that reached its
                                  // end, is dropped.
                                  if (!flag.isCancelled()) measured[i] = bytes;
                              }
                              // Outside the test above, so that cancelled paths also use up their
                              // planned unit.
                              if (context.work) context.work->finish();
                          });

    std::unordered_map<std::string, std::int64_t> out;
    // A path listed twice is measured twice but has one entry.
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (measured[i]) out[paths[i]] = *measured[i];
    return out;
}

std::int64_t size(const std::string& p, std::stop_token stop, const TaskContext& context) {
    auto measured = sizes({p}, std::move(stop), context);
    auto it = measured.find(p);
    return it == measured.end() ? 0 : it->second;
}

}  // namespace lumora::engine::FileSystem
