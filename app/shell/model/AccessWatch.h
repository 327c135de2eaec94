// The last answer of a probe that reads places the system may withhold (the Full Disk Access
// probe, privacy's own store in test mode), kept on the GUI thread. The probe reads a home that
// may sit on a file system that stopped answering (a network home whose server went away), so it
// runs on a detached thread of the dispatcher (`DetachedReads`): the GUI thread keeps the last
// answer meanwhile, and neither it nor quitting ever waits for a probe. A stand-in that asks no
// file system is answered at once instead.
//
// One probe is out at a time: asking while it is out asks once more when it answers, so an answer
// that comes while nothing is out (`settled`) is newer than every ask. GUI thread only.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

#include "app/shell/runtime/DetachedReads.h"

namespace lumora::app {

class Dispatcher;

class AccessWatch : public QObject {
    Q_OBJECT

  public:
    using Probe = std::function<bool()>;
    enum class Runs { detached, atOnce };

    // A detached probe owns what it touches; `dispatcher` outlives this object.
    AccessWatch(Dispatcher& dispatcher, Probe probe, Runs runs, QObject* parent = nullptr);

    // The last answer; none before the first.
    std::optional<bool> answer() const { return answer_; }
    // Whether no probe is out nor asked for.
    bool settled() const { return !reads_.isOut(key) && !again_; }
    // Asks the probe again.
    void ask();

  signals:
    // Every answer, the same as the last or not.
    void answered();

  private:
    static constexpr const char* key = "access";
    void take(bool granted);

    Probe probe_;
    Runs runs_;
    DetachedReads reads_;
    std::optional<bool> answer_;
    bool again_ = false;
};

}  // namespace lumora::app
