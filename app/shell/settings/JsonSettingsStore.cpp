#include "app/shell/settings/JsonSettingsStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "app/shell/settings/SettingKeys.h"
#include "platform/AtomicFile.h"
#include "platform/PathRules.h"
#include "platform/RegularFile.h"

namespace lumora::app {
namespace {

using nlohmann::json;

// Far above what the settings ever hold; a larger file is not the settings.
constexpr std::int64_t sizeLimit = 1 << 20;
// The settings nest two deep (the object, an array or a date); a little room beyond that, and
// never the thousands of levels that would make the pretty-printed file grow without end.
constexpr int maximumDepth = 4;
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

// The JSON object in the bytes, or none when they hold none or nest too deep. Nesting is
// refused as the parser meets it, so a deep document is never built.
std::optional<json> parsedObject(const std::string& bytes) {
    bool tooDeep = false;
    json::parser_callback_t depthCheck = [&tooDeep](int depth, json::parse_event_t event, json&) {
        bool opens =
            event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= maximumDepth) tooDeep = true;
        return !tooDeep;
    };
    json parsed = json::parse(bytes, depthCheck, false);
    if (tooDeep || !parsed.is_object()) return std::nullopt;
    return parsed;
}

void detachedThread(std::function<void()> write) {
    std::thread(std::move(write)).detach();
}

// Moves an unreadable file aside when asked (clearing `moveAside` once it is), then writes `text`
// over the settings. A failure leaves the old file; the values stay in memory for this run, and
// the next write tries again.
void writeFile(const std::string& path, const std::string& text, bool& moveAside) {
    try {
        if (moveAside) {
            std::string aside = path + ".unreadable";
            if (std::rename(path.c_str(), aside.c_str()) != 0)
                throw std::system_error(errno, std::generic_category(), "rename " + path);
            moveAside = false;
        }
        platform::writeFileAtomically(path, text);
    } catch (const std::exception&) {
    }
}

}  // namespace

// What the writing thread shares with the store, which may go before the thread ends.
struct JsonSettingsStore::Writes {
    std::mutex lock;
    std::condition_variable idle;
    std::string path;
    std::optional<std::string> next;  // the newest state not yet taken by the writing thread
    bool out = false;                 // a writing thread runs
    bool unreadableFile = false;      // the file found is still to be moved aside

    // The writing thread: writes the newest state until none is left.
    static void run(const std::shared_ptr<Writes>& writes) {
        for (;;) {
            std::string text;
            bool moveAside = false;
            {
                std::lock_guard guard(writes->lock);
                if (!writes->next) {
                    writes->out = false;
                    writes->idle.notify_all();
                    return;
                }
                text = std::move(*writes->next);
                writes->next.reset();
                moveAside = writes->unreadableFile;
            }
            writeFile(writes->path, text, moveAside);
            std::lock_guard guard(writes->lock);
            writes->unreadableFile = moveAside;
        }
    }
};

JsonSettingsStore::JsonSettingsStore(std::string path, Start start)
    : path_(std::move(path)),
      start_(start ? std::move(start) : Start(detachedThread)),
      writes_(std::make_shared<Writes>()) {
    writes_->path = path_;
    load();
}

JsonSettingsStore::~JsonSettingsStore() {
    finishWrites(writeGrace);
}

bool JsonSettingsStore::finishWrites(int milliseconds) {
    std::unique_lock guard(writes_->lock);
    return writes_->idle.wait_for(guard, std::chrono::milliseconds(std::max(0, milliseconds)),
                                  [this] { return !writes_->out; });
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
    std::optional<std::string> bytes =
        platform::readRegularFile(path_, {.noFollow = true, .sizeLimit = sizeLimit});
    std::optional<json> parsed = bytes ? parsedObject(*bytes) : std::nullopt;
    if (!parsed) {
        writes_->unreadableFile = true;
        return;
    }
    for (const auto& [key, stored] : parsed->items()) {
        std::optional<SettingValue> known = fromJson(stored);
        if (known && settingKeys::fits(key, *known)) values_[key] = toJson(*known);
    }
}

std::optional<SettingValue> JsonSettingsStore::value(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return fromJson(*found);
}

void JsonSettingsStore::set(std::string_view key, const SettingValue& value) {
    if (!settingKeys::fits(key, value)) return;
    values_[std::string(key)] = toJson(value);
    save();
}

void JsonSettingsStore::remove(std::string_view key) {
    values_.erase(std::string(key));
    save();
}

void JsonSettingsStore::save() {
    std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // A file the next launch would refuse is not written; the values stay in memory.
    if (static_cast<std::int64_t>(text.size()) >= sizeLimit) return;
    {
        std::lock_guard guard(writes_->lock);
        writes_->next = std::move(text);
        // The thread out writes it once it is done with the state it took.
        if (writes_->out) return;
        writes_->out = true;
    }
    try {
        start_([writes = writes_] { Writes::run(writes); });
    } catch (const std::system_error&) {
        // No thread to be had: the next change tries again with the newest state.
        std::lock_guard guard(writes_->lock);
        writes_->out = false;
        writes_->idle.notify_all();
    }
}

}  // namespace lumora::app
