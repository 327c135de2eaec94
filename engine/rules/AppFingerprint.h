// The file patterns and suites that the rules attribute to one application.
//
// Every failed or missing fingerprint lookup answers AppFingerprint::empty().
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lumora::engine {

struct AppFingerprint {
    // One file or folder pattern of the application.
    struct File {
        enum class Role : std::int64_t { file = 0, cache = 1, data = 2 };

        // A plain name or path, or a regular expression.
        std::string pattern;
        bool isRegex = false;
        // Path text of the location below which `pattern` applies; none when the pattern is a
        // path itself or names an installer package.
        std::optional<std::string> root;
        // The pattern is an installer package identifier, looked for among the receipts.
        bool isPackage = false;
        // Lower-cased bundle identifiers of the other applications the file is attributed to.
        std::vector<std::string> sharedWith;
        Role role = Role::file;

        bool operator==(const File&) const = default;
    };

    // One application suite the application belongs to.
    struct Suite {
        // The suite folder's name pattern.
        std::string name;
        bool parentFolderIsSuite = false;
        // Lower-cased bundle identifiers of the suite's main applications and of all members.
        std::vector<std::string> mainApps;
        std::vector<std::string> members;

        bool operator==(const Suite&) const = default;
    };

    std::vector<File> files;
    std::vector<Suite> suites;
    // Display name from the rules; none when unknown or empty.
    std::optional<std::string> appName;

    static const AppFingerprint& empty();

    // The sealed payload: file count and files, suite count and suites (name, parent folder is
    // suite as 1 or 0, main apps, members), then the name (empty for none). Decoding ignores
    // bytes after the name and throws PayloadReader::Truncated, or DatabaseFailure for a file
    // role of 3 or more.
    static AppFingerprint decoded(std::span<const std::uint8_t> payload);
    std::vector<std::uint8_t> encoded() const;

    bool operator==(const AppFingerprint&) const = default;
};

// The role of a stored raw value; none for 3 and above (and for negative values).
std::optional<AppFingerprint::File::Role> fileRole(std::int64_t raw);

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::AppFingerprint::File> {
    std::size_t operator()(const lumora::engine::AppFingerprint::File& file) const noexcept;
};

template <>
struct std::hash<lumora::engine::AppFingerprint> {
    std::size_t operator()(const lumora::engine::AppFingerprint& fingerprint) const noexcept;
};
