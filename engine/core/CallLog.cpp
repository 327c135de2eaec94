/*
 * Turns one tool call into one line of text and adds it to a log file. The caller joins the steps:
 * line passes each argument through escaped, and append writes the bytes it is given without
 * escaping them. The tool name also goes in as given, so it must hold no line break itself.
 */
#include "engine/core/CallLog.h"

#include <fcntl.h>
#include <unicode/utf8.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace lumora::engine::CallLog {
namespace {

// "\\<marker>" and the value in `digits` upper-case hexadecimal digits.
std::string hex(unsigned value, int digits, char marker) {
    static constexpr char figures[] = "0123456789ABCDEF";
    std::string out = {'\\', marker};
    // Highest digit first: 0x1B with four digits starts at shift 12 and gives "001B".
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += figures[(value >> shift) & 0xF];
    return out;
}

// The C0 and C1 controls, DEL, and the line and paragraph separators: every character that
// could end a line for some reader.
bool isControl(UChar32 c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

std::string escapedCharacter(UChar32 c) {
    switch (c) {
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            // Four digits are enough, as the largest character isControl accepts is 0x2029.
            return hex(static_cast<unsigned>(c), 4, 'u');
    }
}

}  // namespace

std::string escaped(std::string_view argument) {
    std::string out;
    out.reserve(argument.size());
    const auto* data = reinterpret_cast<const std::uint8_t*>(argument.data());
    const auto length = static_cast<std::int32_t>(argument.size());
    for (std::int32_t i = 0; i < length;) {
        std::int32_t start = i;
        UChar32 c;
        // Moves i past the character, or past the ill-formed bytes with c negative.
        U8_NEXT(data, i, length, c);
        if (c < 0) {
            // Each byte of an ill-formed sequence on its own.
            for (std::int32_t b = start; b < i; ++b) out += hex(data[b], 2, 'x');
        } else if (c == '\\' || isControl(c)) {
            out += escapedCharacter(c);
        } else {
            out.append(argument.substr(static_cast<std::size_t>(start),
                                       static_cast<std::size_t>(i - start)));
        }
    }
    return out;
}

std::string line(std::string_view tool, const std::vector<std::string>& arguments) {
    std::string text(tool);
    for (const std::string& argument : arguments) text += ' ' + escaped(argument);
    text += '\n';
    return text;
}

bool append(const std::string& file, std::string_view line) {
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return false;
    bool written = true;
    while (!line.empty()) {
        ssize_t n = ::write(fd, line.data(), line.size());
        // A signal came before any byte was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            written = false;
            break;
        }
        // A write may take only part of the text; the next round sends the rest.
        line.remove_prefix(static_cast<std::size_t>(n));
    }
    // close comes first so that the descriptor is released after a failed write too; its own
    // failure also counts.
    return ::close(fd) == 0 && written;
}

}  // namespace lumora::engine::CallLog
