#include "platform/PropertyList.h"

#include <limits>

#include "platform/BinaryPropertyList.h"
#include "platform/XmlPropertyList.h"

namespace lumora::platform {

std::optional<PropertyList> PropertyList::parse(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    if (bytes.starts_with("bplist")) return binaryPropertyList::parse(bytes);
    return xmlPropertyList::parse(bytes);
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
