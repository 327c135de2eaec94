// When a launch job runs, as its property list says: "RunAtLoad" (a Boolean), "KeepAlive" (a
// Boolean, or a dictionary that is not empty), "StartInterval" (an integer of at least 1) and
// "StartCalendarInterval" (present, whatever its value). A key of another type counts as absent.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/PropertyList.h"

namespace lumora::engine {

struct LaunchJobSchedule {
    bool runAtLoad = false;
    bool keepAlive = false;
    std::optional<std::int64_t> startInterval;
    bool hasCalendar = false;

    static LaunchJobSchedule of(const platform::PropertyList& job);

    bool operator==(const LaunchJobSchedule&) const = default;
};

}  // namespace lumora::engine
