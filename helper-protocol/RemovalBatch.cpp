#include "helper-protocol/RemovalBatch.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "helper-protocol/HelperFrame.h"
#include "helper-protocol/ItemIdentityWire.h"
#include "platform/Text.h"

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

// Where a cut at `at` of `text` keeps well-formed UTF-8: back to the first byte of a character.
std::size_t characterStart(std::string_view text, std::size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

std::string blanked(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c);
    return out;
}

// `text` with each naming of `name` cut to its first bytes and a mark, as short as it takes for
// the whole to fit; unchanged where it names none, or where the name is too short to be what
// makes it long (not a byte of it would stay).
std::string withNameCut(const std::string& text, const std::string& name) {
    constexpr std::string_view mark = "\u2026";
    std::vector<std::size_t> named;
    for (std::size_t at = text.find(name); at != std::string::npos;
         at = text.find(name, at + name.size()))
        named.push_back(at);
    if (named.empty()) return text;
    const std::size_t excess = text.size() - maximumFailureTextSize;
    const std::size_t each = (excess + named.size() - 1) / named.size() + mark.size();
    if (each >= name.size()) return text;
    const std::size_t kept = characterStart(name, name.size() - each);
    if (kept == 0) return text;
    const std::string cut = name.substr(0, kept) + std::string(mark);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at : named) {
        out.append(text, from, at - from).append(cut);
        from = at + name.size();
    }
    return out.append(text, from);
}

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

std::string shortened(std::string_view text, std::string_view name) {
    std::string out = blanked(text);
    if (out.size() <= maximumFailureTextSize) return out;
    if (!name.empty()) out = withNameCut(out, blanked(platform::text::lossyUTF8(name)));
    if (out.size() <= maximumFailureTextSize) return out;
    out.resize(characterStart(out, maximumFailureTextSize));
    return out;
}

}  // namespace lumora::helper_protocol::RemovalBatch
