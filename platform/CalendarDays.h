// Whole days between two moments as the user's calendar counts them: the day component of the
// calendar's difference in the local time zone (a day has passed when the same wall-clock time
// has come round again, whatever the length of the day), as ICU's field difference answers it.
//
// A calendar is costly to make: `CalendarDays` keeps one for a run of counts (a sort compares
// many dates) and answers each count as a fresh calendar would. It takes the time zone that is
// current when it is made; one thread at a time.
#pragma once

#include <cstdint>
#include <memory>

namespace lumora::platform {

class CalendarDays {
  public:
    CalendarDays();
    ~CalendarDays();
    CalendarDays(const CalendarDays&) = delete;
    CalendarDays& operator=(const CalendarDays&) = delete;

    // Days from `from` to `to` (seconds since 1970); negative when `to` lies before `from`.
    std::int64_t between(double from, double to);

  private:
    struct Calendar;
    std::unique_ptr<Calendar> calendar_;
};

// One count with a calendar of its own.
std::int64_t calendarDays(double from, double to);

}  // namespace lumora::platform
