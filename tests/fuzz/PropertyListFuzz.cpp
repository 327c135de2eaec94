// Fuzz target of the property-list reader (libFuzzer); `make fuzz` builds and runs it with the
// seeds in corpus/property_list_fuzz/ (XML in UTF-8 and UTF-16, binary and old text lists).
//
// The input is the bytes of a would-be property list, in any format. The reader must answer
// with a list or with none, quickly and within the memory cap; a list it answers must keep the
// reader's promises: only the accessor of a value's own type answers, every key of a dictionary
// finds a value, and no value lies deeper than `maximumDepth` (the root at depth 0). A broken
// promise aborts, so the fuzzer reports it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/PropertyList.h"

using lumora::platform::PropertyList;

namespace {

void require(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "property list reader broke a promise: %s\n", promise);
    std::abort();
}

void checkAccessors(const PropertyList& list) {
    using Type = PropertyList::Type;
    const Type type = list.type();
    require(list.boolean().has_value() == (type == Type::boolean), "boolean only for a Boolean");
    require(list.integer().has_value() == (type == Type::integer), "integer only for an Integer");
    require(list.real().has_value() == (type == Type::real), "real only for a Real");
    require((list.string() != nullptr) == (type == Type::string), "string only for a String");
    require(list.date().has_value() == (type == Type::date), "date only for a Date");
    require((list.data() != nullptr) == (type == Type::data), "data only for Data");
    require(list.uid().has_value() == (type == Type::uid), "uid only for a UID");
    require((list.array() != nullptr) == (type == Type::array), "array only for an Array");
    require((list.keys() != nullptr) == (type == Type::dictionary), "keys only for a Dictionary");
}

// Walks the whole list without recursion, so that the walk itself cannot run out of stack.
void check(const PropertyList& root) {
    std::vector<std::pair<const PropertyList*, int>> pending{{&root, 0}};
    while (!pending.empty()) {
        auto [list, depth] = pending.back();
        pending.pop_back();
        require(depth <= PropertyList::maximumDepth, "nothing deeper than maximumDepth");
        checkAccessors(*list);
        if (const auto* items = list->array()) {
            for (const PropertyList& item : *items) pending.emplace_back(&item, depth + 1);
        }
        if (const auto* keys = list->keys()) {
            for (const std::string& key : *keys) {
                const PropertyList* value = list->value(key);
                require(value != nullptr, "every key finds a value");
                pending.emplace_back(value, depth + 1);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (auto list = PropertyList::parse(bytes)) check(*list);
    return 0;
}
