/*
 * Keeps each section's raw value, title and symbol in one constant table, indexed by the enum's
 * numeric value and scanned section by section to parse a raw value.
 */
#include "app/kit/theme/AppSection.h"

#include <QtGlobal>

namespace lumora::app {
namespace {

struct SectionInfo {
    std::string_view raw;
    std::string_view title;
    std::string_view symbol;
};

// Rows must stand in the enum's order: a row out of place gives a section another's texts, and
// nothing fails to compile. QT_TRANSLATE_NOOP only marks the title for extraction, so title()
// returns the untranslated Russian source.
constexpr std::array<SectionInfo, 7> infos{{
    {"junk", QT_TRANSLATE_NOOP("Lumora", "Сборка мусора"), "washer"},
    {"largeFiles", QT_TRANSLATE_NOOP("Lumora", "Большие файлы"), "doc.text.magnifyingglass"},
    {"uninstaller", QT_TRANSLATE_NOOP("Lumora", "Деинсталлятор"), "square.grid.2x2"},
    {"disk", QT_TRANSLATE_NOOP("Lumora", "Хранилище"), "internaldrive"},
    {"privacy", QT_TRANSLATE_NOOP("Lumora", "Приватность"), "hand.raised.fill"},
    {"startup", QT_TRANSLATE_NOOP("Lumora", "Автозапуск"), "power"},
    {"settings", QT_TRANSLATE_NOOP("Lumora", "Настройки"), "gearshape"},
}};

const SectionInfo& info(AppSection section) {
    return infos[static_cast<std::size_t>(section)];
}

}  // namespace

std::string_view rawValue(AppSection section) {
    return info(section).raw;
}

std::optional<AppSection> sectionFromRawValue(std::string_view raw) {
    for (AppSection section : allSections) {
        if (info(section).raw == raw) return section;
    }
    return std::nullopt;
}

std::string_view title(AppSection section) {
    return info(section).title;
}

std::string_view sidebarSymbol(AppSection section) {
    return info(section).symbol;
}

}  // namespace lumora::app
