// The ".trashinfo" record that lets a file manager restore an item from a Trash.
//
// One file per trashed item, in the Trash's "info" folder under the item's name in "files"
// followed by ".trashinfo": the original path, percent-encoded, and the deletion date in local
// time. The path is absolute for the home Trash, and relative to the file system's top folder
// for that file system's own Trash.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::helper_protocol::TrashInfo {

inline constexpr std::string_view suffix = ".trashinfo";

// Bytes outside A-Z, a-z, 0-9, "-", ".", "_", "~" and "/" become "%XX" (upper-case hex).
std::string percentEncoded(std::string_view path);

// The bytes `percentEncoded` gave `encoded`; none where a "%" is not followed by two hex digits.
std::optional<std::string> percentDecoded(std::string_view encoded);

// "[Trash Info]", "Path=" the encoded path, "DeletionDate=" YYYY-MM-DDThh:mm:ss, one per line.
std::string text(std::string_view originalPath, const std::tm& deletedAt);

}  // namespace lumora::helper_protocol::TrashInfo
