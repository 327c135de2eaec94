/*
 * Sorts identifiers by their dot-separated text alone. vendorPrefix and looksLikeBundleID both
 * rely on pieces, which drops empty parts, while isApple compares a lower-cased copy with fixed
 * prefixes. stripGroupPrefix works on the text as given, so "groups." and "group." are removed
 * only in lower case.
 */
#include "engine/core/BundleID.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>
#include <vector>

#include "platform/Text.h"

namespace lumora::engine::BundleID {
namespace {

// Kept in lower case because isApple compares them with lowered text; the final dot keeps
// "com.applet.x" from matching.
constexpr std::array<std::string_view, 3> makerPrefixes = {"com.apple.", "systemgroup.com.apple.",
                                                           "is.workflow."};

// The views point into s, whose text must outlive them. In "a..b" the dots are found at 1 and 2,
// and only "a" and "b" are kept.
std::vector<std::string_view> pieces(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t dot = s.find('.', start);
        if (dot == std::string_view::npos) dot = s.size();
        if (dot > start) out.push_back(s.substr(start, dot - start));
        // After the last piece this becomes size + 1, which ends the loop.
        start = dot + 1;
    }
    return out;
}

// Exactly ten characters, each an upper-case letter or a number.
bool isTeamIdentifier(std::string_view s) {
    int count = 0;
    std::int32_t i = 0;
    auto length = static_cast<std::int32_t>(s.size());
    while (i < length) {
        UChar32 c;
        U8_NEXT(s.data(), i, length, c);
        if (c < 0) return false;
        // Upper case and number are Unicode properties here, so characters beyond ASCII can pass.
        bool number = u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
        if (!u_isUUppercase(c) && !number) return false;
        if (++count > 10) return false;
    }
    return count == 10;
}

std::string_view withoutPrefix(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix ? s.substr(prefix.size()) : s;
}

}  // namespace

bool isApple(std::string_view identifier) {
    std::string lowered = platform::text::lower(identifier);
    for (std::string_view prefix : makerPrefixes)
        if (std::string_view(lowered).substr(0, prefix.size()) == prefix) return true;
    return false;
}

std::optional<std::string> vendorPrefix(std::string_view identifier) {
    std::vector<std::string_view> parts = pieces(identifier);
    if (parts.size() < 2) return std::nullopt;
    std::string joined(parts[0]);
    joined += '.';
    joined += parts[1];
    return platform::text::lower(joined);
}

bool looksLikeBundleID(std::string_view name) {
    return pieces(name).size() >= 3 && name.find(' ') == std::string_view::npos;
}

std::string stripGroupPrefix(std::string_view identifier) {
    std::string_view rest = identifier;
    // Split once at the first dot after a non-empty piece; the rest is taken as it stands.
    std::size_t lead = rest.find_first_not_of('.');
    if (lead != std::string_view::npos) {
        std::string_view trimmed = rest.substr(lead);
        std::size_t dot = trimmed.find('.');
        if (dot != std::string_view::npos) {
            std::string_view second = trimmed.substr(dot + 1);
            // "ABCDE12345.group.com.example" loses the team piece here and "group." below, giving
            // "com.example"; "ABCDE12345." stays whole because nothing follows the dot.
            if (!second.empty() && isTeamIdentifier(trimmed.substr(0, dot))) rest = second;
        }
    }
    rest = withoutPrefix(rest, "groups.");
    rest = withoutPrefix(rest, "group.");
    return std::string(rest);
}

}  // namespace lumora::engine::BundleID
