#pragma once
// The frame clock of the animated pictures: a timeline whose entries come at most once per
// minimum interval (1/60 s while busy, 1/30 s at rest) and not at all while paused (reduce motion
// on, or animations not live). Entries carry wall time, so after a pause the picture jumps to the
// current time rather than continuing where it stopped. Due times are kept on a grid of the
// interval counted from the time source's zero, so a late frame does not push every later one back,
// the rate stays bounded, and pictures on the same source and interval are drawn in the same frame.
// A picture that moves slowly on screen may take longer intervals: a step of a quarter of a device
// pixel looks the same as a smooth glide, and every frame costs a pass over the whole scene.
namespace lumora::app {

class ArtClock {
  public:
    static constexpr double busyInterval = 1.0 / 60;
    static constexpr double restingInterval = 1.0 / 30;
    // Section art time with reduce motion on.
    static constexpr double stillArtTime = 10;

    // The step below which motion between two entries does not show, in device pixels.
    static constexpr double unseenStep = 0.25;
    static constexpr double longestInterval = 1;

    // The time source of the section art and of what breathes beside it, in seconds: one
    // source, so that their entries share a grid.
    static double steadySeconds();

    static double minimumInterval(bool spinning) {
        return spinning ? busyInterval : restingInterval;
    }
    // The resting interval, or a whole number of them for a picture whose fastest point moves
    // `pixelsPerSecond` device pixels a second, the nearest to the time it takes to move the
    // unseen step (so an entry moves it at most half as far again); a second at most.
    static double restingIntervalFor(double pixelsPerSecond);
    static bool paused(bool reduceMotion, bool animationsLive) {
        return reduceMotion || !animationsLive;
    }
    // Seconds since the art appeared, or the still instant with reduce motion.
    static double artTime(double entry, double appeared, bool reduceMotion) {
        return reduceMotion ? stillArtTime : entry - appeared;
    }

    // Whether a frame at `now` makes a new entry; the first frame always does. The interval is
    // read on every call, so a change of it applies to the very next frame.
    bool admit(double now, double interval);
    // Seconds from `now` until the next entry may be made (0 when it is due).
    double untilNext(double now, double interval) const;
    // Forgets the schedule: the next frame makes an entry at once.
    void reset() { started_ = false; }

  private:
    bool started_ = false;
    double grid_ = 0;  // the grid time of the last entry, at or before its real time
};

}  // namespace lumora::app
