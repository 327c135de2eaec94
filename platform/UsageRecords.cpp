#include "platform/UsageRecords.h"

namespace lumora::platform {
namespace {

class NoUsageRecords final : public UsageRecords {
  public:
    std::optional<double> lastUsed(const std::string&) const override { return std::nullopt; }
};

}  // namespace

const UsageRecords& UsageRecords::system() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& records = *new const NoUsageRecords();
    return records;
}

}  // namespace lumora::platform
