// Path string rules, written once for the whole program.
//
// Paths are plain strings, never std::filesystem::path. The rules are those of the platform the
// system was designed on: "archive.tar.gz" has the extension "gz", ".bashrc" has none, the parent
// of "/a/b/" is "/a", and a plain path loses one trailing "/" unless it is "/".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora::platform::path {

// One trailing "/" dropped when the path has two or more characters ("/" stays "/").
std::string plain(std::string_view p);

// The components split at every "/", empty pieces dropped.
std::vector<std::string> components(std::string_view p);

// The last component ("/" for "/", "" for "").
std::string lastComponent(std::string_view p);

// The extension of the last component: the text after its last ".", none when the dot is the
// first character of the component or the last.
std::string extension(std::string_view p);

// The path without the extension of its last component and its dot.
std::string deletingExtension(std::string_view p);

// The path without its last component: "/a/b/" -> "/a", "/a" -> "/", "/" -> "/", "a" -> "".
std::string parent(std::string_view p);

// The path with one more component: "/a" + "b" -> "/a/b", "/" + "b" -> "/b".
std::string appending(std::string_view p, std::string_view component);

// p lies inside folder: it begins with the folder followed by "/". Exact byte comparison.
bool isInside(std::string_view p, std::string_view folder);

// p equals folder or lies inside it.
bool isAtOrInside(std::string_view p, std::string_view folder);

// The longest file name a file system the system mounts may hold: a FUSE file system's (sshfs
// passes on what its server holds), beyond the 255 bytes of ext4 and NAME_MAX; exFAT and NTFS
// hold 255 UTF-16 units, up to 765 bytes of UTF-8.
inline constexpr std::size_t longestName = 1024;

// Whether a system call could take p at all: shorter than PATH_MAX (which counts the closing
// NUL), no component longer than `longestName`. A longer path names nothing any call can reach.
bool kernelTakes(std::string_view p);

}  // namespace lumora::platform::path
