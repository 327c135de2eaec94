// How the paths of a removal are cut into requests, so that every request and every answer fits
// in one frame of the helper's transport.
//
// A request holds, for each path, the path and what was listed there (its identity); an
// answer holds, for each path, the path and at most one failure text and kind. The helper
// shortens its failure texts to `maximumFailureTextSize` bytes without control characters, so
// the largest answer to a request is known before anything is done. The application sends runs
// of paths whose request and largest answer fit; the helper refuses, unserved, a removal whose
// answer might not fit, so an answer is never lost after its removals happened.
//
// The administrator's question names at most `namedPaths` items, and every item the caller
// could not remove alone must be among them: where a request holds more of those, the helper
// asks no one and answers each of its items `tooManyToName`, and the application sends those
// again in parts of at most `namedPaths` (`inQuestionParts`), each asked about on its own.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "helper-protocol/HelperMessage.h"

namespace lumora::helper_protocol::RemovalBatch {

inline constexpr std::size_t maximumFailureTextSize = 256;  // bytes
inline constexpr std::size_t namedPaths = 8;

// Paths of one request, with what was listed at each (one per path; empty only where the paths
// were split without it).
struct Run {
    std::vector<std::string> paths;
    ListedItems listed;

    bool operator==(const Run&) const = default;
};

// The most paths whose answer can fit in one frame, however short the paths. A request holding
// more is refused while it is read, before all of it is held in memory.
std::size_t maximumPaths();

// The most bytes the encoded request of `run`, or any answer to it, can take.
std::size_t largestMessage(const Run& run);

// Whether `request` and every answer to it fit in one frame; true for every other operation.
bool answerFits(const HelperRequest& request);

// `paths` (with `listed`, empty or one per path) in their order, cut into runs each of which
// fits; a path that cannot fit even alone is a run of its own (the helper refuses it, and
// nothing else is lost with it).
std::vector<Run> split(const std::vector<std::string>& paths, const ListedItems& listed = {});

// `run` in its order, in runs of at most `namedPaths`, each path with what was listed at it.
std::vector<Run> inQuestionParts(const Run& run);

// `text` with control characters as blanks, cut to at most `maximumFailureTextSize` bytes at
// a character boundary. Where it is longer and names the item `name` (as failures show names),
// the name is cut, wherever it is named, so that what failed and why stay whole; only what is
// still too long then is cut at the end.
std::string shortened(std::string_view text, std::string_view name = {});

}  // namespace lumora::helper_protocol::RemovalBatch
