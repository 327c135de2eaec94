// The twelve interface languages, in the settings menu's order: each language's code, its own
// name (never translated), the suffix of its translation files ("lumora_<file>.qm" and the
// .ts it is built from) and the Qt locale its dates, numbers and Qt's own texts use.
#pragma once

#include <array>
#include <string_view>

namespace lumora::app {

struct InterfaceLanguage {
    std::string_view code;
    std::string_view name;
    std::string_view file;
    std::string_view qtLocale;
};

inline constexpr std::array<InterfaceLanguage, 12> interfaceLanguages{{
    {"ru", "Русский", "ru", "ru_RU"},
    {"en", "English", "en", "en_US"},
    {"de", "Deutsch", "de", "de_DE"},
    {"fr", "Français", "fr", "fr_FR"},
    {"es", "Español", "es", "es_ES"},
    {"it", "Italiano", "it", "it_IT"},
    {"pt-BR", "Português (Brasil)", "pt_BR", "pt_BR"},
    {"pl", "Polski", "pl", "pl_PL"},
    {"tr", "Türkçe", "tr", "tr_TR"},
    {"ja", "日本語", "ja", "ja_JP"},
    {"ko", "한국어", "ko", "ko_KR"},
    {"zh-Hans", "简体中文", "zh_Hans", "zh_CN"},
}};

// The language whose code equals `code` exactly; none for any other code.
inline const InterfaceLanguage* findInterfaceLanguage(std::string_view code) {
    for (const InterfaceLanguage& language : interfaceLanguages)
        if (language.code == code) return &language;
    return nullptr;
}

}  // namespace lumora::app
