/*
 * Corrects a path from the root downwards: spelling first calls itself for the parent, then
 * storedName checks the last component inside that corrected parent. Results are kept in cache_
 * under the path as it was asked for, so later paths below the same folder start from the cached
 * parent. Disk reads happen outside the lock.
 */
#include "engine/core/OnDiskSpelling.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
namespace text = platform::text;

bool sameIgnoringCase(const std::string& a, const std::string& foldedB, bool bIsText) {
    // Names that are not text compare exactly, so that two unreadable names never match.
    if (!bIsText || !text::isValidUTF8(a)) return false;
    return text::folded(a) == foldedB;
}

// The name the folder stores for `name`: itself when it exists as written, else the entry
// that equals it case-insensitively (the first in code-point order when several do).
std::optional<std::string> storedName(const std::string& folder, const std::string& candidate,
                                      const std::string& name) {
    struct stat st;
    if (::lstat(candidate.c_str(), &st) == 0) return name;
    // Only a missing item is searched for; after another error, such as denied access, spelling
    // keeps the name as written.
    if (errno != ENOENT) return std::nullopt;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return std::nullopt;
    bool nameIsText = text::isValidUTF8(name);
    std::string foldedName = nameIsText ? text::folded(name) : std::string();
    std::optional<std::string> found;
    while (const dirent* entry = readdir(dir)) {
        std::string entryName = entry->d_name;
        if (entryName == "." || entryName == "..") continue;
        if (!sameIgnoringCase(entryName, foldedName, nameIsText)) continue;
        // Listing order is arbitrary, so the smallest name is kept to make the answer repeatable.
        if (!found || entryName < *found) found = std::move(entryName);
    }
    closedir(dir);
    return found;
}

}  // namespace

// The root entry ends the recursion in spelling.
OnDiskSpelling::OnDiskSpelling()
    : cache_(std::unordered_map<std::string, std::string>{{"/", "/"}}) {}

std::string OnDiskSpelling::spelling(const std::string& p, const TaskContext& context) {
    if (p.empty() || p.front() != '/') return p;
    auto cached = cache_.withLock([&p](auto& cache) -> std::optional<std::string> {
        auto it = cache.find(p);
        if (it == cache.end()) return std::nullopt;
        return it->second;
    });
    if (cached) return *cached;

    // Must stay outside withLock, since the recursive call takes the same non-recursive lock.
    std::string parent = spelling(path::parent(p), context);
    std::string name = path::lastComponent(p);
    std::string base = parent == "/" ? std::string() : parent;
    std::string candidate = base + "/" + name;
    if (context.probe) context.probe->record(candidate);
    std::optional<std::string> stored = storedName(parent, candidate, name);
    // With "Fonts" on disk and no "fonts", "/Library/fonts" becomes "/Library/Fonts".
    std::string result = stored && *stored != name ? base + "/" + *stored : candidate;

    // Two threads may both work out the same path; the later one overwrites the entry.
    cache_.withLock([&p, &result](auto& cache) { cache[p] = result; });
    return result;
}

}  // namespace lumora::engine
