// Finds files, and packages taken whole, whose space on disk reaches a threshold, on the
// volumes (or folders) the user chose.
//
// Three passes: `quickScan` asks the Spotlight tool for big files and checks each answer on
// disk; `deepScan` walks, volume by volume, the packages Spotlight names where it indexes the
// volume and the whole volume where it does not; `scan` walks everything below the volumes'
// roots. Where the Spotlight tools are missing, as on Linux, the quick pass finds nothing and
// the deep pass walks every volume. Each root is one walk on the walk lane, taking further
// threads of the lane for its subfolders (FastWalker); the files straight in it are judged as
// any file below.
//
// One rule for mounts at every depth: a walk never enters another mount, but each mount it
// meets below a folder it searches is walked in turn as a root of its own. Each walk asks its
// root's mount once whether it answers (bounded, `MountResponsiveness`), however many entries
// the root holds. A place whose file system does not answer is skipped and named in the
// findings; one found again through another mount of its file system (a bind) is listed once
// (ScanState).
//
// Every pass blocks, returns its findings sorted by size, largest first (a stable sort), and
// never fails: what cannot be read or run contributes nothing. A stop request ends the passes
// early with what they hold; tools are terminated, walks stop at their next poll. Progress of a
// walk arrives at once, every 150 ms while it runs and once at the end, from a ticker thread
// that is joined before the final report: calls never overlap and none comes after the pass.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/apps/ScanEnvironment.h"
#include "engine/junk/ProgressClock.h"
#include "engine/records/LargeFile.h"
#include "engine/records/Volume.h"
#include "engine/rules/RuleSet.h"
#include "platform/MountResponsiveness.h"

namespace lumora::engine {

// The Spotlight tools, at their system paths; replaceable for tests.
struct LargeFilesTools {
    std::string mdfind = "/usr/bin/mdfind";
    std::string mdutil = "/usr/bin/mdutil";
};

class LargeFilesScanner {
  public:
    struct Progress {
        std::string currentPath;  // where the walk is; empty when none is known
        int found = 0;
        std::int64_t foundBytes = 0;
        bool operator==(const Progress&) const = default;
    };
    using ProgressHandler = std::function<void(const Progress&)>;

    // A folder to walk, and the volume id its findings carry. A place the user chose is searched
    // inside whatever its name says; any other root may itself be pruned or a package.
    struct WalkItem {
        std::string path;
        std::string volumeID;
        bool isPlace = false;
        bool operator==(const WalkItem&) const = default;
    };

    // What a walk found, and the places it skipped because their file system did not answer
    // (their paths as walked, in code-point order).
    struct Findings {
        std::vector<LargeFile> files;
        std::vector<std::string> notAnswering;
        bool operator==(const Findings&) const = default;
    };

    using Tools = LargeFilesTools;

    static constexpr std::chrono::milliseconds tickInterval{150};

    // `mounts` is asked about each walk's root; it outlives the scanner.
    explicit LargeFilesScanner(
        std::int64_t threshold, Tools tools = {},
        std::shared_ptr<const ProgressClock> clock = ProgressClock::system(),
        platform::MountResponsiveness& mounts = platform::MountResponsiveness::shared());

    std::int64_t threshold;

    std::vector<LargeFile> quickScan(const std::vector<Volume>& volumes, const ScanEnvironment& env,
                                     std::stop_token stop = {}) const;
    // No two findings of one id: the first found stays.
    Findings deepScan(const std::vector<Volume>& volumes, const ScanEnvironment& env,
                      const ProgressHandler& onProgress, std::stop_token stop = {}) const;
    Findings scan(const std::vector<Volume>& volumes, const ScanEnvironment& env,
                  const ProgressHandler& onProgress, std::stop_token stop = {}) const;

    // The startup volume: the home folder and the shared users' folder; any other volume, a
    // chosen folder included: its own URL.
    static std::vector<std::string> roots(const Volume& volume, const ScanEnvironment& env);

    // Whether Spotlight indexes the volume: its status tool says "Indexing enabled".
    bool isSpotlightIndexed(const std::string& url, std::stop_token stop = {}) const;

    // Walks the items in parallel, then the mounts met below them, round by round, and answers
    // their findings; a mount's findings carry the volume id of the item it was met in.
    Findings walkItems(const std::vector<WalkItem>& items, const ScanEnvironment& env,
                       const ProgressHandler& onProgress, std::stop_token stop = {}) const;

    // Folders never entered: trashes, indexes, backups and version-control stores.
    static const std::unordered_set<std::string>& skipNames();
    // The home's Library, Trash and Applications, the system's Applications, the exclusions.
    static std::unordered_set<std::string> skipPaths(const ScanEnvironment& env);
    // Some component of the path begins with "." or is a skip name.
    static bool hasSkippedComponent(std::string_view path);
    // The rules of the large-file scope, asked about the folder's name alone.
    static bool matchesBundleRule(std::string_view path, const RuleSet& rules);

    // The Spotlight queries for big files and for packages.
    std::string sizeQuery() const;
    static std::string packageQuery();

  private:
    std::vector<std::string> toolLines(const std::string& tool,
                                       const std::vector<std::string>& arguments,
                                       std::chrono::seconds timeout, std::stop_token stop) const;

    Tools tools_;
    std::shared_ptr<const ProgressClock> clock_;
    platform::MountResponsiveness* mounts_;
};

}  // namespace lumora::engine
