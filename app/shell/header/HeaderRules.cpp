/*
 * Maps a section and its phase to what the header shows, without keeping state. Sections with a
 * list share `listRule` and differ in the name of their list phase, the placeholder and the tap;
 * disk and settings have fixed rules that ignore the phase.
 */
#include "app/shell/header/HeaderRules.h"

#include <QtGlobal>

namespace lumora::app {
namespace {

// Only marked for translation here; `HeaderModel::placeholder` translates it when read.
constexpr std::string_view junkPlaceholder = QT_TRANSLATE_NOOP("Lumora", "Поиск по найденному");
constexpr std::string_view appsPlaceholder = QT_TRANSLATE_NOOP("Lumora", "Поиск программ");
constexpr std::string_view startupPlaceholder = QT_TRANSLATE_NOOP("Lumora", "Поиск по автозапуску");

// A section whose screen goes back from `listPhase`, where its search field (if any) shows.
HeaderRule listRule(std::string_view phase, std::string_view listPhase,
                    std::string_view placeholder, bool backPlaysTap) {
    // For junk, "intro" shows nothing, "results" shows title, back button and search, and any
    // other phase the title alone. An empty placeholder means no search field, as for large files.
    bool onList = phase == listPhase;
    return {phase != "intro", onList, onList && !placeholder.empty(),
            onList ? placeholder : std::string_view(), backPlaysTap};
}

}  // namespace

HeaderRule headerRule(AppSection section, std::string_view phase) {
    switch (section) {
        case AppSection::junk:
            return listRule(phase, "results", junkPlaceholder, false);
        case AppSection::largeFiles:
            return listRule(phase, "results", {}, false);
        case AppSection::uninstaller:
            return listRule(phase, "list", appsPlaceholder, false);
        case AppSection::disk:
            return {true, false, false, {}, false};
        case AppSection::privacy:
            return listRule(phase, "list", appsPlaceholder, true);
        case AppSection::startup:
            return listRule(phase, "list", startupPlaceholder, true);
        case AppSection::settings:
            return {};
    }
    // Reached only by a value outside the cases above; nothing is shown.
    return {};
}

bool searchWritesAnimated(AppSection section) {
    return section == AppSection::junk || section == AppSection::privacy ||
           section == AppSection::startup;
}

}  // namespace lumora::app
