/*
 * Builds the errors raised for a bad rules file, with their text made once at construction. Each
 * named constructor passes its kind and the values that kind uses, leaving the others empty or
 * zero, and the private constructor hands them to describe. The finished text is stored, so what()
 * only returns a pointer into it.
 */
#include "engine/rules/DatabaseFailure.h"

#include <utility>

#include "engine/rules/Database.h"

namespace lumora::engine {
namespace {

std::string describe(DatabaseFailure::Kind kind, const std::string& table, std::int64_t number,
                     const std::string& text) {
    switch (kind) {
        case DatabaseFailure::Kind::badValue:
            // For table "rule", number 12 and text "x" this reads: Unknown value “x” in rule 12.
            return "Unknown value \u201C" + text + "\u201D in " + table + " " +
                   std::to_string(number);
        case DatabaseFailure::Kind::badRecord:
            return "Broken record: " + text;
        case DatabaseFailure::Kind::unsupportedLevel:
            return "Rules level " + std::to_string(number) + " needs a newer app (this one reads " +
                   std::to_string(Database::supportedLevel) + ")";
    }
    return {};
}

}  // namespace

// The description is built from the members, since the parameters are already moved from; it must
// therefore stay declared last in the class.
DatabaseFailure::DatabaseFailure(Kind kind, std::string table, std::int64_t number,
                                 std::string text)
    : kind_(kind),
      table_(std::move(table)),
      number_(number),
      text_(std::move(text)),
      description_(describe(kind_, table_, number_, text_)) {}

DatabaseFailure DatabaseFailure::badValue(std::string table, std::int64_t id, std::string value) {
    return DatabaseFailure(Kind::badValue, std::move(table), id, std::move(value));
}

DatabaseFailure DatabaseFailure::badRecord(std::string part) {
    return DatabaseFailure(Kind::badRecord, {}, 0, std::move(part));
}

DatabaseFailure DatabaseFailure::unsupportedLevel(std::int64_t level) {
    return DatabaseFailure(Kind::unsupportedLevel, {}, level, {});
}

}  // namespace lumora::engine
