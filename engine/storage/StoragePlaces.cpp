/*
 * Builds the sidebar's places from the home folder and the volumes, and classifies a browsed path
 * by its text. `favorites` and `locations` look at the disk through the caller's context, while
 * `iCloudDrive`, `trash` and `zone` only put paths together or compare them. `locations` and
 * `zone` both take the Trash's path from `trash`, so the row shown and the zone reported agree as
 * long as both get the same home and data folder.
 */
#include "engine/storage/StoragePlaces.h"

#include <algorithm>

#include "engine/core/ClosestHolder.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Localization.h"
#include "helper-protocol/AnchoredFiles.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine::StoragePlaces {
namespace {

namespace path = platform::path;
using Kind = StoragePlace::Kind;

// What the file manager calls the standard places in the interface's language.
std::string displayName(Kind kind) {
    switch (kind) {
        case Kind::applications:
            return Localization::text("Программы");
        case Kind::desktop:
            return Localization::text("Рабочий стол");
        case Kind::documents:
            return Localization::text("Документы");
        case Kind::downloads:
            return Localization::text("Загрузки");
        case Kind::iCloud:
            return "iCloud Drive";
        case Kind::trash:
            return Localization::text("Корзина");
        case Kind::home:
        case Kind::volume:
            break;
    }
    // Home and volume places have no fixed name: `locations` titles the home by its folder and
    // `disks` titles a volume by the volume's own name.
    return "";
}

StoragePlace place(Kind kind, std::string url) {
    return StoragePlace{kind, std::move(url), displayName(kind), std::nullopt};
}

// A trash folder of a file system: a Mac volume's, or a freedesktop one (".Trash" holding a
// folder per user, or ".Trash-" and the user's number).
bool isTrashFolderName(std::string_view name) {
    if (name == ".Trashes" || name == ".Trash") return true;
    // 7 is the length of ".Trash-". The bare prefix is refused here because `all_of` answers true
    // for an empty range; ".Trash-501" passes and ".Trash-old" does not.
    if (!name.starts_with(".Trash-") || name.size() == 7) return false;
    return std::all_of(name.begin() + 7, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<StoragePlace> favorites(const std::string& home, const std::string& applications,
                                    const TaskContext& context) {
    std::vector<StoragePlace> candidates = {
        place(Kind::applications, applications),
        place(Kind::desktop, path::appending(home, "Desktop")),
        place(Kind::documents, path::appending(home, "Documents")),
        place(Kind::downloads, path::appending(home, "Downloads")),
    };
    // `erase_if` keeps the order of what remains, so the list above also sets the order of the
    // rows.
    std::erase_if(candidates, [&context](const StoragePlace& p) {
        return !FileSystem::isDirectory(p.id(), context);
    });
    return candidates;
}

std::string iCloudDrive(const std::string& home) {
    return path::appending(home, "Library/Mobile Documents/com~apple~CloudDocs");
}

std::string trash(const std::string& home, const std::string& dataHome) {
    if (!dataHome.empty())
        return path::appending(dataHome, helper_protocol::AnchoredFiles::dataTrashName);
    return path::appending(home, helper_protocol::AnchoredFiles::trashName);
}

std::vector<StoragePlace> locations(const std::string& home, const std::string& dataHome,
                                    const TaskContext& context) {
    // The home is listed without a look at the disk. Its title comes from the plain path, so a
    // home given with a trailing slash still has a last component to show.
    std::vector<StoragePlace> out = {
        StoragePlace{Kind::home, home, path::lastComponent(path::plain(home)), std::nullopt}};
    if (FileSystem::isDirectory(iCloudDrive(home), context))
        out.push_back(place(Kind::iCloud, iCloudDrive(home)));
    if (FileSystem::exists(trash(home, dataHome), context))
        out.push_back(place(Kind::trash, trash(home, dataHome)));
    return out;
}

std::vector<StoragePlace> disks(const std::vector<Volume>& volumes) {
    std::vector<StoragePlace> out;
    for (const Volume& v : Volume::ordered(volumes))
        out.push_back(StoragePlace{Kind::volume, v.url, v.name, v});
    return out;
}

std::optional<StoragePlace> deepest(std::string_view p, const std::vector<StoragePlace>& places) {
    const StoragePlace* found =
        closestHolder(p, places, [](const StoragePlace& place) { return place.id(); });
    if (!found) return std::nullopt;
    // A copy, so the answer outlives the list it was found in.
    return *found;
}

std::optional<StorageZone> zone(std::string_view p, std::string_view home,
                                std::string_view dataHome) {
    std::string homeTrash = trash(std::string(home), std::string(dataHome));
    if (path::isAtOrInside(p, homeTrash)) return StorageZone::trash;
    // Each component is tested, so a trash at any depth counts: "/Volumes/Disk/.Trashes/501/a" is
    // in the Trash. This comes before the iCloud test, so a trash folder inside the iCloud area is
    // reported as Trash.
    for (const std::string& piece : path::components(p))
        if (isTrashFolderName(piece)) return StorageZone::trash;
    // Wider than the iCloud Drive place: the whole "Mobile Documents" folder counts, of which the
    // folder `iCloudDrive` names is one child.
    if (path::isAtOrInside(p, std::string(home) + "/Library/Mobile Documents"))
        return StorageZone::iCloud;
    return std::nullopt;
}

}  // namespace lumora::engine::StoragePlaces
