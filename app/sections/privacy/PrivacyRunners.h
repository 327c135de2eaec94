// The two reset runners of the application: the test-mode one, which only records the call
// in a log, and the one that asks the privileged helper to reset a system-store permission.
//
// `SandboxTCCRunner` appends "<store>: tccutil reset <service> <bundle id>\n" to its log with
// one append-mode write, creating the file when missing, so lines of resets that meet are never
// lost or mixed; a log that cannot be written does not fail the reset. A link in the log's
// place is not followed. `HelperTCCRunner` checks the reset policy first and sends nothing it
// refuses; the helper's own text, or "Помощник не отвечает", fails the reset. Both are
// blocking and may run on any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/privacy/TCCEntry.h"
#include "engine/privacy/TCCResetRunning.h"

namespace lumora::app {

class SandboxTCCRunner : public engine::TCCResetRunning {
  public:
    SandboxTCCRunner(std::string log, engine::TCCStore store)
        : log_(std::move(log)), store_(store) {}

    const std::string& log() const { return log_; }
    engine::TCCStore store() const { return store_; }

    // The line recorded for an accepted reset; none when the policy refuses it.
    static std::optional<std::string> line(engine::TCCStore store, const std::string& service,
                                           const std::string& bundleID);

    engine::TCCResetOutcome reset(const std::string& service,
                                  const std::string& bundleID) const override;

  private:
    std::string log_;
    engine::TCCStore store_;
};

class HelperTCCRunner : public engine::TCCResetRunning {
  public:
    // The privileged call: the helper's error text, none on success.
    using Call = std::function<std::optional<std::string>(const std::string& service,
                                                          const std::string& bundleID)>;
    explicit HelperTCCRunner(Call call) : call_(std::move(call)) {}

    engine::TCCResetOutcome reset(const std::string& service,
                                  const std::string& bundleID) const override;

  private:
    Call call_;
};

}  // namespace lumora::app
