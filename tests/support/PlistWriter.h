// Property lists written by tests, in the XML and the binary ("bplist00") format, so fixtures
// are made at run time with exactly the types a test needs.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lumora::testing {

struct Plist {
    enum class Type { boolean, integer, real, string, data, date, array, dictionary };

    Type type = Type::dictionary;
    bool boolean = false;
    std::int64_t integer = 0;
    double real = 0;   // also a date, as seconds since 1970
    std::string text;  // a string (UTF-8) or data bytes
    std::vector<std::string> keys;
    std::vector<Plist> items;  // array elements, or dictionary values beside keys

    static Plist of(bool value);
    static Plist of(std::int64_t value);
    static Plist of(int value) { return of(static_cast<std::int64_t>(value)); }
    static Plist of(double value);
    static Plist of(std::string value);
    static Plist of(const char* value) { return of(std::string(value)); }
    static Plist date(double secondsSince1970);
    static Plist data(std::string bytes);
    static Plist array(std::vector<Plist> items);
    static Plist dictionary(std::vector<std::pair<std::string, Plist>> entries = {});

    // Sets or replaces a dictionary entry, keeping the position of a replaced one.
    Plist& set(const std::string& key, Plist value);
    Plist& remove(const std::string& key);
};

enum class PlistFormat { xml, binary };

std::string xmlPlist(const Plist& root);
std::string binaryPlist(const Plist& root);
std::string encodedPlist(const Plist& root, PlistFormat format);

}  // namespace lumora::testing
