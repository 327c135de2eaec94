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
    static const NoApplicationRegistry registry;
    return registry;
}

}  // namespace lumora::platform
