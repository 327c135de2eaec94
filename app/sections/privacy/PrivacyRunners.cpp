/*
 * Carries out a permission reset in one of two ways: by appending the equivalent command line to a
 * log, or by handing the request to a callback. Both consult TCCResetPolicy first, and a refused
 * request returns before anything is written or sent. Neither runner changes its own members
 * during a reset.
 */
#include "app/sections/privacy/PrivacyRunners.h"

#include <fcntl.h>
#include <unistd.h>

#include "helper-protocol/TCCResetPolicy.h"

namespace lumora::app {

std::optional<std::string> SandboxTCCRunner::line(engine::TCCStore store,
                                                  const std::string& service,
                                                  const std::string& bundleID) {
    auto arguments = helper_protocol::TCCResetPolicy::arguments(service, bundleID);
    if (!arguments) return std::nullopt;
    std::string text = std::string(engine::rawValue(store)) + ": tccutil";
    for (const std::string& argument : *arguments) text += " " + argument;
    return text + "\n";
}

engine::TCCResetOutcome SandboxTCCRunner::reset(const std::string& service,
                                                const std::string& bundleID) const {
    std::optional<std::string> text = line(store_, service, bundleID);
    if (!text) return engine::TCCResetOutcome::refused();
    // One append-mode write: two resets that meet, even before the file exists, both keep
    // their line.
    int fd = ::open(log_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) {
        // The result is named only to quiet warnings about an ignored return value; the outcome
        // does not depend on it.
        [[maybe_unused]] ssize_t written = ::write(fd, text->data(), text->size());
        ::close(fd);
    }
    return engine::TCCResetOutcome::reset();
}

engine::TCCResetOutcome HelperTCCRunner::reset(const std::string& service,
                                               const std::string& bundleID) const {
    // The test runs opposite to the one in line(): here a returned value is the reason for
    // refusal, while there a missing value is.
    if (helper_protocol::TCCResetPolicy::validate(service, bundleID))
        return engine::TCCResetOutcome::refused();
    // A returned text means failure and is passed on as the outcome's message; no value means
    // success.
    if (std::optional<std::string> error = call_(service, bundleID))
        return engine::TCCResetOutcome::failed(*error);
    return engine::TCCResetOutcome::reset();
}

}  // namespace lumora::app
