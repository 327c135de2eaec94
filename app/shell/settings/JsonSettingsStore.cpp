#include "app/shell/settings/JsonSettingsStore.h"

#include <sys/stat.h>

#include <cstdio>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/PathRules.h"
#include "platform/RegularFile.h"

namespace lumora::app {
namespace {

using nlohmann::json;

// Far above what the settings ever hold; a larger file is not the settings.
constexpr std::int64_t sizeLimit = 8 << 20;
constexpr std::string_view dateKey = "date";

std::optional<SettingValue> fromJson(const json& stored) {
    switch (stored.type()) {
        case json::value_t::boolean:
            return stored.get<bool>();
        case json::value_t::number_integer:
            return stored.get<std::int64_t>();
        case json::value_t::number_unsigned:
            if (stored.get<std::uint64_t>() > std::uint64_t(INT64_MAX)) return std::nullopt;
            return static_cast<std::int64_t>(stored.get<std::uint64_t>());
        case json::value_t::number_float:
            return stored.get<double>();
        case json::value_t::string:
            return stored.get<std::string>();
        case json::value_t::array: {
            std::vector<std::string> texts;
            for (const json& item : stored) {
                if (!item.is_string()) return std::nullopt;
                texts.push_back(item.get<std::string>());
            }
            return texts;
        }
        case json::value_t::object: {
            auto seconds = stored.find(dateKey);
            if (stored.size() != 1 || seconds == stored.end() || !seconds->is_number())
                return std::nullopt;
            return SettingDate{seconds->get<double>()};
        }
        default:
            return std::nullopt;
    }
}

json toJson(const SettingValue& value) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, SettingDate>)
                return json{{dateKey, v.secondsSince1970}};
            else
                return json(v);
        },
        value);
}

}  // namespace

JsonSettingsStore::JsonSettingsStore(std::string path) : path_(std::move(path)) {
    load();
}

std::string JsonSettingsStore::defaultPath(const std::string& home, const std::string& configHome) {
    std::string base =
        configHome.starts_with('/') ? configHome : platform::path::appending(home, ".config");
    return platform::path::appending(platform::path::appending(base, "com.zelto.Lumora"),
                                     "settings.json");
}

void JsonSettingsStore::load() {
    struct stat st;
    if (::lstat(path_.c_str(), &st) != 0) return;  // no settings yet
    std::optional<std::string> bytes = platform::readRegularFile(path_, {.sizeLimit = sizeLimit});
    json parsed = bytes ? json::parse(*bytes, nullptr, false) : json();
    if (parsed.is_object())
        values_ = std::move(parsed);
    else
        unreadableFile_ = true;
}

std::optional<SettingValue> JsonSettingsStore::value(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return fromJson(*found);
}

void JsonSettingsStore::set(std::string_view key, const SettingValue& value) {
    values_[std::string(key)] = toJson(value);
    save();
}

void JsonSettingsStore::remove(std::string_view key) {
    values_.erase(std::string(key));
    save();
}

void JsonSettingsStore::save() {
    try {
        if (unreadableFile_) {
            std::string aside = path_ + ".unreadable";
            if (std::rename(path_.c_str(), aside.c_str()) != 0)
                throw std::system_error(errno, std::generic_category(), "rename " + path_);
            unreadableFile_ = false;
        }
        platform::writeFileAtomically(
            path_, values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    } catch (const std::system_error&) {
        // The values stay in memory for this run; the next write tries again.
    }
}

}  // namespace lumora::app
