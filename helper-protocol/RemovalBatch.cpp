#include "helper-protocol/RemovalBatch.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "helper-protocol/HelperFrame.h"

namespace lumora::helper_protocol::RemovalBatch {
namespace {

// The frame's room, less what the numbers, names and punctuation around the entries take
// ({"id":<20 digits>,"reply":{},"kinds":""} is 49 bytes).
constexpr std::size_t envelope = 64;
constexpr std::size_t room = HelperFrame::maximumSize - envelope;

// A failure text as the helper sends it at most: quotes, and each byte escaped at most as "\"".
constexpr std::size_t largestText = 2 + 2 * maximumFailureTextSize;

// The path as a JSON string; a path that does not encode costs what its worst escaping would.
std::size_t encodedSize(const std::string& path) {
    try {
        return nlohmann::json(path)
            .dump(-1, ' ', false, nlohmann::json::error_handler_t::strict)
            .size();
    } catch (const nlohmann::json::exception&) {
        return 2 + 6 * path.size();
    }
}

// One entry of the answer ("path":"text", and its kind's letter) and one of the request
// ("path",).
std::size_t entrySize(const std::string& path) {
    return encodedSize(path) + 1 + largestText + 1 + 1;
}

bool isRemoval(HelperOperation op) {
    return op == HelperOperation::removeItems || op == HelperOperation::removeChosenItems;
}

}  // namespace

std::size_t maximumPaths() {
    static const std::size_t paths = room / entrySize(std::string());
    return paths;
}

std::size_t largestAnswer(const std::vector<std::string>& paths) {
    std::size_t total = envelope;
    for (const std::string& p : paths) total += entrySize(p);
    return total;
}

bool answerFits(const HelperRequest& request) {
    return !isRemoval(request.op) || largestAnswer(request.paths) <= HelperFrame::maximumSize;
}

std::vector<std::vector<std::string>> split(const std::vector<std::string>& paths) {
    std::vector<std::vector<std::string>> runs;
    std::size_t used = 0;
    for (const std::string& p : paths) {
        std::size_t size = entrySize(p);
        if (runs.empty() || used + size > room) {
            runs.emplace_back();
            used = 0;
        }
        runs.back().push_back(p);
        used += size;
    }
    return runs;
}

std::vector<std::vector<std::string>> inQuestionParts(const std::vector<std::string>& paths) {
    std::vector<std::vector<std::string>> parts;
    for (std::size_t i = 0; i < paths.size(); i += namedPaths)
        parts.emplace_back(
            paths.begin() + static_cast<std::ptrdiff_t>(i),
            paths.begin() + static_cast<std::ptrdiff_t>(std::min(i + namedPaths, paths.size())));
    return parts;
}

std::string shortened(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), maximumFailureTextSize));
    for (char c : text) out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c);
    if (out.size() <= maximumFailureTextSize) return out;
    std::size_t end = maximumFailureTextSize;
    // Back to the first byte of a character, so the cut leaves well-formed UTF-8.
    while (end > 0 && (static_cast<unsigned char>(out[end]) & 0xC0) == 0x80) --end;
    out.resize(end);
    return out;
}

}  // namespace lumora::helper_protocol::RemovalBatch
