// The name an item takes in a Trash's "files" folder, where its record in "info" is that name
// followed by ".trashinfo".
//
// The item's own name, or a numbered one ("report 2.pdf") where that is taken. A file system
// limits a name's length (255 bytes on most, 255 UTF-16 units on a stick's), and the record's name
// is the longer: where the file system refuses it as too long, names are shortened to a budget of
// bytes, learnt from that refusal: first what fits 255 bytes with the record's suffix, then less
// for a file system that refuses that too, down to 32 bytes, below which the move fails as too
// long. A shortened name is cut at a whole character (a grapheme cluster, else a code point, never
// within one), keeps its extension where that is short (both parts of "tar.gz" and the like, or
// neither), and is numbered after the cut ("<cut> 2.pdf"), so that it stays unique as numbered
// names do. The cut part ends in no space or dot (which file systems kept for Windows refuse) nor
// directional mark, and leaves no embedding, override or isolate open over what follows it. Where
// the file system refuses a name as one it takes no item under (EINVAL: NTFS mounted as desktops
// mount it, "windows_names", refuses "report " or "con.txt", which another system wrote), names
// are made from the item's as Windows takes them (`forWindows`), and numbered and cut alike. The
// Trash's layout lets an item stand under a name of its own: its record's Path keeps the whole
// original, from which a file manager restores it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::helper_protocol::TrashItemName {

// The name numbered `number` (1: the name itself) for the item `name`, within `budget` bytes where
// one is given.
std::string numbered(std::string_view name, int number, std::optional<std::size_t> budget);

// `name` as Windows takes a name: each character it forbids (a control character, or one of
// " * : < > ? \ |) replaced by "_", no space or dot at the end, and a device name it keeps (CON,
// PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any case, alone or before a dot) followed by "_":
// "a:b.txt" gives "a_b.txt", "report " "report", "con.txt" "con_.txt". `name` itself where Windows
// takes it. Linear in the name's length.
std::string forWindows(std::string_view name);

// The budget to try once a name within `budget` (none: the whole name) was refused as too long;
// none where no shorter name is worth trying.
std::optional<std::size_t> shorter(std::optional<std::size_t> budget);

}  // namespace lumora::helper_protocol::TrashItemName
