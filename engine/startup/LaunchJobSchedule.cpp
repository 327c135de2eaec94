/*
 * Turns a launch job's property list into a plain schedule value, leaving a field at its default
 * when its key is missing or unusable.
 */
#include "engine/startup/LaunchJobSchedule.h"

namespace lumora::engine {
namespace {

// The Boolean is tried first, so an explicit false ends here. For a dictionary only the presence
// of keys counts: one holding a single false condition still answers true.
bool keepsAlive(const platform::PropertyList* value) {
    if (value == nullptr) return false;
    if (std::optional<bool> flag = value->boolean()) return *flag;
    const std::vector<std::string>* keys = value->keys();
    return keys != nullptr && !keys->empty();
}

}  // namespace

LaunchJobSchedule LaunchJobSchedule::of(const platform::PropertyList& job) {
    LaunchJobSchedule schedule;
    if (const platform::PropertyList* value = job.value("RunAtLoad"))
        schedule.runAtLoad = value->boolean().value_or(false);
    schedule.keepAlive = keepsAlive(job.value("KeepAlive"));
    // An interval of 0 or below leaves the field empty, as if the key were missing.
    if (const platform::PropertyList* value = job.value("StartInterval"))
        if (std::optional<std::int64_t> seconds = value->integer(); seconds && *seconds >= 1)
            schedule.startInterval = seconds;
    schedule.hasCalendar = job.value("StartCalendarInterval") != nullptr;
    return schedule;
}

}  // namespace lumora::engine
