// Who signed an application bundle (the code-signing information of macOS).
//
// Linux bundles carry no such signature, so `system()` answers none for every bundle; tests
// stand in a fake.
#pragma once

#include <optional>
#include <string>

namespace lumora::platform {

class CodeSignatures {
  public:
    virtual ~CodeSignatures() = default;
    // The subject summary of the first certificate of the bundle's signing chain, or none when
    // the bundle is unsigned or its signature cannot be read.
    virtual std::optional<std::string> signerSummary(const std::string& bundlePath) const = 0;

    static const CodeSignatures& system();
};

}  // namespace lumora::platform
