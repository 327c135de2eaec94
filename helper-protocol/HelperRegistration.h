// What the application shows after trying to register the helper.
#pragma once

#include <optional>
#include <string>

namespace lumora::helper_protocol {

struct HelperRegistration {
    // The registration error is shown only when the helper neither runs nor merely waits for
    // the user's approval.
    template <class Error>
    static std::optional<Error> errorToShow(const std::optional<Error>& thrown,
                                            bool awaitingApproval, bool enabled) {
        if (thrown && !awaitingApproval && !enabled) return thrown;
        return std::nullopt;
    }
};

}  // namespace lumora::helper_protocol
