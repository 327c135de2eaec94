#include "app/kit/theme/ThemeBackgroundState.h"

#include "app/kit/theme/Timing.h"

namespace lumora::app {

double easeInOut(double fraction) {
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    return easeInOutCurve().valueForProgress(fraction);
}

double ThemeBackgroundState::Fade::value(double now) const {
    if (!animated) return to;
    return from + (to - from) * easeInOut((now - start) / fadeSeconds);
}

void ThemeBackgroundState::appear(AppSection section) {
    if (shown_) return;
    shown_ = section;
    fade(section) = Fade{1, 1, 0, false};
}

void ThemeBackgroundState::change(AppSection from, AppSection to, double now) {
    // Without animation: the section on top becomes the one kept underneath; every other layer
    // leaves at once, a running fade of the kept layer goes on.
    const AppSection top = shown_.value_or(from);
    previous_ = top;
    for (AppSection layer : allSections) {
        if (layer != top) fade(layer) = Fade{0, 0, now, false};
    }
    // Animated: the new section fades in on top.
    shown_ = to;
    if (to != top) fade(to) = Fade{0, 1, now, true};
}

double ThemeBackgroundState::opacity(AppSection layer, AppSection section, double now) const {
    const AppSection current = shown_.value_or(section);
    if (layer != current && layer != previous_) return 0;
    if (!shown_) return 1;  // not yet shown: the section's layer stands alone
    return fade(layer).value(now);
}

int ThemeBackgroundState::zOrder(AppSection layer, AppSection section) const {
    if (layer == shown_.value_or(section)) return 2;
    if (previous_ && layer == *previous_) return 1;
    return 0;
}

bool ThemeBackgroundState::fading(double now) const {
    for (const Fade& f : fades_) {
        if (f.animated && now - f.start < fadeSeconds) return true;
    }
    return false;
}

}  // namespace lumora::app
