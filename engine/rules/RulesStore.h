// The folder that keeps at most one downloaded rules database beside the application, with the
// signed manifest that describes it.
//
// The folder holds "manifest.json" and the file it names ("rules-<version>.dat", protected
// format); anything else is removed at the next prune. At launch `best` answers the stored
// database only when its manifest is authentic under `keys`, of the level this build reads,
// newer than the shipped database and the stored file still matches it; otherwise the shipped
// one, and the folder is emptied so that a broken download is not retried at every launch.
// A stored file is read once into memory, and the bytes whose size and digest were checked are
// the bytes that are loaded. `install` writes the database and then the manifest, each through
// a synced temporary file renamed into place, so a launch never reads a half-written file.
// Holds only constants; methods do blocking file work on the caller's thread, without locks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules/RulesManifest.h"
#include "engine/rules/RulesStoreFailure.h"
#include "engine/rules/RulesVersion.h"
#include "platform/SigningPublicKey.h"

namespace lumora::engine {

class Database;

class RulesStore {
  public:
    using Failure = RulesStoreFailure;

    static constexpr std::string_view manifestName = "manifest.json";
    // A stored manifest longer than this is not read.
    static constexpr std::int64_t manifestByteLimit = 1 << 20;

    RulesStore(std::string directory, std::vector<platform::SigningPublicKey> keys);

    // "Library/Application Support/com.zelto.Lumora/Rules" below `home`.
    static std::string defaultDirectory(std::string_view home);

    const std::string& directory() const { return directory_; }
    const std::vector<platform::SigningPublicKey>& keys() const { return keys_; }

    // The decoded "manifest.json"; none when it is missing, unreadable or does not decode.
    // Nothing is checked.
    std::optional<RulesManifest> storedManifest() const;

    // The version a download must exceed: the larger of the shipped version and the version of
    // an authentic stored manifest, each left out when it does not parse; none when neither does.
    std::optional<RulesVersion> floor(const Database& bundled) const;

    // The database to run with: the stored one when it validates, else `bundled` (never null)
    // with the folder emptied. Never fails.
    std::shared_ptr<const Database> best(std::shared_ptr<const Database> bundled) const;

    // Installs downloaded bytes described by `manifest`. Throws Failure for a refused manifest
    // or data, std::system_error for the folder's file operations. A failed install leaves the
    // installed manifest in force.
    void install(std::string_view data, const RulesManifest& manifest,
                 const Database& bundled) const;

    // Removes the stored manifest and every other entry of the folder; never fails.
    void clear() const;

  private:
    // The stored file checked against its manifest and loaded; throws what went wrong.
    Database validate(const RulesManifest& manifest, const Database& bundled) const;
    // The manifest tests of an install.
    void vet(const RulesManifest& manifest, const Database& bundled) const;
    // Removes every entry but "manifest.json" and `keeping`, ignoring errors.
    void prune(const std::optional<std::string>& keeping) const;
    std::string entry(std::string_view name) const;

    std::string directory_;
    std::vector<platform::SigningPublicKey> keys_;
};

}  // namespace lumora::engine
