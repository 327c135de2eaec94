#include "platform/CodeSignatures.h"

namespace lumora::platform {
namespace {

class NoCodeSignatures final : public CodeSignatures {
  public:
    std::optional<std::string> signerSummary(const std::string&) const override {
        return std::nullopt;
    }
};

}  // namespace

const CodeSignatures& CodeSignatures::system() {
    static const NoCodeSignatures signatures;
    return signatures;
}

}  // namespace lumora::platform
