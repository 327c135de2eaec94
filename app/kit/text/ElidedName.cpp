#include "app/kit/text/ElidedName.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::app {
namespace {

// The characters the tail keeps whatever the length: the extension with its dot, and the one
// before it where that is a short word of its own ("tar" of "a.tar.gz").
std::size_t extensionLength(const std::string& name) {
    const std::string last = platform::path::extension(name);
    if (last.empty()) return 0;
    std::size_t kept = platform::text::graphemeCount(last) + 1;
    const std::string before = platform::path::extension(platform::path::deletingExtension(name));
    const bool word = !before.empty() && before.size() <= 4 &&
                      std::all_of(before.begin(), before.end(), [](char c) {
                          return std::isalnum(static_cast<unsigned char>(c));
                      });
    if (word) kept += before.size() + 1;
    return kept;
}

// The closings of what `head` leaves open: U+202C for an embedding or override (LRE, RLE, LRO,
// RLO), U+2069 for an isolate (LRI, RLI, FSI), the innermost first. A closing of an isolate
// also closes the embeddings opened inside it.
QString closingsOf(const QString& head) {
    std::vector<char16_t> open;
    for (const QChar c : head) {
        const char16_t u = c.unicode();
        if (u == 0x202A || u == 0x202B || u == 0x202D || u == 0x202E) {
            open.push_back(0x202C);
        } else if (u >= 0x2066 && u <= 0x2068) {
            open.push_back(0x2069);
        } else if (u == 0x202C) {
            if (!open.empty() && open.back() == 0x202C) open.pop_back();
        } else if (u == 0x2069) {
            auto isolate = std::find(open.rbegin(), open.rend(), char16_t(0x2069));
            if (isolate != open.rend()) open.erase(std::prev(isolate.base()), open.end());
        }
    }
    QString closings;
    for (auto it = open.rbegin(); it != open.rend(); ++it) closings.append(QChar(*it));
    return closings;
}

}  // namespace

QString elidedName(const QString& text, std::size_t length) {
    const std::string name = text.toStdString();
    const std::vector<std::string> characters = platform::text::graphemes(name);
    if (characters.size() <= length || length < 3) return text;
    const std::size_t room = length - 1;  // beside the "…"
    // Two thirds of the room for the head, which tells names apart; the tail at least the
    // extension, yet never more than half the room (a "name" that is mostly extension).
    const std::size_t tailLength = std::min(
        std::max(extensionLength(platform::path::lastComponent(name)), room / 3), room / 2);
    std::string head, tail;
    for (std::size_t i = 0; i < room - tailLength; ++i) head += characters[i];
    for (std::size_t i = characters.size() - tailLength; i < characters.size(); ++i)
        tail += characters[i];
    const QString shownHead = QString::fromStdString(head);
    return shownHead + closingsOf(shownHead) + QChar(0x2026) + QString::fromStdString(tail);
}

}  // namespace lumora::app
