/*
 * Looks up a language's display name by linear search, so an unknown code still gives a label.
 */
#include "app/sections/settings/InterfaceLanguages.h"

namespace lumora::app {

std::string languageLabel(std::string_view code) {
    for (const InterfaceLanguage& language : interfaceLanguages)
        if (language.code == code) return std::string(language.name);
    return std::string(code);
}

}  // namespace lumora::app
