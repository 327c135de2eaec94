// One thing that starts by itself: a launch agent or daemon, a helper application or launch job
// inside an application bundle, or a login item of the user.
//
// A plain value, equal and hashable over all eighteen fields. Paths are plain strings. The
// scanner fills every field but `override` and `isLoaded`, which it reads from launchd last.
// Identifiers: "<kind>:<plist path>" for a launch-job folder's jobs, "loginItem:<path>" for
// items inside applications, "loginItem:legacy:<path>" for the user's login items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/startup/StartupKind.h"
#include "engine/startup/StartupOwner.h"
#include "engine/startup/StartupToggleBlock.h"

namespace lumora::engine {

struct StartupItem {
    std::string id;
    StartupKind kind = StartupKind::loginItem;
    StartupSource source = StartupSource::launchJob;
    // launchd's label; an application's bundle identifier for a helper or a login item that is
    // an application; none for a login item that is no application.
    std::optional<std::string> label;
    std::string name;
    std::string url;  // the property list, the helper bundle or the login item's file
    // As the property list names it, never resolved below the home or the system root.
    std::optional<std::string> program;
    std::optional<std::string> programApp;  // the bundle holding the program, or the item's own
    std::optional<StartupOwner> owner;      // none: nobody could be named, or the system's
    bool runAtLoad = false;
    bool keepAlive = false;
    std::optional<std::int64_t> startInterval;  // seconds, at least 1
    bool hasCalendar = false;
    bool disabledInPlist = false;
    // launchd's override in the item's domain: true disabled, false enabled, none without one.
    std::optional<bool> override;
    bool isLoaded = false;  // launchd knows the job in the item's domain
    bool isBroken = false;  // its program (or a login item's file) is gone
    std::optional<StartupToggleBlock> toggleBlock;

    // Switched on as far as can be told: for a launch job the override, else its own flag; for
    // an item inside an application the override, else whether it is loaded; a login item is on.
    bool isEnabled() const;
    // Switching it needs the helper: system agents and daemons, daemons inside applications.
    bool needsAdmin() const;
    // This program may switch it: a launch job without a block.
    bool canToggle() const;
    // "system" for system daemons and daemons inside applications, else "gui/<uid>".
    std::string domain(std::uint32_t uid) const;
    // Whether the name, label, owner's name, file path or program contains the text, letter case
    // ignored; a text of nothing but spaces and tabs matches everything.
    bool matches(std::string_view text) const;

    bool operator==(const StartupItem&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::StartupItem> {
    std::size_t operator()(const lumora::engine::StartupItem& item) const noexcept;
};
