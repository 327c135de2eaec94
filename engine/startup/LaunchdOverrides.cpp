/*
 * Scans the text line by line, with one flag telling whether the current line lies inside the
 * wanted block, and collects label and state pairs from there.
 */
#include "engine/startup/LaunchdOverrides.h"

#include <optional>

#include "platform/Text.h"

namespace lumora::engine::LaunchdOverrides {
namespace {

constexpr std::string_view separator = "\" => ";

std::optional<bool> disabledState(std::string_view word) {
    if (word == "disabled" || word == "true") return true;
    if (word == "enabled" || word == "false") return false;
    return std::nullopt;
}

}  // namespace

Map parse(std::string_view output) {
    Map overrides;
    bool collecting = false;
    for (std::string_view raw : platform::text::lines(output)) {
        if (raw.empty()) continue;
        std::string line = platform::text::trimmedBlanks(raw);
        // Any block opening sets the flag anew, so another block's header also ends collecting.
        if (line.ends_with("= {")) {
            collecting = line.starts_with("disabled services");
            continue;
        }
        if (line == "}") {
            collecting = false;
            continue;
        }
        if (!collecting || !line.starts_with('"')) continue;
        // The search starts after the opening quote. In "com.example.a" => disabled the separator
        // is found at 14, so the label is the 13 characters from 1 and the word starts at 19.
        std::size_t end = line.find(separator, 1);
        if (end == std::string::npos) continue;
        std::string word = platform::text::trimmedBlanks(line.substr(end + separator.size()));
        if (std::optional<bool> disabled = disabledState(word))
            overrides[line.substr(1, end - 1)] = *disabled;
    }
    return overrides;
}

}  // namespace lumora::engine::LaunchdOverrides
