/*
 * Recognises the format of a byte string, hands it to the matching reader, and answers typed
 * questions about the resulting tree. Binary input goes straight to its reader; other input first
 * becomes UTF-8 and then goes to the XML or the OpenStep reader. The accessors check the type tag
 * before touching a field, because several types share one field.
 */
#include "platform/PropertyList.h"

#include <limits>

#include "platform/BinaryPropertyList.h"
#include "platform/OpenStepPropertyList.h"
#include "platform/Text.h"
#include "platform/XmlPropertyList.h"

namespace lumora::platform {
namespace {

// The UTF-8 text of a text-format list: UTF-16 with its byte-order mark converted, a UTF-8
// byte-order mark dropped; none for UTF-16 that is cut short or holds a lone surrogate.
std::optional<std::string> textOf(std::string_view bytes, bool& fromUTF16) {
    const bool little = bytes.starts_with("\xFF\xFE"), big = bytes.starts_with("\xFE\xFF");
    fromUTF16 = little || big;
    if (!fromUTF16) {
        // Bytes without a UTF-16 mark are not checked as UTF-8 here; only the UTF-16 path can
        // fail.
        if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
        return std::string(bytes);
    }
    bytes.remove_prefix(2);
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Going through unsigned char keeps a byte of 0x80 or more from sign-extending into the
        // other half of the unit. The bytes 41 00 give 0x0041 in little-endian order, 00 41 the
        // same in big-endian.
        auto first = static_cast<unsigned char>(bytes[2 * i]);
        auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(little ? first | second << 8 : first << 8 | second);
    }
    return text::utf8FromUTF16(units);
}

bool isXML(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return false;
    text.remove_prefix(start);
    // A lone "<" is not enough, since data in the old text format also starts with it, as in
    // "<0fbd77>".
    return text.starts_with("<?") || text.starts_with("<!") || text.starts_with("<plist");
}

}  // namespace

std::optional<PropertyList> PropertyList::parse(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    // Tested before textOf, which would pass binary bytes through as text and so send them to the
    // OpenStep reader.
    if (bytes.starts_with("bplist")) return binaryPropertyList::parse(bytes);
    bool fromUTF16 = false;
    std::optional<std::string> text = textOf(bytes, fromUTF16);
    if (!text) return std::nullopt;
    if (isXML(*text)) return xmlPropertyList::parse(*text, fromUTF16);
    return openStepPropertyList::parse(*text);
}

std::optional<bool> PropertyList::boolean() const {
    if (type_ != Type::boolean) return std::nullopt;
    return boolean_;
}

std::optional<std::int64_t> PropertyList::integer() const {
    if (type_ != Type::integer) return std::nullopt;
    return integer_;
}

std::optional<double> PropertyList::real() const {
    if (type_ != Type::real) return std::nullopt;
    return real_;
}

const std::string* PropertyList::string() const {
    return type_ == Type::string ? &bytes_ : nullptr;
}

std::optional<double> PropertyList::date() const {
    if (type_ != Type::date) return std::nullopt;
    return real_;
}

const std::string* PropertyList::data() const {
    return type_ == Type::data ? &bytes_ : nullptr;
}

std::optional<std::uint64_t> PropertyList::uid() const {
    if (type_ != Type::uid) return std::nullopt;
    // The cast restores the bits addUID stored: a UID of 2^64 - 1 is held as -1 and comes back
    // whole.
    return static_cast<std::uint64_t>(integer_);
}

const std::vector<PropertyList>* PropertyList::array() const {
    return type_ == Type::array ? &items_ : nullptr;
}

const std::vector<std::string>* PropertyList::keys() const {
    return type_ == Type::dictionary ? &keys_ : nullptr;
}

const PropertyList* PropertyList::value(std::string_view key) const {
    if (type_ != Type::dictionary) return nullptr;
    // A linear search, so its cost grows with the dictionary. The builder's close has already
    // removed repeated keys, so the first match is the only one, and items_[i] belongs to
    // keys_[i].
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return &items_[i];
    return nullptr;
}

}  // namespace lumora::platform
