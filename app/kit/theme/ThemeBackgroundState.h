#pragma once
// What the window background shows: one layer per section, the current one on top and the one it
// replaced kept fully visible beneath it while the new layer fades in (ease-in-out, 0.8 s). A
// layer that is neither drops out at once. Times are seconds on any steady clock.
#include "app/kit/theme/AppSection.h"

#include <array>
#include <optional>

namespace lumora::app {

class ThemeBackgroundState {
  public:
    static constexpr double fadeSeconds = 0.8;

    // First display: the section's layer shows at once.
    void appear(AppSection section);
    // The window's section changed from `from` to `to` at time `now`.
    void change(AppSection from, AppSection to, double now);

    std::optional<AppSection> shown() const { return shown_; }
    std::optional<AppSection> previous() const { return previous_; }

    // Opacity of a layer at `now`, given the section the window shows.
    double opacity(AppSection layer, AppSection section, double now) const;
    // Stacking order: 2 for the current section, 1 for the previous one, 0 otherwise.
    int zOrder(AppSection layer, AppSection section) const;
    bool fading(double now) const;

  private:
    struct Fade {
        double from = 0;
        double to = 0;
        double start = 0;
        bool animated = false;
        double value(double now) const;
    };
    Fade& fade(AppSection layer) { return fades_[static_cast<std::size_t>(layer)]; }
    const Fade& fade(AppSection layer) const { return fades_[static_cast<std::size_t>(layer)]; }

    std::optional<AppSection> shown_;
    std::optional<AppSection> previous_;
    std::array<Fade, 7> fades_{};
};

// The ease-in-out timing of the fade (cubic Bézier 0.42, 0, 0.58, 1), at a fraction 0…1.
double easeInOut(double fraction);

}  // namespace lumora::app
