#include "platform/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>

namespace lumora::platform {
namespace {

// Seconds between 1970 and 2001, the epoch of property-list dates.
constexpr double referenceDateOffset = 978307200.0;

struct NodeDeleter {
    void operator()(void* node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, NodeDeleter>;

std::string takeString(char* s) {
    if (s == nullptr) return {};
    std::string out(s);
    std::free(s);
    return out;
}

}  // namespace

// Converts libplist's tree; lives here so that the header stays free of libplist.
struct PropertyListBuilder {
    static std::optional<PropertyList> build(plist_t node, int depth);
    static std::optional<PropertyList> scalar(plist_t node, plist_type type);
    static std::optional<PropertyList> array(plist_t node, int depth);
    static std::optional<PropertyList> dictionary(plist_t node, int depth);
};

std::optional<PropertyList> PropertyListBuilder::scalar(plist_t node, plist_type type) {
    switch (type) {
        case PLIST_BOOLEAN: {
            uint8_t v = 0;
            plist_get_bool_val(node, &v);
            PropertyList out(PropertyList::Type::boolean);
            out.boolean_ = v != 0;
            return out;
        }
        case PLIST_UINT: {
            uint64_t v = 0;
            plist_get_uint_val(node, &v);  // signed values arrive in two's complement
            PropertyList out(PropertyList::Type::integer);
            out.integer_ = static_cast<std::int64_t>(v);
            return out;
        }
        case PLIST_REAL: {
            PropertyList out(PropertyList::Type::real);
            plist_get_real_val(node, &out.real_);
            return out;
        }
        case PLIST_STRING: {
            char* s = nullptr;
            plist_get_string_val(node, &s);
            PropertyList out(PropertyList::Type::string);
            out.bytes_ = takeString(s);
            return out;
        }
        case PLIST_DATE: {
            int32_t sec = 0, usec = 0;
            plist_get_date_val(node, &sec, &usec);
            PropertyList out(PropertyList::Type::date);
            out.real_ = referenceDateOffset + sec + usec / 1e6;
            return out;
        }
        case PLIST_DATA: {
            char* d = nullptr;
            uint64_t length = 0;
            plist_get_data_val(node, &d, &length);
            PropertyList out(PropertyList::Type::data);
            if (d != nullptr) out.bytes_.assign(d, static_cast<std::size_t>(length));
            std::free(d);
            return out;
        }
        case PLIST_UID: {
            uint64_t v = 0;
            plist_get_uid_val(node, &v);
            PropertyList out(PropertyList::Type::uid);
            out.integer_ = static_cast<std::int64_t>(v);
            return out;
        }
        default:
            return std::nullopt;
    }
}

std::optional<PropertyList> PropertyListBuilder::array(plist_t node, int depth) {
    PropertyList out(PropertyList::Type::array);
    uint32_t count = plist_array_get_size(node);
    out.items_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::optional<PropertyList> item = build(plist_array_get_item(node, i), depth + 1);
        if (!item) return std::nullopt;
        out.items_.push_back(std::move(*item));
    }
    return out;
}

std::optional<PropertyList> PropertyListBuilder::dictionary(plist_t node, int depth) {
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(node, &it);
    if (it == nullptr) return std::nullopt;
    std::unique_ptr<void, decltype(&std::free)> iterator(it, &std::free);
    PropertyList out(PropertyList::Type::dictionary);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, it, &key, &value);
        std::string name = takeString(key);
        if (value == nullptr) return out;
        std::optional<PropertyList> item = build(value, depth + 1);
        if (!item) return std::nullopt;
        out.keys_.push_back(std::move(name));
        out.items_.push_back(std::move(*item));
    }
}

std::optional<PropertyList> PropertyListBuilder::build(plist_t node, int depth) {
    if (node == nullptr || depth > PropertyList::maximumDepth) return std::nullopt;
    plist_type type = plist_get_node_type(node);
    if (type == PLIST_ARRAY) return array(node, depth);
    if (type == PLIST_DICT) return dictionary(node, depth);
    return scalar(node, type);
}

std::optional<PropertyList> PropertyList::parse(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    Node owner(root);
    return PropertyListBuilder::build(root, 0);
}

std::optional<bool> PropertyList::boolean() const {
    if (type_ != Type::boolean) return std::nullopt;
    return boolean_;
}

std::optional<std::int64_t> PropertyList::integer() const {
    if (type_ != Type::integer) return std::nullopt;
    return integer_;
}

std::optional<double> PropertyList::real() const {
    if (type_ != Type::real) return std::nullopt;
    return real_;
}

const std::string* PropertyList::string() const {
    return type_ == Type::string ? &bytes_ : nullptr;
}

std::optional<double> PropertyList::date() const {
    if (type_ != Type::date) return std::nullopt;
    return real_;
}

const std::string* PropertyList::data() const {
    return type_ == Type::data ? &bytes_ : nullptr;
}

std::optional<std::uint64_t> PropertyList::uid() const {
    if (type_ != Type::uid) return std::nullopt;
    return static_cast<std::uint64_t>(integer_);
}

const std::vector<PropertyList>* PropertyList::array() const {
    return type_ == Type::array ? &items_ : nullptr;
}

const std::vector<std::string>* PropertyList::keys() const {
    return type_ == Type::dictionary ? &keys_ : nullptr;
}

const PropertyList* PropertyList::value(std::string_view key) const {
    if (type_ != Type::dictionary) return nullptr;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return &items_[i];
    return nullptr;
}

}  // namespace lumora::platform
