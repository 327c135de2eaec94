/*
 * Looks for installers in two home folders and lists those not in use as attached images. The scan
 * first settles which folders it may read, then asks for the attached images, collects paths,
 * drops the attached ones, and measures the rest in one batch. Entries are made last, from the
 * sizes that came back.
 */
#include "engine/junk/InstallersScanner.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/junk/AttachedDiskImages.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;

constexpr std::array<std::string_view, 2> scannedFolders{"Downloads", "Desktop"};
// The folders' own children, and the children of the folders inside them.
constexpr int searchDepth = 2;

bool isInstaller(const std::string& item) {
    static constexpr std::array<std::string_view, 3> extensions{"dmg", "pkg", "mpkg"};
    std::string extension = platform::text::lower(path::extension(item));
    for (std::string_view e : extensions)
        if (extension == e) return true;
    return false;
}

// Depth counts the levels still to be read. A call with 2 lists the folder and enters its plain
// subfolders with 1, and at 1 nothing further is entered.
void collect(const std::string& folder, int depth, const ScanEnvironment& env,
             const TaskContext& context, std::vector<std::string>& found) {
    for (const std::string& child : FileSystem::children(folder, false, context)) {
        if (env.isExcluded(child)) continue;
        // This test comes before the folder test, so a package that is a folder is listed as one
        // item and never entered.
        if (isInstaller(child))
            found.push_back(child);
        else if (depth >= 2 && FileSystem::isDirectory(child, context) &&
                 path::extension(child).empty())
            collect(child, depth - 1, env, context, found);
    }
}

}  // namespace

// The lambda is needed because `paths` has a second parameter with a default value, which is lost
// when a function is stored as a std::function.
InstallersScanner::InstallersScanner()
    : InstallersScanner([](std::stop_token stop) { return AttachedDiskImages::paths(stop); }) {}

InstallersScanner::InstallersScanner(MountedImages mountedImages)
    : mountedImages_(std::move(mountedImages)) {}

JunkCategory InstallersScanner::scan(const ScanEnvironment& env, std::stop_token stop,
                                     const TaskContext& context) const {
    std::vector<std::string> folders;
    for (std::string_view name : scannedFolders) {
        std::string folder = path::appending(path::plain(env.home), name);
        if (!env.isSkipped(folder)) folders.push_back(std::move(folder));
    }
    // Returning here keeps the disk-image tool from being run when there is no folder to read.
    if (folders.empty()) return JunkCategory(category(), {});

    const std::unordered_set<std::string> mounted = mountedImages_(stop);
    std::vector<std::string> found;
    for (const std::string& folder : folders) collect(folder, searchDepth, env, context, found);
    std::vector<std::string> candidates;
    // The lookup compares plain path strings exactly, so an image attached under another spelling
    // of its path stays a candidate.
    for (std::string& candidate : found)
        if (!mounted.contains(path::plain(candidate))) candidates.push_back(std::move(candidate));
    // This is the last use of `stop`, so it can be moved.
    std::unordered_map<std::string, std::int64_t> sizes =
        FileSystem::sizes(candidates, std::move(stop), context);

    const std::string downloads = path::appending(path::plain(env.home), "Downloads");
    std::vector<JunkEntry> entries;
    for (const std::string& candidate : candidates) {
        auto size = sizes.find(candidate);
        // A candidate for which no size came back is dropped, like one of 0 bytes.
        if (size == sizes.end() || size->second < 1) continue;
        JunkEntry entry;
        entry.url = candidate;
        entry.title = path::lastComponent(candidate);
        entry.size = size->second;
        entry.kind = JunkEntryKind::file();
        // Only the direct parent counts: "Downloads/a.dmg" is unmarked, while
        // "Downloads/old/a.dmg" and "Desktop/a.dmg" are marked.
        entry.isGray = path::parent(candidate) != downloads;
        entries.push_back(std::move(entry));
    }
    return JunkCategory(category(), std::move(entries));
}

}  // namespace lumora::engine
