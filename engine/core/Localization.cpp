#include "engine/core/Localization.h"

#include <unordered_map>

namespace lumora::engine::Localization {
namespace {

using Table = std::unordered_map<std::string_view, std::string_view>;

// The table of the current language. Russian, the language the texts are written in, needs
// no entries.
const Table& currentTable() {
    static const Table russian;
    return russian;
}

}  // namespace

std::string text(std::string_view russian) {
    const Table& table = currentTable();
    auto found = table.find(russian);
    return std::string(found == table.end() ? russian : found->second);
}

}  // namespace lumora::engine::Localization
