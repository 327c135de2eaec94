/*
 * Decodes a binary property list by walking its objects from the top one and feeding them to a
 * `PropertyListBuilder`. `readTrailer` must succeed first, for it sets the sizes and limits that
 * later reads rely on. An object number leads through the offset table to a marker byte, whose
 * high half selects the kind of value. Containers are kept on the explicit stack `open_` instead
 * of being followed by recursion, so nesting does not deepen the call stack. The first malformed
 * piece, or a refusal by the builder, ends the decoding with none.
 */
#include "platform/BinaryPropertyList.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/PropertyListBuilder.h"
#include "platform/Text.h"

namespace lumora::platform::binaryPropertyList {
namespace {

// Seconds between 1970 and 2001, the epoch of property-list dates.
constexpr double referenceDateOffset = 978307200.0;
constexpr std::size_t trailerSize = 32;

class Decoder {
  public:
    explicit Decoder(std::string_view bytes) : bytes_(bytes) {}
    std::optional<PropertyList> run();

  private:
    // An array or dictionary whose references are still being followed.
    struct Open {
        std::size_t references;  // where its references start
        std::uint64_t count;     // elements, or entries of a dictionary
        std::uint64_t next = 0;
        bool dictionary = false;
    };

    bool readTrailer();
    std::uint64_t bigEndian(std::size_t at, std::size_t size) const;
    bool reference(std::size_t at, std::uint64_t& object) const;
    bool objectStart(std::uint64_t object, std::size_t& at) const;
    bool length(std::uint8_t marker, std::size_t& at, std::uint64_t& out) const;
    bool readText(std::uint64_t object, std::string& out) const;
    bool readText(std::uint8_t marker, std::size_t at, std::string& out) const;
    bool integer(std::uint8_t marker, std::size_t at);
    bool value(std::uint64_t object);
    bool container(std::uint8_t marker, std::size_t at);

    // A view, not a copy: the caller's bytes must outlive the decoder.
    std::string_view bytes_;
    std::size_t offsetSize_ = 0;
    std::size_t referenceSize_ = 0;
    std::uint64_t objectCount_ = 0;
    std::uint64_t topObject_ = 0;
    std::size_t tableStart_ = 0;  // objects lie before it
    // The innermost container is at the back; the builder has the same ones open.
    std::vector<Open> open_;
    PropertyListBuilder builder_;
};

// Checks no bounds: callers make sure that `at + size` lies within the bytes and that `size` is at
// most 8, beyond which high bytes would be shifted out.
std::uint64_t Decoder::bigEndian(std::size_t at, std::size_t size) const {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < size; ++i) v = (v << 8) | static_cast<std::uint8_t>(bytes_[at + i]);
    return v;
}

bool Decoder::readTrailer() {
    // Header, one object of one byte, one offset and the trailer at the least.
    if (bytes_.size() < magic.size() + 2 + trailerSize || !bytes_.starts_with(magic)) return false;
    const std::size_t trailer = bytes_.size() - trailerSize;
    offsetSize_ = static_cast<std::uint8_t>(bytes_[trailer + 6]);
    referenceSize_ = static_cast<std::uint8_t>(bytes_[trailer + 7]);
    objectCount_ = bigEndian(trailer + 8, 8);
    topObject_ = bigEndian(trailer + 16, 8);
    const std::uint64_t table = bigEndian(trailer + 24, 8);
    if (offsetSize_ < 1 || offsetSize_ > 8 || referenceSize_ < 1 || referenceSize_ > 8)
        return false;
    if (table <= magic.size() || table > trailer) return false;
    tableStart_ = static_cast<std::size_t>(table);
    // Dividing avoids the overflow that multiplying an untested count could cause. It also proves
    // every table entry readable: 10 bytes of table with 2-byte offsets allow at most 5 objects.
    return objectCount_ >= 1 && topObject_ < objectCount_ &&
           objectCount_ <= (trailer - tableStart_) / offsetSize_;
}

bool Decoder::reference(std::size_t at, std::uint64_t& object) const {
    object = bigEndian(at, referenceSize_);
    return object < objectCount_;
}

// Needs `object` below `objectCount_`, which `readTrailer` checks for the top object and
// `reference` for the others. An accepted offset lies before the table, so its marker byte can be
// read.
bool Decoder::objectStart(std::uint64_t object, std::size_t& at) const {
    std::uint64_t offset = bigEndian(tableStart_ + object * offsetSize_, offsetSize_);
    if (offset < magic.size() || offset >= tableStart_) return false;
    at = static_cast<std::size_t>(offset);
    return true;
}

// The length in a marker's low half, or, when that is 0xF, in the integer object that follows.
bool Decoder::length(std::uint8_t marker, std::size_t& at, std::uint64_t& out) const {
    if ((marker & 0x0F) != 0x0F) {
        out = marker & 0x0F;
        return true;
    }
    if (at >= tableStart_) return false;
    auto intMarker = static_cast<std::uint8_t>(bytes_[at]);
    if ((intMarker & 0xF0) != 0x10 || (intMarker & 0x0F) > 3) return false;
    // The low half is a power of two: marker 0x5F followed by 0x10 0x14 has a one-byte length, 20,
    // and moves `at` on by two.
    std::size_t size = std::size_t{1} << (intMarker & 0x0F);
    if (size > tableStart_ - at - 1) return false;
    out = bigEndian(at + 1, size);
    // `at` never passes `tableStart_`, so callers can subtract it without wrapping.
    at += 1 + size;
    return true;
}

bool Decoder::readText(std::uint8_t marker, std::size_t at, std::string& out) const {
    std::uint64_t units = 0;
    if (!length(marker, at, units)) return false;
    const std::size_t room = tableStart_ - at;
    // 0x5 texts hold one ASCII byte a character, 0x6 texts big-endian UTF-16, where the length
    // counts units of two bytes.
    if ((marker & 0xF0) == 0x50) {
        if (units > room) return false;
        out.assign(bytes_.substr(at, static_cast<std::size_t>(units)));
        return text::isASCII(out);
    }
    if (units > room / 2) return false;
    out.clear();
    for (std::uint64_t i = 0; i < units; ++i) {
        auto unit = static_cast<char32_t>(bigEndian(at + 2 * i, 2));
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;  // a low surrogate alone
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // A high surrogate as the last unit has no partner.
            if (++i == units) return false;
            auto low = static_cast<char32_t>(bigEndian(at + 2 * i, 2));
            if (low < 0xDC00 || low > 0xDFFF) return false;
            // Joins the pair: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        text::appendUTF8(out, unit);
    }
    return true;
}

// Used for dictionary keys, so any object that is not a text is refused.
bool Decoder::readText(std::uint64_t object, std::string& out) const {
    std::size_t at = 0;
    if (!objectStart(object, at)) return false;
    auto marker = static_cast<std::uint8_t>(bytes_[at]);
    if ((marker & 0xF0) != 0x50 && (marker & 0xF0) != 0x60) return false;
    return readText(marker, at + 1, out);
}

bool Decoder::integer(std::uint8_t marker, std::size_t at) {
    const unsigned power = marker & 0x0F;
    if (power > 4) return false;
    const std::size_t size = std::size_t{1} << power;
    if (size > tableStart_ - at) return false;
    // One, two and four bytes are zero-extended and thus never negative (0xFF is 255); eight bytes
    // are taken as two's complement.
    if (size < 16) return builder_.addInteger(static_cast<std::int64_t>(bigEndian(at, size)));
    // Sixteen bytes carry a 128-bit value; only one that fits 64 signed bits is taken.
    constexpr auto signBit = std::uint64_t{1} << 63;
    std::uint64_t high = bigEndian(at, 8), low = bigEndian(at + 8, 8);
    // The high half must merely repeat the sign of the low one. High 0 with low 2^63 is refused,
    // as the cast would make it negative.
    bool fits = (high == 0 && low < signBit) || (high == ~std::uint64_t{0} && low >= signBit);
    return fits && builder_.addInteger(static_cast<std::int64_t>(low));
}

bool Decoder::container(std::uint8_t marker, std::size_t at) {
    const bool dictionary = (marker & 0xF0) == 0xD0;
    std::uint64_t count = 0;
    if (!length(marker, at, count)) return false;
    const std::size_t perEntry = referenceSize_ * (dictionary ? 2 : 1);
    // Checked before anything is opened, so `run` can read each reference without a bounds test:
    // 40 bytes of room and 2-byte references allow 10 dictionary entries or 20 elements.
    if (count > (tableStart_ - at) / perEntry) return false;
    if (!builder_.open(dictionary ? PropertyList::Type::dictionary : PropertyList::Type::array))
        return false;
    open_.push_back({at, count, 0, dictionary});
    return true;
}

// Decodes one object: a scalar is added whole, a container is opened for `run` to fill.
bool Decoder::value(std::uint64_t object) {
    std::size_t at = 0;
    if (!objectStart(object, at)) return false;
    const auto marker = static_cast<std::uint8_t>(bytes_[at++]);
    const std::size_t room = tableStart_ - at;
    switch (marker >> 4) {
        case 0x0:
            if (marker != 0x08 && marker != 0x09) return false;  // null and fill are no values
            return builder_.addBoolean(marker == 0x09);
        case 0x1:
            return integer(marker, at);
        case 0x2:
            if (marker == 0x22 && room >= 4)
                return builder_.addReal(
                    std::bit_cast<float>(static_cast<std::uint32_t>(bigEndian(at, 4))));
            if (marker == 0x23 && room >= 8)
                return builder_.addReal(std::bit_cast<double>(bigEndian(at, 8)));
            return false;
        case 0x3:
            if (marker != 0x33 || room < 8) return false;
            // Stored dates count from 2001, so a stored 0 becomes 978307200.
            return builder_.addDate(referenceDateOffset + std::bit_cast<double>(bigEndian(at, 8)));
        case 0x4: {
            std::uint64_t size = 0;
            // `length` may have moved `at`, so the room is worked out afresh.
            if (!length(marker, at, size) || size > tableStart_ - at) return false;
            return builder_.addData(std::string(bytes_.substr(at, size)));
        }
        case 0x5:
        case 0x6: {
            std::string s;
            return readText(marker, at, s) && builder_.addString(std::move(s));
        }
        case 0x8: {
            // The low half holds the size less one: 0x80 has one byte, 0x83 four.
            std::size_t size = (marker & 0x0F) + 1u;
            if (size > 8 || size > room) return false;
            return builder_.addUID(bigEndian(at, size));
        }
        case 0xA:
        case 0xD:
            return container(marker, at);
        default:
            return false;  // sets and unassigned markers
    }
}

std::optional<PropertyList> Decoder::run() {
    // A scalar at the top leaves `open_` empty, so the loop is skipped and the builder finishes at
    // once.
    if (!readTrailer() || !value(topObject_)) return std::nullopt;
    while (!open_.empty()) {
        Open& o = open_.back();
        // Also true at once for an empty container, which is closed without reading a reference.
        if (o.next == o.count) {
            open_.pop_back();
            if (!builder_.close()) return std::nullopt;
            continue;
        }
        const std::size_t at = o.references + static_cast<std::size_t>(o.next) * referenceSize_;
        std::uint64_t object = 0;
        if (o.dictionary) {
            std::uint64_t key = 0;
            std::string name;
            if (!reference(at, key) || !readText(key, name) || !builder_.addKey(std::move(name)))
                return std::nullopt;
            ++o.next;
            // All key references come before all value references. With 3 entries and 1-byte
            // references, the second entry has its key at offset 1 and its value at offset 4.
            if (!reference(at + static_cast<std::size_t>(o.count) * referenceSize_, object))
                return std::nullopt;
        } else {
            // Advanced before `value` is called, because that may push onto `open_` and leave `o`
            // dangling.
            ++o.next;
            if (!reference(at, object)) return std::nullopt;
        }
        // A container opened here is at the back of `open_`, so it is filled and closed before its
        // parent's next entry, which is the order the builder receives.
        if (!value(object)) return std::nullopt;  // may open another container
    }
    return builder_.finish();
}

}  // namespace

std::optional<PropertyList> parse(std::string_view bytes) {
    return Decoder(bytes).run();
}

}  // namespace lumora::platform::binaryPropertyList
