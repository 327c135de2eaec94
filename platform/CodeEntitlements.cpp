#include "platform/CodeEntitlements.h"

#include "platform/PropertyListBuilder.h"

namespace lumora::platform {
namespace {

class NoCodeEntitlements final : public CodeEntitlements {
  public:
    PropertyList entitlements(const std::string&) const override { return emptyDictionary(); }
};

}  // namespace

const CodeEntitlements& CodeEntitlements::system() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& entitlements = *new const NoCodeEntitlements();
    return entitlements;
}

PropertyList CodeEntitlements::emptyDictionary() {
    PropertyListBuilder builder;
    builder.open(PropertyList::Type::dictionary);
    builder.close();
    return *builder.finish();
}

}  // namespace lumora::platform
