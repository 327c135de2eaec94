// The privileged operations as requests to the helper: the cleaner's privileged executor, the
// switch of system launch jobs and the reset of a system-store permission.
//
// Each operation is one request through the helper caller with its own time-out (removals
// 600 s, the others 30 s) and answers the helper's reply unchanged: the helper's refusals are
// ordinary replies. When there is no reply (time-out, no connection, a refused connection) the
// single operation fails with "Помощник не отвечает", and so does every path of a removal;
// except that after a request that went out and was not answered, a path that is gone (looked
// at without following a symbolic link) counts as removed: the helper may have gone on after
// the time-out. An empty removal sends nothing.
// Blocking; holds no state beyond the caller and may serve several threads at once.
#pragma once

#include "app/shell/helper/HelperCaller.h"
#include "engine/removal/PrivilegedExecutor.h"

namespace lumora::app {

class XPCExecutor : public engine::PrivilegedExecutor {
  public:
    static constexpr double removalTimeout = 600;
    static constexpr double operationTimeout = 30;

    explicit XPCExecutor(HelperCaller caller) : caller_(std::move(caller)) {}

    // "Помощник не отвечает" in the interface language.
    static std::string fallbackText();

    Failures removeItems(const std::vector<std::string>& paths, bool toTrash) override;
    Failures removeChosen(const std::vector<std::string>& paths, bool toTrash) override;
    std::optional<std::string> unloadLaunchDaemon(const std::string& label,
                                                  const std::string& plistPath,
                                                  bool toTrash) override;
    std::optional<std::string> setLaunchJob(const std::string& label, const std::string& plistPath,
                                            bool enabled);
    std::optional<std::string> resetPrivacyPermission(const std::string& service,
                                                      const std::string& bundleID);

  private:
    Failures removal(helper_protocol::HelperOperation op, const std::vector<std::string>& paths,
                     bool toTrash) const;
    std::optional<std::string> single(helper_protocol::HelperRequest request) const;

    HelperCaller caller_;
};

}  // namespace lumora::app
