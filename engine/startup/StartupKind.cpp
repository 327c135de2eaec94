/*
 * Translates kinds and sources to their raw names and back, each enumeration through one table
 * used in both directions. The names of kinds also begin the identifiers of launch jobs and serve
 * as group ids.
 */
#include "engine/startup/StartupKind.h"

#include "engine/core/RawValues.h"

namespace lumora::engine {
namespace {

// Both tables follow the order of their enumerators; a case added or moved there has to be added
// or moved here too.
constexpr std::array<std::string_view, 4> kindNames = {"loginItem", "userAgent", "systemAgent",
                                                       "systemDaemon"};
constexpr std::array<std::string_view, 5> sourceNames = {"launchJob", "appLoginItem", "appAgent",
                                                         "appDaemon", "legacyLoginItem"};

}  // namespace

std::string_view rawValue(StartupKind kind) {
    return RawValues::of(kindNames, kind);
}

std::optional<StartupKind> startupKind(std::string_view raw) {
    return RawValues::named<StartupKind>(kindNames, raw);
}

std::string_view rawValue(StartupSource source) {
    return RawValues::of(sourceNames, source);
}

std::optional<StartupSource> startupSource(std::string_view raw) {
    return RawValues::named<StartupSource>(sourceNames, raw);
}

}  // namespace lumora::engine
