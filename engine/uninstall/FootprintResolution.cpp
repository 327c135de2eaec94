// A whole fingerprint resolved to admitted, de-duplicated items with their placement.
#include <algorithm>
#include <unordered_map>

#include "engine/apps/AppInventory.h"
#include "engine/uninstall/FootprintResolver.h"
#include "helper-protocol/RemovalChecks.h"
#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
using Role = AppFingerprint::File::Role;

bool startsWith(std::string_view s, std::string_view prefix) {
    // `substr` stops at the end of the text, so a text shorter than the prefix compares unequal
    // instead of reading past its end.
    return s.substr(0, prefix.size()) == prefix;
}

bool atOrInsideAnyApp(const std::string& p, const AppInventory& inventory) {
    for (const InstalledApp& app : inventory.apps())
        if (path::isAtOrInside(p, path::plain(app.url))) return true;
    return false;
}

bool insideAny(const std::string& p, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders)
        if (path::isInside(p, folder)) return true;
    return false;
}

}  // namespace

// Each file's candidates are brought to the spelling on disk, merged by path, put through `admit`
// and finally adjusted by `spreadDataRole`. `app` may be null, and then no bundle is treated as
// the application's own.
std::vector<FoundFile> FootprintResolver::resolve(const std::vector<AppFingerprint::File>& files,
                                                  const InstalledApp* app) const {
    std::vector<FoundFile> result;
    // Path to position in `result`. Positions stay valid while the vector grows, where pointers to
    // its elements would not.
    std::unordered_map<std::string, std::size_t> index;
    for (const AppFingerprint::File& file : files) {
        for (const std::string& candidate : candidates(file)) {
            std::string spelled = path::plain(spelling_->spelling(candidate, context_));
            auto known = index.find(spelled);
            if (known != index.end()) {
                FoundFile& entry = result[known->second];
                // When two files lead to one path, the data role wins whichever came first: a
                // later data file turns the entry into likely data, and any other later file
                // changes nothing. The first file's `sharedWith` is kept in both cases.
                if (file.role == Role::data && entry.role != Role::data)
                    entry = FoundFile{spelled, true, entry.sharedWith, Role::data};
                continue;
            }
            std::optional<Placement> placed = admit(spelled, app);
            // A refused path is not indexed, so it goes through `admit` again if another file
            // leads to it.
            if (!placed) continue;
            index.emplace(spelled, result.size());
            result.push_back(FoundFile{spelled, placed->isLikely || file.role == Role::data,
                                       file.sharedWith, file.role});
        }
    }
    return spreadDataRole(std::move(result));
}

// Answers none for a path that must not be offered, else its placement. The tests on text and on
// the inventory come first; the search for bundles, which has to list folders, runs only for what
// passed them.
std::optional<FootprintResolver::Placement> FootprintResolver::admit(
    const std::string& url, const InstalledApp* app) const {
    std::string p = path::plain(url);
    if (env_->isExcluded(p)) return std::nullopt;
    // Tested apart from the inventory, so the application's own bundle is turned away even when
    // the inventory does not list it.
    if (app && path::isAtOrInside(p, path::plain(app->url))) return std::nullopt;
    if (atOrInsideAnyApp(p, env_->inventory)) return std::nullopt;
    std::optional<Placement> placed = placement(p, *env_);
    if (!placed) return std::nullopt;
    std::optional<std::string> system = systemPath(p, *env_);
    // A folder in Applications that holds another application is never the application's.
    if (system && startsWith(*system, "/Applications/") && path::extension(p) != "app") {
        // The application's own bundle in the folder is no obstacle, but any other is. Without an
        // application, a single bundle found is enough to refuse the folder.
        for (const std::string& bundle : AppInventory::bundles(p, 4, context_))
            if (!app || path::plain(bundle) != path::plain(app->url)) return std::nullopt;
    }
    return placed;
}

// Home paths are judged by the user's removal policy and the rest by the privileged one; the
// second value of the placement is true only for the latter. The home is tested first, so a home
// lying under the system root is still judged as a home.
std::optional<FootprintResolver::Placement> FootprintResolver::placement(
    const std::string& url, const ScanEnvironment& env) {
    std::string p = path::plain(url);
    std::string home = path::plain(env.home);
    if (path::isInside(p, home)) {
        // Inside the home as written: nothing needs looking up.
        if (!helper_protocol::SafetyPolicy::userRemovalAllowed(
                p, platform::AccountHomes::written(home)))
            return std::nullopt;
        // The path lies strictly inside the home, so there is at least one component and `front`
        // has something to give. With home "/Users/me", "/Users/me/Documents/x" gives "Documents"
        // first.
        std::vector<std::string> relative =
            path::components(std::string_view(p).substr(home.size()));
        const std::string& first = relative.front();
        if (first == "Library") return Placement{false, false};
        // A visible folder of the home, such as Documents, makes the item merely likely; Library
        // above and hidden names such as ".config" do not.
        return Placement{!startsWith(first, "."), false};
    }
    std::optional<std::string> system = systemPath(p, env);
    if (!system) return std::nullopt;
    // The policy is given the path as seen from the system root, so its rules on "/Library" or
    // "/Applications" hold for a root mounted elsewhere too.
    if (!helper_protocol::SafetyPolicy::privilegedRemovalAllowed(*system, path::parent(*system),
                                                                 std::nullopt))
        return std::nullopt;
    return Placement{startsWith(*system, "/Applications/") || startsWith(*system, "/Users/Shared/"),
                     true};
}

// The path as it reads from the system root, or none when it lies outside. With root "/mnt/disk",
// "/mnt/disk/Library/x" becomes "/Library/x", and the root itself gives none.
std::optional<std::string> FootprintResolver::systemPath(const std::string& url,
                                                         const ScanEnvironment& env) {
    std::string p = path::plain(url);
    std::string root = path::plain(env.systemRoot);
    if (root == "/") {
        if (startsWith(p, "/")) return p;
        return std::nullopt;
    }
    // The root carries no trailing slash here, so cutting its length leaves the slash that starts
    // the result.
    if (path::isInside(p, root)) return p.substr(root.size());
    return std::nullopt;
}

// A folder that holds data must count as data itself, or removing it would take the data along
// unmarked. With "Library/A" as another role and "Library/A/db" as data, "Library/A" becomes
// likely data and the entry for "db" is then dropped, since its folder covers it.
std::vector<FoundFile> FootprintResolver::spreadDataRole(std::vector<FoundFile> files) {
    std::vector<std::string> dataPaths;
    for (const FoundFile& file : files)
        if (file.role == Role::data) dataPaths.push_back(path::plain(file.url));
    for (FoundFile& file : files) {
        if (file.role == Role::data) continue;
        std::string folder = path::plain(file.url);
        bool holdsData = std::any_of(dataPaths.begin(), dataPaths.end(), [&](const auto& data) {
            return path::isInside(data, folder);
        });
        if (holdsData) file = FoundFile{file.url, true, file.sharedWith, Role::data};
    }
    // Gathered anew, because the loop above may have turned more folders into data.
    std::vector<std::string> dataFolders;
    for (const FoundFile& file : files)
        if (file.role == Role::data) dataFolders.push_back(path::plain(file.url));
    // `isInside` is strict, so an entry does not remove itself. Entries of other roles inside a
    // data folder stay.
    std::erase_if(files, [&](const FoundFile& file) {
        return file.role == Role::data && insideAny(path::plain(file.url), dataFolders);
    });
    return files;
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::FoundFile>::operator()(
    const lumora::engine::FoundFile& file) const noexcept {
    std::size_t h = std::hash<std::string>()(file.url);
    // Multiplying before each addition makes the position of a value count, so the same
    // `sharedWith` names in another order normally hash differently.
    h = h * 31 + (file.isLikely ? 1 : 0);
    for (const std::string& shared : file.sharedWith) h = h * 31 + std::hash<std::string>()(shared);
    return h * 31 + static_cast<std::size_t>(file.role);
}
