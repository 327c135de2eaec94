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
// directional mark, and leaves no embedding, override or isolate open over what follows it. The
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

// The budget to try once a name within `budget` (none: the whole name) was refused as too long;
// none where no shorter name is worth trying.
std::optional<std::size_t> shorter(std::optional<std::size_t> budget);

}  // namespace lumora::helper_protocol::TrashItemName
