#include "engine/walk/FastWalker.h"

#include <fts.h>
#include <sys/stat.h>

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Locked.h"
#include "engine/records/FileKind.h"
#include "platform/FileTypes.h"
#include "platform/Text.h"

namespace lumora::kit::FastWalker {
namespace {

constexpr int walkOptions = FTS_PHYSICAL | FTS_NOCHDIR | FTS_XDEV;
constexpr std::uint64_t stride = 2000;  // entries between two looks at the flag and the path

// Closes the walk however the loop ends.
class Walk {
  public:
    explicit Walk(const std::string& root) {
        std::array<char*, 2> roots = {const_cast<char*>(root.c_str()), nullptr};
        fts_ = ::fts_open(roots.data(), walkOptions, nullptr);
    }
    ~Walk() {
        if (fts_) ::fts_close(fts_);
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    bool isOpen() const { return fts_ != nullptr; }
    FTSENT* next() { return ::fts_read(fts_); }
    void prune(FTSENT* entry) { ::fts_set(fts_, entry, FTS_SKIP); }

  private:
    FTS* fts_ = nullptr;
};

// Allocated bytes. This platform has no placeholder files whose contents live elsewhere, so
// every entry with stat data counts its blocks.
std::int64_t sizeOf(const FTSENT* entry) {
    return static_cast<std::int64_t>(entry->fts_statp->st_blocks) * 512;
}

double accessDate(const struct stat& st) {
    return static_cast<double>(st.st_atim.tv_sec) + static_cast<double>(st.st_atim.tv_nsec) / 1e9;
}

// ---- measure ----

struct Frame {
    short level;
    std::int64_t bytes = 0;
    bool complete = true;
};

class Measurement {
  public:
    Measurement(const std::string& path, int depth) : depth_(depth) { result_.path = path; }

    void enter(const FTSENT* entry) { stack_.push_back(Frame{entry->fts_level}); }

    // A folder is done: read in full (FTS_DP), unreadable (FTS_DNR) or failed (FTS_ERR).
    void leave(const FTSENT* entry) {
        bool readInFull = entry->fts_info == FTS_DP;
        if (!stack_.empty() && stack_.back().level == entry->fts_level) {
            Frame done = stack_.back();
            stack_.pop_back();
            bool complete = done.complete && readInFull;
            if (!stack_.empty()) {
                stack_.back().bytes += done.bytes;
                if (!complete) stack_.back().complete = false;
                if (entry->fts_level <= depth_)
                    result_.folders[entry->fts_path] = DiskSize{done.bytes, complete};
            } else {
                result_.size = DiskSize{done.bytes, complete};
            }
        } else if (!stack_.empty() && !readInFull) {
            stack_.back().complete = false;
        }
    }

    void withoutStat() {
        if (stack_.empty())
            result_.size = DiskSize{0, false};
        else
            stack_.back().complete = false;
    }

    void item(const FTSENT* entry) {
        std::int64_t bytes = sizeOf(entry);
        if (stack_.empty())
            result_.size = DiskSize{bytes, true};
        else
            stack_.back().bytes += bytes;
    }

    DiskMeasurement take() { return std::move(result_); }

  private:
    int depth_;
    std::vector<Frame> stack_;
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
    static const std::unordered_set<std::string_view> set(std::begin(packageExtensions),
                                                          std::end(packageExtensions));
    return set;
}

// The type table's answers, kept for the life of the process.
Locked<std::unordered_map<std::string, bool>>& packageTypeCache() {
    static Locked<std::unordered_map<std::string, bool>> cache;
    return cache;
}

bool isPackageExtension(const std::string& extension) {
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

struct OpenPackage {
    const FTSENT* entry;
    std::string path;
    std::int64_t bytes = 0;
    double accessDate;
};

class LargeFileSearch {
  public:
    LargeFileSearch(const LargeFileWalk& walk, ScanState& state) : walk_(walk), state_(state) {}

    // Answers whether to prune the folder.
    bool enter(const FTSENT* entry) {
        std::string_view path(entry->fts_path, entry->fts_pathlen);
        std::string_view name = nameOf(path);
        if ((name.starts_with(".") && entry->fts_level >= 1) ||
            walk_.skipNames.count(std::string(name)) || walk_.skipPaths.count(std::string(path)))
            return true;
        if (packages_.empty() && isPackage(name, path))
            packages_.push_back(
                OpenPackage{entry, std::string(path), 0, accessDate(*entry->fts_statp)});
        return false;
    }

    void leave(const FTSENT* entry) {
        if (packages_.empty() || packages_.back().entry != entry) return;
        OpenPackage done = std::move(packages_.back());
        packages_.pop_back();
        if (done.bytes >= walk_.threshold)
            report(std::move(done.path), done.bytes, done.accessDate, true);
    }

    void item(const FTSENT* entry) {
        if (packages_.empty() && nameOf(entry->fts_path).starts_with(".")) return;
        std::int64_t bytes = sizeOf(entry);
        if (!packages_.empty()) {
            packages_.back().bytes += bytes;
        } else if (entry->fts_info == FTS_F && bytes >= walk_.threshold) {
            report(std::string(entry->fts_path, entry->fts_pathlen), bytes,
                   accessDate(*entry->fts_statp), false);
        }
    }

  private:
    bool isPackage(std::string_view name, std::string_view path) const {
        std::optional<std::string> extension = extensionOf(name);
        if (!extension) return false;
        return isPackageExtension(*extension) ||
               (walk_.isPackage && walk_.isPackage(std::string(path)));
    }

    void report(std::string path, std::int64_t size, double accessed, bool isPackage) {
        LargeFile found;
        found.kind = fileKind(path);
        found.url = std::move(path);
        found.size = size;
        found.lastOpened = accessed;
        found.volumeID = walk_.volumeID;
        found.isPackage = isPackage;
        state_.append(std::move(found));
    }

    const LargeFileWalk& walk_;
    ScanState& state_;
    std::vector<OpenPackage> packages_;
};

}  // namespace

std::optional<DiskMeasurement> measure(const std::string& path, int depth,
                                       const CancellationFlag& cancel) {
    Walk walk(path);
    if (!walk.isOpen()) return std::nullopt;
    Measurement measurement(path, depth);
    std::uint64_t count = 0;
    while (FTSENT* entry = walk.next()) {
        if (++count % stride == 0 && cancel.isCancelled()) return std::nullopt;
        switch (entry->fts_info) {
            case FTS_D:
                measurement.enter(entry);
                break;
            case FTS_DP:
            case FTS_DNR:
            case FTS_ERR:
                measurement.leave(entry);
                break;
            case FTS_NS:
                measurement.withoutStat();
                break;
            case FTS_F:
            case FTS_SL:
            case FTS_SLNONE:
            case FTS_DEFAULT:
                measurement.item(entry);
                break;
            default:
                break;
        }
    }
    return measurement.take();
}

void walk(const LargeFileWalk& settings, const CancellationFlag& cancel, ScanState& state) {
    Walk walk(settings.root);
    if (!walk.isOpen()) return;
    LargeFileSearch search(settings, state);
    std::uint64_t count = 0;
    while (FTSENT* entry = walk.next()) {
        if (++count % stride == 0) {
            if (cancel.isCancelled()) return;
            std::string path(entry->fts_path, entry->fts_pathlen);
            state.values.withLock([&path](ScanState::Values& v) { v.path = std::move(path); });
        }
        switch (entry->fts_info) {
            case FTS_D:
                if (search.enter(entry)) walk.prune(entry);
                break;
            case FTS_DP:
            case FTS_DNR:
            case FTS_ERR:
                search.leave(entry);
                break;
            case FTS_F:
            case FTS_SL:
                search.item(entry);
                break;
            default:
                break;
        }
    }
}

}  // namespace lumora::kit::FastWalker
