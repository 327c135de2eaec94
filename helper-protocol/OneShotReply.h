// A reply that reaches its receiver at most once.
//
// Copies share one state: whichever copy answers first delivers, every later answer is ignored.
// This is the single-reply rule of every helper operation. A reply may also tell whether its
// receiver still waits for it (a peer that hung up does not), so that long work can stop, and
// carry the request's wait for a decision, through which the request may be withdrawn.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "helper-protocol/DecisionWait.h"

namespace lumora::helper_protocol {

template <class T>
class OneShotReply {
  public:
    explicit OneShotReply(std::function<void(T)> receiver, std::function<bool()> waiting = {},
                          std::shared_ptr<DecisionWait> decision = nullptr)
        : state_(std::make_shared<State>(std::move(receiver), std::move(waiting))),
          decision_(std::move(decision)) {}

    // Delivers the answer when no copy has answered yet; answers whether it was delivered.
    bool operator()(T value) const {
        if (state_->answered.exchange(true)) return false;
        auto receiver = std::move(state_->receiver);
        state_->receiver = nullptr;
        if (receiver) receiver(std::move(value));
        return true;
    }

    bool answered() const { return state_->answered.load(); }

    // Whether an answer would still be taken: not answered yet, and the receiver still there.
    bool awaited() const { return !answered() && (!state_->waiting || state_->waiting()); }

    // The same as `awaited`, for work that may outlive this reply: it keeps only the shared
    // state, whose receiver is dropped once answered, so it holds no answer back.
    std::function<bool()> awaitedTest() const {
        return [state = state_] {
            return !state->answered.load() && (!state->waiting || state->waiting());
        };
    }

    // The request's wait for a decision; none for a request that cannot be withdrawn.
    DecisionWait* decision() const { return decision_.get(); }

  private:
    struct State {
        State(std::function<void(T)> r, std::function<bool()> w)
            : receiver(std::move(r)), waiting(std::move(w)) {}
        std::atomic<bool> answered{false};
        std::function<void(T)> receiver;
        std::function<bool()> waiting;
    };
    std::shared_ptr<State> state_;
    std::shared_ptr<DecisionWait> decision_;
};

}  // namespace lumora::helper_protocol
