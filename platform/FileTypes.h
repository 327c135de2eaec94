// The program's one table of file types by filename extension, in place of a system registry of
// uniform types.
//
// A known extension answers a type with the broad kinds it conforms to (a video is a movie, a
// disk image an archive, source code is text); an unknown extension answers no type. The table
// is compiled in and is the same for every caller; extensions are matched in any letter case.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lumora::platform {

enum class TypeConformance : std::uint16_t {
    package = 1 << 0,  // a folder shown and handled as one item
    archive = 1 << 1,
    diskImage = 1 << 2,
    movie = 1 << 3,
    video = 1 << 4,
    image = 1 << 5,
    audio = 1 << 6,
    pdf = 1 << 7,
    text = 1 << 8,
    presentation = 1 << 9,
    spreadsheet = 1 << 10,
    compositeContent = 1 << 11,  // documents mixing text, images and layout
};

class FileType {
  public:
    explicit constexpr FileType(std::uint16_t conformances) : conformances_(conformances) {}

    bool conformsTo(TypeConformance kind) const {
        return (conformances_ & static_cast<std::uint16_t>(kind)) != 0;
    }
    bool operator==(const FileType&) const = default;

  private:
    std::uint16_t conformances_;
};

namespace FileTypes {

// The type declared for the extension (without its dot), or none.
std::optional<FileType> forExtension(std::string_view extension);

}  // namespace FileTypes

}  // namespace lumora::platform
