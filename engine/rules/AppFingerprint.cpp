/*
 * Supplies the shared empty fingerprint, the check of stored file roles and the hashes that let
 * fingerprints and their files be keys of unordered containers. The hashes feed the fields that
 * the defaulted `==` compares, so equal values hash alike; a field added to the types may be left
 * out here at the price of more collisions, but nothing outside `==` may be fed in.
 */
#include "engine/rules/AppFingerprint.h"

#include "engine/core/ValueHash.h"

namespace lumora::engine {

const AppFingerprint& AppFingerprint::empty() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& none = *new const AppFingerprint();
    return none;
}

std::optional<AppFingerprint::File::Role> fileRole(std::int64_t raw) {
    // The range is checked before the cast and must follow the enumerators of `Role`: 2 gives
    // `data`, 3 gives none.
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<AppFingerprint::File::Role>(raw);
}

}  // namespace lumora::engine

namespace {

void combineAll(std::size_t& seed, const std::vector<std::string>& texts) {
    // The size goes in first to mark where a list ends: lists {a, b} and {} feed 2, a, b, 0, while
    // {a} and {b} feed 1, a, 1, b.
    lumora::engine::hashCombine(seed, texts.size());
    for (const auto& text : texts) lumora::engine::hashCombine(seed, text);
}

}  // namespace

std::size_t std::hash<lumora::engine::AppFingerprint::File>::operator()(
    const lumora::engine::AppFingerprint::File& file) const noexcept {
    using lumora::engine::hashCombine;
    std::size_t seed = 0;
    hashCombine(seed, file.pattern);
    hashCombine(seed, file.isRegex);
    hashCombine(seed, file.root.value_or(std::string()));
    // Fed besides the text because a missing root and an empty one both give an empty string
    // above, yet compare unequal.
    hashCombine(seed, file.root.has_value());
    hashCombine(seed, file.isPackage);
    combineAll(seed, file.sharedWith);
    hashCombine(seed, static_cast<std::int64_t>(file.role));
    return seed;
}

std::size_t std::hash<lumora::engine::AppFingerprint>::operator()(
    const lumora::engine::AppFingerprint& fingerprint) const noexcept {
    using lumora::engine::hashCombine;
    std::size_t seed = 0;
    for (const auto& file : fingerprint.files)
        hashCombine(seed, std::hash<lumora::engine::AppFingerprint::File>{}(file));
    for (const auto& suite : fingerprint.suites) {
        hashCombine(seed, suite.name);
        hashCombine(seed, suite.parentFolderIsSuite);
        combineAll(seed, suite.mainApps);
        combineAll(seed, suite.members);
    }
    hashCombine(seed, fingerprint.appName.value_or(std::string()));
    hashCombine(seed, fingerprint.appName.has_value());
    return seed;
}
