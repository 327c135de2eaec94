/*
 * Appends values to one growing buffer, with counts written before their contents so that a reader
 * knows how far to go.
 */
#include "engine/rules/PayloadWriter.h"

namespace lumora::engine {

void PayloadWriter::writeUInt64(std::uint64_t value) {
    // Lowest byte first: 258 becomes 2, 1 and six zeros.
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PayloadWriter::writeString(std::string_view text) {
    writeUInt64(text.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void PayloadWriter::writeStrings(const std::vector<std::string>& texts) {
    writeUInt64(texts.size());
    for (const auto& text : texts) writeString(text);
}

void PayloadWriter::writeFile(const AppFingerprint::File& file) {
    writeString(file.pattern);
    // A regex with a root gives 1 + 4 = 5.
    std::uint64_t flags = (file.isRegex ? 1 : 0) | (file.isPackage ? 2 : 0) | (file.root ? 4 : 0);
    writeUInt64(flags);
    if (file.root) writeString(*file.root);
    writeStrings(file.sharedWith);
    writeUInt64(static_cast<std::uint64_t>(file.role));
}

}  // namespace lumora::engine
