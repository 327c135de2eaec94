#include "platform/ApplicationRegistry.h"

namespace lumora::platform {
namespace {

class NoApplicationRegistry final : public ApplicationRegistry {
  public:
    std::optional<std::vector<std::string>> applicationPaths(const std::string&) const override {
        return std::nullopt;
    }
};

}  // namespace

const ApplicationRegistry& ApplicationRegistry::system() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& registry = *new const NoApplicationRegistry();
    return registry;
}

}  // namespace lumora::platform
