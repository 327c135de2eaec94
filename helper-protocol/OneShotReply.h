// A reply that reaches its receiver at most once.
//
// Copies share one state: whichever copy answers first delivers, every later answer is ignored.
// This is the single-reply rule of every helper operation.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace lumora::helper_protocol {

template <class T>
class OneShotReply {
  public:
    explicit OneShotReply(std::function<void(T)> receiver)
        : state_(std::make_shared<State>(std::move(receiver))) {}

    // Delivers the answer when no copy has answered yet; answers whether it was delivered.
    bool operator()(T value) const {
        if (state_->answered.exchange(true)) return false;
        auto receiver = std::move(state_->receiver);
        state_->receiver = nullptr;
        if (receiver) receiver(std::move(value));
        return true;
    }

    bool answered() const { return state_->answered.load(); }

  private:
    struct State {
        explicit State(std::function<void(T)> r) : receiver(std::move(r)) {}
        std::atomic<bool> answered{false};
        std::function<void(T)> receiver;
    };
    std::shared_ptr<State> state_;
};

}  // namespace lumora::helper_protocol
