/*
 * Turns a path and a deletion date into a trash record's text, and reads percent-encoded paths
 * back byte for byte.
 */
#include "helper-protocol/TrashInfo.h"

#include <cstdio>

namespace lumora::helper_protocol::TrashInfo {
namespace {

// "%" is not kept, so a literal one becomes "%25" and decoding stays unambiguous; a newline
// becomes "%0A" and cannot end the "Path=" line early.
bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string percentEncoded(std::string_view path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (char ch : path) {
        // Where char is signed, a byte such as 0xE9 would be negative and index outside `hex`;
        // unsigned, it gives "%E9".
        auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::optional<std::string> percentDecoded(std::string_view encoded) {
    std::string out;
    out.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            out += encoded[i];
            continue;
        }
        const int high = i + 2 < encoded.size() ? hexValue(encoded[i + 1]) : -1;
        // Read only once `high` is valid, which also proves this index in range; a cut "%4" leaves
        // both at -1.
        const int low = high >= 0 ? hexValue(encoded[i + 2]) : -1;
        if (low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

std::string text(std::string_view originalPath, const std::tm& deletedAt) {
    // Six ints of at most 11 characters, five separators and the terminator need 72 bytes.
    char date[80];
    std::snprintf(date, sizeof date, "%04d-%02d-%02dT%02d:%02d:%02d", deletedAt.tm_year + 1900,
                  deletedAt.tm_mon + 1, deletedAt.tm_mday, deletedAt.tm_hour, deletedAt.tm_min,
                  deletedAt.tm_sec);
    return "[Trash Info]\nPath=" + percentEncoded(originalPath) + "\nDeletionDate=" + date + "\n";
}

}  // namespace lumora::helper_protocol::TrashInfo
