// One folder tree walked by several threads at once: the machinery under both fast walks.
//
// Folders are the unit of work. A thread opens one folder relative to its parent's descriptor
// (never following a link, and checked to be the folder its parent's listing examined), lists
// it (one fstatat per entry, never following a symbolic link), hands each subfolder to the
// shared pile and takes the next folder from it; the calling thread works too, and while the
// pile holds more than it can take, the walk asks a blocking-work lane for up to `helpers` more
// threads. No thread ever waits for a helper to start, so a walk that runs on a lane may take
// helpers from that same lane: when the lane is busy the caller simply does the work alone.
//
// A folder stays open while subfolders of it wait to be opened, in a cache of at most
// `openFolders` descriptors (plus one per listing thread); one given up is opened again from
// its nearest open ancestor, each step checked again. So neither the open-file limit nor
// PATH_MAX bounds the depth, and a folder renamed or swapped for a link during the walk is
// never read where it now leads: it is left unread and counts as incomplete.
//
// A folder is finished when it and everything below it has been listed; its bytes and its
// completeness then go up to its parent, so totals come out as a sequential walk gives them.
// Other devices are not entered, nor other mounts of the walk's own file system (bind mounts,
// told apart by mount id: such a folder is reported as another device and finished unread, as
// complete as a mount point of another device), and a folder that is one of its own ancestors
// is passed over. A mount point the mount table names below the root is not even examined (its
// file system may have stopped answering, and would hold the walk): it is reported as another
// device from the folder's read. The cancellation flag is read before each folder and at every
// 2000th entry a thread lists; once it is set the remaining folders are finished unlisted, so
// `run` returns quickly and every folder is still finished exactly once.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/BlockingWork.h"
#include "engine/core/CancellationFlag.h"

namespace lumora::engine {

// Where a walk may find extra threads; no lane: the caller walks alone.
struct WalkSpread {
    std::optional<BlockingWork::Lane> lane;
    int helpers = 0;
};

class TreeWalk {
  public:
    static constexpr std::uint64_t stride = 2000;   // entries a thread lists between two polls
    static constexpr std::size_t openFolders = 32;  // descriptors kept for subfolders to come

    struct Folder {
        Folder* parent = nullptr;
        std::string name;            // its name in its parent; the root's: the path walked
        std::size_t pathLength = 0;  // of `path()`
        int level = 0;
        dev_t device = 0;
        ino_t inode = 0;
        double accessDate = 0;      // seconds since 1970
        Folder* package = nullptr;  // the package this folder is, or lies in (large-file walk)

        std::atomic<std::int64_t> bytes{0};
        std::atomic<bool> complete{true};
        std::atomic<int> pending{1};  // its own listing and each unfinished subfolder

        // The root's path and the names down to this folder, joined by "/". Built on demand:
        // a deep tree keeps only names.
        std::string path() const;

        // The walk's own bookkeeping of the folder's descriptor, under the walk's lock.
        int fd = -1;
        int pins = 0;      // threads opening a subfolder through it right now
        int unopened = 0;  // subfolders still to be opened through it
        std::uint64_t used = 0;
    };

    class Visitor {
      public:
        virtual ~Visitor() = default;
        // A subfolder on the walk's device: answers whether to walk it; may set its package.
        virtual bool enter(const Folder& parent, Folder& child, std::string_view name,
                           const struct stat& st) = 0;
        // Any other entry with stat data; answers the bytes it adds to its folder.
        virtual std::int64_t item(const Folder& folder, std::string_view name,
                                  const struct stat& st) = 0;
        // A subfolder on another device, not entered.
        virtual void otherDevice(const Folder&, std::string_view) {}
        // Every 2000th entry a thread lists, while the walk is not cancelled.
        virtual void passing(const Folder&, std::string_view) {}
        // The folder and everything below it are done; its bytes and completeness are final.
        virtual void finished(const Folder& folder, bool cancelled) = 0;
    };

    // Walks below `root` (a folder described by its path as name, device and inode; the caller
    // keeps it) until every folder is finished. Answers false when the walk was cancelled.
    static bool run(Folder& root, Visitor& visitor, const CancellationFlag& cancel,
                    WalkSpread spread);

    // "parent/name", without doubling a trailing "/" of the parent.
    static std::string join(std::string_view parent, std::string_view name);
    static double accessDate(const struct stat& st);
};

}  // namespace lumora::engine
