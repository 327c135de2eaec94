/*
 * Turns a request to switch one item into a fresh check and then a single action. The item's own
 * fields are tested first, which reads no file; after that the property list is read again,
 * because it may have changed since the item was listed. The kind then picks the route, and both
 * routes report an optional failure text that becomes the outcome.
 */
#include "engine/startup/StartupToggler.h"

#include "engine/startup/StartupToggleRules.h"
#include "helper-protocol/LaunchJobPlan.h"
#include "helper-protocol/LaunchJobPolicy.h"
#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

// The presence of a failure counts, not its text: an empty reason is still a failure.
StartupToggleOutcome outcome(const std::optional<std::string>& failure) {
    return failure ? StartupToggleOutcome::failed(*failure) : StartupToggleOutcome::done();
}

}  // namespace

StartupToggleOutcome StartupToggler::setEnabled(bool enabled, const StartupItem& item) const {
    if (item.toggleBlock || item.source != StartupSource::launchJob || !item.label)
        return StartupToggleOutcome::notAllowed();
    const std::string& label = *item.label;
    std::string plistPath = platform::path::plain(item.url);

    switch (item.kind) {
        case StartupKind::systemAgent:
        case StartupKind::systemDaemon: {
            helper_protocol::LaunchJobFacts facts =
                StartupToggleRules::toggleFacts(plistPath, label, true);
            if (!StartupToggleRules::privilegedToggleAllowed(label, facts, systemRoot))
                return StartupToggleOutcome::notAllowed();
            // Asked only after the rule has accepted the job, so a refused job answers
            // `notAllowed` even when there is no privileged switch.
            if (!privileged) return StartupToggleOutcome::needsHelper();
            return outcome(privileged->setLaunchJob(label, plistPath, enabled));
        }
        case StartupKind::userAgent: {
            // Without filling in, the item's label is not put in place of one that could not be
            // read.
            helper_protocol::LaunchJobFacts facts =
                StartupToggleRules::toggleFacts(plistPath, label, false);
            if (!launchctl || !helper_protocol::SafetyPolicy::userLaunchJobToggleAllowed(
                                  label, facts, platform::path::plain(home)))
                return StartupToggleOutcome::notAllowed();
            // No stop token is passed, so the runner's default applies and the caller cannot cut a
            // switch short between its steps.
            auto run = [this](const helper_protocol::LaunchJobPlan::Arguments& arguments) {
                return launchctl->run(arguments);
            };
            return outcome(helper_protocol::LaunchJobPlan::apply(item.domain(uid), label, plistPath,
                                                                 enabled, run));
        }
        case StartupKind::loginItem:
            return StartupToggleOutcome::notAllowed();
    }
    return StartupToggleOutcome::notAllowed();
}

}  // namespace lumora::engine
