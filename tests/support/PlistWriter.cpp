/*
 * Turns a Plist tree into the bytes of a property list, as XML or in the binary "bplist00" layout,
 * and holds the functions that build and edit such trees. The XML path is one recursive walk that
 * appends to a string. The binary path takes two passes: the tree is first flattened into a
 * numbered list of objects, then each object is encoded and its offset noted for the table at the
 * end. Both rely on a dictionary's keys and items being parallel lists, which set() and remove()
 * keep in step.
 */
#include "support/PlistWriter.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <ctime>
#include <memory>

#include "platform/Base64.h"

namespace lumora::testing {
namespace {

// Seconds between 1970 and 2001, the reference date of property-list dates.
constexpr double referenceDate = 978307200.0;

// Works byte by byte; the bytes of a multi-byte UTF-8 character never equal one of the three
// markup characters, so they pass unchanged. "a<b&c" becomes "a&lt;b&amp;c".
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// The cast drops the fraction of a second, and gmtime_r gives UTC, which the final Z promises. 0
// gives "1970-01-01T00:00:00Z".
std::string isoDate(double seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return buffer;
}

void writeXML(const Plist& p, std::string& out) {
    switch (p.type) {
        case Plist::Type::boolean:
            out += p.boolean ? "<true/>" : "<false/>";
            break;
        case Plist::Type::integer:
            out += "<integer>" + std::to_string(p.integer) + "</integer>";
            break;
        case Plist::Type::real:
            // std::to_string writes six digits after the point, so 0.5 becomes "0.500000".
            out += "<real>" + std::to_string(p.real) + "</real>";
            break;
        case Plist::Type::string:
            out += "<string>" + escaped(p.text) + "</string>";
            break;
        case Plist::Type::data:
            out += "<data>" + platform::base64::encoded(p.text) + "</data>";
            break;
        case Plist::Type::date:
            out += "<date>" + isoDate(p.real) + "</date>";
            break;
        case Plist::Type::array:
            out += "<array>";
            for (const Plist& item : p.items) writeXML(item, out);
            out += "</array>";
            break;
        case Plist::Type::dictionary:
            out += "<dict>";
            // The value of keys[i] is items[i], so both lists must have the same length here.
            for (std::size_t i = 0; i < p.keys.size(); ++i) {
                out += "<key>" + escaped(p.keys[i]) + "</key>";
                writeXML(p.items[i], out);
            }
            out += "</dict>";
            break;
    }
}

// The binary format: every value is one object, referred to by its index; containers list the
// indexes of their members.
class BinaryWriter {
  public:
    // Flattening comes first because the width of a reference depends on the number of objects.
    // The objects follow the 8-byte header, then the offset table, then a 32-byte trailer: six
    // zero bytes, the two widths, and three 8-byte numbers. objects_ is not emptied, so one writer
    // serves one root.
    std::string write(const Plist& root) {
        flatten(root);
        refSize_ = objects_.size() < 256 ? 1 : 2;
        std::string out = "bplist00";
        std::vector<std::uint64_t> offsets;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            offsets.push_back(out.size());
            encode(i, out);
        }
        std::uint64_t tableOffset = out.size();
        // Every object starts before the table, so a width that holds tableOffset holds each
        // offset too. A table at 300 takes 2 bytes per entry.
        int offsetSize = tableOffset < 256 ? 1 : tableOffset < 65536 ? 2 : 4;
        for (std::uint64_t offset : offsets) bigEndian(offset, offsetSize, out);
        out.append(6, '\0');
        out += static_cast<char>(offsetSize);
        out += static_cast<char>(refSize_);
        bigEndian(objects_.size(), 8, out);
        // The index of the root object, which is 0 because flatten() stores the root before
        // anything else.
        bigEndian(0, 8, out);
        bigEndian(tableOffset, 8, out);
        return out;
    }

  private:
    struct Object {
        const Plist* value;
        std::vector<std::size_t> members;  // keys first for a dictionary
    };

    // Gives p the next index, then its members, depth first. For {"a": 1} the dictionary is object
    // 0, the key 1 and the value 2, and the dictionary's members are {1, 2}. The list is gathered
    // in a local variable and stored through the index, since the recursion grows objects_ and may
    // move its elements.
    std::size_t flatten(const Plist& p) {
        std::size_t index = objects_.size();
        objects_.push_back({&p, {}});
        std::vector<std::size_t> members;
        if (p.type == Plist::Type::dictionary) {
            for (const std::string& key : p.keys) {
                // Keys are plain strings in the tree but need objects of their own here. Each is
                // held by a unique_ptr, so the address kept in objects_ stays valid while
                // keyValues_ grows. Equal keys are not shared.
                keyValues_.push_back(std::make_unique<Plist>(Plist::of(key)));
                members.push_back(flatten(*keyValues_.back()));
            }
        }
        if (p.type == Plist::Type::dictionary || p.type == Plist::Type::array)
            for (const Plist& item : p.items) members.push_back(flatten(item));
        objects_[index].members = std::move(members);
        return index;
    }

    // Appends the lowest `bytes` bytes of the value, highest first: 300 in 2 bytes is 01 2C.
    // Higher bytes are dropped, so the caller picks a sufficient width.
    static void bigEndian(std::uint64_t value, int bytes, std::string& out) {
        for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }

    // The kind goes in the high four bits and a count below 15 in the low four. The low value 15
    // says that the count follows as an integer object: for kind 5, a count of 3 gives 53, and 20
    // gives 5F 10 14.
    static void marker(int kind, std::size_t count, std::string& out) {
        if (count < 15) {
            out += static_cast<char>((kind << 4) | static_cast<int>(count));
            return;
        }
        out += static_cast<char>((kind << 4) | 0xF);
        integer(static_cast<std::int64_t>(count), out);
    }

    // The low bits of the first byte hold the power of two of the length: 200 is 10 C8, and 300 is
    // 11 01 2C. A negative number takes all 8 bytes, because the shorter forms are read as
    // unsigned.
    static void integer(std::int64_t value, std::string& out) {
        auto bits = static_cast<std::uint64_t>(value);
        int power = value < 0            ? 3
                    : bits < 0x100       ? 0
                    : bits < 0x10000     ? 1
                    : bits < 0x100000000 ? 2
                                         : 3;
        out += static_cast<char>(0x10 | power);
        bigEndian(bits, 1 << power, out);
    }

    static void real(int kind, double value, std::string& out) {
        out += static_cast<char>(kind);
        bigEndian(std::bit_cast<std::uint64_t>(value), 8, out);
    }

    // ASCII text is stored one byte per character, other text as UTF-16. The count is then in
    // UTF-16 units rather than UTF-8 bytes: "é" gives 61 00 E9, and a character outside the basic
    // plane counts as two.
    static void string(const std::string& s, std::string& out) {
        bool ascii = std::all_of(s.begin(), s.end(), [](char c) { return (c & 0x80) == 0; });
        if (ascii) {
            marker(0x5, s.size(), out);
            out += s;
            return;
        }
        icu::UnicodeString utf16 = icu::UnicodeString::fromUTF8(s);
        marker(0x6, static_cast<std::size_t>(utf16.length()), out);
        for (int32_t i = 0; i < utf16.length(); ++i) bigEndian(utf16.charAt(i), 2, out);
    }

    // Containers write the indexes of their members, not the members themselves, so this does not
    // recurse; write() calls it once for each object.
    void encode(std::size_t index, std::string& out) const {
        const Plist& p = *objects_[index].value;
        switch (p.type) {
            case Plist::Type::boolean:
                out += static_cast<char>(p.boolean ? 0x09 : 0x08);
                break;
            case Plist::Type::integer:
                integer(p.integer, out);
                break;
            case Plist::Type::real:
                real(0x23, p.real, out);
                break;
            case Plist::Type::date:
                // Plist dates count from 1970, the binary format's from 2001, so 978307200 is
                // written as 0.0.
                real(0x33, p.real - referenceDate, out);
                break;
            case Plist::Type::data:
                marker(0x4, p.text.size(), out);
                out += p.text;
                break;
            case Plist::Type::string:
                string(p.text, out);
                break;
            case Plist::Type::array:
            case Plist::Type::dictionary: {
                const auto& members = objects_[index].members;
                bool dictionary = p.type == Plist::Type::dictionary;
                // A dictionary states its number of pairs, while its members hold keys and values:
                // two entries make four references and a count of 2, all the keys before the
                // values.
                marker(dictionary ? 0xD : 0xA, dictionary ? members.size() / 2 : members.size(),
                       out);
                for (std::size_t member : members) bigEndian(member, refSize_, out);
                break;
            }
        }
    }

    // Points into the caller's tree and into keyValues_, so the tree must stay unchanged until
    // write() returns.
    std::vector<Object> objects_;
    std::vector<std::unique_ptr<Plist>> keyValues_;
    int refSize_ = 1;
};

}  // namespace

Plist Plist::of(bool value) {
    Plist p;
    p.type = Type::boolean;
    p.boolean = value;
    return p;
}

Plist Plist::of(std::int64_t value) {
    Plist p;
    p.type = Type::integer;
    p.integer = value;
    return p;
}

Plist Plist::of(double value) {
    Plist p;
    p.type = Type::real;
    p.real = value;
    return p;
}

Plist Plist::of(std::string value) {
    Plist p;
    p.type = Type::string;
    p.text = std::move(value);
    return p;
}

Plist Plist::date(double secondsSince1970) {
    Plist p;
    p.type = Type::date;
    p.real = secondsSince1970;
    return p;
}

Plist Plist::data(std::string bytes) {
    Plist p;
    p.type = Type::data;
    p.text = std::move(bytes);
    return p;
}

Plist Plist::array(std::vector<Plist> items) {
    Plist p;
    p.type = Type::array;
    p.items = std::move(items);
    return p;
}

// Entries go through set(), so of two with the same key the later value wins, at the place of the
// first.
Plist Plist::dictionary(std::vector<std::pair<std::string, Plist>> entries) {
    Plist p;
    p.type = Type::dictionary;
    for (auto& [key, value] : entries) p.set(key, std::move(value));
    return p;
}

Plist& Plist::set(const std::string& key, Plist value) {
    auto found = std::find(keys.begin(), keys.end(), key);
    if (found != keys.end()) {
        items[static_cast<std::size_t>(found - keys.begin())] = std::move(value);
    } else {
        keys.push_back(key);
        items.push_back(std::move(value));
    }
    return *this;
}

Plist& Plist::remove(const std::string& key) {
    auto found = std::find(keys.begin(), keys.end(), key);
    if (found != keys.end()) {
        // The item goes first, as its position is computed from `found`, which erasing the key
        // makes invalid.
        items.erase(items.begin() + (found - keys.begin()));
        keys.erase(found);
    }
    return *this;
}

std::string xmlPlist(const Plist& root) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">";
    writeXML(root, out);
    return out + "</plist>\n";
}

std::string binaryPlist(const Plist& root) {
    return BinaryWriter().write(root);
}

std::string encodedPlist(const Plist& root, PlistFormat format) {
    return format == PlistFormat::xml ? xmlPlist(root) : binaryPlist(root);
}

}  // namespace lumora::testing
