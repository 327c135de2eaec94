/*
 * Converts between bytes and Base64 text by packing each group into a 24-bit number, three bytes
 * on one side and four 6-bit digits on the other. Decoding looks digits up in a table computed at
 * compile time from the same alphabet that encoding indexes, so the two directions cannot drift
 * apart.
 */
#include "platform/Base64.h"

#include <array>
#include <cstdint>

namespace lumora::platform::base64 {

namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int invalid = -1;

constexpr std::array<int, 256> makeValues() {
    std::array<int, 256> values{};
    for (int& v : values) v = invalid;
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        values[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    }
    return values;
}

constexpr std::array<int, 256> values = makeValues();

int valueOf(char c) {
    // The cast keeps a negative `char` from becoming a negative index.
    return values[static_cast<unsigned char>(c)];
}

}  // namespace

std::optional<std::string> decoded(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The length is a non-zero multiple of four here, so the second-last character exists.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Only the last group may be short. A "=" anywhere else is looked up as a digit, found
        // invalid and refused.
        std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            int v = 0;
            if (j < digits) {
                v = valueOf(text[i + j]);
                if (v == invalid) return std::nullopt;
            }
            group = group << 6 | static_cast<std::uint32_t>(v);
        }
        // Two digits give one byte, three give two, four give three: "TWE=" has three digits and
        // yields "Ma".
        out.push_back(static_cast<char>(group >> 16 & 0xff));
        if (digits > 2) out.push_back(static_cast<char>(group >> 8 & 0xff));
        if (digits > 3) out.push_back(static_cast<char>(group & 0xff));
    }
    return out;
}

std::string encoded(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            // Absent bytes count as zero: "M" alone gives the digits "TQ", and `n` being 1 turns
            // the other two into "==".
            std::uint32_t b = j < n ? static_cast<unsigned char>(bytes[i + j]) : 0;
            group = group << 8 | b;
        }
        out.push_back(alphabet[group >> 18 & 0x3f]);
        out.push_back(alphabet[group >> 12 & 0x3f]);
        out.push_back(n > 1 ? alphabet[group >> 6 & 0x3f] : '=');
        out.push_back(n > 2 ? alphabet[group & 0x3f] : '=');
    }
    return out;
}

}  // namespace lumora::platform::base64
