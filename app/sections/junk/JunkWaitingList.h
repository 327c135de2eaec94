// The running applications that hold part of a clean back, and the ones the section itself
// asked to quit (to open them again when the wait ends).
//
// A value type of list rules only; the model runs the clock, the quits and the deferred
// cleans, and signals when the applications change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/removal/CleanTarget.h"

namespace lumora::app {

// A running application that holds part of a clean back.
struct JunkWaitingApp {
    std::string id;  // the owner bundle identifier
    std::string name;
    std::optional<std::string> appURL;  // the running bundle
    std::vector<engine::CleanTarget> targets;
    bool closing = false;    // asked to quit
    bool stillOpen = false;  // asked, and still listed after the grace
    std::int64_t totalSize() const;
    bool operator==(const JunkWaitingApp&) const = default;
};

// An application the section asked to quit, and where it was running from.
struct JunkClosedApp {
    std::string id;
    std::optional<std::string> url;
    bool operator==(const JunkClosedApp&) const = default;
};

class JunkWaitingList {
  public:
    const std::vector<JunkWaitingApp>& apps() const { return apps_; }
    const std::vector<JunkClosedApp>& closedByUs() const { return closed_; }
    bool empty() const { return apps_.empty(); }

    void add(JunkWaitingApp app);
    // The largest holders first, equal ones by name in the order every list shows names.
    void sortLargestFirst();
    // The applications no longer among `running` leave the list and are answered.
    std::vector<JunkWaitingApp> release(const std::vector<std::string>& running);
    // Marks every application not yet asked as closing and remembers it as closed by the
    // section; answers the identifiers newly asked.
    std::vector<std::string> askToQuit();
    // The grace is over: every application asked is still open.
    void markStillOpen();
    std::vector<std::string> stillOpen() const;
    // A force quit: the application is remembered as closed by the section, once.
    void rememberClosed(const std::string& id);
    // The names of every waiting application, in the lists' order, and the list emptied.
    std::vector<std::string> skipAll();
    // What the section closed and is not running again, to be reopened; the memory is cleared.
    std::vector<JunkClosedApp> takeClosedToReopen(const std::vector<std::string>& running);
    // A stopped clean: nobody is waited for any more; what the section closed is remembered.
    void clearApps() { apps_.clear(); }
    void clear();

  private:
    std::vector<JunkWaitingApp> apps_;
    std::vector<JunkClosedApp> closed_;
};

}  // namespace lumora::app
