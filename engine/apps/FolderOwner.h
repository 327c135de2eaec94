// Who owns a Library item: an installed application, a maker with several applications, a
// removed application, a shared component, a developer tool, or the operating system.
//
// Equal and hashable over the case and its payload. Findings are grouped by `groupKey()`.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "engine/apps/InstalledApp.h"
#include "engine/apps/Vendor.h"

namespace lumora::engine {

class FolderOwner {
  public:
    enum class Kind { app, vendor, removed, shared, developerTool, macOS };

    // An application that is not installed any more.
    struct Removed {
        std::string name;
        std::optional<std::string> bundleID;
        // The installed application of which this is an older version or a namesake.
        std::optional<InstalledApp> olderVersionOf;
        // The rules or an installed newer version vouch for it, not only the shape of a name.
        bool isConfirmed = false;

        bool operator==(const Removed&) const = default;
    };

    static FolderOwner app(InstalledApp app) { return FolderOwner(std::move(app)); }
    static FolderOwner vendor(Vendor vendor) { return FolderOwner(std::move(vendor)); }
    static FolderOwner removed(Removed removed) { return FolderOwner(std::move(removed)); }
    static FolderOwner shared(std::string name) { return FolderOwner(Shared{std::move(name)}); }
    static FolderOwner developerTool(std::string name) {
        return FolderOwner(Tool{std::move(name)});
    }
    static FolderOwner macOS() { return FolderOwner(MacOS{}); }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    // The payload of the case, or null for another case.
    const InstalledApp* asApp() const { return std::get_if<InstalledApp>(&value_); }
    const Vendor* asVendor() const { return std::get_if<Vendor>(&value_); }
    const Removed* asRemoved() const { return std::get_if<Removed>(&value_); }
    // The shared component's or the developer tool's name; null for the other cases.
    const std::string* componentName() const;
    const std::string* toolName() const;

    // "app:<identifier>", "vendor:<prefix>", "removed:<identifier or name>" (lower-cased where
    // the identifier or name is), "shared:<name>", "tools" or "macos".
    std::string groupKey() const;

    bool operator==(const FolderOwner&) const = default;

  private:
    struct Shared {
        std::string name;
        bool operator==(const Shared&) const = default;
    };
    struct Tool {
        std::string name;
        bool operator==(const Tool&) const = default;
    };
    struct MacOS {
        bool operator==(const MacOS&) const = default;
    };
    using Value = std::variant<InstalledApp, Vendor, Removed, Shared, Tool, MacOS>;

    template <typename T>
    explicit FolderOwner(T value) : value_(std::move(value)) {}

    Value value_;
    friend struct std::hash<FolderOwner>;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::FolderOwner> {
    std::size_t operator()(const lumora::engine::FolderOwner& owner) const noexcept;
};
