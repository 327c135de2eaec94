/*
 * Decodes integers, strings, lists and fingerprint files from a byte span, moving one shared
 * offset forward. Values must be read in the order they were written, since nothing in the payload
 * names them.
 */
#include "engine/rules/PayloadReader.h"

#include "engine/rules/DatabaseFailure.h"
#include "platform/Text.h"

namespace lumora::engine {

std::uint64_t PayloadReader::readUInt64() {
    if (left() < 8) throw Truncated();
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | bytes_[offset_ + static_cast<std::size_t>(i)];
    offset_ += 8;
    return value;
}

std::int64_t PayloadReader::readCount() {
    // A value with the top bit set turns negative here and is rejected.
    auto count = static_cast<std::int64_t>(readUInt64());
    if (count < 0 || static_cast<std::uint64_t>(count) > left()) throw Truncated();
    return count;
}

std::string PayloadReader::readString() {
    auto count = static_cast<std::size_t>(readCount());
    std::string_view raw(reinterpret_cast<const char*>(bytes_.data() + offset_), count);
    offset_ += count;
    return platform::text::lossyUTF8(raw);
}

std::vector<std::string> PayloadReader::readStrings() {
    auto count = static_cast<std::size_t>(readCount());
    std::vector<std::string> strings;
    // Each string takes at least 8 bytes, so a count within the bytes left can still be too large;
    // readString then throws.
    strings.reserve(count);
    for (std::size_t i = 0; i < count; ++i) strings.push_back(readString());
    return strings;
}

AppFingerprint::File PayloadReader::readFile() {
    AppFingerprint::File file;
    file.pattern = readString();
    std::uint64_t flags = readUInt64();
    file.isRegex = (flags & 1) != 0;
    file.isPackage = (flags & 2) != 0;
    // The root is present only under flag 4; reading it unconditionally would shift every later
    // field.
    if (flags & 4) file.root = readString();
    file.sharedWith = readStrings();
    auto role = fileRole(static_cast<std::int64_t>(readUInt64()));
    if (!role) throw DatabaseFailure::badRecord("file role");
    file.role = *role;
    return file;
}

}  // namespace lumora::engine
