// The settings' tabs, in the order of the tab column: general, exclusions, about. The choice is
// stored under "settingsTab" as the tab's raw value; an absent or unknown stored text shows the
// general tab and stays stored until a tab is chosen.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace lumora::app {

enum class SettingsTab { general, exclusions, about };

inline constexpr std::array<SettingsTab, 3> allSettingsTabs{
    SettingsTab::general, SettingsTab::exclusions, SettingsTab::about};

struct SettingsTabInfo {
    std::string_view raw;     // also the end of the tab button's identifier
    const char* title;        // Russian source text
    std::string_view symbol;  // system symbol name
};

SettingsTabInfo info(SettingsTab tab);
// The tab a stored value shows: general for none and for an unknown text.
SettingsTab settingsTabFromStored(const std::optional<std::string_view>& stored);

}  // namespace lumora::app
