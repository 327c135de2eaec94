// What the application shows after trying to register the helper.
#pragma once

#include <optional>
#include <string>

namespace lumora::helper_protocol {

struct HelperRegistration {
    // The registration error is shown only when the helper neither runs nor merely waits for
    // the user's approval.
    static std::optional<std::string> errorToShow(const std::optional<std::string>& thrown,
                                                  bool awaitingApproval, bool enabled) {
        if (thrown && !awaitingApproval && !enabled) return thrown;
        return std::nullopt;
    }
};

}  // namespace lumora::helper_protocol
