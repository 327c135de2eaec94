// The mark of one removal in flight: made by the application for each removal and held by its
// cleaner. When the last holder lets go, `ended` is called, once, on that holder's thread.
#pragma once

#include <functional>
#include <utility>

namespace lumora::engine {

class RemovalActivity {
  public:
    explicit RemovalActivity(std::function<void()> ended) : ended_(std::move(ended)) {}
    ~RemovalActivity() {
        if (ended_) ended_();
    }
    RemovalActivity(const RemovalActivity&) = delete;
    RemovalActivity& operator=(const RemovalActivity&) = delete;

  private:
    std::function<void()> ended_;
};

}  // namespace lumora::engine
