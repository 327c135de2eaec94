// The engine's translation tables, generated at build time from the translation files'
// "LumoraKit" entries (scripts/kit-translations.py): one table per language, its finished
// entries only.
#pragma once

#include <cstddef>
#include <string_view>

namespace lumora::engine::Localization {

struct KitEntry {
    std::string_view source;
    std::string_view translation;
};

struct KitTable {
    std::string_view code;  // the interface language code, such as "pt-BR"
    const KitEntry* entries;
    std::size_t count;
};

extern const KitTable kitTables[];
extern const std::size_t kitTableCount;

}  // namespace lumora::engine::Localization
