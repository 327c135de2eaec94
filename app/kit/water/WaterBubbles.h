#pragma once
// The sidebar water's bubbles and the numbers that drive them. Boiling bubbles are born at the
// bottom, mostly above seven drifting hot spots, and fade out once the boil ends; a click releases
// a small delayed burst, a held press more and larger ones; a rising bubble slides under a floating
// body towards its higher end, rises past its ends, and bursts into a short ring (a pop) where the
// water ends. The state that runs them is WaterState (WaterBubbles.cpp); here are the values and
// the pure rules.
#include "fluid/FluidSim.h"

#include <cstdint>
#include <optional>

namespace lumora::app::water {

inline constexpr std::size_t maxBubbles = 900;
inline constexpr int maxBirthAttempts = 1200;
inline constexpr float popSeconds = 0.35f;
// Once a boil ends, the bubbles it left fade out over this long and go without bursting, so the
// water is still soon after the work ends instead of waiting for the deepest to rise.
inline constexpr float dissolveSeconds = 1.0f;

struct Bubble {
    fluid::Vec2 position;
    float radius = 0;
    float wobble = 0;                // phase of the sideways sway, radians
    float delay = 0;                 // seconds before it shows and moves
    std::optional<int64_t> touched;  // the body it slides under
    bool dissolving = false;         // left by a boil that has ended
    float fade = 1;                  // its opacity, falling to 0 while it dissolves
};

struct Pop {
    fluid::Vec2 position;
    float radius = 0;
    float age = 0;
};

// Bubbles per second owed `sinceStart` seconds into a boil: 25 rising smoothly to 200 over 20 s,
// three times as many while the water is still rising.
float boilRate(double sinceStart, bool rising);

// What one tick of a held press releases after `heldFor` seconds.
struct HoldBurst {
    int count = 0;
    float spread = 0;  // bubbles land within ± spread points
    float minRadius = 0;
    float maxRadius = 0;
    std::optional<float> kickRadius;  // the water is kicked only by a firm hold
    float kickSpeed = 0;
};
HoldBurst holdBurst(double heldFor);

// How a free bubble of a radius rises: its speed and sway in points per second and how fast its
// sway's phase turns, radians per second.
struct Rise {
    float speed = 0;
    float sway = 0;
    float wobbleRate = 0;
};
Rise rise(float radius);

// A point in a body's own axes (u along the body, v across it).
fluid::Vec2 bodyLocal(const fluid::FluidSim::Body& body, fluid::Vec2 point);
// Whether a point lies in the body's box grown by `margin`.
bool bodyContains(const fluid::FluidSim::Body& body, fluid::Vec2 point, float margin);

// Where a bubble that lies in a body's box goes in one step of `dt`: onto the face of the box away
// from `up`, sliding along it towards the body's higher end (the steeper, the faster).
fluid::Vec2 slideUnder(const fluid::FluidSim::Body& body, fluid::Vec2 position, float radius,
                       fluid::Vec2 up, float dt);

// Where a bubble that moved from `from` into a body's box (grown by its radius) goes in one step
// of `dt`: one that came from beside an end of the body stays beside that end, rising past it;
// any other slides under the body (slideUnder).
fluid::Vec2 meetBody(const fluid::FluidSim::Body& body, fluid::Vec2 from, fluid::Vec2 position,
                     float radius, fluid::Vec2 up, float dt);

// Whether a bubble is pressed against a body: within its length and at most 3 points off its
// faces. A bubble beside an end is not.
bool pressedBy(const fluid::FluidSim::Body& body, fluid::Vec2 position, float radius);

}  // namespace lumora::app::water
