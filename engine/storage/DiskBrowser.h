// The storage browser's engine side: listing one folder, sorting its rows, the path bar's
// crumbs and their shortened forms, resolving a path, who may remove an item, and measuring
// folders as a stream of results.
//
// `list` blocks (one directory read, one status per item taken on the open folder, a statx per
// possible mount point); the rest is pure or reads little. The folder is opened, and a mount
// point the mount table names in it examined, apart and bounded (`MountResponsiveness`): a
// folder whose mount does not answer is not listed, and a mount point that does not answer is
// listed from the folder's read alone, marked `notAnswering`, so a stopped mount never holds
// the listing. Names rank in the Finder's order: the current locale's collator with numbers
// compared by value.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/DiskEntry.h"
#include "engine/storage/DiskMeasurementStream.h"
#include "engine/storage/DiskRemoval.h"
#include "engine/storage/DiskRow.h"
#include "engine/storage/DiskSort.h"
#include "platform/MountResponsiveness.h"

namespace lumora::engine::DiskBrowser {

// Whether a folder is the root of a mount; by default the kernel's mount-root attribute.
using MountRootTest = std::function<bool(const std::string& path)>;
bool isMountRoot(const std::string& path);

// The items of a folder in the file system's order, those that vanish before their lstat left
// out (their ranks then leave gaps). Throws std::system_error when the folder cannot be listed;
// its code is EHOSTUNREACH when the folder's mount does not answer or its file system is gone.
std::vector<DiskEntry> list(
    const std::string& folder, const MountRootTest& mountRoot = isMountRoot,
    platform::MountResponsiveness& mounts = platform::MountResponsiveness::shared());

// The rows in order: by the key, ties by name rank ascending in both directions; unmeasured
// rows last whichever way sizes are sorted. Stable.
std::vector<DiskRow> sorted(const std::vector<DiskRow>& rows, DiskSort sort);
// The same, moving the rows instead of copying them.
std::vector<DiskRow> sorted(std::vector<DiskRow>&& rows, DiskSort sort);
// The positions of the rows in that order, leaving the rows where they are.
std::vector<std::size_t> order(const std::vector<DiskRow>& rows, DiskSort sort);

// The paths from the root down to the path; [path] when it is the root or outside it.
std::vector<std::string> trail(std::string_view path, std::string_view root);

// The ways to show n crumbs, fullest first; none marks an elision.
std::vector<std::vector<std::optional<int>>> pathVariants(int count);

// The canonical absolute path, every link resolved; none when it cannot be resolved.
std::optional<std::string> resolved(const std::string& path);
// The same, asked of the mount the path leads to, bounded (`MountResponsiveness`). Throws
// std::system_error EHOSTUNREACH when a mount on the way does not answer.
std::optional<std::string> resolvedOnItsMount(
    const std::string& path,
    platform::MountResponsiveness& mounts = platform::MountResponsiveness::shared());
// Whether the item itself is a folder (a link to one is not), asked the same way.
bool isFolderOnItsMount(const std::string& path, platform::MountResponsiveness& mounts =
                                                     platform::MountResponsiveness::shared());
// Whether the mount the path leads to is mounted read-only, or its file system is (its own
// statvfs): what is on it cannot be removed by anyone, root included. Asked the same way; none
// when the file system does not tell. Throws as `resolvedOnItsMount` does.
std::optional<bool> readOnlyOnItsMount(
    const std::string& path,
    platform::MountResponsiveness& mounts = platform::MountResponsiveness::shared());

// Who may remove the item, none when nobody may. With a system root other than "/" (a test
// sandbox), paths outside the home are judged as they would be on the system, seen from the
// sandbox's root; a path outside both is refused.
std::optional<DiskRemoval> removal(const std::string& path, const std::string& home,
                                   const std::string& systemRoot,
                                   const std::optional<std::string>& resolvedParent,
                                   const std::vector<std::string>& protectedPaths);
// The same for each of many items, in their order, the mount table read and the homes judged
// (`platform::AccountHomes`) once for all of them; a large batch is judged in parts at once, up
// to `parallelism()` threads.
std::vector<std::optional<DiskRemoval>> removals(const std::vector<std::string>& paths,
                                                 const std::string& home,
                                                 const std::string& systemRoot,
                                                 const std::optional<std::string>& resolvedParent,
                                                 const std::vector<std::string>& protectedPaths);

// Subfolders are recorded down to three levels below a measured folder.
inline constexpr int recordDepth = 3;
// Folders one stream measures at once: half the cores when there are more than 3, else 2.
int parallelism();
int parallelismFor(int cores);

// Measures the folders, at most max(parallelism, 1) at once on the browse lane, started in list
// order, answered in order of completion. A folder whose walk fails or is cancelled gives no
// element.
std::unique_ptr<DiskMeasurementStream> measure(
    std::vector<std::string> paths, int depth = recordDepth, int width = parallelism(),
    DiskMeasurementStream::Walker walker = DiskMeasurementStream::fastWalker());

}  // namespace lumora::engine::DiskBrowser
