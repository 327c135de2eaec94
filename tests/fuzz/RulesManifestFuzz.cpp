// Fuzz target of the rules manifest parser (libFuzzer); `make fuzz` builds and runs it with the
// seeds in corpus/rules_manifest_fuzz/ (small manifest documents).
//
// The input is the text of a would-be "manifest.json". It must decode or be refused with a
// DecodingError; any other exception or crash is a finding. A manifest that decodes must read
// the same after encoding and decoding again, and is checked against the shipped keys. The same
// text is also read as an "LRRulesKeys" value, whose trimming walks UTF-8 from both ends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/DecodingError.h"
#include "engine/rules/RulesManifest.h"

using namespace lumora::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<lumora::platform::SigningPublicKey> shipped =
        RulesManifest::keys(LUMORA_SHIPPED_RULES_KEYS);
    std::string_view json(reinterpret_cast<const char*>(data), size);
    (void)RulesManifest::keys(json);
    try {
        RulesManifest manifest = RulesManifest::decode(json);
        (void)manifest.isAuthentic(shipped);
        if (RulesManifest::decode(manifest.encode()) != manifest) {
            std::fprintf(stderr, "a manifest reads differently after encoding\n");
            std::abort();
        }
    } catch (const DecodingError&) {
    }
    return 0;
}
