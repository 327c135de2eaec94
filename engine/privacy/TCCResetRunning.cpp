/*
 * Turns a service and a bundle identifier into a run of tccutil, and the way it ends into an
 * outcome to show. Both runners ask the reset policy for arguments first and answer its refusal
 * when there are none, so a dry run accepts and refuses the same pairs as a real one.
 */
#include "engine/privacy/TCCResetRunning.h"

#include "engine/core/Localization.h"
#include "helper-protocol/TCCResetPolicy.h"
#include "platform/Text.h"

namespace lumora::engine {

TCCResetOutcome TCCResetOutcome::needsHelper() {
    return {Kind::needsHelper, Localization::text("Нужен помощник для системных разрешений")};
}

TCCResetOutcome TCCResetOutcome::refused() {
    return failed(Localization::text("Это разрешение Lumora изменить не может"));
}

TCCUtilRunner::TCCUtilRunner(std::shared_ptr<const ProcessLaunching> launcher, std::string tool)
    : launcher_(std::move(launcher)), tool_(std::move(tool)) {}

std::string_view TCCUtilRunner::defaultTool() {
    return helper_protocol::TCCResetPolicy::toolPath;
}

TCCResetOutcome TCCUtilRunner::reset(const std::string& service,
                                     const std::string& bundleID) const {
    auto arguments = helper_protocol::TCCResetPolicy::arguments(service, bundleID);
    if (!arguments) return TCCResetOutcome::refused();
    // A null launcher counts as a tool that could not be started: both leave `result` empty and
    // end in the same failure text.
    auto result = launcher_ ? launcher_->run(tool_, *arguments) : std::nullopt;
    if (!result) return TCCResetOutcome::failed(Localization::text("Не удалось запустить tccutil"));
    if (result->status == 0) return TCCResetOutcome::reset();
    // Trimmed again: a launcher other than the system's may hand back untrimmed output.
    if (std::string output = platform::text::trimmed(result->output); !output.empty())
        return TCCResetOutcome::failed(std::move(output));
    // Reached only when the output is blank after trimming, so that a failure does not show an
    // empty message.
    return TCCResetOutcome::failed(Localization::text("tccutil завершился с ошибкой"));
}

TCCResetOutcome DryRunTCCRunner::reset(const std::string& service,
                                       const std::string& bundleID) const {
    if (helper_protocol::TCCResetPolicy::arguments(service, bundleID))
        return TCCResetOutcome::reset();
    return TCCResetOutcome::refused();
}

}  // namespace lumora::engine
