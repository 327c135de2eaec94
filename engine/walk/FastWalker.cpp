#include "engine/walk/FastWalker.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Locked.h"
#include "engine/records/FileKind.h"
#include "platform/FileTypes.h"
#include "platform/ItemIdentity.h"
#include "platform/MountResponsiveness.h"
#include "platform/PathRules.h"
#include "platform/Text.h"
#include "platform/UnreachableFileSystem.h"

namespace lumora::engine::FastWalker {
namespace {

using Folder = TreeWalk::Folder;

// Allocated bytes. This platform has no placeholder files whose contents live elsewhere, so
// every entry with stat data counts its blocks.
std::int64_t sizeOf(const struct stat& st) {
    return static_cast<std::int64_t>(st.st_blocks) * 512;
}

// What the walk examined at `path`, with the birth time where the file system keeps one: the
// walk's status holds none, so the item is examined again by its path, and the time taken only
// where it is still the item walked.
platform::ItemIdentity listedIdentity(const std::string& path, platform::ItemIdentity walked) {
    std::optional<platform::ItemIdentity> now = platform::ItemIdentity::at(path);
    if (now && now->device == walked.device && now->inode == walked.inode &&
        now->kind == walked.kind) {
        walked.bornSeconds = now->bornSeconds;
        walked.bornNanoseconds = now->bornNanoseconds;
    }
    return walked;
}

// ---- measure ----

class Measurement final : public TreeWalk::Visitor {
  public:
    Measurement(const std::string& path, int depth) : depth_(depth) { result_.path = path; }

    bool enter(const Folder&, Folder&, std::string_view, const struct stat&) override {
        return true;
    }

    std::int64_t item(const Folder&, std::string_view, const struct stat& st) override {
        return sizeOf(st);
    }

    // Seen but not entered: it counts nothing and is read in full.
    void otherDevice(const Folder& parent, std::string_view name) override {
        if (parent.level + 1 <= depth_)
            record(TreeWalk::join(parent.path(), name), DiskSize{0, true});
    }

    void finished(const Folder& folder, bool) override {
        DiskSize size{folder.bytes.load(), folder.complete.load()};
        if (folder.level == 0)
            result_.size = size;
        else if (folder.level <= depth_)
            record(folder.path(), size);
    }

    DiskMeasurement take() { return std::move(result_); }

  private:
    void record(std::string path, DiskSize size) {
        std::lock_guard<std::mutex> guard(mutex_);
        result_.folders[std::move(path)] = size;
    }

    int depth_;
    std::mutex mutex_;
    DiskMeasurement result_;
};

// ---- large files ----

// Folders treated as one item whatever the type table says.
constexpr std::string_view packageExtensions[] = {
    "app",         "photoslibrary", "fcpbundle",    "imovielibrary", "tvlibrary",  "musiclibrary",
    "logicx",      "band",          "sparsebundle", "pvm",           "vmwarevm",   "utm",
    "xcarchive",   "framework",     "bundle",       "plugin",        "kext",       "backupdb",
    "pages",       "numbers",       "key",          "rtfd",          "playground", "xcodeproj",
    "xcworkspace", "lrlibrary",     "lrdata",       "aplibrary",     "vbox",
};

const std::unordered_set<std::string_view>& fixedPackageExtensions() {
    // Never destroyed: a walk left running at exit may still ask.
    static const auto& set = *new const std::unordered_set<std::string_view>(
        std::begin(packageExtensions), std::end(packageExtensions));
    return set;
}

// The type table's answers, kept for the life of the process.
Locked<std::unordered_map<std::string, bool>>& packageTypeCache() {
    // Never destroyed: a read left running at exit may still ask.
    static auto& cache = *new Locked<std::unordered_map<std::string, bool>>();
    return cache;
}

bool packageByExtension(const std::string& extension) {
    if (fixedPackageExtensions().count(extension)) return true;
    std::optional<bool> cached = packageTypeCache().withLock(
        [&](std::unordered_map<std::string, bool>& map) -> std::optional<bool> {
            auto found = map.find(extension);
            if (found == map.end()) return std::nullopt;
            return found->second;
        });
    if (cached) return *cached;
    std::optional<platform::FileType> type = platform::FileTypes::forExtension(extension);
    bool answer = type && type->conformsTo(platform::TypeConformance::package);
    packageTypeCache().withLock(
        [&](std::unordered_map<std::string, bool>& map) { map.emplace(extension, answer); });
    return answer;
}

// The last non-empty component of the path, or the whole path when there is none.
std::string_view nameOf(std::string_view path) {
    std::size_t end = path.size();
    while (end > 0 && path[end - 1] == '/') --end;
    if (end == 0) return path;
    std::size_t slash = path.rfind('/', end - 1);
    std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    return path.substr(start, end - start);
}

// The lower-cased text after the last "." of the name; none when there is no ".", or the only
// one starts the name.
std::optional<std::string> extensionOf(std::string_view name) {
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    return platform::text::lower(name.substr(dot + 1));
}

class LargeFileSearch final : public TreeWalk::Visitor {
  public:
    LargeFileSearch(const LargeFileWalk& walk, ScanState& state) : walk_(walk), state_(state) {
        for (const std::string& path : walk.skipPaths)
            longestSkipPath_ = std::max(longestSkipPath_, path.size());
    }

    // The walk's own starting folder: unless it is a place, pruned only by name or path, and
    // maybe a package itself.
    bool enterRoot(Folder& root) {
        if (walk_.rootIsPlace) return true;
        std::string_view name = nameOf(root.name);
        if (isPruned(name, root)) return false;
        if (isPackage(name, root)) root.package = &root;
        return true;
    }

    // The walk's starting point when it is no folder, in the folder of status `folder`.
    void rootItem(const std::string& path, const struct stat& st, const struct stat& folder) {
        std::string_view name = nameOf(path);
        if (name.starts_with(".")) return;
        if (S_ISREG(st.st_mode) && sizeOf(st) >= walk_.threshold)
            report(path, sizeOf(st), TreeWalk::accessDate(st),
                   listedIdentity(path, platform::ItemIdentity::of(st)),
                   {folder.st_dev, folder.st_ino, std::string(name)});
    }

    bool enter(const Folder& parent, Folder& child, std::string_view name,
               const struct stat&) override {
        if (name.starts_with(".") || isPruned(name, child)) return false;
        child.package = parent.package;
        if (!child.package && isPackage(name, child)) child.package = &child;
        return true;
    }

    std::int64_t item(const Folder& folder, std::string_view name, const struct stat& st) override {
        bool isFile = S_ISREG(st.st_mode);
        if (!isFile && !S_ISLNK(st.st_mode)) return 0;
        if (folder.package) return sizeOf(st);
        if (isFile && !name.starts_with(".") && sizeOf(st) >= walk_.threshold) {
            std::string path = TreeWalk::join(folder.path(), name);
            platform::ItemIdentity listed = listedIdentity(path, platform::ItemIdentity::of(st));
            report(std::move(path), sizeOf(st), TreeWalk::accessDate(st), listed,
                   {folder.device, folder.inode, std::string(name)});
        }
        return 0;
    }

    // Another mount, or another device: handed to the caller where the walk would enter it.
    void otherDevice(const Folder& folder, std::string_view name) override {
        if (!walk_.onMount || folder.package || name.starts_with(".") ||
            walk_.skipNames.count(std::string(name)))
            return;
        std::string path = TreeWalk::join(folder.path(), name);
        if (walk_.skipPaths.count(path)) return;
        walk_.onMount(std::move(path));
    }

    void passing(const Folder& folder, std::string_view name) override {
        std::string path = TreeWalk::join(folder.path(), name);
        state_.values.withLock([&path](ScanState::Values& v) { v.path = std::move(path); });
    }

    // A package is reported once everything in it has been counted; never after a cancel.
    void finished(const Folder& folder, bool cancelled) override {
        if (cancelled || folder.package != &folder) return;
        std::int64_t bytes = folder.bytes.load();
        if (bytes < walk_.threshold) return;
        platform::ItemIdentity walked;
        walked.device = folder.device;
        walked.inode = folder.inode;
        walked.kind = platform::ItemIdentity::Kind::folder;
        std::string path = folder.path();
        platform::ItemIdentity listed = listedIdentity(path, walked);
        report(std::move(path), bytes, folder.accessDate, listed, {folder.device, folder.inode, {}},
               true);
    }

  private:
    // A folder's path is built only when a skip path that long exists: deep trees keep names.
    bool isPruned(std::string_view name, const Folder& folder) const {
        if (walk_.skipNames.count(std::string(name))) return true;
        return folder.pathLength <= longestSkipPath_ && walk_.skipPaths.count(folder.path());
    }

    bool isPackage(std::string_view name, const Folder& folder) const {
        std::optional<std::string> extension = extensionOf(name);
        if (!extension) return false;
        return packageByExtension(*extension) ||
               (walk_.isPackage && walk_.isPackage(folder.path()));
    }

    void report(std::string path, std::int64_t size, double accessed,
                const platform::ItemIdentity& listed, ScanState::Entry entry,
                bool isPackage = false) {
        LargeFile found;
        found.listed = listed;
        found.kind = fileKind(path);
        found.url = std::move(path);
        found.size = size;
        found.lastOpened = accessed;
        found.volumeID = walk_.volumeID;
        found.isPackage = isPackage;
        state_.append(std::move(found), std::move(entry));
    }

    const LargeFileWalk& walk_;
    ScanState& state_;
    std::size_t longestSkipPath_ = 0;
};

void describeRoot(Folder& root, const std::string& path, const struct stat& st) {
    root.name = path;
    root.pathLength = path.size();
    root.device = st.st_dev;
    root.inode = st.st_ino;
    root.accessDate = TreeWalk::accessDate(st);
}

// The root's status, and for a root that is no folder its folder's too (a finding's entry names
// it).
struct RootStatus {
    struct stat root;
    struct stat folder;
};

// Asked of the root's mount apart and bounded: a root may be the mount point of a file system
// that stopped answering, or is gone. None when the mount does not answer or its file system is
// gone; an empty answer when the root cannot be examined.
std::optional<std::optional<RootStatus>> examineRoot(const std::string& path,
                                                     platform::MountResponsiveness& mounts) {
    struct Reading {
        std::optional<RootStatus> status;
        bool gone = false;
    };
    std::optional<Reading> reading = mounts.ask<Reading>(
        path,
        [path]() -> Reading {
            RootStatus found{};
            const bool examined =
                ::lstat(path.c_str(), &found.root) == 0 &&
                (S_ISDIR(found.root.st_mode) ||
                 ::lstat(platform::path::parent(path).c_str(), &found.folder) == 0);
            if (!examined) return {std::nullopt, platform::isUnreachableFileSystem(errno)};
            return {found};
        },
        platform::MountResponsiveness::LastLink::notFollowed);
    if (!reading || reading->gone) return std::nullopt;
    return reading->status;
}

}  // namespace

bool isPackageExtension(const std::string& extension) {
    return packageByExtension(extension);
}

std::optional<DiskMeasurement> measure(const std::string& path, int depth,
                                       const CancellationFlag& cancel, WalkSpread spread) {
    if (path.empty() || cancel.isCancelled()) return std::nullopt;
    Measurement measurement(path, depth);
    std::optional<std::optional<RootStatus>> examined =
        examineRoot(path, platform::MountResponsiveness::shared());
    if (!examined || !*examined) {
        DiskMeasurement m = measurement.take();
        m.size = DiskSize{0, false};
        return m;
    }
    const struct stat& st = (*examined)->root;
    if (!S_ISDIR(st.st_mode)) {
        DiskMeasurement m = measurement.take();
        m.size = DiskSize{sizeOf(st), true};
        return m;
    }
    Folder root;
    describeRoot(root, path, st);
    if (!TreeWalk::run(root, measurement, cancel, spread)) return std::nullopt;
    return measurement.take();
}

bool walk(const LargeFileWalk& settings, const CancellationFlag& cancel, ScanState& state,
          WalkSpread spread) {
    if (settings.root.empty() || cancel.isCancelled()) return true;
    std::optional<std::optional<RootStatus>> examined =
        examineRoot(settings.root, *settings.mounts);
    if (!examined) return false;
    if (!*examined) return true;
    const RootStatus& status = **examined;
    LargeFileSearch search(settings, state);
    if (!S_ISDIR(status.root.st_mode)) {
        search.rootItem(settings.root, status.root, status.folder);
        return true;
    }
    Folder root;
    describeRoot(root, settings.root, status.root);
    if (search.enterRoot(root)) TreeWalk::run(root, search, cancel, spread);
    return true;
}

}  // namespace lumora::engine::FastWalker
