// The engine's texts shown to the user, in the current interface language.
//
// Texts are written in Russian in the code and that Russian text is the key: the current
// language's table gives its translation, and a text the table lacks is shown as written.
#pragma once

#include <string>
#include <string_view>

namespace lumora::engine::Localization {

std::string text(std::string_view russian);

}  // namespace lumora::engine::Localization
