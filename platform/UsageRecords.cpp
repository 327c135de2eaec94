#include "platform/UsageRecords.h"

namespace lumora::platform {
namespace {

class NoUsageRecords final : public UsageRecords {
  public:
    std::optional<double> lastUsed(const std::string&) const override { return std::nullopt; }
};

}  // namespace

const UsageRecords& UsageRecords::system() {
    static const NoUsageRecords records;
    return records;
}

}  // namespace lumora::platform
