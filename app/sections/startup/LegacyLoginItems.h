// The user's login items of the old login-items list, which only the desktop's scripting
// service (System Events) gives out. The reader never asks for permission and never starts that
// service: when it is not running, or may not be asked, the answer is no items, at once.
//
// This system has no System Events, so `SystemEventsLoginItems` always answers nothing. Blocking
// is allowed; called off the GUI thread.
#pragma once

#include <string>
#include <vector>

namespace lumora::app {

class LegacyLoginItems {
  public:
    virtual ~LegacyLoginItems() = default;
    // The login items' file paths, in list order; empty when they cannot be read.
    virtual std::vector<std::string> read() const = 0;
};

class SystemEventsLoginItems final : public LegacyLoginItems {
  public:
    std::vector<std::string> read() const override { return {}; }
};

}  // namespace lumora::app
