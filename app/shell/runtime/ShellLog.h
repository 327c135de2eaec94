// The shell's log: the subsystem "com.zelto.Lumora" in the categories "location", "updates",
// "helper" and "rules", at info, default and error level. Paths and versions are written out.
//
// `JournalLog` sends each line to the system journal (its category as a field) and to standard
// error when there is no journal.
#pragma once

#include <string>
#include <string_view>

namespace lumora::app {

enum class LogCategory { location, updates, helper, rules };
enum class LogLevel { info, standard, error };

std::string_view name(LogCategory category);

class ShellLog {
  public:
    virtual ~ShellLog() = default;
    virtual void write(LogCategory category, LogLevel level, const std::string& message) = 0;
};

class JournalLog : public ShellLog {
  public:
    void write(LogCategory category, LogLevel level, const std::string& message) override;
};

}  // namespace lumora::app
