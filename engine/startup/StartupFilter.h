// The four filters of the startup list: every item, the ones switched on, the ones switched off
// (never a login item, which is always on), and the broken ones. Raw values are the case
// names, parsed exactly; `allStartupFilters` is their order.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/startup/StartupItem.h"

namespace lumora::engine {

enum class StartupFilter { all, on, off, broken };
inline constexpr std::array<StartupFilter, 4> allStartupFilters = {
    StartupFilter::all, StartupFilter::on, StartupFilter::off, StartupFilter::broken};

std::string_view rawValue(StartupFilter filter);
std::optional<StartupFilter> startupFilter(std::string_view raw);

bool matches(StartupFilter filter, const StartupItem& item);

}  // namespace lumora::engine
