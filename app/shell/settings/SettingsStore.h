// The user's stored settings: typed values under the system's own keys.
//
// A value keeps its type: a Boolean is never read as a number or a text, an integer never as a
// real number, and a date is its own type. A read of a key that is absent or holds another
// type answers none, and the caller falls back to its default. A read answers a write at once,
// from memory: a store on disk stores it later, never on the calling thread. Stores are used on
// the GUI thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumora::app {

// A moment, seconds since 1970.
struct SettingDate {
    double secondsSince1970 = 0;
    bool operator==(const SettingDate&) const = default;
};

using SettingValue =
    std::variant<bool, std::int64_t, double, std::string, std::vector<std::string>, SettingDate>;

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // None when the key is absent or its stored form is none of the types above.
    virtual std::optional<SettingValue> value(std::string_view key) const = 0;
    virtual void set(std::string_view key, const SettingValue& value) = 0;
    virtual void remove(std::string_view key) = 0;

    // Typed reads: none when the key is absent or holds another type.
    std::optional<bool> boolean(std::string_view key) const { return typed<bool>(key); }
    std::optional<std::int64_t> integer(std::string_view key) const {
        return typed<std::int64_t>(key);
    }
    std::optional<std::string> string(std::string_view key) const {
        return typed<std::string>(key);
    }
    std::optional<std::vector<std::string>> strings(std::string_view key) const {
        return typed<std::vector<std::string>>(key);
    }
    std::optional<SettingDate> date(std::string_view key) const { return typed<SettingDate>(key); }

  private:
    template <class T>
    std::optional<T> typed(std::string_view key) const {
        std::optional<SettingValue> stored = value(key);
        if (!stored) return std::nullopt;
        if (const T* found = std::get_if<T>(&*stored)) return *found;
        return std::nullopt;
    }
};

}  // namespace lumora::app
