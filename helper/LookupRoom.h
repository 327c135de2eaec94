// Look-ups that may meet a file system that no longer answers, each on a thread of its own that
// its caller waits on until a deadline.
//
// A thread asleep in such a file system cannot be woken, nor stopped; it is left to end when the
// file system answers, and meanwhile keeps holding a place of its caller's account. An account
// holds at most `perAccount` places at once: beyond them its look-ups are not begun. So an
// account that keeps asking into a mount that stopped holds only its own places, never another
// account's or root's, and the helper's threads stay bounded per account. The same places hold
// what is done after the administrator's approval: an account's look-ups and removals alike.
// Thread-safe; threads still out keep what they share with the room alive.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace lumora::helper {

class LookupRoom {
  public:
    // As many as connections one account may hold at once.
    static constexpr std::size_t perAccount = 8;

    explicit LookupRoom(std::size_t placesPerAccount = perAccount);

    enum class Outcome {
        done,    // `work` ended in time
        late,    // still at work at the deadline: left to end on its own
        noRoom,  // not begun: the account's places are all held
    };

    // Runs `work` for `account` on a thread of its own and waits for it until `deadline`.
    // `work` must own everything it uses: it may outlive the call.
    Outcome run(uid_t account, std::chrono::steady_clock::time_point deadline,
                std::function<void()> work);

    // The same for work that is never cut off (a removal under way), waited for until it ends:
    // `done`, or `noRoom` when it was not begun. It does not outlive the call.
    Outcome runToEnd(uid_t account, std::function<void()> work);

    // Places `account` holds now.
    std::size_t held(uid_t account) const;

  private:
    struct Places;
    Outcome runUntil(uid_t account, std::optional<std::chrono::steady_clock::time_point> deadline,
                     std::function<void()> work);

    std::shared_ptr<Places> places_;
};

}  // namespace lumora::helper
