/*
 * Maps a filename extension to the kinds it conforms to, held as bits of one 16-bit number. The
 * constants combine enumerator bits, the table gives an extension one such combination, and the
 * first lookup turns the table into a hash map that later lookups share. A lookup lowers the
 * letter case, searches the map and wraps the bits it finds in a `FileType`, whose `conformsTo`
 * tests them. The map is const once built, so lookups on several threads need no lock between
 * them.
 */
#include "platform/FileTypes.h"

#include <string>
#include <unordered_map>

#include "platform/Text.h"

namespace lumora::platform::FileTypes {
namespace {

// A scoped enum has no `|` operator of its own, so its enumerators become plain numbers before
// they are combined: `bit(TypeConformance::diskImage)` is 4.
constexpr std::uint16_t bit(TypeConformance kind) {
    return static_cast<std::uint16_t>(kind);
}

// The broad kinds with what they imply: a video is a movie, a disk image an archive.
constexpr std::uint16_t package = bit(TypeConformance::package);
constexpr std::uint16_t archive = bit(TypeConformance::archive);
// The bits are 4 | 2 = 6, so "dmg" conforms to both diskImage and archive, while "zip", with 2
// alone, does not conform to diskImage.
constexpr std::uint16_t diskImage = bit(TypeConformance::diskImage) | archive;
constexpr std::uint16_t movie = bit(TypeConformance::movie);
// The bits are 16 | 8 = 24. It holds one way only: "swf" is listed as a plain movie, with 8, and
// does not conform to video.
constexpr std::uint16_t video = bit(TypeConformance::video) | movie;
constexpr std::uint16_t image = bit(TypeConformance::image);
constexpr std::uint16_t audio = bit(TypeConformance::audio);
constexpr std::uint16_t pdf = bit(TypeConformance::pdf) | bit(TypeConformance::compositeContent);
constexpr std::uint16_t text = bit(TypeConformance::text);
// Unlike `pdf`, this constant and `spreadsheet` do not carry compositeContent themselves. The rows
// below add it with `| composite`, and a new row that leaves it out gets a type that does not
// conform to it.
constexpr std::uint16_t presentation = bit(TypeConformance::presentation);
constexpr std::uint16_t spreadsheet = bit(TypeConformance::spreadsheet);
constexpr std::uint16_t composite = bit(TypeConformance::compositeContent);

// One row of the table. The extension is written without its dot and in lower case: a lookup
// lowers only the extension it was asked for, so a row with a capital letter would not be found.
struct Entry {
    std::string_view extension;
    std::uint16_t conformances;
};

// The order of the rows has no meaning as long as an extension stands here once. Kinds are joined
// with `|`: "key" is presentation | composite | package, 512 + 2048 + 1 = 2561, and conforms to
// all three.
constexpr Entry table[] = {
    // Archives and compressed files.
    {"zip", archive},
    {"gz", archive},
    {"gzip", archive},
    {"tgz", archive},
    {"bz2", archive},
    {"tbz", archive},
    {"tbz2", archive},
    {"xz", archive},
    {"txz", archive},
    {"lz", archive},
    {"lzma", archive},
    {"lz4", archive},
    {"zst", archive},
    {"z", archive},
    {"7z", archive},
    {"rar", archive},
    {"tar", archive},
    {"cpio", archive},
    {"xar", archive},
    {"pkg", archive},
    {"jar", archive},
    {"war", archive},
    {"apk", archive},
    {"ipa", archive},
    {"deb", archive},
    {"rpm", archive},
    {"cab", archive},
    {"arj", archive},
    {"sit", archive},
    {"sitx", archive},
    {"xip", archive},
    {"aar", archive},
    {"epub", archive | composite},
    // Disk images.
    {"dmg", diskImage},
    {"iso", diskImage},
    {"img", diskImage},
    {"sparseimage", diskImage},
    {"cdr", diskImage},
    {"toast", diskImage},
    {"vhd", diskImage},
    {"vhdx", diskImage},
    {"vmdk", diskImage},
    {"vdi", diskImage},
    {"qcow2", diskImage},
    {"hdd", diskImage},
    {"udif", diskImage},
    {"smi", diskImage},
    // Movies and video.
    {"mov", video},
    {"qt", video},
    {"mp4", video},
    {"m4v", video},
    {"avi", video},
    {"mkv", video},
    {"webm", video},
    {"wmv", video},
    {"flv", video},
    {"f4v", video},
    {"mpg", video},
    {"mpeg", video},
    {"m2v", video},
    {"mpe", video},
    {"vob", video},
    {"ts", video},
    {"mts", video},
    {"m2ts", video},
    {"3gp", video},
    {"3g2", video},
    {"ogv", video},
    {"dv", video},
    {"mxf", video},
    {"braw", video},
    {"r3d", video},
    {"swf", movie},
    // Images.
    {"jpg", image},
    {"jpeg", image},
    {"jpe", image},
    {"png", image},
    {"gif", image},
    {"tif", image},
    {"tiff", image},
    {"bmp", image},
    {"heic", image},
    {"heif", image},
    {"avif", image},
    {"webp", image},
    {"jxl", image},
    {"jp2", image},
    {"ico", image},
    {"icns", image},
    {"svg", image},
    {"psd", image},
    {"psb", image},
    {"exr", image},
    {"hdr", image},
    {"tga", image},
    {"dng", image},
    {"raw", image},
    {"cr2", image},
    {"cr3", image},
    {"crw", image},
    {"nef", image},
    {"nrw", image},
    {"arw", image},
    {"srf", image},
    {"sr2", image},
    {"raf", image},
    {"orf", image},
    {"rw2", image},
    {"pef", image},
    {"srw", image},
    {"x3f", image},
    {"3fr", image},
    {"erf", image},
    {"xcf", image},
    {"afphoto", image},
    // Audio.
    {"mp3", audio},
    {"m4a", audio},
    {"m4b", audio},
    {"m4p", audio},
    {"m4r", audio},
    {"aac", audio},
    {"wav", audio},
    {"wave", audio},
    {"aif", audio},
    {"aiff", audio},
    {"aifc", audio},
    {"caf", audio},
    {"flac", audio},
    {"alac", audio},
    {"ogg", audio},
    {"oga", audio},
    {"opus", audio},
    {"wma", audio},
    {"ape", audio},
    {"mid", audio},
    {"midi", audio},
    {"amr", audio},
    {"au", audio},
    {"snd", audio},
    {"dsf", audio},
    // Documents: PDF, text and source code, presentations, spreadsheets, rich documents.
    {"pdf", pdf},
    {"txt", text},
    {"text", text},
    {"log", text},
    {"md", text},
    {"markdown", text},
    {"rtf", text},
    {"csv", text},
    {"tsv", text},
    {"json", text},
    {"xml", text},
    {"plist", text},
    {"yaml", text},
    {"yml", text},
    {"toml", text},
    {"ini", text},
    {"html", text},
    {"htm", text},
    {"css", text},
    {"tex", text},
    {"c", text},
    {"h", text},
    {"cc", text},
    {"cpp", text},
    {"cxx", text},
    {"hpp", text},
    {"m", text},
    {"mm", text},
    {"swift", text},
    {"java", text},
    {"kt", text},
    {"py", text},
    {"rb", text},
    {"pl", text},
    {"php", text},
    {"js", text},
    {"go", text},
    {"rs", text},
    {"sh", text},
    {"zsh", text},
    {"sql", text},
    {"ppt", presentation | composite},
    {"pptx", presentation | composite},
    {"pps", presentation | composite},
    {"ppsx", presentation | composite},
    {"odp", presentation | composite},
    {"key", presentation | composite | package},
    {"xls", spreadsheet | composite},
    {"xlsx", spreadsheet | composite},
    {"ods", spreadsheet | composite},
    {"numbers", spreadsheet | composite | package},
    {"doc", composite},
    {"docx", composite},
    {"odt", composite},
    {"pages", composite | package},
    {"rtfd", composite | package},
    {"wpd", composite},
    {"xps", composite},
    // Folders handled as one item.
    {"app", package},
    {"appex", package},
    {"bundle", package},
    {"framework", package},
    {"plugin", package},
    {"kext", package},
    {"xpc", package},
    {"prefpane", package},
    {"saver", package},
    {"qlgenerator", package},
    {"mdimporter", package},
    {"component", package},
    {"vst", package},
    {"vst3", package},
    {"scptd", package},
    {"wdgt", package},
    {"mpkg", package},
    {"dsym", package},
    {"docarchive", package},
    {"mlpackage", package},
    {"mlmodelc", package},
};

// The map is built by the first call. Initialising a local static is thread-safe, so threads that
// arrive meanwhile wait for the finished map and none sees it half built.
const std::unordered_map<std::string, std::uint16_t>& byExtension() {
    // Never destroyed: a walk left running at exit may still ask.
    static const auto& map = *new const std::unordered_map<std::string, std::uint16_t>([] {
        std::unordered_map<std::string, std::uint16_t> built;
        // `emplace` leaves a key that is already there alone: were an extension listed twice, the
        // earlier row would win without a word, and the later one's kinds would be lost.
        for (const Entry& entry : table)
            built.emplace(std::string(entry.extension), entry.conformances);
        return built;
    }());
    return map;
}

}  // namespace

// "ZIP" is lowered to "zip" and answers a type with the archive bit; ".zip" finds nothing, as the
// keys have no dot. A caller has to tell no type from a type that lacks the kind it asks about.
std::optional<FileType> forExtension(std::string_view extension) {
    if (extension.empty()) return std::nullopt;
    const auto& map = byExtension();
    // Before `::` the compiler considers namespaces and types but not variables, so `text` here is
    // the namespace, not the bit constant of the same name above.
    auto found = map.find(text::lower(extension));
    if (found == map.end()) return std::nullopt;
    return FileType(found->second);
}

}  // namespace lumora::platform::FileTypes
