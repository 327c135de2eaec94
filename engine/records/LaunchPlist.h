// What the engine reads from a launchd job definition, and whether the job's program is gone.
//
// The definitions themselves are read with PropertyListFile::dictionary: only a regular file
// below its size cap, so a pipe or a huge file named like a job cannot stall a scan.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TaskContext.h"
#include "platform/PropertyList.h"

namespace lumora::engine::LaunchPlist {

// The job's program: "Program" when it is a string (even an empty one); else the first element
// of "ProgramArguments" when that is a non-empty array of nothing but strings; else none. The
// helper reads programs by the same rule.
std::optional<std::string> program(const platform::PropertyList& job);

// Whether a path lies in a place the scan keeps out of (ScanEnvironment::isSkipped).
using SkipTest = std::function<bool(std::string_view path)>;

// True only when the program is an absolute path and nothing exists at it below `systemRoot`
// (symbolic links followed, so a dangling link is missing). Not judged, and so false: no
// program, a relative one, one below the literal "/Volumes/" (another volume may simply be
// unmounted), and one that is skipped taken literally or below `systemRoot`. The existence test
// is recorded with the context's probe.
bool isProgramMissing(const platform::PropertyList& job, std::string_view systemRoot,
                      const SkipTest& isSkipped, const TaskContext& context = {});

}  // namespace lumora::engine::LaunchPlist
