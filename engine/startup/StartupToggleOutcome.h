// What one switch of a startup item came to: `failed` with the reason to show, `done`,
// `notAllowed` (this program may not switch the item; nothing was tried) or `needsHelper` (a
// system job passed the check but no privileged switch is there). Equal when the case and the
// text are.
#pragma once

#include <string>
#include <utility>

namespace lumora::engine {

class StartupToggleOutcome {
  public:
    enum class Kind { failed, done, notAllowed, needsHelper };

    static StartupToggleOutcome failed(std::string text) { return {Kind::failed, std::move(text)}; }
    static StartupToggleOutcome done() { return {Kind::done, {}}; }
    static StartupToggleOutcome notAllowed() { return {Kind::notAllowed, {}}; }
    static StartupToggleOutcome needsHelper() { return {Kind::needsHelper, {}}; }

    Kind kind() const { return kind_; }
    // The reason of a failure; empty for the other cases.
    const std::string& text() const { return text_; }

    bool operator==(const StartupToggleOutcome&) const = default;

  private:
    StartupToggleOutcome(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
    Kind kind_;
    std::string text_;
};

}  // namespace lumora::engine
