// Whole days between two moments as the user's calendar counts them: the day component of the
// calendar's difference in the local time zone (a day has passed when the same wall-clock time
// has come round again, whatever the length of the day), as ICU's field difference answers it.
#pragma once

#include <cstdint>

namespace lumora::platform {

// Days from `from` to `to` (seconds since 1970); negative when `to` lies before `from`.
std::int64_t calendarDays(double from, double to);

}  // namespace lumora::platform
