// Resetting one privacy permission of one application, and the runners that do it.
//
// A runner takes the short service name (without "kTCCService") and the bundle identifier and
// answers an outcome that carries the text to show; it never throws. `TCCUtilRunner` runs the
// system tool with the arguments of the permission-reset policy and nothing else;
// `DryRunTCCRunner` only applies the policy. Texts are looked up in the engine's localisation
// table when the outcome is made. Blocking.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/privacy/ProcessLaunching.h"

namespace lumora::engine {

class TCCResetOutcome {
  public:
    // `needsHelper`: a permission of the system's store with no privileged runner to reset it.
    enum class Kind { failed, reset, needsHelper };

    static TCCResetOutcome failed(std::string text) { return {Kind::failed, std::move(text)}; }
    static TCCResetOutcome reset() { return {Kind::reset, {}}; }
    static TCCResetOutcome needsHelper();
    // The policy's refusal: the permission can only be changed in System Settings.
    static TCCResetOutcome refused();

    Kind kind() const { return kind_; }
    // What to show; empty only for `reset`.
    const std::string& text() const { return text_; }

    bool operator==(const TCCResetOutcome&) const = default;

  private:
    TCCResetOutcome(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
    Kind kind_;
    std::string text_;
};

class TCCResetRunning {
  public:
    virtual ~TCCResetRunning() = default;
    virtual TCCResetOutcome reset(const std::string& service,
                                  const std::string& bundleID) const = 0;
};

class TCCUtilRunner : public TCCResetRunning {
  public:
    // `tool` is the policy's tool path unless a test puts a stand-in elsewhere.
    explicit TCCUtilRunner(std::shared_ptr<const ProcessLaunching> launcher,
                           std::string tool = std::string(defaultTool()));

    // Refused by the policy, the tool is not run; status 0 is `reset` whatever it printed;
    // another status fails with its output, or a fixed text when it printed nothing.
    TCCResetOutcome reset(const std::string& service, const std::string& bundleID) const override;

    const std::shared_ptr<const ProcessLaunching>& launcher() const { return launcher_; }
    static std::string_view defaultTool();

  private:
    std::shared_ptr<const ProcessLaunching> launcher_;
    std::string tool_;
};

class DryRunTCCRunner : public TCCResetRunning {
  public:
    // `reset` when the policy accepts; nothing is run or recorded.
    TCCResetOutcome reset(const std::string& service, const std::string& bundleID) const override;
};

}  // namespace lumora::engine
