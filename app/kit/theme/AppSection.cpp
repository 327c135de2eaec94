#include "app/kit/theme/AppSection.h"

namespace lumora::app {
namespace {

struct SectionInfo {
    std::string_view raw;
    std::string_view title;
    std::string_view symbol;
};

constexpr std::array<SectionInfo, 7> infos{{
    {"junk", "Сборка мусора", "washer"},
    {"largeFiles", "Большие файлы", "doc.text.magnifyingglass"},
    {"uninstaller", "Деинсталлятор", "square.grid.2x2"},
    {"disk", "Хранилище", "internaldrive"},
    {"privacy", "Приватность", "hand.raised.fill"},
    {"startup", "Автозапуск", "power"},
    {"settings", "Настройки", "gearshape"},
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
