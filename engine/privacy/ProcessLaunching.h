// Running a command-line tool for a permission reset: its status and its output, or none when
// it cannot be run at all.
//
// `SystemProcessLauncher` runs the tool through the engine's ProcessRunner with standard error
// merged into standard output and a time-out (20 s unless changed); cancelling the caller does
// not stop the child, which runs on to its end or its time-out. Blocking.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumora::engine {

class ProcessLaunching {
  public:
    struct Result {
        int status = 0;
        std::string output;
    };

    virtual ~ProcessLaunching() = default;
    virtual std::optional<Result> run(const std::string& tool,
                                      const std::vector<std::string>& arguments) const = 0;
};

struct SystemProcessLauncher : ProcessLaunching {
    double timeout = 20;  // seconds

    // The output decoded as UTF-8 (ill-formed bytes as U+FFFD), trimmed of white space and
    // line breaks at both ends.
    std::optional<Result> run(const std::string& tool,
                              const std::vector<std::string>& arguments) const override;
};

}  // namespace lumora::engine
