// The entitlements recorded in an application bundle's code signature (macOS code signing),
// read as recorded, without validating the signature.
//
// Linux bundles carry no such signature, so `system()` answers an empty dictionary for every
// bundle; tests stand in a fake.
#pragma once

#include <string>

#include "platform/PropertyList.h"

namespace lumora::platform {

class CodeEntitlements {
  public:
    virtual ~CodeEntitlements() = default;
    // The entitlements dictionary; an empty dictionary when the bundle is unsigned, has none or
    // its signature cannot be read. Never anything but a dictionary.
    virtual PropertyList entitlements(const std::string& bundlePath) const = 0;

    static const CodeEntitlements& system();
    static PropertyList emptyDictionary();
};

}  // namespace lumora::platform
