// The common command-line tools that benchmarks time themselves against, run to their end.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ChildProcess.h"

namespace lumora::bench {

// Blocking: the tool's standard output; ends the program when the tool fails.
inline std::string runTool(const std::string& tool, const std::vector<std::string>& arguments) {
    using platform::ChildProcess;
    auto result = ChildProcess::run({tool, arguments, ChildProcess::ErrorOutput::discard,
                                     std::chrono::minutes(10), std::chrono::seconds(2)});
    if (!result || result->status != 0) {
        std::fprintf(stderr, "%s failed\n", tool.c_str());
        std::exit(2);
    }
    return result->output;
}

// `du -s -B1` of the folder: the bytes allocated below it, folders' own blocks included.
inline long long du(const std::string& root) {
    return std::atoll(runTool("/usr/bin/du", {"-s", "-B1", root}).c_str());
}

}  // namespace lumora::bench
