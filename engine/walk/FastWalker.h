// The two tree walks that go through hundreds of thousands of entries: measuring a folder with
// its subfolders, and finding large files and packages.
//
// Both are blocking (run them on a blocking-work lane) and walk through open folder descriptors
// (TreeWalk), each folder opened relative to its parent: symbolic links are never followed, the
// working directory never changes, other devices and other mounts are never entered, and no
// depth is too deep. Sizes are allocated bytes (st_blocks x 512) from the one fstatat
// per entry; folders themselves count nothing, and hard links count once per name. With a
// spread, the subfolders are walked by several threads at once, the results staying those of a
// walk by one. The cancellation flag is read before each folder and, like the large-file
// walk's progress path, every 2000 entries a thread lists. The root's own status is asked of
// its mount apart and bounded (`MountResponsiveness`): a root on a mount that does not answer
// is measured as nothing, incomplete, and searched not at all: one question per walk, whatever
// the root holds. The large-file walk hands the mounts it meets below its root to its caller,
// which walks each as a root of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/core/CancellationFlag.h"
#include "engine/records/ScanState.h"
#include "engine/walk/DiskMeasurement.h"
#include "engine/walk/TreeWalk.h"
#include "platform/MountResponsiveness.h"

namespace lumora::engine::FastWalker {

// The folder's total and the sizes of its subfolders down to `depth` levels below it (1: its
// direct subfolders; 0: none), keyed by the paths the walk built. A size is incomplete when some
// folder at or below it could not be read; what could be read still counts. A path without
// stat data answers 0 bytes, incomplete. None for an empty path or when cancelled.
std::optional<DiskMeasurement> measure(const std::string& path, int depth,
                                       const CancellationFlag& cancel, WalkSpread spread = {});

// Whether a folder with this lower-cased extension is a package, shown and measured as one
// item: a fixed list of bundle and library extensions, else the type table's answer (cached).
bool isPackageExtension(const std::string& extension);

// Whether the folder at a full path is to be measured and reported as one item.
using PackageTest = std::function<bool(const std::string& folderPath)>;

struct LargeFileWalk {
    std::string root;
    std::string volumeID;  // stamped on every finding
    // A place the user chose: searched inside whatever its name, path or extension says.
    bool rootIsPlace = false;
    std::int64_t threshold = 0;
    std::unordered_set<std::string> skipNames;  // folders not entered, by name
    std::unordered_set<std::string> skipPaths;  // folders not entered, by full path
    PackageTest isPackage;                      // asked when the extension does not decide
    // A mount met below the root, by its path, where the walk would have gone on had it been
    // the root's file system (not pruned, not hidden, in no package); never entered.
    std::function<void(std::string)> onMount;
    // Asked about the root, once.
    platform::MountResponsiveness* mounts = &platform::MountResponsiveness::shared();
};

// Reports into `state` every regular file of at least `threshold` bytes, and every package
// whose contents add up to that much, below the root. Hidden files outside packages, symbolic
// links outside packages and folders whose name begins with "." (the root excepted) are passed
// over; a package's size holds everything in it that is not pruned, hidden files included.
// A cancelled walk stops and leaves what it reported; a package it was in is not reported.
// Each finding comes with its entry (ScanState): one already reported is not reported again.
// Answers false when the root's mount did not answer or its file system is gone, true otherwise
// (a root that cannot be examined included).
bool walk(const LargeFileWalk& walk, const CancellationFlag& cancel, ScanState& state,
          WalkSpread spread = {});

}  // namespace lumora::engine::FastWalker
