/*
 * Runs hdiutil's info command and gathers the image paths from the property list it prints. Each
 * failure on the way gives an empty set, so callers cannot tell "nothing attached" from "no
 * answer".
 */
#include "engine/junk/AttachedDiskImages.h"

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "engine/process/Shell.h"
#include "platform/PropertyList.h"

namespace lumora::engine::AttachedDiskImages {
namespace {

constexpr ProcessRunner::Seconds infoTimeout = std::chrono::seconds(20);

}  // namespace

std::unordered_set<std::string> paths(std::stop_token stop, const std::string& hdiutil) {
    std::optional<std::string> output =
        Shell::run(hdiutil, {"info", "-plist"}, infoTimeout, true, std::move(stop));
    if (!output || output->empty()) return {};
    return pathsIn(*output);
}

std::unordered_set<std::string> pathsIn(std::string_view output) {
    std::optional<platform::PropertyList> info = platform::PropertyList::parse(output);
    if (!info || info->type() != platform::PropertyList::Type::dictionary) return {};
    const platform::PropertyList* images = info->value("images");
    const std::vector<platform::PropertyList>* list = images ? images->array() : nullptr;
    if (!list) return {};
    // Every element is checked before any path is collected: one that is not a dictionary voids
    // the whole answer rather than giving a partial set.
    for (const platform::PropertyList& image : *list)
        if (image.type() != platform::PropertyList::Type::dictionary) return {};
    std::unordered_set<std::string> found;
    for (const platform::PropertyList& image : *list) {
        // An image without a string path is skipped alone; the others still count, and repeated
        // paths merge in the set.
        const platform::PropertyList* imagePath = image.value("image-path");
        if (const std::string* text = imagePath ? imagePath->string() : nullptr)
            found.insert(*text);
    }
    return found;
}

}  // namespace lumora::engine::AttachedDiskImages
