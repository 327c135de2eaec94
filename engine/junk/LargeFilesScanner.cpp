/*
 * Finds items whose space on disk reaches a threshold, either by checking Spotlight's answers or
 * by walking folders. Walking comes together in walkItems: scan hands it the volumes' roots, while
 * deepScan hands it the package paths mdfind names, or falls back to scan for a volume mdutil does
 * not confirm as indexed. quickScan uses no walker; it filters mdfind's lines by path and then
 * examines each remaining one on disk. What a walk gathers lives in walkItems' own frame, where
 * the lane's threads and the progress ticker share it under locks, so calls keep no findings in
 * the scanner.
 */
#include "engine/junk/LargeFilesScanner.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/BlockingWork.h"
#include "engine/core/Locked.h"
#include "engine/process/Shell.h"
#include "engine/records/FileKind.h"
#include "engine/records/ScanState.h"
#include "engine/walk/FastWalker.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;

// The extensions the package query names, in its order.
constexpr std::array<std::string_view, 9> queriedPackageExtensions = {
    "lrdata",   "lrlibrary", "photoslibrary", "fcpbundle", "pvm",
    "vmwarevm", "utm",       "sparsebundle",  "vbox",
};

// These limits go to Shell::run for one tool call each, not for a whole pass. An indexed startup
// volume has two roots, so its tool calls in the deep pass may use 5 + 2 * 10 = 25 seconds.
constexpr std::chrono::seconds sizeQueryTimeout{8};
constexpr std::chrono::seconds packageQueryTimeout{10};
constexpr std::chrono::seconds indexStatusTimeout{5};

bool isAtOrInsideAny(std::string_view p, const std::unordered_set<std::string>& folders) {
    for (const std::string& folder : folders)
        if (path::isAtOrInside(p, folder)) return true;
    return false;
}

// Equal sizes keep the order in which they were found, so callers that need a certain order among
// them must set it before this call.
void sortBySize(std::vector<LargeFile>& files) {
    std::stable_sort(files.begin(), files.end(),
                     [](const LargeFile& a, const LargeFile& b) { return a.size > b.size; });
}

void report(const LargeFilesScanner::ProgressHandler& onProgress,
            LargeFilesScanner::Progress progress) {
    // Calling an empty std::function throws, so the walk code reports through here and need not
    // test the handler itself.
    if (onProgress) onProgress(progress);
}

// A quick-pass answer checked on disk: a regular file, itself, of at least the threshold.
std::optional<LargeFile> checkedOnDisk(const std::string& line, std::int64_t threshold,
                                       const std::string& volumeID) {
    std::optional<platform::ExaminedItem> item = platform::ExaminedItem::at(AT_FDCWD, line);
    if (!item || !S_ISREG(item->status.st_mode)) return std::nullopt;
    const struct stat& st = item->status;
    // st_blocks counts units of 512 bytes, so this is allocated space, not length. A sparse file
    // 10 GB long with 2048 blocks counts as 1,048,576 bytes and can fall below the threshold
    // although Spotlight's size query named it.
    std::int64_t size = static_cast<std::int64_t>(st.st_blocks) * 512;
    if (size < threshold) return std::nullopt;
    return LargeFile{line,     size,  fileKind(line), static_cast<double>(st.st_atim.tv_sec),
                     volumeID, false, item->identity};
}

}  // namespace

LargeFilesScanner::LargeFilesScanner(std::int64_t threshold, Tools tools,
                                     std::shared_ptr<const ProgressClock> clock,
                                     platform::MountResponsiveness& mounts)
    : threshold(threshold), tools_(std::move(tools)), clock_(std::move(clock)), mounts_(&mounts) {}

const std::unordered_set<std::string>& LargeFilesScanner::skipNames() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& names = *new const std::unordered_set<std::string>{
        ".Trash",
        ".Trashes",
        ".Spotlight-V100",
        ".fseventsd",
        ".DocumentRevisions-V100",
        "Backups.backupdb",
        ".TemporaryItems",
        ".git",
        ".hg",
        ".svn",
    };
    return names;
}

std::unordered_set<std::string> LargeFilesScanner::skipPaths(const ScanEnvironment& env) {
    std::unordered_set<std::string> paths = {
        path::plain(path::appending(env.home, "Library")),
        path::plain(path::appending(env.home, ".Trash")),
        path::plain(path::appending(env.home, "Applications")),
        path::plain(path::appending(env.systemRoot, "Applications")),
    };
    // Exclusions join the same set as the fixed folders, so both the Spotlight filters and the
    // walker's pruning obey them.
    for (std::string_view exclusion : env.exclusions)
        paths.emplace(ScanEnvironment::excludedFolder(exclusion));
    return paths;
}

bool LargeFilesScanner::hasSkippedComponent(std::string_view p) {
    // The dot test already covers every skip name but "Backups.backupdb". The dotted names still
    // belong in the set, because walkItems also gives it to the walker. The whole path is tested,
    // including components above the searched root.
    for (const std::string& piece : path::components(p))
        if (piece.starts_with(".") || skipNames().count(piece)) return true;
    return false;
}

bool LargeFilesScanner::matchesBundleRule(std::string_view p, const RuleSet& rules) {
    std::size_t slash = p.rfind('/');
    // For "/a/b.utm" the rules are asked about "b.utm". A path without a slash is taken whole, and
    // one ending in a slash gives an empty name.
    std::string_view piece = slash == std::string_view::npos ? p : p.substr(slash + 1);
    return !rules.matchingRules(RuleSet::Subject::named(piece)).empty();
}

std::vector<std::string> LargeFilesScanner::roots(const Volume& volume,
                                                  const ScanEnvironment& env) {
    if (volume.isStartup) return {env.home, path::appending(env.systemRoot, "Users/Shared")};
    return {volume.url};
}

std::string LargeFilesScanner::sizeQuery() const {
    return "kMDItemFSSize >= " + std::to_string(threshold);
}

std::string LargeFilesScanner::packageQuery() {
    std::string query = "kMDItemContentTypeTree == 'com.apple.package'";
    // Each extension adds one alternative, such as " || kMDItemFSName == '*.utm'", so a folder is
    // named by its extension even when its content type is not a package.
    for (std::string_view extension : queriedPackageExtensions)
        query += " || kMDItemFSName == '*." + std::string(extension) + "'";
    return query;
}

std::vector<std::string> LargeFilesScanner::toolLines(const std::string& tool,
                                                      const std::vector<std::string>& arguments,
                                                      std::chrono::seconds timeout,
                                                      std::stop_token stop) const {
    std::optional<std::string> output = Shell::run(tool, arguments, timeout, true, stop);
    // The output is judged as a whole: one invalid UTF-8 sequence drops all its lines, not just
    // the line that holds it. Callers cannot tell a failed tool from an empty answer.
    if (!output || !platform::text::isValidUTF8(*output)) return {};
    return platform::text::pieces(*output, '\n');
}

std::vector<LargeFile> LargeFilesScanner::quickScan(const std::vector<Volume>& volumes,
                                                    const ScanEnvironment& env,
                                                    std::stop_token stop) const {
    std::unordered_set<std::string> skip = skipPaths(env);
    std::vector<LargeFile> found;
    for (const Volume& volume : volumes) {
        for (const std::string& root : roots(volume, env)) {
            // This leaves only the loop over roots, but the stop stays requested, so each later
            // volume ends at its first root too. Files already found are still sorted and
            // returned.
            if (stop.stop_requested()) break;
            for (const std::string& line :
                 toolLines(tools_.mdfind, {"-onlyin", path::plain(root), sizeQuery()},
                           sizeQueryTimeout, stop)) {
                // The tests on the path text come first, so a skipped path costs no disk access.
                if (isAtOrInsideAny(line, skip) || hasSkippedComponent(line)) continue;
                if (std::optional<LargeFile> file = checkedOnDisk(line, threshold, volume.id()))
                    found.push_back(std::move(*file));
            }
        }
    }
    sortBySize(found);
    return found;
}

bool LargeFilesScanner::isSpotlightIndexed(const std::string& url, std::stop_token stop) const {
    std::optional<std::string> output =
        Shell::run(tools_.mdutil, {"-s", path::plain(url)}, indexStatusTimeout, true, stop);
    // A tool that fails or answers unreadably counts as not indexed. For deepScan that means the
    // full walk, which is slower but does not depend on the index.
    return output && platform::text::isValidUTF8(*output) &&
           output->find("Indexing enabled") != std::string::npos;
}

LargeFilesScanner::Findings LargeFilesScanner::deepScan(const std::vector<Volume>& volumes,
                                                        const ScanEnvironment& env,
                                                        const ProgressHandler& onProgress,
                                                        std::stop_token stop) const {
    Findings found;
    std::set<std::string> notAnswering;
    for (const Volume& volume : volumes) {
        // Once stopped, the remaining volumes are passed over, and what was gathered still goes
        // through the removal of duplicates and the sort below.
        if (stop.stop_requested()) continue;
        Findings more;
        if (!isSpotlightIndexed(volume.url, stop)) {
            more = scan({volume}, env, onProgress, stop);
        } else {
            std::unordered_set<std::string> skip = skipPaths(env);
            std::vector<WalkItem> packages;
            for (const std::string& root : roots(volume, env)) {
                std::vector<std::string> named =
                    toolLines(tools_.mdfind, {"-onlyin", path::plain(root), packageQuery()},
                              packageQueryTimeout, stop);
                // A path sorts ahead of any longer path that begins with it, so a package is seen
                // before what lies inside it.
                std::sort(named.begin(), named.end());
                std::optional<std::string> previous;
                for (const std::string& line : named) {
                    if ((previous && path::isInside(line, *previous)) ||
                        isAtOrInsideAny(line, skip) || hasSkippedComponent(line))
                        continue;
                    // isPlace stays false here: as a chosen place the package would be searched
                    // inside instead of being taken whole.
                    packages.push_back({line, volume.id()});
                    previous = line;
                }
            }
            // Each walkItems call starts a fresh ScanState, so the reported counts begin again at
            // zero for every volume. With no packages it still sends its first and final reports.
            more = walkItems(packages, env, onProgress, stop);
        }
        found.files.insert(found.files.end(), std::make_move_iterator(more.files.begin()),
                           std::make_move_iterator(more.files.end()));
        notAnswering.insert(more.notAnswering.begin(), more.notAnswering.end());
    }
    std::unordered_set<std::string> seen;
    // This runs before the sort, while the findings are still in volume order, so an id found on
    // two volumes keeps the earlier volume's entry whatever the sizes.
    std::erase_if(found.files, [&seen](const LargeFile& f) { return !seen.insert(f.id()).second; });
    sortBySize(found.files);
    found.notAnswering.assign(notAnswering.begin(), notAnswering.end());
    return found;
}

LargeFilesScanner::Findings LargeFilesScanner::scan(const std::vector<Volume>& volumes,
                                                    const ScanEnvironment& env,
                                                    const ProgressHandler& onProgress,
                                                    std::stop_token stop) const {
    // A root's children are not walks of their own: each would ask the root's mount again.
    std::vector<WalkItem> items;
    // A startup volume gives two items and any other volume one, so a startup volume and an
    // external disk make three walks in the first round.
    for (const Volume& volume : volumes)
        for (const std::string& root : roots(volume, env))
            items.push_back({path::plain(root), volume.id(), true});
    return walkItems(items, env, onProgress, stop);
}

LargeFilesScanner::Findings LargeFilesScanner::walkItems(const std::vector<WalkItem>& items,
                                                         const ScanEnvironment& env,
                                                         const ProgressHandler& onProgress,
                                                         std::stop_token stop) const {
    // A local copy, because the isPackage callback below refers to it from the walking threads; it
    // must live until the last round is done.
    RuleSet rules = env.database ? env.database->largeFilesBundleRules() : RuleSet();
    std::unordered_set<std::string> skip = skipPaths(env);
    ScanState state;

    auto current = [&state] {
        // Path, count and bytes are read under one lock, so a report never mixes values from
        // different moments of the walk.
        return state.values.withLock([](ScanState::Values& v) {
            return Progress{v.path, static_cast<int>(v.files.size()), v.bytes};
        });
    };
    report(onProgress, current());  // the first report comes at once
    // Declared after the state and the snapshot function it uses: if an exception leaves this
    // function, the jthread is stopped and joined before they are destroyed. It obeys its own stop
    // token, not the caller's, so reports go on until the walks have really ended.
    std::jthread ticker([&](std::stop_token tickerStop) {
        for (;;) {
            clock_->sleep(tickInterval, tickerStop);
            if (tickerStop.stop_requested()) return;
            report(onProgress, current());
        }
    });

    // Each round walks its places in parallel; the mounts they meet make the next round.
    FastWalker::LargeFileWalk settings;
    // These settings are shared by all walks; each walk copies them and adds its own root, volume
    // id and mount callback.
    settings.threshold = threshold;
    settings.skipNames = skipNames();
    settings.skipPaths = skip;
    settings.isPackage = [&rules](const std::string& folder) {
        return matchesBundleRule(folder, rules);
    };
    // Walks on several threads add to these two collections at once, hence the locks. The set
    // `walked` needs none, as only the calling thread touches it, before the first round and
    // between rounds.
    Locked<std::vector<WalkItem>> met;
    Locked<std::set<std::string>> notAnswering;
    std::unordered_set<std::string> walked;
    for (const WalkItem& item : items) walked.insert(path::plain(item.path));
    WalkSpread spread{BlockingWork::Lane::walk, BlockingWork::width()};
    for (std::vector<WalkItem> round = items; !round.empty() && !stop.stop_requested();) {
        // The tasks hold references into `round`, so it may be replaced only after runEach has
        // returned.
        BlockingWork::runEach(BlockingWork::Lane::walk, stop, round.size(),
                              [&](std::size_t i, const CancellationFlag& flag) {
                                  const WalkItem& item = round[i];
                                  // The walk prunes excluded folders below; this is the start.
                                  if (flag.isCancelled() || env.isExcluded(item.path)) return;
                                  FastWalker::LargeFileWalk walk = settings;
                                  walk.root = item.path;
                                  walk.volumeID = item.volumeID;
                                  walk.rootIsPlace = item.isPlace;
                                  walk.mounts = mounts_;
                                  // A mount is only noted here and waits for the next round. It
                                  // keeps the volume id of the item it was met in but not its
                                  // isPlace mark, so its own name can still prune it.
                                  walk.onMount = [&met, &item](std::string mount) {
                                      met.withLock([&](std::vector<WalkItem>& m) {
                                          m.push_back({std::move(mount), item.volumeID});
                                      });
                                  };
                                  if (!FastWalker::walk(walk, flag, state, spread))
                                      notAnswering.withLock([&item](std::set<std::string>& s) {
                                          s.insert(item.path);
                                      });
                              });
        std::vector<WalkItem> next;
        // The exchange empties the list for the next round. If walking /v meets /v/a, the next
        // round is {/v/a}; should /v/a be met again, the insert fails and it is not walked twice.
        // Since every path enters `walked` once, mounts that lead back to each other cannot keep
        // the loop going.
        for (WalkItem& mount :
             met.withLock([](std::vector<WalkItem>& m) { return std::exchange(m, {}); }))
            if (walked.insert(path::plain(mount.path)).second) next.push_back(std::move(mount));
        round = std::move(next);
    }
    // The ticker's loop ends only on this request, and the join waits for a report already under
    // way. Leaving both to the destructor would let a tick overlap the final report or follow it.
    ticker.request_stop();
    ticker.join();

    Findings found;
    found.files = state.values.load().files;
    // The total is summed from the list being returned, not taken from the running counter, so the
    // final report agrees with the findings.
    std::int64_t total = 0;
    for (const LargeFile& f : found.files) total += f.size;
    report(onProgress, Progress{"", static_cast<int>(found.files.size()), total});
    sortBySize(found.files);
    std::set<std::string> skipped = notAnswering.load();
    found.notAnswering.assign(skipped.begin(), skipped.end());
    return found;
}

}  // namespace lumora::engine
