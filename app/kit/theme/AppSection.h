#pragma once
// The window's seven sections, in sidebar order. Raw values are the case names; parsing is exact
// and case-sensitive. Titles are Russian source texts that double as localisation keys.
#include <array>
#include <optional>
#include <string_view>

namespace lumora::app {

enum class AppSection { junk, largeFiles, uninstaller, disk, privacy, startup, settings };

inline constexpr std::array<AppSection, 7> allSections{
    AppSection::junk,    AppSection::largeFiles, AppSection::uninstaller, AppSection::disk,
    AppSection::privacy, AppSection::startup,    AppSection::settings};

std::string_view rawValue(AppSection section);
std::optional<AppSection> sectionFromRawValue(std::string_view raw);
std::string_view title(AppSection section);
// The system symbol name the sidebar shows for the section.
std::string_view sidebarSymbol(AppSection section);

}  // namespace lumora::app
