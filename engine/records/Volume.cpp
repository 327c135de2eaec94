/*
 * Turns the catalog's mounts into the volumes to show, sorts them and finds the one that holds a
 * path. `mounted` puts each listed mount through `shown`, which first rejects and then fills in
 * the fields, taking unreported flags as false and unreported capacities as 0.
 */
#include "engine/records/Volume.h"

#include <algorithm>

#include "engine/core/ClosestHolder.h"
#include "engine/core/FileSystem.h"
#include "platform/LocalizedText.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {

namespace path = platform::path;

std::optional<Volume> Volume::shown(const platform::MountedVolume& listed, bool includeReadOnly) {
    if (!listed.resources) return std::nullopt;
    const platform::VolumeResources& r = *listed.resources;
    // The flag is optional, and comparing it with false rejects only a definite no: a volume that
    // does not report it is kept.
    if (r.isBrowsable == false) return std::nullopt;
    if (!includeReadOnly && r.isReadOnly == true) return std::nullopt;
    std::string mountPath = path::plain(listed.url);
    // The tests on the path text come first, so a mount they exclude is not looked into on disk.
    if (mountPath.find(".timemachine") != std::string::npos ||
        mountPath.starts_with("/System/Volumes/") ||
        FileSystem::exists(path::appending(mountPath, "Backups.backupdb")))
        return std::nullopt;
    Volume v;
    v.url = listed.url;
    v.name = r.name ? *r.name : path::lastComponent(listed.url);
    v.totalBytes = r.totalCapacity.value_or(0);
    // The figure for important usage wins whenever it is reported, even as 0; the plain one is
    // only a fallback.
    v.availableBytes =
        r.availableCapacityForImportantUsage.value_or(r.availableCapacity.value_or(0));
    v.isInternal = r.isInternal == true;
    v.isReadOnly = r.isReadOnly == true;
    v.isStartup = r.isRootFileSystem == true || mountPath == "/";
    // Not being local is enough to count as ejectable, so a network volume has both flags; the
    // volume at "/" is never ejectable, whatever it reports.
    v.isEjectable =
        mountPath != "/" && (r.isEjectable == true || r.isRemovable == true || r.isLocal == false);
    v.isNetwork = r.isLocal == false;
    return v;
}

std::string Volume::id() const {
    return path::plain(url);
}

std::int64_t Volume::usedBytes() const {
    // Available can exceed total, as when only the former was reported: 0 less 50 gives 0, not
    // -50.
    return std::max<std::int64_t>(totalBytes - availableBytes, 0);
}

std::vector<Volume> Volume::mounted(bool includeReadOnly, const platform::VolumeCatalog& catalog) {
    std::vector<Volume> out;
    for (const platform::MountedVolume& listed : catalog.mountedVolumes())
        if (std::optional<Volume> v = shown(listed, includeReadOnly)) out.push_back(std::move(*v));
    return out;
}

std::vector<Volume> Volume::ordered(std::vector<Volume> volumes) {
    std::stable_sort(volumes.begin(), volumes.end(), [](const Volume& a, const Volume& b) {
        if (a.isStartup != b.isStartup) return a.isStartup;
        return platform::text::standardCompare(a.name, b.name) < 0;
    });
    return volumes;
}

std::optional<Volume> Volume::containing(std::string_view p, const std::vector<Volume>& volumes) {
    // Compared by `id`, so a mount listed as "/Volumes/Data/" is matched as "/Volumes/Data".
    const Volume* found = closestHolder(p, volumes, [](const Volume& v) { return v.id(); });
    if (!found) return std::nullopt;
    return *found;
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::Volume>::operator()(
    const lumora::engine::Volume& v) const noexcept {
    std::size_t h = std::hash<std::string>()(v.url);
    auto mix = [&h](std::size_t value) { h = h * 31 + value; };
    mix(std::hash<std::string>()(v.name));
    mix(std::hash<std::int64_t>()(v.totalBytes));
    mix(std::hash<std::int64_t>()(v.availableBytes));
    // One bit for each flag keeps every combination distinct: internal and startup together give
    // 3.
    unsigned flags = (v.isInternal ? 1u : 0u) | (v.isStartup ? 2u : 0u) | (v.isReadOnly ? 4u : 0u) |
                     (v.isEjectable ? 8u : 0u) | (v.isNetwork ? 16u : 0u);
    mix(flags);
    return h;
}
