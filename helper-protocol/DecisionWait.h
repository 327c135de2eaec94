// A request's wait for the administrator's decision: the one stage at which a request may still
// be withdrawn, since nothing of it has been done yet.
//
// It is withdrawn when its caller hangs up (the caller's socket shows it) or when the server
// withdraws it to give its place to another account; once the decision has come (`end`), never.
// The work marks the wait with `begin` and `end`, and while it waits may poll `watched` (for
// ever if it likes): one of them turns ready when the wait should stop, and `abandoned` then
// says so. `end` answers false for a request withdrawn meanwhile, which is then refused whatever
// the decision was. Any thread.
#pragma once

#include <poll.h>

#include <memory>
#include <mutex>
#include <vector>

#include "platform/FileDescriptor.h"

namespace lumora::helper_protocol {

class HelperChannel;

class DecisionWait {
  public:
    // `caller` is the connection the request came on; none for a request without one.
    explicit DecisionWait(std::shared_ptr<HelperChannel> caller = nullptr);

    void begin();
    // False when the request was withdrawn while it waited.
    bool end();

    // The caller's socket (for its hang-up) and the withdrawal's event, ready to poll.
    std::vector<pollfd> watched() const;
    // Whether the wait should stop: the caller hung up, or the request was withdrawn. Does not
    // wait.
    bool abandoned() const;

    // Whether the request is waiting for its decision now.
    bool waiting() const;
    // Withdraws the request while it waits; false once its decision has come or before it asks.
    bool withdraw();

  private:
    enum class Stage { before, waiting, withdrawn, decided };
    std::shared_ptr<HelperChannel> caller_;
    platform::FileDescriptor withdrawal_;
    mutable std::mutex lock_;
    Stage stage_ = Stage::before;
};

}  // namespace lumora::helper_protocol
