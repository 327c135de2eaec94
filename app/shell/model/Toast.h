// A transient message of the root view, with or without the offer to open the Trash.
#pragma once

#include <string>

namespace lumora::app {

struct Toast {
    std::string id;  // a random UUID
    std::string text;
    bool offersTrash = false;
    bool operator==(const Toast&) const = default;
};

}  // namespace lumora::app
