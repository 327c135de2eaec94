// Why registering or unregistering the helper failed, by kind, with the system's own words where
// it gave any (a tool's first error line). The interface shows a text of its own per kind, in
// the interface language, the system's words beside it only where there are some; the log keeps
// the kind and the words in English.
#pragma once

#include <QString>

#include <string>

namespace lumora::app {

struct HelperFailure {
    enum class Kind {
        notApproved,    // the administrator's approval was not given (the dialog dismissed)
        notAuthorised,  // polkit refused the request
        installFailed,  // the install script ended with an error
        noPolkit,       // pkexec cannot be run
        testMode,       // test mode uses no helper
    };

    Kind kind;
    std::string detail;  // the system's words; empty where it gave none
    int exitStatus = 0;  // the install script's, when it ended with an error

    bool operator==(const HelperFailure&) const = default;
};

// The interface's text for the failure, with the system's words beside it when there are some.
QString helperFailureText(const HelperFailure& failure);
// The failure for the log.
std::string helperFailureLogText(const HelperFailure& failure);

}  // namespace lumora::app
