/*
 * Turns filters into raw text and back, and decides whether an item passes one. On and off are
 * exact opposites, while broken looks at `isBroken` alone, so a broken item passes one of those
 * two as well.
 */
#include "engine/startup/StartupFilter.h"

#include "engine/core/RawValues.h"

namespace lumora::engine {
namespace {

constexpr std::array<std::string_view, 4> names = {"all", "on", "off", "broken"};

}  // namespace

std::string_view rawValue(StartupFilter filter) {
    return RawValues::of(names, filter);
}

std::optional<StartupFilter> startupFilter(std::string_view raw) {
    return RawValues::named<StartupFilter>(names, raw);
}

bool matches(StartupFilter filter, const StartupItem& item) {
    switch (filter) {
        case StartupFilter::all:
            return true;
        case StartupFilter::on:
            return item.isEnabled();
        case StartupFilter::off:
            return !item.isEnabled();
        case StartupFilter::broken:
            return item.isBroken;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

}  // namespace lumora::engine
