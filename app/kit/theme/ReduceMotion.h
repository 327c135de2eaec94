#pragma once
// Whether the user asked for less motion. LUMORA_REDUCE_MOTION ("1"/"true"/"on" or
// "0"/"false"/"off") overrides the desktop; otherwise GNOME's enable-animations setting decides,
// and without a readable desktop setting motion stays on.
#include <optional>
#include <string_view>

namespace lumora::app {

inline constexpr const char* reduceMotionVariable = "LUMORA_REDUCE_MOTION";

bool reduceMotion(std::optional<std::string_view> override,
                  std::optional<bool> desktopAnimationsEnabled);

// Reads the desktop's animation setting (gsettings); none when it cannot be read.
std::optional<bool> desktopAnimationsEnabled();

// The environment override and the desktop setting together.
bool systemReduceMotion();

}  // namespace lumora::app
