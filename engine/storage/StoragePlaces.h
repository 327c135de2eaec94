// The places of the storage browser's sidebar, built from the home folder and the volumes, and
// the questions asked of a browsed path: which place holds it, and whether it lies in the
// Trash or the iCloud area.
//
// The Trash is the freedesktop one: the home Trash (<home>/.local/share/Trash, or "Trash" in the
// user's data folder when one is given), and on other file systems their own trashes
// (".Trash/<uid>", ".Trash-<uid>"; a Mac volume's ".Trashes" too). Titles are the names the
// file manager shows in the current language: the standard folders' own names, a volume's
// name, the home folder's short name. Building places reads the disk and records what it
// looks at in the context's probe.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TaskContext.h"
#include "engine/records/Volume.h"
#include "engine/storage/StoragePlace.h"

namespace lumora::engine::StoragePlaces {

// Applications, Desktop, Documents and Downloads, each only when it is a folder.
std::vector<StoragePlace> favorites(const std::string& home, const std::string& applications,
                                    const TaskContext& context = {});
// The home folder always; then iCloud Drive when it is a folder and the Trash when it exists.
std::vector<StoragePlace> locations(const std::string& home, const std::string& dataHome = "",
                                    const TaskContext& context = {});
std::string iCloudDrive(const std::string& home);
std::string trash(const std::string& home, const std::string& dataHome = "");
// One place per volume, startup volume first, then by name.
std::vector<StoragePlace> disks(const std::vector<Volume>& volumes);
// The place whose folder holds the path most closely; the first of equally close ones.
std::optional<StoragePlace> deepest(std::string_view path, const std::vector<StoragePlace>& places);
std::optional<StorageZone> zone(std::string_view path, std::string_view home,
                                std::string_view dataHome = "");

}  // namespace lumora::engine::StoragePlaces
