/*
 * Writes a fingerprint as a flat run of counts, numbers and strings and reads it back. The payload
 * carries no field names, so the order of the calls is the format: `decoded` and `encoded` must be
 * changed together, and payloads already stored must be made anew.
 */
#include "engine/rules/AppFingerprint.h"
#include "engine/rules/PayloadReader.h"
#include "engine/rules/PayloadWriter.h"

namespace lumora::engine {

AppFingerprint AppFingerprint::decoded(std::span<const std::uint8_t> payload) {
    PayloadReader reader(payload);
    AppFingerprint fingerprint;
    auto files = reader.readCount();
    for (std::int64_t i = 0; i < files; ++i) fingerprint.files.push_back(reader.readFile());
    auto suites = reader.readCount();
    for (std::int64_t i = 0; i < suites; ++i) {
        Suite suite;
        suite.name = reader.readString();
        // Any value but 0 reads as true, though `encoded` writes only 1 or 0.
        suite.parentFolderIsSuite = reader.readUInt64() != 0;
        suite.mainApps = reader.readStrings();
        suite.members = reader.readStrings();
        fingerprint.suites.push_back(std::move(suite));
    }
    std::string name = reader.readString();
    // The payload cannot tell an empty name from a missing one: an `appName` holding an empty
    // string is written like none and comes back as none.
    if (!name.empty()) fingerprint.appName = std::move(name);
    return fingerprint;
}

std::vector<std::uint8_t> AppFingerprint::encoded() const {
    PayloadWriter writer;
    writer.writeUInt64(files.size());
    for (const File& file : files) writer.writeFile(file);
    writer.writeUInt64(suites.size());
    for (const Suite& suite : suites) {
        writer.writeString(suite.name);
        writer.writeUInt64(suite.parentFolderIsSuite ? 1 : 0);
        writer.writeStrings(suite.mainApps);
        writer.writeStrings(suite.members);
    }
    writer.writeString(appName.value_or(std::string()));
    return writer.take();
}

}  // namespace lumora::engine
