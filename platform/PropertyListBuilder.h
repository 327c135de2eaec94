// Assembles a property list from its values in document order, for the format readers.
//
// Containers are opened and closed rather than built by recursion, so the nesting of the input
// never reaches the call stack. Every value, key and byte of text is counted against the
// limits of `PropertyList`; any call that answers false has refused the document, and the
// reader stops there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/PropertyList.h"

namespace lumora::platform {

class PropertyListBuilder {
  public:
    bool addBoolean(bool value);
    bool addInteger(std::int64_t value);
    bool addReal(double value);
    bool addDate(double secondsSince1970);
    bool addString(std::string value);
    bool addData(std::string value);
    bool addUID(std::uint64_t value);

    // A dictionary's next key; its value follows. False outside a dictionary or after a key.
    bool addKey(std::string key);
    // Opens an array or a dictionary inside the current container (or as the top value).
    bool open(PropertyList::Type container);
    // Closes the innermost container; a dictionary must not wait for a value. A key given more
    // than once keeps its last value.
    bool close();

    // How many containers are open.
    std::size_t depth() const { return open_.size(); }
    // Whether the innermost container is a dictionary.
    bool inDictionary() const;

    // The top value once every container is closed; none before.
    std::optional<PropertyList> finish();

  private:
    struct Container {
        PropertyList value;
        bool keyPending = false;
    };

    bool count(std::size_t textBytes);
    bool place(PropertyList value);

    std::vector<Container> open_;
    std::optional<PropertyList> top_;
    std::size_t objects_ = 0;
    std::size_t textBytes_ = 0;
};

}  // namespace lumora::platform
