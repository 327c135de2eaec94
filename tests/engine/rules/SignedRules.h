// Rules databases and signed manifests for the store and updater tests: the fixture source under
// a chosen version, written in the protected format, and a manifest of its bytes signed with a
// test key.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "RulesFixtures.h"
#include "engine/rules/Database.h"
#include "engine/rules/RulesManifest.h"
#include "platform/Sha256.h"
#include "support/TempTree.h"
#include "support/TestSigningKey.h"

namespace lumora::engine::fixtures {

inline std::string sourceSQL(const std::string& version) {
    std::ifstream in(fixture("rules-source.sql"));
    std::string sql{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (sql.empty()) throw std::runtime_error("the fixture script is missing");
    return sql + "UPDATE info SET value = '" + version + "' WHERE key = 'version';";
}

// The fixture source of `version`, as a plain source file in `folder`.
inline std::string versionedSource(const lumora::testing::TempTree& folder,
                                   const std::string& version) {
    return plainDatabase(folder.path("source-" + version + ".sqlite"), sourceSQL(version));
}

// The shipped database: the fixture source of `version`, loaded.
inline std::shared_ptr<const Database> shippedRules(const std::string& version) {
    lumora::testing::TempTree folder;
    return std::make_shared<const Database>(Database::load(versionedSource(folder, version)));
}

// The bytes of the fixture source of `version` in the protected format; made once per version.
inline std::string protectedRules(const std::string& version) {
    static std::map<std::string, std::string> made;
    auto found = made.find(version);
    if (found != made.end()) return found->second;
    lumora::testing::TempTree folder;
    std::string output = folder.path("rules.dat");
    Database::protect(versionedSource(folder, version), output);
    auto bytes = readBytes(output);
    return made.emplace(version, std::string(bytes.begin(), bytes.end())).first->second;
}

// A manifest of `bytes` stating `version` and `level`, signed with `key`.
inline RulesManifest signedManifest(const testing::TestSigningKey& key, const std::string& bytes,
                                    const std::string& version, std::int64_t level = 2) {
    auto size = static_cast<std::int64_t>(bytes.size());
    std::string digest = platform::sha256Hex(bytes);
    std::string signature = key.signBase64(RulesManifest::signedText(level, version, size, digest));
    return RulesManifest(level, version, size, digest, "test", signature);
}

inline std::vector<platform::SigningPublicKey> keysOf(const testing::TestSigningKey& key) {
    return RulesManifest::keys(key.publicBase64());
}

}  // namespace lumora::engine::fixtures
