// The engine's one way to test, list and measure the file system.
//
// Paths are plain strings; a trailing "/" is ignored. Nothing here throws or reports an error:
// a listing that fails is empty, a size that cannot be read is 0, a folder test that cannot be
// answered is false. Every operation records the path it was given in the context's probe.
//
// Sizes are allocated (on-disk) bytes, st_blocks x 512. A folder's size counts the regular files
// and symbolic links below it, hidden ones included, and nothing for the folders themselves;
// symbolic links are never followed and unreadable subfolders are skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/TaskContext.h"

namespace lumora::engine::FileSystem {

// Whether an item is at the path (a symbolic link whose target is missing counts as absent).
bool exists(const std::string& path, const TaskContext& context = {});

// Whether the item itself is a folder (a symbolic link to a folder is not).
bool isDirectory(const std::string& path, const TaskContext& context = {});

// The folder's items as full paths, in the order the file system lists them; hidden items
// (names beginning with ".") only when asked for, ".DS_Store" and ".localized" never.
std::vector<std::string> children(const std::string& folder, bool includeHidden,
                                  const TaskContext& context = {});

// Blocking: the allocated bytes of the item and everything below it, reported into the
// context's counter as it goes (in batches of 2048 files). `isCancelled` is asked every 256
// items; once it answers true the walk stops and the partial sum is answered.
using CancelTest = std::function<bool()>;
std::int64_t allocatedSize(const std::string& path, const CancelTest& isCancelled,
                           const TaskContext& context = {});
std::int64_t allocatedSize(const std::string& path, std::stop_token stop,
                           const TaskContext& context = {});

// Measures every path in parallel on the measure lane and answers path -> allocated bytes,
// holding an entry for each measurement that finished without cancellation. Plans one unit of
// the context's work per path and finishes it when that path is done (cancelled or not).
// Must not be called from the measure lane itself.
std::unordered_map<std::string, std::int64_t> sizes(const std::vector<std::string>& paths,
                                                    std::stop_token stop,
                                                    const TaskContext& context = {});

// The entry of `sizes` for one path, or 0 when the measurement was cancelled.
std::int64_t size(const std::string& path, std::stop_token stop, const TaskContext& context = {});

}  // namespace lumora::engine::FileSystem
