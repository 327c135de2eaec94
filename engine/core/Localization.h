// The engine's texts shown to the user, in the interface language of the run.
//
// Texts are written in Russian in the code and that Russian text is the key. The tables of the
// other languages are generated at build time from the "LumoraKit" entries of the application's
// translation files; a text a table lacks is shown as written. Texts kept in tables and looked
// up later are marked with `key` where they are written, so that the translation tools list
// them.
#pragma once

#include <string>
#include <string_view>

namespace lumora::engine::Localization {

// Marks a Russian text that `text` looks up later; the text itself, unchanged.
constexpr std::string_view key(std::string_view russian) {
    return russian;
}

// Chooses the language `text` translates into: one of the interface language codes ("de",
// "pt-BR", "zh-Hans"); Russian for "ru" and any code without a table. Set once at start-up,
// before any engine text is made.
void setLanguage(std::string_view code);
std::string language();

std::string text(std::string_view russian);

}  // namespace lumora::engine::Localization
