// The errors through which loading a rules file reports a bad file (Database::Failure).
//
// The descriptions are plain English and are not localised.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace lumora::engine {

class DatabaseFailure : public std::exception {
  public:
    enum class Kind { badValue, badRecord, unsupportedLevel };

    // A stored text that is no known value: "Unknown value “<value>” in <table> <id>".
    static DatabaseFailure badValue(std::string table, std::int64_t id, std::string value);
    // A broken part of the file: "Broken record: <part>".
    static DatabaseFailure badRecord(std::string part);
    // A rules level this build cannot read.
    static DatabaseFailure unsupportedLevel(std::int64_t level);

    Kind kind() const { return kind_; }
    const std::string& table() const { return table_; }
    std::int64_t id() const { return number_; }
    const std::string& value() const { return text_; }
    const std::string& part() const { return text_; }
    std::int64_t level() const { return number_; }

    const std::string& description() const { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

  private:
    DatabaseFailure(Kind kind, std::string table, std::int64_t number, std::string text);

    Kind kind_;
    std::string table_;
    std::int64_t number_;
    std::string text_;
    std::string description_;
};

}  // namespace lumora::engine
