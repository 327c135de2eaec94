// Reads what `launchctl print-disabled <domain>` prints: the overrides launchd keeps per job.
//
// The map holds true for a job launchd keeps disabled, false for one it keeps enabled; a label
// the text does not name is absent (no override). Only the lines of the "disabled services"
// block count:
//
//     disabled services = {
//         "com.example.a" => disabled
//         "com.example.b" => enabled
//     }
//
// "true" and "false" are read as "disabled" and "enabled"; any other word, a line without the
// quote-space-arrow-space separator and the lines of other blocks are passed over, and a label
// given twice takes its later state. A block left open runs to the end of the text. A pure
// function that never fails: a foreign or empty text gives an empty map.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lumora::engine::LaunchdOverrides {

using Map = std::map<std::string, bool>;

Map parse(std::string_view output);

}  // namespace lumora::engine::LaunchdOverrides
