// Every place an account has in a LookupRoom, held by work that waits until it is let go, as
// look-ups or removals asleep in a file system that stopped answering hold them.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <latch>
#include <memory>

#include "helper/LookupRoom.h"

namespace lumora::testing {

class HeldPlaces {
  public:
    HeldPlaces(helper::LookupRoom& room, uid_t account) {
        for (std::size_t i = 0; i < helper::LookupRoom::perAccount; ++i)
            room.run(account, std::chrono::steady_clock::now(),
                     [letGo = letGo_] { letGo->wait(); });
    }
    ~HeldPlaces() { letGo_->count_down(); }
    HeldPlaces(const HeldPlaces&) = delete;
    HeldPlaces& operator=(const HeldPlaces&) = delete;

  private:
    std::shared_ptr<std::latch> letGo_ = std::make_shared<std::latch>(1);
};

}  // namespace lumora::testing
