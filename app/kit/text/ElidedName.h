#pragma once
// A name or path as a panel quotes it inside its sentences, short enough that a few of them never
// make the panel taller than the window, whatever the disk allows (255 characters of kanji or
// emoji on a stick a Windows user wrote). A longer one keeps its head and its tail, joined by
// "…": the tail holds the extension ("….tar.gz" whole), every cut falls between characters
// (grapheme clusters), and a direction override, embedding or isolate the head leaves open is
// closed before the "…", so that the tail and the sentence read the way round they are written.
#include <QString>

#include <cstddef>

namespace lumora::app {

// How many characters of a name a confirm panel shows, "…" included.
inline constexpr std::size_t namedLength = 40;
// The same for a path, which names its folders too.
inline constexpr std::size_t pathLength = 96;

// `text` whole when it has at most `length` characters, else cut as above to `length`.
QString elidedName(const QString& text, std::size_t length = namedLength);

}  // namespace lumora::app
