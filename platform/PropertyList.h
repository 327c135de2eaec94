// A property list read into typed values, from XML or binary bytes.
//
// Types stay strict: each accessor answers only for a value of its own type, so a Boolean is
// never read as an Integer and an Integer never as a String. Dictionaries keep their keys in
// the order of the file. Integers are 64-bit signed. Documents nested deeper than
// `maximumDepth` are refused rather than walked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::platform {

class PropertyList {
  public:
    enum class Type { boolean, integer, real, string, date, data, array, dictionary, uid };
    static constexpr int maximumDepth = 512;

    // The property list in bytes of any supported format, or none when they hold none.
    static std::optional<PropertyList> parse(std::string_view bytes);

    Type type() const { return type_; }

    std::optional<bool> boolean() const;
    std::optional<std::int64_t> integer() const;
    std::optional<double> real() const;
    const std::string* string() const;
    std::optional<double> date() const;  // seconds since 1970
    const std::string* data() const;
    std::optional<std::uint64_t> uid() const;
    const std::vector<PropertyList>* array() const;
    // Dictionary keys in file order; null for anything but a dictionary.
    const std::vector<std::string>* keys() const;
    // The dictionary's value for key; null when absent or for anything but a dictionary.
    const PropertyList* value(std::string_view key) const;

  private:
    friend struct PropertyListBuilder;
    explicit PropertyList(Type t) : type_(t) {}

    Type type_;
    bool boolean_ = false;
    std::int64_t integer_ = 0;  // also a UID's bits
    double real_ = 0;           // also a date
    std::string bytes_;         // a string or data
    std::vector<std::string> keys_;
    std::vector<PropertyList> items_;  // array elements or dictionary values, beside keys_
};

}  // namespace lumora::platform
