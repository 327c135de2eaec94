// The privileged operations as requests to the helper: the cleaner's privileged executor, the
// switch of system launch jobs and the reset of a system-store permission.
//
// Each operation is one request through the helper caller with its own time-out (removals
// 600 s, the others 30 s), a removal's paths and an unload's property list sent with what was
// listed there, or where nothing was, with the item as seen just before (the helper takes
// nothing undescribed: an item that cannot be seen fails with the system's text for why, its
// kind, and is not sent), and answers the helper's reply unchanged, its failures with their
// kinds: the helper's refusals are ordinary replies. When there is no reply (time-out, no
// connection, a refused connection) the single operation fails with "Помощник не отвечает",
// and so does every path of a removal; except for a run of paths that went out and was not
// answered, since the helper may have gone on: the run waits `lateAnswerGrace` past its
// time-out, and a reply then is its answer; failing that, each path is judged by what was
// there just before the run was sent and what is there now (looked at without following a
// symbolic link): gone since counts as removed, gone before fails as already gone (kind
// `gone`), still there fails as unanswered (the removal may still be going on). An empty
// removal sends nothing; a path no system call could take (platform::path::kernelTakes), which
// the helper would refuse with its whole request, fails at once as too long (`nameTooLong`, the
// system's text as its reason; a single operation answers the interface's words for it) and is
// not sent.
// A removal goes in runs whose answers fit in a frame; where the helper answers that a run holds
// more items to name than one administrator's question shows, those go again in parts that a
// question names whole.
// Blocking; holds no state beyond the caller and may serve several threads at once.
#pragma once

#include "app/shell/helper/HelperCaller.h"
#include "engine/removal/PrivilegedExecutor.h"

namespace lumora::app {

class XPCExecutor : public engine::PrivilegedExecutor {
  public:
    static constexpr double removalTimeout = 600;
    static constexpr double operationTimeout = 30;
    // How long after a removal's time-out its reply is still taken on the same connection.
    static constexpr double lateAnswerGrace = 5;

    explicit XPCExecutor(HelperCaller caller) : caller_(std::move(caller)) {}

    // "Помощник не отвечает" in the interface language.
    static std::string fallbackText();

    Failures removeItems(const std::vector<std::string>& paths, const Listed& listed,
                         bool toTrash) override;
    Failures removeChosen(const std::vector<std::string>& paths, const Listed& listed,
                          bool toTrash) override;
    std::optional<std::string> unloadLaunchDaemon(
        const std::string& label, const std::string& plistPath,
        const std::optional<platform::ItemIdentity>& listed, bool toTrash) override;
    std::optional<std::string> setLaunchJob(const std::string& label, const std::string& plistPath,
                                            bool enabled);
    std::optional<std::string> resetPrivacyPermission(const std::string& service,
                                                      const std::string& bundleID);

  private:
    Failures removal(helper_protocol::HelperOperation op, const std::vector<std::string>& paths,
                     const Listed& listed, bool toTrash) const;
    std::optional<std::string> single(helper_protocol::HelperRequest request) const;

    HelperCaller caller_;
};

}  // namespace lumora::app
