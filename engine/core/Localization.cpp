#include "engine/core/Localization.h"

#include <atomic>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/core/KitTranslations.h"

namespace lumora::engine::Localization {
namespace {

using Table = std::unordered_map<std::string_view, std::string_view>;

struct Language {
    std::string code;
    Table table;  // Russian, the language the texts are written in, needs no entries
};

const Language* made(std::string_view code) {
    // Each language's table is made once and kept, never destroyed, so a text looked up on
    // another thread (at exit too) never sees a table go away.
    static std::mutex lock;
    static auto& languages = *new std::map<std::string, Language, std::less<>>();
    std::lock_guard guard(lock);
    if (auto found = languages.find(code); found != languages.end()) return &found->second;
    Language language{std::string(code), {}};
    for (std::size_t i = 0; i < kitTableCount; ++i) {
        if (kitTables[i].code != code) continue;
        for (std::size_t e = 0; e < kitTables[i].count; ++e)
            language.table.emplace(kitTables[i].entries[e].source,
                                   kitTables[i].entries[e].translation);
    }
    return &languages.emplace(std::string(code), std::move(language)).first->second;
}

std::atomic<const Language*>& current() {
    static std::atomic<const Language*> chosen{made("ru")};
    return chosen;
}

bool hasTable(std::string_view code) {
    for (std::size_t i = 0; i < kitTableCount; ++i)
        if (kitTables[i].code == code) return true;
    return false;
}

}  // namespace

void setLanguage(std::string_view code) {
    current().store(made(hasTable(code) ? code : std::string_view("ru")));
}

std::string language() {
    return current().load()->code;
}

std::string text(std::string_view russian) {
    const Table& table = current().load()->table;
    auto found = table.find(russian);
    return std::string(found == table.end() ? russian : found->second);
}

}  // namespace lumora::engine::Localization
