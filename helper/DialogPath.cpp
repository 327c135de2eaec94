#include "helper/DialogPath.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace lumora::helper {
namespace {

constexpr std::string_view cutMark = "…";

// Whether the code point would not show as a glyph of its own where it stands.
bool hidden(UChar32 c) {
    switch (u_charType(c)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_UNASSIGNED:
        case U_SURROGATE:
            return true;
        default:
            return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
                   u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL);
    }
}

std::string escaped(UChar32 c) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    char text[16];
    std::snprintf(text, sizeof text, "\\u{%04X}", static_cast<unsigned>(c));
    return text;
}

// The path as the pieces that are shown: one character, or one escape, each.
std::vector<std::string> pieces(std::string_view path) {
    std::vector<std::string> out;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(path.data());
    const auto length = static_cast<std::int32_t>(path.size());
    std::int32_t at = 0;
    while (at < length) {
        const std::int32_t start = at;
        UChar32 c;
        U8_NEXT(bytes, at, length, c);
        if (c < 0) {
            // Each byte of an ill-formed sequence on its own.
            for (std::int32_t i = start; i < at; ++i) {
                char text[8];
                std::snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned>(bytes[i]));
                out.emplace_back(text);
            }
        } else if (c == '"' || c == '\\') {
            out.push_back(std::string("\\") + static_cast<char>(c));
        } else if (hidden(c)) {
            out.push_back(escaped(c));
        } else {
            out.emplace_back(
                path.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
        }
    }
    return out;
}

}  // namespace

std::string dialogPath(std::string_view path) {
    const std::vector<std::string> shown = pieces(path);
    std::size_t whole = 2;
    for (const std::string& piece : shown) whole += piece.size();
    std::string out = "\"";
    if (whole <= dialogPathLimit) {
        for (const std::string& piece : shown) out += piece;
        return out + "\"";
    }
    for (const std::string& piece : shown) {
        if (out.size() + piece.size() + cutMark.size() > dialogPathLimit) break;
        out += piece;
    }
    return out += cutMark;
}

}  // namespace lumora::helper
