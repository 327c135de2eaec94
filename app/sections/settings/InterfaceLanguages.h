// The menu's label for an interface language code (the languages are the shell's table).
#pragma once

#include <string>
#include <string_view>

#include "app/shell/model/InterfaceLanguages.h"

namespace lumora::app {

// The name of the language whose code equals `code` exactly; else the code itself.
std::string languageLabel(std::string_view code);

}  // namespace lumora::app
