// The rules database the application ships, opened once at start-up before any window: the
// resource "rules.dat", or "database.sqlite" only when there is no "rules.dat". A "rules.dat"
// that fails to open is final. Without a database there is no application model: the window
// shows the failure with the error's text, or a fixed text when neither resource exists.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::engine {
class Database;
}

namespace lumora::app {

struct MainBundle;

struct BundledDatabase {
    static constexpr std::string_view missing =
        "rules.dat / database.sqlite is not in the app bundle";

    std::shared_ptr<const engine::Database> database;
    std::optional<std::string> failure;  // the error's text, when one was met

    // What the failure view shows; empty while there is a database.
    std::string failureReason() const;
};

BundledDatabase loadBundledDatabase(const MainBundle& bundle);

}  // namespace lumora::app
