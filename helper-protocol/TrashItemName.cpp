#include "helper-protocol/TrashItemName.h"

#include <climits>

#include "helper-protocol/AnchoredFiles.h"
#include "helper-protocol/TrashInfo.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::helper_protocol::TrashItemName {
namespace {

// Below this, a name would say too little of the item to be worth trying: the move fails as too
// long instead.
constexpr std::size_t shortestBudget = 32;

// The first code points of `s` within `bytes` bytes, cut before a UTF-8 sequence's lead byte (for
// a name that is no valid UTF-8, as near to that as its bytes tell).
std::string cutAtCodePoint(std::string_view s, std::size_t bytes) {
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return std::string(s.substr(0, end));
}

// The first whole characters of `s` within `bytes` bytes.
std::string cut(std::string_view s, std::size_t bytes) {
    if (s.size() <= bytes) return std::string(s);
    if (platform::text::isValidUTF8(s)) {
        std::string out;
        for (const std::string& character : platform::text::graphemes(s)) {
            if (out.size() + character.size() > bytes) break;
            out += character;
        }
        // A single character longer than the room (a letter with many marks) is cut between its
        // code points.
        if (!out.empty() && s.starts_with(out)) return out;
    }
    return cutAtCodePoint(s, bytes);
}

}  // namespace

std::string numbered(std::string_view name, int number, std::optional<std::size_t> budget) {
    std::string whole = number == 1 ? std::string(name) : AnchoredFiles::numberedName(name, number);
    if (!budget || whole.size() <= *budget) return whole;
    std::string tail = number == 1 ? std::string() : " " + std::to_string(number);
    std::string_view base = name;
    // An extension that takes a quarter of the room or more is no type a file manager reads.
    const std::string extension = platform::path::extension(name);
    if (!extension.empty() && extension.size() + 1 < *budget / 4) {
        tail += "." + extension;
        base = name.substr(0, name.size() - extension.size() - 1);
    }
    if (tail.size() >= *budget) return cut(name, *budget);
    return cut(base, *budget - tail.size()) + tail;
}

std::optional<std::size_t> shorter(std::optional<std::size_t> budget) {
    const std::size_t next = budget ? *budget * 3 / 4 : NAME_MAX - TrashInfo::suffix.size();
    if (next < shortestBudget) return std::nullopt;
    return next;
}

}  // namespace lumora::helper_protocol::TrashItemName
