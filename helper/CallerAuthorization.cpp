/*
 * Turns a helper request into what polkit is asked and turns polkit's answer into text. The
 * request's paths are made fit for a dialog and capped in number, then flattened into key and
 * value pairs. Separate lookups give the action to ask for, how long to wait, and the refusal
 * message for an answer. The functions share no mutable state and depend on no call order, except
 * that the pairs are built from details already filled in.
 */
#include "helper/CallerAuthorization.h"

#include <algorithm>

#include "helper/DialogPath.h"
#include "platform/PathRules.h"

namespace lumora::helper {

std::string AskedPath::whole() const {
    // With no name, `path` is already the whole path and is copied as it is; otherwise the name is
    // appended to it as a folder.
    return name.empty() ? std::string(path) : platform::path::appending(path, name);
}

// `items` is taken as the caller gives it and is not checked against the number of paths, so the
// two may differ.
AuthorizationDetails AuthorizationDetails::of(std::string request, std::size_t items,
                                              std::span<const std::string> paths) {
    AuthorizationDetails details{std::move(request), items, {}, 0};
    // The smaller of the two counts keeps `first(named)` inside the span and the subtraction below
    // from wrapping. With a budget of 8, ten paths give 8 named and 2 unnamed; three give 3 and 0.
    const std::size_t named = std::min(paths.size(), pathBudget);
    // A path may hold line breaks or direction marks that would pass for text of the dialog's
    // own or turn it around.
    for (const std::string& path : paths.first(named)) details.paths.push_back(dialogPath(path));
    details.unnamed = paths.size() - named;
    return details;
}

AuthorizationDetails AuthorizationDetails::of(std::string request, std::size_t items,
                                              std::span<const AskedPath> paths) {
    AuthorizationDetails details{std::move(request), items, {}, 0};
    const std::size_t named = std::min(paths.size(), pathBudget);
    // `whole()` returns a temporary string, which lives until the end of the full statement, long
    // enough for `dialogPath` to read it through a view.
    for (const AskedPath& path : paths.first(named))
        details.paths.push_back(dialogPath(path.whole(), path.sent));
    details.unnamed = paths.size() - named;
    return details;
}

std::vector<std::pair<std::string, std::string>> AuthorizationDetails::pairs() const {
    std::vector<std::pair<std::string, std::string>> out = {{"request", request},
                                                            {"items", std::to_string(items)}};
    // Keys count from one and the first carries no number: index 0 gives "path", index 1 gives
    // "path2".
    for (std::size_t i = 0; i < paths.size(); ++i)
        out.emplace_back(i == 0 ? "path" : "path" + std::to_string(i + 1), paths[i]);
    if (unnamed > 0) out.emplace_back("more", std::to_string(unnamed));
    return out;
}

std::optional<std::string_view> actionFor(helper_protocol::HelperOperation op) {
    using helper_protocol::HelperOperation;
    // Without a default label, a compiler that checks switches over enumerations can point out an
    // operation added but not listed here.
    switch (op) {
        case HelperOperation::removeItems:
            return "com.zelto.Lumora.Helper.remove-items";
        case HelperOperation::removeChosenItems:
            return "com.zelto.Lumora.Helper.remove-chosen-items";
        case HelperOperation::unloadLaunchDaemon:
            return "com.zelto.Lumora.Helper.unload-launch-daemon";
        case HelperOperation::resetPrivacyPermission:
            return "com.zelto.Lumora.Helper.reset-privacy-permission";
        case HelperOperation::setLaunchJob:
            return "com.zelto.Lumora.Helper.set-launch-job";
        case HelperOperation::version:
        case HelperOperation::setMotionSensor:
            return std::nullopt;
    }
    return std::nullopt;
}

std::string refusalText(AuthorizationAnswer answer) {
    switch (answer) {
        case AuthorizationAnswer::authorized:
            return {};
        case AuthorizationAnswer::refused:
            return "Not authorized: the administrator's approval was refused";
        case AuthorizationAnswer::dismissed:
            return "Not authorized: the authentication dialog was dismissed";
        case AuthorizationAnswer::unavailable:
            return "Not authorized: polkit is not available to ask for the administrator's "
                   "approval";
        case AuthorizationAnswer::timedOut:
            return "Not authorized: polkit gave no answer in time";
        case AuthorizationAnswer::withdrawn:
            return "Not authorized: the request was withdrawn before the administrator's "
                   "decision";
        case AuthorizationAnswer::callerGone:
            return "Not authorized: the process that connected has exited";
    }
    // Reached only by a value outside the enumerators, so that even then the text is not empty, as
    // it is for `authorized`.
    return "Not authorized";
}

std::chrono::milliseconds authorizationTimeout(helper_protocol::HelperOperation op) {
    // The application waits 600 s for a removal and 30 s for any other request.
    bool removal = op == helper_protocol::HelperOperation::removeItems ||
                   op == helper_protocol::HelperOperation::removeChosenItems;
    // Leaves 60 s of the application's 600 s for a removal, and 5 s of its 30 s otherwise; a
    // change to either wait there needs one here.
    return removal ? std::chrono::milliseconds(540'000) : std::chrono::milliseconds(25'000);
}

}  // namespace lumora::helper
