#include "engine/junk/GrayHeuristics.h"

#include <string>
#include <unordered_set>

#include "platform/Text.h"

namespace lumora::engine::GrayHeuristics {

bool isExpensiveCache(std::string_view name) {
    static const std::unordered_set<std::string> names{
        "gradle",
        "cocoapods",
        "org.swift.swiftpm",
        "org.carthage.carthagekit",
        "yarn",
        "pip",
        "pypoetry",
        "ms-playwright",
        "bazel",
        "go-build",
        "deno",
        "node-gyp",
    };
    return names.contains(platform::text::lower(name));
}

}  // namespace lumora::engine::GrayHeuristics
