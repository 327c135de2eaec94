/*
 * Reads the sign, then builds the magnitude digit by digit, refusing a digit before it could
 * overflow.
 */
#include "engine/core/DecimalInteger.h"

namespace lumora::engine {

std::optional<std::int64_t> decimalInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The magnitude is read unsigned so that the lowest 64-bit value reads too.
    std::uint64_t magnitude = 0;
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        auto digit = static_cast<std::uint64_t>(c - '0');
        // For the positive limit 9223372036854775807, magnitude 922337203685477580 may take a 7
        // but not an 8: (limit - 8) / 10 is one less.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // Unsigned negation wraps, so a magnitude of 2^63 becomes the lowest value without signed
    // overflow.
    return negative ? static_cast<std::int64_t>(0 - magnitude)
                    : static_cast<std::int64_t>(magnitude);
}

}  // namespace lumora::engine
