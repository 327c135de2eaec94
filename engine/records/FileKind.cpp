/*
 * Sorts a path into a coarse kind by its extension in two steps: a fixed list of extensions, then
 * an ordered list of type conformances, with `other` when neither decides. Kinds are turned into
 * stored names and back through one table, so the two directions agree.
 */
#include "engine/records/FileKind.h"

#include <string>

#include "platform/FileTypes.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

using platform::TypeConformance;

struct FixedKind {
    std::string_view extension;
    FileKind kind;
};

// Library bundles and virtual disks whose kind the type table would not tell, tried first.
constexpr FixedKind fixedKinds[] = {
    {"fcpbundle", FileKind::movie},     {"imovielibrary", FileKind::movie},
    {"tvlibrary", FileKind::movie},     {"photoslibrary", FileKind::image},
    {"musiclibrary", FileKind::music},  {"logicx", FileKind::music},
    {"band", FileKind::music},          {"sparsebundle", FileKind::archive},
    {"sparseimage", FileKind::archive}, {"dmg", FileKind::archive},
    {"iso", FileKind::archive},         {"xip", FileKind::archive},
    {"vmdk", FileKind::archive},        {"pvm", FileKind::archive},
    {"vmwarevm", FileKind::archive},    {"utm", FileKind::archive},
};

// The first conformance that matches decides.
struct Rule {
    TypeConformance conformance;
    FileKind kind;
};

// The order settles types that fit several rows: one conforming to both image and composite
// content comes out as an image, since composite content is tried last.
constexpr Rule rules[] = {
    {TypeConformance::archive, FileKind::archive},
    {TypeConformance::diskImage, FileKind::archive},
    {TypeConformance::movie, FileKind::movie},
    {TypeConformance::video, FileKind::movie},
    {TypeConformance::image, FileKind::image},
    {TypeConformance::audio, FileKind::music},
    {TypeConformance::pdf, FileKind::document},
    {TypeConformance::text, FileKind::document},
    {TypeConformance::presentation, FileKind::document},
    {TypeConformance::spreadsheet, FileKind::document},
    {TypeConformance::compositeContent, FileKind::document},
};

// Indexed by the enumerator's number, so the entries must follow the declaration order of
// `FileKind`: movie is 3 and gives "movie".
constexpr std::string_view rawValues[] = {"archive", "document", "image",
                                          "movie",   "music",    "other"};

}  // namespace

std::string_view rawValue(FileKind kind) {
    return rawValues[static_cast<int>(kind)];
}

std::optional<FileKind> fileKindFromRawValue(std::string_view raw) {
    // Searches by way of `allFileKinds`; a kind left out of that array could be written but not
    // read back.
    for (FileKind kind : allFileKinds)
        if (rawValue(kind) == raw) return kind;
    return std::nullopt;
}

FileKind fileKind(std::string_view url) {
    // Lower-casing lets "Disk.DMG" match the entry "dmg", as the comparison below is exact.
    std::string extension = platform::text::lower(platform::path::extension(url));
    for (const FixedKind& fixed : fixedKinds)
        if (fixed.extension == extension) return fixed.kind;
    std::optional<platform::FileType> type = platform::FileTypes::forExtension(extension);
    if (!type) return FileKind::other;
    for (const Rule& rule : rules)
        if (type->conformsTo(rule.conformance)) return rule.kind;
    return FileKind::other;
}

}  // namespace lumora::engine
