// Days between two moments by the calendar of the local time zone.
#include <gtest/gtest.h>
#include <unicode/timezone.h>

#include <iterator>
#include <memory>

#include "platform/CalendarDays.h"

namespace {

using lumora::platform::CalendarDays;
using lumora::platform::calendarDays;

// Runs the test in Berlin's time zone, whose clocks go forward on 29 March 2026.
class CalendarDaysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_.reset(icu::TimeZone::createDefault());
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Europe/Berlin"));
    }
    void TearDown() override { icu::TimeZone::adoptDefault(saved_.release()); }

  private:
    std::unique_ptr<icu::TimeZone> saved_;
};

TEST_F(CalendarDaysTest, WholeDaysOfTheLocalCalendar) {
    const double noon = 1'781'524'800;  // 2026-06-15 12:00 UTC
    const double hour = 3600, day = 86400;
    struct Case {
        double from, to;
        std::int64_t days;
    } cases[] = {
        {noon - 23 * hour, noon, 0},
        {noon - day, noon, 1},
        {noon - 400 * day, noon, 400},
        {noon + 5 * 60, noon, 0},
        {noon + day, noon, -1},
        // 28 March 12:00 CET to 29 March 12:00 CEST: 23 hours, one calendar day.
        {1'774'695'600, 1'774'778'400, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(calendarDays(c.from, c.to), c.days) << c.from;
    // One calendar for every count, in turn and again backwards, answers as fresh ones do.
    CalendarDays reused;
    for (const Case& c : cases) EXPECT_EQ(reused.between(c.from, c.to), c.days) << c.from;
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c)
        EXPECT_EQ(reused.between(c->from, c->to), c->days) << c->from;
}

}  // namespace
