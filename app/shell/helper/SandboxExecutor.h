// The privileged executor of test mode: removes, in this process and for good, only what lies
// strictly below the sandbox's root.
//
// A path is inside when its text begins with the root's path and "/" (exact, letter case
// counts), holds no "." or ".." component, and its folder, followed through its symbolic
// links, still lies at or below the root followed through its own; the root itself is outside,
// and a root that is or leads to "/" has no inside.
// Anything else is refused with "Outside the sandbox" and left alone. An inside item is removed
// from its folder opened once (AnchoredFiles), so a link is removed as the link, and only when it
// is the item listed there, where one was (else it is left, answered `changed`); the system's
// text of a failed removal is that path's reason, with the kind of its error. The Trash flag is
// accepted and ignored, and no launch job is unloaded: only its property list is removed. Holds no
// state; blocking.
#pragma once

#include <string>

#include "engine/removal/PrivilegedExecutor.h"

namespace lumora::app {

class SandboxExecutor : public engine::PrivilegedExecutor {
  public:
    static constexpr std::string_view outside = "Outside the sandbox";

    explicit SandboxExecutor(std::string root) : root_(std::move(root)) {}

    const std::string& root() const { return root_; }

    Failures removeItems(const std::vector<std::string>& paths, const Listed& listed,
                         bool toTrash) override;
    Failures removeChosen(const std::vector<std::string>& paths, const Listed& listed,
                          bool toTrash) override;
    std::optional<std::string> unloadLaunchDaemon(
        const std::string& label, const std::string& plistPath,
        const std::optional<platform::ItemIdentity>& listed, bool toTrash) override;

  private:
    // None when removed, else why not.
    std::optional<Failure> remove(const std::string& path,
                                  const std::optional<platform::ItemIdentity>& listed) const;

    std::string root_;
};

}  // namespace lumora::app
