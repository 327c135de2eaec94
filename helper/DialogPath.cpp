#include "helper/DialogPath.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>
#include <optional>

namespace lumora::helper {
namespace {

constexpr std::string_view cutMark = "…";

// Whether the code point would not show as a glyph of its own where it stands: hidden, or a
// blank other than the plain space, which would pass for one or for nothing.
bool hidden(UChar32 c) {
    if (c == 0x2800) return true;  // the blank Braille pattern: a letter, drawn as nothing
    switch (u_charType(c)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_UNASSIGNED:
        case U_SURROGATE:
            return true;
        case U_SPACE_SEPARATOR:
            return c != ' ';
        default:
            return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
                   u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL);
    }
}

// The escape of a code point shown as one.
std::string_view escaped(UChar32 c, char (&text)[16]) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        default:
            break;
    }
    int n = std::snprintf(text, sizeof text, "\\u{%04X}", static_cast<unsigned>(c));
    return {text, static_cast<std::size_t>(n)};
}

// Reads the path one shown piece at a time (a character as it stands, or one escape), so that
// no more of it is looked at than the dialog shows.
class Pieces {
  public:
    explicit Pieces(std::string_view path)
        : bytes_(reinterpret_cast<const std::uint8_t*>(path.data())),
          length_(static_cast<std::int32_t>(path.size())) {}

    // The next piece, none at the end.
    std::optional<std::string_view> next() {
        if (pendingBytes_ < pendingEnd_) return byteEscape(pendingBytes_++);
        if (at_ >= length_) return std::nullopt;
        const std::int32_t start = at_;
        UChar32 c;
        U8_NEXT(bytes_, at_, length_, c);
        if (c < 0) {
            // Each byte of an ill-formed sequence on its own.
            pendingBytes_ = start + 1;
            pendingEnd_ = at_;
            return byteEscape(start);
        }
        if (c == '"' || c == '\\' || hidden(c)) return escaped(c, text_);
        return std::string_view(reinterpret_cast<const char*>(bytes_ + start),
                                static_cast<std::size_t>(at_ - start));
    }

  private:
    std::string_view byteEscape(std::int32_t i) {
        std::snprintf(text_, sizeof text_, "\\x%02X", static_cast<unsigned>(bytes_[i]));
        return {text_, 4};
    }

    const std::uint8_t* bytes_;
    std::int32_t length_;
    std::int32_t at_ = 0;
    std::int32_t pendingBytes_ = 0;
    std::int32_t pendingEnd_ = 0;
    char text_[16] = {};
};

}  // namespace

std::string dialogPath(std::string_view path) {
    // Pieces go in while the closing quote still fits; `cut` is where the text ends if a
    // piece does not, the cut mark fitting after it.
    std::string out = "\"";
    std::size_t cut = out.size();
    Pieces pieces(path);
    while (std::optional<std::string_view> piece = pieces.next()) {
        if (out.size() + piece->size() + 1 > dialogPathLimit) {
            out.resize(cut);
            return out += cutMark;
        }
        out += *piece;
        if (out.size() + cutMark.size() <= dialogPathLimit) cut = out.size();
    }
    return out += "\"";
}

}  // namespace lumora::helper
