// Where the literal of a fragment rule must sit in a text (Matcher::Fragment::Place).
//
// In a text where the literal takes the bytes o to o+n-1, E is where "$" matches last (the
// text's length, or the start of a final line terminator) and L is the index just after the
// text's last "/" (0 without one):
//   anywhere  any o                   start  o = 0            end  o + n = E
//   whole     o = 0 and o + n = E     lastPart  o + n >= L (no "/" after the literal)
// The raw values are stored in the protected database format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace lumora::engine {

enum class FragmentPlace : std::uint8_t {
    anywhere = 0,
    start = 1,
    end = 2,
    whole = 3,
    lastPart = 4
};

// The place of a raw value; none for 5 and above.
std::optional<FragmentPlace> fragmentPlace(std::uint64_t raw);

inline bool sitsAt(FragmentPlace place, std::size_t offset, std::size_t length, std::size_t end,
                   std::size_t lastSlashEnd) {
    switch (place) {
        case FragmentPlace::anywhere:
            return true;
        case FragmentPlace::start:
            return offset == 0;
        case FragmentPlace::end:
            return offset + length == end;
        case FragmentPlace::whole:
            return offset == 0 && offset + length == end;
        case FragmentPlace::lastPart:
            return offset + length >= lastSlashEnd;
    }
    return false;
}

}  // namespace lumora::engine
