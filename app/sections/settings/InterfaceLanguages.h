// The interface languages the settings offer, in the menu's order, each under its own name
// (never translated), and the menu's label for a language code.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lumora::app {

struct InterfaceLanguage {
    std::string_view code;
    std::string_view name;
};

inline constexpr std::array<InterfaceLanguage, 12> interfaceLanguages{{
    {"ru", "Русский"},
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"pt-BR", "Português (Brasil)"},
    {"pl", "Polski"},
    {"tr", "Türkçe"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"zh-Hans", "简体中文"},
}};

// The name of the language whose code equals `code` exactly; else the code itself.
std::string languageLabel(std::string_view code);

}  // namespace lumora::app
