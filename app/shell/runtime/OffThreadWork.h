// Work that makes a large value for the GUI thread's state off that thread: each piece runs on
// the dispatcher's background threads (the program's own pool), and its result comes back on the
// GUI thread as a queued call tagged with the generation it began in. A later piece, a `drop` or
// the end of this object makes a result still on its way late, and a late result is dropped.
//
// A result, applied or dropped, is let go on the background threads, and so is what `apply`
// leaves in it (the value it replaced, swapped in): freeing hundreds of thousands of strings
// costs about what making them did. What `work` holds is let go where it ran. GUI thread only;
// the dispatcher outlives this object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "app/shell/runtime/Dispatcher.h"

namespace lumora::app {

class OffThreadWork {
  public:
    explicit OffThreadWork(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}
    OffThreadWork(const OffThreadWork&) = delete;
    OffThreadWork& operator=(const OffThreadWork&) = delete;

    // Runs `work` off the GUI thread; `apply` gets its result there unless it came late.
    template <class T>
    void run(std::function<T()> work, std::function<void(T&)> apply) {
        const std::uint64_t generation = ++generation_;
        awaited_ = generation;
        std::weak_ptr<int> life = life_;
        Dispatcher& dispatcher = dispatcher_;
        dispatcher.background([this, life, generation, &dispatcher, work = std::move(work),
                               apply = std::move(apply)]() mutable {
            auto value = std::make_shared<T>(work());
            work = nullptr;
            dispatcher.main([this, life, generation, &dispatcher, value = std::move(value),
                             apply = std::move(apply)]() mutable {
                if (life.lock() && generation == generation_) {
                    awaited_ = 0;
                    apply(*value);
                }
                dispatcher.background([value = std::move(value)] {});
            });
        });
    }

    // A result still on its way is late.
    void drop() {
        ++generation_;
        awaited_ = 0;
    }
    // Whether a result is awaited.
    bool pending() const { return awaited_ != 0; }
    // Lets `value` go on the background threads.
    void letGo(std::shared_ptr<const void> value) const {
        if (value) dispatcher_.background([value = std::move(value)] {});
    }

  private:
    Dispatcher& dispatcher_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::uint64_t generation_ = 0;
    std::uint64_t awaited_ = 0;  // the generation whose result is awaited; none when 0
};

}  // namespace lumora::app
