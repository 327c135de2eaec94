// The one narrow way in which the engine asks launchd about launch jobs or changes them: the
// arguments of one launchctl call in (the verb first, then its operands; never the program's
// path), its exit status and its two output texts out.
//
// An implementation never throws: every failure comes back as a result whose status is not 0
// and whose error text says why (status -1 when the call was refused or could not be started).
// It blocks until the call has ended; run it off the interface thread. It must be usable from
// several threads at once. `stop` is the caller's cancellation; what it ends is the
// implementation's to say.
#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "helper-protocol/LaunchctlResult.h"

namespace lumora::engine {

class LaunchctlRunning {
  public:
    using Arguments = std::vector<std::string>;

    virtual ~LaunchctlRunning() = default;
    virtual helper_protocol::LaunchctlResult run(const Arguments& arguments,
                                                 std::stop_token stop = {}) const = 0;
};

}  // namespace lumora::engine
