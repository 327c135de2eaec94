// The command line of lumora-sample: `lumora-sample [--] FOLDER`, or `--help` (`-h`). An option
// is never taken for a folder: an unknown one, a missing folder or a second one is a usage
// error, and nothing is written then. "--" ends the options, for a folder whose name starts
// with "-".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumora::testing {

struct SampleArguments {
    enum class Action { write, help, usageError };
    Action action = Action::usageError;
    std::string folder;  // for `write`
    std::string error;   // for `usageError`: what was wrong
};

// `arguments` without the program's name.
SampleArguments parseSampleArguments(const std::vector<std::string>& arguments);

// The usage text, ending in a newline.
std::string sampleUsage(const std::string& program);

}  // namespace lumora::testing
