/*
 * Ties each settings tab to its stored text, title and symbol, and turns stored text back into a
 * tab by searching those same entries.
 */
#include "app/sections/settings/SettingsTab.h"

#include <QtGlobal>

namespace lumora::app {

SettingsTabInfo info(SettingsTab tab) {
    switch (tab) {
        case SettingsTab::general:
            return {"general", QT_TRANSLATE_NOOP("Lumora", "Основные"), "gearshape"};
        case SettingsTab::exclusions:
            return {"exclusions", QT_TRANSLATE_NOOP("Lumora", "Исключения"), "folder.badge.minus"};
        case SettingsTab::about:
            return {"about", QT_TRANSLATE_NOOP("Lumora", "О программе"), "info.circle"};
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return {"general", QT_TRANSLATE_NOOP("Lumora", "Основные"), "gearshape"};
}

SettingsTab settingsTabFromStored(const std::optional<std::string_view>& stored) {
    // The match is exact: "about" gives the about tab, while "About" falls through to general.
    if (stored)
        for (SettingsTab tab : allSettingsTabs)
            if (info(tab).raw == *stored) return tab;
    return SettingsTab::general;
}

}  // namespace lumora::app
