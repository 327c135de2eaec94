/*
 * Writes each log line to the system journal with its priority, subsystem and category as separate
 * fields, and prints the same line to standard error when the journal call reports a failure.
 */
#include "app/shell/runtime/ShellLog.h"

#include <syslog.h>
#include <systemd/sd-journal.h>

#include <cstdio>

#include "helper-protocol/HelperConstants.h"

namespace lumora::app {

std::string_view name(LogCategory category) {
    switch (category) {
        case LogCategory::location:
            return "location";
        case LogCategory::updates:
            return "updates";
        case LogCategory::helper:
            return "helper";
        case LogCategory::rules:
            return "rules";
    }
    // Reached only by a value outside the enum, which yields an empty category.
    return "";
}

void JournalLog::write(LogCategory category, LogLevel level, const std::string& message) {
    // The standard level goes out as LOG_NOTICE, which syslog ranks above info.
    int priority = level == LogLevel::error  ? LOG_ERR
                   : level == LogLevel::info ? LOG_INFO
                                             : LOG_NOTICE;
    std::string_view subsystem = helper_protocol::HelperConstants::appBundleID;
    std::string_view categoryName = name(category);
    // The views carry no promise of a terminating NUL, so each is passed as a length and a
    // pointer.
    int sent =
        sd_journal_send("MESSAGE=%s", message.c_str(), "PRIORITY=%i", priority, "SUBSYSTEM=%.*s",
                        int(subsystem.size()), subsystem.data(), "CATEGORY=%.*s",
                        int(categoryName.size()), categoryName.data(), nullptr);
    if (sent < 0)
        std::fprintf(stderr, "%.*s [%.*s] %s\n", int(subsystem.size()), subsystem.data(),
                     int(categoryName.size()), categoryName.data(), message.c_str());
}

}  // namespace lumora::app
