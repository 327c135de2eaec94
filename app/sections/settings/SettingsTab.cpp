#include "app/sections/settings/SettingsTab.h"

namespace lumora::app {

SettingsTabInfo info(SettingsTab tab) {
    switch (tab) {
        case SettingsTab::general:
            return {"general", "Основные", "gearshape"};
        case SettingsTab::exclusions:
            return {"exclusions", "Исключения", "folder.badge.minus"};
        case SettingsTab::about:
            return {"about", "О программе", "info.circle"};
    }
    return {"general", "Основные", "gearshape"};
}

SettingsTab settingsTabFromStored(const std::optional<std::string_view>& stored) {
    if (stored)
        for (SettingsTab tab : allSettingsTabs)
            if (info(tab).raw == *stored) return tab;
    return SettingsTab::general;
}

}  // namespace lumora::app
