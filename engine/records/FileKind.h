// The coarse kind of a file by which the large-file list is filtered, judged by name alone.
//
// Stored by its raw value, the case name. `fileKind(url)` looks at the lower-cased extension of
// the last path component: a few library and disk-image extensions are decided by a fixed
// list, the rest by the program's table of file types; anything unknown is `other`.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace lumora::engine {

enum class FileKind { archive, document, image, movie, music, other };

inline constexpr std::array<FileKind, 6> allFileKinds = {
    FileKind::archive, FileKind::document, FileKind::image,
    FileKind::movie,   FileKind::music,    FileKind::other,
};

std::string_view rawValue(FileKind kind);
// Exactly one of the six raw values, in their letter case; none for anything else.
std::optional<FileKind> fileKindFromRawValue(std::string_view raw);

// The kind of the file or folder at url (a path; a trailing "/" is allowed). Never fails.
FileKind fileKind(std::string_view url);

}  // namespace lumora::engine
