#pragma once
// Asking a helper its version, the call the helper's tests make to see who answers and how.
#include <string>
#include <variant>

#include "helper-protocol/HelperConnection.h"

namespace lumora::testing {

// The version the helper answers over the connection `opened`; why there is none otherwise
// ("refused: …" when it did not open, "failed: …" when the call failed).
inline std::string versionOver(
    std::variant<helper_protocol::HelperConnection, helper_protocol::HelperCallFailure> opened) {
    using namespace helper_protocol;
    if (auto* f = std::get_if<HelperCallFailure>(&opened)) return "refused: " + f->reason;
    HelperRequest request;
    request.op = HelperOperation::version;
    auto answer = std::get<HelperConnection>(opened).call(request);
    if (auto* f = std::get_if<HelperCallFailure>(&answer)) return "failed: " + f->reason;
    return std::get<std::string>(std::get<HelperReplyValue>(answer));
}

}  // namespace lumora::testing
