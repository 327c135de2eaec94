#include "app/sections/privacy/PrivacyRunners.h"

#include <fcntl.h>
#include <unistd.h>

#include "helper-protocol/TCCResetPolicy.h"

namespace lumora::app {

std::optional<std::string> SandboxTCCRunner::line(kit::TCCStore store, const std::string& service,
                                                  const std::string& bundleID) {
    auto arguments = xpc::TCCResetPolicy::arguments(service, bundleID);
    if (!arguments) return std::nullopt;
    std::string text = std::string(kit::rawValue(store)) + ": tccutil";
    for (const std::string& argument : *arguments) text += " " + argument;
    return text + "\n";
}

kit::TCCResetOutcome SandboxTCCRunner::reset(const std::string& service,
                                             const std::string& bundleID) const {
    std::optional<std::string> text = line(store_, service, bundleID);
    if (!text) return kit::TCCResetOutcome::refused();
    // One append-mode write: two resets that meet, even before the file exists, both keep
    // their line.
    int fd = ::open(log_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) {
        [[maybe_unused]] ssize_t written = ::write(fd, text->data(), text->size());
        ::close(fd);
    }
    return kit::TCCResetOutcome::reset();
}

kit::TCCResetOutcome HelperTCCRunner::reset(const std::string& service,
                                            const std::string& bundleID) const {
    if (xpc::TCCResetPolicy::validate(service, bundleID)) return kit::TCCResetOutcome::refused();
    if (std::optional<std::string> error = call_(service, bundleID))
        return kit::TCCResetOutcome::failed(*error);
    return kit::TCCResetOutcome::reset();
}

}  // namespace lumora::app
