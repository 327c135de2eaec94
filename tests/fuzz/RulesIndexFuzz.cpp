// Fuzz target of the rules index parser (libFuzzer); `make fuzz` builds and runs it with the
// seeds in corpus/rules_index_fuzz/ (small index documents).
//
// The input is the text of a would-be "index.json". It must decode or be refused with a
// DecodingError; any other exception or crash is a finding. An index that decodes must read the
// same after encoding and decoding again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/DecodingError.h"
#include "engine/rules/RulesIndex.h"

using namespace lumora::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view json(reinterpret_cast<const char*>(data), size);
    try {
        RulesIndex index = RulesIndex::decode(json);
        (void)index.highestLevel();
        if (RulesIndex::decode(index.encode()) != index) {
            std::fprintf(stderr, "an index reads differently after encoding\n");
            std::abort();
        }
    } catch (const DecodingError&) {
    }
    return 0;
}
