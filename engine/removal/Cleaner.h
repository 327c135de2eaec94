// The one removal engine of the application: every removal a section starts goes through
// `clean`.
//
// Targets the user's rights reach are checked against the path policy of the scope and removed
// here, one by one. The parent folder of each is resolved once, following only links of root
// or the user; the policy judges the path and its resolved twin, and the removal works from
// the folder that was judged, opened by descriptor. An item goes into the current user's
// Trash (the Trash of its own file system when it lies on another) or for good, a simulator
// through the simulator tool, a user launch job unloaded through launchctl before its
// property list goes.
// Targets that need root go to the privileged executor in one batch per policy (launch daemons
// one by one first), each with what was listed at its path; the helper behind it checks them
// itself. A dry run changes nothing and reports what would have been removed. Every item ends up
// in the report, removed, gone already (nothing at its path when the removal came to it, or as
// the helper found it), changed (here or as the helper found it) or with a reason; nothing is
// thrown and nothing is retried. A removed item is credited with what it held as it went (a file
// that grew since it was listed, with what it holds now), not with the size listed.
//
// `clean` blocks: run it on a background thread. Cancellation is looked at before each user
// target and before each call of the executor, and between the files of a folder removed for
// good: that folder keeps what was not yet removed and is neither counted nor failed. A move
// to the Trash, tool run or executor call that has begun is finished first. Tool runs end at
// their time-out, by SIGKILL if need be.
//
// Progress gives each target an equal share, in order; a folder removed for good moves through
// its share by the bytes removed against the target's size, at most once per
// `progressInterval`. The targets that need root move it only when all is done.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/process/ProcessRunner.h"
#include "engine/removal/CleanReport.h"
#include "engine/removal/CleanTarget.h"
#include "engine/removal/PrivilegedExecutor.h"
#include "engine/removal/RemovalActivity.h"
#include "engine/removal/RemovalMode.h"
#include "engine/removal/RemovalScope.h"
#include "platform/FileProbe.h"

namespace lumora::engine {

// `$XDG_DATA_HOME` when it is an absolute path, else empty.
std::string dataHomeFromEnvironment();

// What the cleaner runs and where the current user's Trash is.
struct CleanerSystem {
    std::string xcrun = "/usr/bin/xcrun";
    std::string launchctl = "/bin/launchctl";
    ProcessRunner::Seconds toolTimeout{20};
    ProcessRunner::Seconds killGrace = ProcessRunner::defaultKillGrace;
    // The home folder whose Trash receives items; empty: the current user's home.
    std::string trashHome;
    // The user's data folder, whose "Trash" is then the home Trash instead of the one in the
    // trash home's ".local/share"; by default from the user's environment.
    std::string dataHome = dataHomeFromEnvironment();
    // The folder standing for the Mac's "/" (test mode's sandbox root); empty on the real
    // system. The user may then remove in its "Applications" what the policy lets the user
    // remove in "/Applications", and nothing else of it beyond the home.
    std::string macRoot;
    // The least time between two progress reports within one folder's removal; zero reports
    // after every file.
    std::chrono::milliseconds progressInterval{100};
    // Where the storage policy and the judgement of user volumes read items and the mount table;
    // none: the system's.
    std::shared_ptr<const platform::FileProbe> probe;
};

class Cleaner {
  public:
    using System = CleanerSystem;

    // Called with the fraction done, 0 to 1, in increasing order and never at once.
    using Progress = std::function<void(double)>;

    Cleaner(RemovalMode mode, bool dryRun, std::string home,
            std::shared_ptr<PrivilegedExecutor> privileged, RemovalScope scope,
            std::vector<std::string> protectedPaths, std::shared_ptr<RemovalActivity> activity,
            System system = {});

    CleanReport clean(const std::vector<CleanTarget>& targets, const Progress& onProgress,
                      std::stop_token stop) const;

    RemovalMode mode() const { return mode_; }
    bool dryRun() const { return dryRun_; }
    const std::string& home() const { return home_; }
    RemovalScope scope() const { return scope_; }

  private:
    class Run;

    RemovalMode mode_;
    bool dryRun_;
    std::string home_;
    std::shared_ptr<PrivilegedExecutor> privileged_;
    RemovalScope scope_;
    std::vector<std::string> protectedPaths_;    // refused as well under the storage policy
    std::shared_ptr<RemovalActivity> activity_;  // held so the removal counts as in flight
    System system_;
};

}  // namespace lumora::engine
