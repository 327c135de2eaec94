#include "helper-protocol/RemovalBatch.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "helper-protocol/HelperFrame.h"
#include "helper-protocol/ItemIdentityWire.h"

namespace lumora::helper_protocol::RemovalBatch {
namespace {

// The frame's room, less what the numbers, names and punctuation around the entries take: an
// answer's ({"id":<20 digits>,"reply":{},"kinds":""} is 49 bytes) or a request's
// ({"args":{"listed":[],"paths":[],"toTrash":false},"id":<20 digits>,"op":"<the longest
// selector>"} is 120 bytes).
constexpr std::size_t envelope = 128;
constexpr std::size_t room = HelperFrame::maximumSize - envelope;

// A failure text as the helper sends it at most: quotes, and each byte escaped at most as "\"".
constexpr std::size_t largestText = 2 + 2 * maximumFailureTextSize;

std::string dumped(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
}

// The path as a JSON string; a path that does not encode costs what its worst escaping would.
std::size_t encodedSize(const std::string& path) {
    try {
        return dumped(path).size();
    } catch (const nlohmann::json::exception&) {
        return 2 + 6 * path.size();
    }
}

// What was listed at a path as a request carries it: an identity, or null.
std::size_t encodedSize(const std::optional<platform::ItemIdentity>& listed) {
    return listed ? dumped(ItemIdentityWire::encode(*listed)).size() : 4;
}

// One path's entry in the answer ("path":"text", and its kind's letter) or in the request
// ("path", and what was listed there), whichever is larger.
std::size_t entrySize(const std::string& path,
                      const std::optional<platform::ItemIdentity>& listed) {
    const std::size_t inAnswer = 1 + largestText + 1 + 1;
    const std::size_t inRequest = 1 + encodedSize(listed) + 1;
    return encodedSize(path) + std::max(inAnswer, inRequest);
}

std::optional<platform::ItemIdentity> listedAt(const ListedItems& listed, std::size_t i) {
    return i < listed.size() ? listed[i] : std::nullopt;
}

bool isRemoval(HelperOperation op) {
    return op == HelperOperation::removeItems || op == HelperOperation::removeChosenItems;
}

}  // namespace

std::size_t maximumPaths() {
    static const std::size_t paths = room / entrySize(std::string(), std::nullopt);
    return paths;
}

std::size_t largestMessage(const Run& run) {
    std::size_t total = envelope;
    for (std::size_t i = 0; i < run.paths.size(); ++i)
        total += entrySize(run.paths[i], listedAt(run.listed, i));
    return total;
}

bool answerFits(const HelperRequest& request) {
    return !isRemoval(request.op) ||
           largestMessage({request.paths, request.listed}) <= HelperFrame::maximumSize;
}

std::vector<Run> split(const std::vector<std::string>& paths, const ListedItems& listed) {
    std::vector<Run> runs;
    std::size_t used = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::optional<platform::ItemIdentity> item = listedAt(listed, i);
        std::size_t size = entrySize(paths[i], item);
        if (runs.empty() || used + size > room) {
            runs.emplace_back();
            used = 0;
        }
        runs.back().paths.push_back(paths[i]);
        if (!listed.empty()) runs.back().listed.push_back(item);
        used += size;
    }
    return runs;
}

std::vector<Run> inQuestionParts(const Run& run) {
    std::vector<Run> parts;
    for (std::size_t i = 0; i < run.paths.size(); ++i) {
        if (i % namedPaths == 0) parts.emplace_back();
        parts.back().paths.push_back(run.paths[i]);
        if (!run.listed.empty()) parts.back().listed.push_back(listedAt(run.listed, i));
    }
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
