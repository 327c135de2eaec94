/*
 * Holds the table of permitted setting keys and checks a value against it by comparing the
 * variant's index with the one recorded for the key.
 */
#include "app/shell/settings/SettingKeys.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

namespace lumora::app::settingKeys {
namespace {

// The lines below must keep the order of SettingValue's alternatives, since the position found is
// compared with index(): bool gives 0, a text 3, a date 5.
template <class T>
constexpr std::size_t typeOf() {
    constexpr std::array<bool, std::variant_size_v<SettingValue>> same = {
        std::is_same_v<T, bool>,
        std::is_same_v<T, std::int64_t>,
        std::is_same_v<T, double>,
        std::is_same_v<T, std::string>,
        std::is_same_v<T, std::vector<std::string>>,
        std::is_same_v<T, SettingDate>};
    for (std::size_t i = 0; i < same.size(); ++i)
        if (same[i]) return i;
    return same.size();
}

using Texts = std::vector<std::string>;

// The count must match the rows: a row too many does not compile, one too few leaves a blank
// entry.
constexpr std::array<std::pair<std::string_view, std::size_t>, 14> keys = {{
    {"sound", typeOf<bool>()},
    {"confirm", typeOf<bool>()},
    {"junkRemoval", typeOf<std::string>()},
    {"otherRemoval", typeOf<std::string>()},
    {"exclusions", typeOf<Texts>()},
    {"diskHidden", typeOf<bool>()},
    {"diskLargeRows", typeOf<bool>()},
    {"onboarded", typeOf<bool>()},
    {"settingsTab", typeOf<std::string>()},
    {"AppleLanguages", typeOf<Texts>()},
    {"launchedBuild", typeOf<std::string>()},
    {"rulesUpdates", typeOf<bool>()},
    {"rulesNewerLevel", typeOf<std::int64_t>()},
    {"rulesChecked", typeOf<SettingDate>()},
}};

}  // namespace

// Nothing is converted: a real 2.0 for "rulesNewerLevel" has index 2, not 1, and is refused.
bool fits(std::string_view key, const SettingValue& value) {
    for (const auto& [name, type] : keys)
        if (name == key) return value.index() == type;
    return false;
}

}  // namespace lumora::app::settingKeys
