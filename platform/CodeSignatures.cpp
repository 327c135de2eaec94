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
    // Never destroyed: a read left running at exit may still ask.
    static const auto& signatures = *new const NoCodeSignatures();
    return signatures;
}

}  // namespace lumora::platform
