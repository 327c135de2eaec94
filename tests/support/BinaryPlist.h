// Hand-made binary property lists ("bplist00") for tests and benchmarks.
//
// Objects are given already encoded, the first being the top one unless said otherwise; the
// offset table and trailer are computed, so a test can state exactly the bytes it means and
// then spoil one field of the trailer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumora::testing::bplist {

inline std::string bigEndian(std::uint64_t v, int size) {
    std::string out(static_cast<std::size_t>(size), '\0');
    for (int i = size - 1; i >= 0; --i, v >>= 8) out[static_cast<std::size_t>(i)] = char(v & 0xFF);
    return out;
}

// A marker with its length: in its low half when under 15, else as an integer object after it.
inline std::string marker(std::uint8_t high, std::uint64_t length) {
    if (length < 15) return std::string(1, char(high | length));
    int power = length < 0x100 ? 0 : length < 0x10000 ? 1 : length < 0x100000000 ? 2 : 3;
    return std::string(1, char(high | 0x0F)) + char(0x10 | power) + bigEndian(length, 1 << power);
}

inline std::string ascii(const std::string& s) {
    return marker(0x50, s.size()) + s;
}

inline std::string utf16(const std::vector<std::uint16_t>& units) {
    std::string out = marker(0x60, units.size());
    for (std::uint16_t u : units) out += bigEndian(u, 2);
    return out;
}

inline std::string data(const std::string& bytes) {
    return marker(0x40, bytes.size()) + bytes;
}

inline std::string references(const std::vector<std::uint64_t>& refs, int refSize) {
    std::string out;
    for (std::uint64_t r : refs) out += bigEndian(r, refSize);
    return out;
}

inline std::string array(const std::vector<std::uint64_t>& refs, int refSize = 1) {
    return marker(0xA0, refs.size()) + references(refs, refSize);
}

inline std::string dictionary(const std::vector<std::uint64_t>& keys,
                              const std::vector<std::uint64_t>& values, int refSize = 1) {
    return marker(0xD0, keys.size()) + references(keys, refSize) + references(values, refSize);
}

// The whole list; trailer fields are at size - 32: offset size at +6, reference size at +7,
// object count at +8, top object at +16 and the offset table's start at +24.
inline std::string file(const std::vector<std::string>& objects, int refSize = 1,
                        std::uint64_t top = 0) {
    std::string out = "bplist00";
    std::vector<std::size_t> offsets;
    for (const std::string& o : objects) {
        offsets.push_back(out.size());
        out += o;
    }
    const std::size_t table = out.size();
    const int offsetSize = table < 0x100 ? 1 : table < 0x10000 ? 2 : 4;
    for (std::size_t o : offsets) out += bigEndian(o, offsetSize);
    out += std::string(6, '\0');
    out += char(offsetSize);
    out += char(refSize);
    out += bigEndian(objects.size(), 8) + bigEndian(top, 8) + bigEndian(table, 8);
    return out;
}

// Arrays that each hold the next level's array twice, `levels` deep, ending in an empty
// array: 2^levels values once expanded, from a few bytes per level.
inline std::string sharedLevels(int levels) {
    std::vector<std::string> objects;
    for (int i = 0; i < levels; ++i)
        objects.push_back(array({std::uint64_t(i + 1), std::uint64_t(i + 1)}));
    objects.push_back(array({}));
    return file(objects);
}

// `levels` arrays each holding only the next, the last one empty.
inline std::string nestedArrays(int levels) {
    const int refSize = levels < 0x100 ? 1 : levels < 0x10000 ? 2 : 4;
    std::vector<std::string> objects;
    for (int i = 1; i < levels; ++i) objects.push_back(array({std::uint64_t(i)}, refSize));
    objects.push_back(array({}, refSize));
    return file(objects, refSize);
}

}  // namespace lumora::testing::bplist
