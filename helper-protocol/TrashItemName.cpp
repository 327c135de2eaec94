#include "helper-protocol/TrashItemName.h"

#include <climits>
#include <utility>
#include <vector>

#include "helper-protocol/AnchoredFiles.h"
#include "helper-protocol/TrashInfo.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::helper_protocol::TrashItemName {
namespace {

// Below this, a name would say too little of the item to be worth trying: the move fails as too
// long instead.
constexpr std::size_t shortestBudget = 32;

// Extensions that with the one after them name one type ("backup.tar.gz"): a cut keeps the two
// whole, or cuts before them, never between.
constexpr std::string_view innerExtensions[] = {"tar", "cpio", "iso", "img"};

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The extension that says the item's type: the last one, with the one before it where the two
// name one type ("tar.gz"); none where the last holds a space ("Mr. Smith"), as no type does.
std::string typeExtension(std::string_view name) {
    const std::string last = platform::path::extension(name);
    if (last.empty() || last.find(' ') != std::string::npos) return {};
    const std::string inner =
        platform::path::extension(name.substr(0, name.size() - last.size() - 1));
    for (std::string_view known : innerExtensions)
        if (sameLetters(inner, known)) return inner + "." + last;
    return last;
}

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

// The bidirectional controls, each three bytes in UTF-8 (U+2xxx).
enum class Control { none, opensEmbedding, closesEmbedding, opensIsolate, closesIsolate, mark };

Control controlAt(std::string_view s, std::size_t i) {
    if (i + 3 > s.size() || s[i] != '\xE2') return Control::none;
    const auto second = static_cast<unsigned char>(s[i + 1]);
    const auto third = static_cast<unsigned char>(s[i + 2]);
    if (second == 0x80 && (third == 0x8E || third == 0x8F)) return Control::mark;  // U+200E, U+200F
    if (second == 0x80 && third == 0xAC) return Control::closesEmbedding;          // U+202C
    if (second == 0x80 && third >= 0xAA && third <= 0xAE) return Control::opensEmbedding;
    if (second == 0x81 && third == 0xA9) return Control::closesIsolate;  // U+2069
    if (second == 0x81 && third >= 0xA6 && third <= 0xA8) return Control::opensIsolate;
    return Control::none;
}

// `part` without the embeddings, overrides and isolates it opens and leaves open: cut from their
// closers, they would turn what follows in the name (" 2.pdf") too.
std::string withoutOpenControls(std::string part) {
    struct Opened {
        std::size_t at;
        bool isolate;
    };
    std::vector<Opened> open;
    for (std::size_t i = 0; i < part.size(); ++i) {
        switch (controlAt(part, i)) {
            case Control::opensEmbedding:
                open.push_back({i, false});
                break;
            case Control::opensIsolate:
                open.push_back({i, true});
                break;
            case Control::closesEmbedding:
                // Within an isolate, only what opened inside it.
                if (!open.empty() && !open.back().isolate) open.pop_back();
                break;
            case Control::closesIsolate:
                // The latest isolate, and whatever opened inside it, where one is open.
                for (std::size_t k = open.size(); k > 0; --k)
                    if (open[k - 1].isolate) {
                        open.resize(k - 1);
                        break;
                    }
                break;
            case Control::mark:
            case Control::none:
                break;
        }
    }
    for (auto opened = open.rbegin(); opened != open.rend(); ++opened) part.erase(opened->at, 3);
    return part;
}

// The cut part of a name made to end as a name may: not in a space or a dot (which file systems
// kept for Windows refuse, and which would read as part of what follows), nor in a directional
// mark (which would turn the number and extension after it); nothing it opens left open. A part
// of nothing else is kept as cut.
std::string ended(std::string part) {
    const std::string closed = withoutOpenControls(std::move(part));
    std::string out = closed;
    for (;;) {
        if (!out.empty() && (out.back() == ' ' || out.back() == '.'))
            out.pop_back();
        else if (out.size() >= 3 && controlAt(out, out.size() - 3) == Control::mark)
            out.resize(out.size() - 3);
        else
            break;
    }
    return out.empty() ? closed : out;
}

// A device name Windows keeps, which it refuses as a name's part before its first dot.
bool windowsDevice(std::string_view part) {
    for (std::string_view device : {"con", "prn", "aux", "nul"})
        if (sameLetters(part, device)) return true;
    return part.size() == 4 && part[3] >= '1' && part[3] <= '9' &&
           (sameLetters(part.substr(0, 3), "com") || sameLetters(part.substr(0, 3), "lpt"));
}

}  // namespace

std::string forWindows(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string_view("\"*:<>?\\|").find(c) != std::string_view::npos)
            c = '_';
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    // A name of spaces and dots alone: one character Windows takes.
    if (out.empty()) return "_";
    const std::size_t device = out.find('.');
    if (windowsDevice(std::string_view(out).substr(0, device)))
        out.insert(device == std::string::npos ? out.size() : device, "_");
    return out;
}

std::string numbered(std::string_view name, int number, std::optional<std::size_t> budget) {
    std::string whole = number == 1 ? std::string(name) : AnchoredFiles::numberedName(name, number);
    if (!budget || whole.size() <= *budget) return whole;
    std::string tail = number == 1 ? std::string() : " " + std::to_string(number);
    std::string_view base = name;
    const std::string extension = typeExtension(name);
    // An extension that takes a quarter of the room or more is no type a file manager reads: it is
    // cut as the rest is, but for one of two parts, which is cut before.
    if (!extension.empty() && extension.size() + 1 < *budget / 4) {
        tail += "." + extension;
        base = name.substr(0, name.size() - extension.size() - 1);
    } else if (extension.find('.') != std::string::npos) {
        base = name.substr(0, name.size() - extension.size() - 1);
    }
    if (tail.size() >= *budget) return ended(cut(name, *budget));
    return ended(cut(base, *budget - tail.size())) + tail;
}

std::optional<std::size_t> shorter(std::optional<std::size_t> budget) {
    const std::size_t next = budget ? *budget * 3 / 4 : NAME_MAX - TrashInfo::suffix.size();
    if (next < shortestBudget) return std::nullopt;
    return next;
}

}  // namespace lumora::helper_protocol::TrashItemName
