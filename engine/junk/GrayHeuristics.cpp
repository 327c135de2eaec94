#include "engine/junk/GrayHeuristics.h"

#include <string>
#include <unordered_set>

#include "platform/Text.h"

namespace lumora::engine::GrayHeuristics {

bool isExpensiveCache(std::string_view name) {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& names = *new const std::unordered_set<std::string>{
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
