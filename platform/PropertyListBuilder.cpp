#include "platform/PropertyListBuilder.h"

#include <algorithm>
#include <utility>

namespace lumora::platform {

namespace {

bool hasRepeatedKey(const std::vector<std::string>& keys) {
    std::vector<const std::string*> sorted;
    sorted.reserve(keys.size());
    for (const std::string& k : keys) sorted.push_back(&k);
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string* a, const std::string* b) { return *a < *b; });
    return std::adjacent_find(
               sorted.begin(), sorted.end(),
               [](const std::string* a, const std::string* b) { return *a == *b; }) != sorted.end();
}

}  // namespace

bool PropertyListBuilder::count(std::size_t textBytes) {
    ++objects_;
    textBytes_ += textBytes;
    return objects_ <= PropertyList::maximumObjects && textBytes_ <= PropertyList::maximumTextBytes;
}

bool PropertyListBuilder::place(PropertyList value) {
    if (open_.empty()) {
        if (top_) return false;  // a second top value
        top_ = std::move(value);
        return true;
    }
    Container& c = open_.back();
    if (c.value.type_ == PropertyList::Type::dictionary) {
        if (!c.keyPending) return false;
        c.keyPending = false;
    }
    c.value.items_.push_back(std::move(value));
    return true;
}

bool PropertyListBuilder::addBoolean(bool value) {
    PropertyList v(PropertyList::Type::boolean);
    v.boolean_ = value;
    return count(0) && place(std::move(v));
}

bool PropertyListBuilder::addInteger(std::int64_t value) {
    PropertyList v(PropertyList::Type::integer);
    v.integer_ = value;
    return count(0) && place(std::move(v));
}

bool PropertyListBuilder::addReal(double value) {
    PropertyList v(PropertyList::Type::real);
    v.real_ = value;
    return count(0) && place(std::move(v));
}

bool PropertyListBuilder::addDate(double secondsSince1970) {
    PropertyList v(PropertyList::Type::date);
    v.real_ = secondsSince1970;
    return count(0) && place(std::move(v));
}

bool PropertyListBuilder::addString(std::string value) {
    if (!count(value.size())) return false;
    PropertyList v(PropertyList::Type::string);
    v.bytes_ = std::move(value);
    return place(std::move(v));
}

bool PropertyListBuilder::addData(std::string value) {
    if (!count(value.size())) return false;
    PropertyList v(PropertyList::Type::data);
    v.bytes_ = std::move(value);
    return place(std::move(v));
}

bool PropertyListBuilder::addUID(std::uint64_t value) {
    PropertyList v(PropertyList::Type::uid);
    v.integer_ = static_cast<std::int64_t>(value);
    return count(0) && place(std::move(v));
}

bool PropertyListBuilder::addKey(std::string key) {
    if (!inDictionary() || open_.back().keyPending || !count(key.size())) return false;
    open_.back().value.keys_.push_back(std::move(key));
    open_.back().keyPending = true;
    return true;
}

bool PropertyListBuilder::open(PropertyList::Type container) {
    if (container != PropertyList::Type::array && container != PropertyList::Type::dictionary)
        return false;
    if (open_.size() >= static_cast<std::size_t>(PropertyList::maximumDepth) || !count(0))
        return false;
    // A value must be welcome where the container will go before anything is built inside it.
    if (open_.empty() ? top_.has_value() : (inDictionary() && !open_.back().keyPending))
        return false;
    open_.push_back({PropertyList(container)});
    return true;
}

bool PropertyListBuilder::close() {
    if (open_.empty()) return false;
    Container& c = open_.back();
    if (c.keyPending || hasRepeatedKey(c.value.keys_)) return false;
    PropertyList done = std::move(c.value);
    open_.pop_back();
    return place(std::move(done));
}

bool PropertyListBuilder::inDictionary() const {
    return !open_.empty() && open_.back().value.type_ == PropertyList::Type::dictionary;
}

std::optional<PropertyList> PropertyListBuilder::finish() {
    if (!open_.empty()) return std::nullopt;
    return std::move(top_);
}

}  // namespace lumora::platform
