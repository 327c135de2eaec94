#include "platform/CalendarDays.h"

#include <unicode/calendar.h>

#include <cmath>

namespace lumora::platform {

struct CalendarDays::Calendar {
    std::unique_ptr<icu::Calendar> icu;
};

CalendarDays::CalendarDays() : calendar_(std::make_unique<Calendar>()) {
    UErrorCode status = U_ZERO_ERROR;
    calendar_->icu.reset(icu::Calendar::createInstance(status));
    if (U_FAILURE(status)) calendar_->icu.reset();
}

CalendarDays::~CalendarDays() = default;

std::int64_t CalendarDays::between(double from, double to) {
    if (calendar_->icu) {
        UErrorCode status = U_ZERO_ERROR;
        // The difference moves the calendar: every count starts again from its own date.
        calendar_->icu->setTime(from * 1000.0, status);
        int32_t days = calendar_->icu->fieldDifference(to * 1000.0, UCAL_DATE, status);
        if (U_SUCCESS(status)) return days;
    }
    // Without a calendar: steps of 86 400 seconds.
    return static_cast<std::int64_t>(std::trunc((to - from) / 86400.0));
}

std::int64_t calendarDays(double from, double to) {
    return CalendarDays().between(from, to);
}

}  // namespace lumora::platform
