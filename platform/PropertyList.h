// A property list read into typed values, from XML, binary ("bplist00") or old text (OpenStep)
// bytes, as leniently as the system's own reader where real files need it.
//
// Text formats may be UTF-8 (a byte-order mark allowed) or UTF-16 of either byte order with its
// byte-order mark; a text whose first mark is "<?", "<!" or "<plist" is XML, any other the old
// text format. Types stay strict: each accessor answers only for a value of its own type, so a
// Boolean is never read as an Integer and an Integer never as a String (the old text format
// holds nothing but strings, arrays, dictionaries and data). Dictionaries keep their keys in the
// order of the file; a key given twice keeps its last value. Integers are 64-bit signed. Strings
// are UTF-8 and kept whole, a NUL included. The bytes may come from anyone, so reading never
// recurses on their nesting and is bounded: more than `maximumDepth` arrays and dictionaries
// inside each other, more than `maximumObjects` values (keys included) or more than
// `maximumTextBytes` of strings, keys and data refuse the document. A binary list's value that
// is referred to from several places counts at every place, so shared references cannot
// multiply the work. Parsing is deterministic and keeps no state between calls.
#pragma once

#include <cstddef>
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
    // Enough for any list without shared values in a file of 1 MiB.
    static constexpr std::size_t maximumObjects = 1 << 18;
    static constexpr std::size_t maximumTextBytes = 1 << 24;

    // The property list in bytes of any of the formats, or none when they hold no valid one or
    // break a limit above.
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
    friend class PropertyListBuilder;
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
