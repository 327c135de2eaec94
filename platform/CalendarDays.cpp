#include "platform/CalendarDays.h"

#include <unicode/calendar.h>

#include <cmath>
#include <memory>

namespace lumora::platform {

std::int64_t calendarDays(double from, double to) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(status));
    if (U_SUCCESS(status)) {
        calendar->setTime(from * 1000.0, status);
        int32_t days = calendar->fieldDifference(to * 1000.0, UCAL_DATE, status);
        if (U_SUCCESS(status)) return days;
    }
    // Without a calendar: steps of 86 400 seconds.
    return static_cast<std::int64_t>(std::trunc((to - from) / 86400.0));
}

}  // namespace lumora::platform
