// The keys the program stores its settings under, each with the one type its value has.
//
// The settings file lies in a folder the user (and anything running as the user) can write, so
// the store keeps nothing but these: a key not listed here, or a value of another type, is
// dropped when the file is read and never written back.
#pragma once

#include <string_view>

#include "app/shell/settings/SettingsStore.h"

namespace lumora::app::settingKeys {

// Whether the key is one the program stores and the value has that key's type.
bool fits(std::string_view key, const SettingValue& value);

}  // namespace lumora::app::settingKeys
