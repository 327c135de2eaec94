/*
 * Turns a flat run of add, open and close calls into one property list tree. Open containers wait
 * on a stack; a new value goes into the innermost one, or becomes the top value when none is open.
 * A container joins its parent only when it is closed, which is also when a dictionary loses its
 * repeated keys. In a dictionary each value must follow its own key, and finish gives the tree
 * once the stack is empty.
 */
#include "platform/PropertyListBuilder.h"

#include <algorithm>
#include <utility>

namespace lumora::platform {

namespace {

// Keeps the last value of every key given more than once, as the system's own reader does;
// the kept keys stay in the order of the file. Sorting keeps a hostile dictionary of many keys
// from costing more than n log n.
void keepLastOfRepeatedKeys(std::vector<std::string>& keys, std::vector<PropertyList>& values) {
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Indexes are sorted, not the keys, so the file's order survives. Stability puts equal keys in
    // file order: for keys a, b, a the order is 0, 2, 1, neighbours 0 and 2 match, index 0 is
    // dropped, and b, a remain with their values.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<bool> dropped(keys.size(), false);
    bool any = false;
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        if (keys[order[i]] == keys[order[i + 1]]) dropped[order[i]] = any = true;
    if (!any) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (dropped[i]) continue;
        // Skips moving an element onto itself, which could lose its contents.
        if (kept != i) {
            keys[kept] = std::move(keys[i]);
            values[kept] = std::move(values[i]);
        }
        ++kept;
    }
    keys.resize(kept);
    // Erased rather than resized, because resize would need a default constructor that
    // PropertyList lacks.
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(kept), values.end());
}

}  // namespace

bool PropertyListBuilder::count(std::size_t textBytes) {
    // The totals only grow and the limits are inclusive: value number 262144 (1 << 18) still
    // passes, the next is refused. A container is counted when it opens, not again when it closes.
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
        // Using up the pending key keeps keys_ and items_ equally long, so that equal indexes
        // belong together.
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
    // The size must be read before the string is moved away.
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
    // inDictionary comes first because back() needs a non-empty stack. A key counts as an object
    // of its own, so a dictionary entry costs two.
    if (!inDictionary() || open_.back().keyPending || !count(key.size())) return false;
    open_.back().value.keys_.push_back(std::move(key));
    open_.back().keyPending = true;
    return true;
}

bool PropertyListBuilder::open(PropertyList::Type container) {
    if (container != PropertyList::Type::array && container != PropertyList::Type::dictionary)
        return false;
    // Container 512 may still open; one more is refused.
    if (open_.size() >= static_cast<std::size_t>(PropertyList::maximumDepth) || !count(0))
        return false;
    // A value must be welcome where the container will go before anything is built inside it.
    if (open_.empty() ? top_.has_value() : (inDictionary() && !open_.back().keyPending))
        return false;
    // The parent's key stays pending while this container is open; place clears it on close.
    open_.push_back({PropertyList(container)});
    return true;
}

bool PropertyListBuilder::close() {
    if (open_.empty()) return false;
    Container& c = open_.back();
    if (c.keyPending) return false;
    if (c.value.type_ == PropertyList::Type::dictionary)
        keepLastOfRepeatedKeys(c.value.keys_, c.value.items_);
    // Moved out before the pop, which destroys what c refers to; place then finds the parent on
    // top of the stack.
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
