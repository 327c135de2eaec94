#pragma once
// A sidebar's water on a clock the test moves: 236 × 560 points resting at level 330, stepped
// at 60 frames a second; and a door into the state's private parts (bubbles placed by hand).
#include "app/kit/water/WaterState.h"

#include <memory>

namespace lumora::app {

class WaterStateTestAccess {
  public:
    static void addBubble(WaterState& water, water::Bubble bubble) {
        water.bubbles_.push_back(bubble);
    }
    static std::vector<water::Bubble>& bubbles(WaterState& water) { return water.bubbles_; }
    static float fillDebt(const WaterState& water) { return water.fillDebt_; }
    static double boilStarted(const WaterState& water) { return water.boilStarted_; }
    static double boilStopped(const WaterState& water) { return water.boilStopped_; }
    static fluid::FluidSim& sim(WaterState& water) { return *water.sim_; }
};

namespace testing {

inline constexpr QSizeF sidebarSize{236, 560};
inline constexpr double sidebarRest = 330;

struct FakeClock {
    double seconds = 1000;
    WaterClock clock() {
        return [this] { return seconds; };
    }
};

struct WaterTank {
    FakeClock time;
    std::unique_ptr<WaterState> water;

    explicit WaterTank(std::uint32_t seed = 5, QSizeF size = sidebarSize, double rest = sidebarRest)
        : water(std::make_unique<WaterState>(time.clock(), seed)) {
        water->setRestLevel(rest);
        water->measure(size);
    }

    // Frames of 1/60 s, ticked at the clock's time.
    void run(double seconds) {
        for (int k = 0; k < static_cast<int>(seconds * 60 + 0.5); ++k) frame(1.0 / 60);
    }
    void frame(double seconds) {
        time.seconds += seconds;
        water->tick(time.seconds);
    }
};

}  // namespace testing
}  // namespace lumora::app
