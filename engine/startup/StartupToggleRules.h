// Which launch jobs this program may switch, as the scanner marks them and the toggler checks
// them again at the moment of switching.
//
// A user agent is judged by the user-agent rule of the launch-job policy; a system agent or
// daemon by the privileged rule, which in test mode (a system root other than "/") judges a job
// below the test root as if it lay at its real place and belonged to root. A property list
// only root may read is judged by its place and ownership alone: its label cannot be read
// here, so whoever acts on it must check the label against the file with root's rights (the
// helper does; see LaunchJobSwitching).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/startup/StartupItem.h"
#include "helper-protocol/LaunchJobFacts.h"

namespace lumora::engine::StartupToggleRules {

// The facts of the property list as read. With `fillUnreadable`, a regular file this user may
// not read keeps its file facts, takes `label` as its label and has no program facts.
helper_protocol::LaunchJobFacts toggleFacts(const std::string& plistPath, const std::string& label,
                                            bool fillUnreadable);

// Whether the helper would switch the job; below a test root the facts are first moved to the
// job's real place (the test root's path cut off), owned by root, without program integrity.
// A property list outside the test root is refused.
bool privilegedToggleAllowed(std::string_view label, const helper_protocol::LaunchJobFacts& facts,
                             std::string_view systemRoot);

// `systemSettings` for everything but a launch job of a launch-job folder; for those
// `protected_` when the rule of their kind refuses them, else none.
std::optional<StartupToggleBlock> toggleBlock(const StartupItem& item, std::string_view home,
                                              std::string_view systemRoot);

}  // namespace lumora::engine::StartupToggleRules
