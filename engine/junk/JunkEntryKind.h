// What a junk entry is, or who owns a group of them: it chooses the entry's icon and caption.
//
// Equal and hashable over the case and its payload (texts exactly, paths by value, lists element
// by element).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumora::engine {

class JunkEntryKind {
  public:
    enum class Case { folder, file, app, vendor, system, developerTools };

    // Owned by this application; its bundle when one is known.
    struct App {
        std::string bundleID;
        std::optional<std::string> appURL;
        bool operator==(const App&) const = default;
    };
    // Owned by a maker; bundles of some of its applications.
    struct Vendor {
        std::string name;
        std::vector<std::string> appURLs;
        bool operator==(const Vendor&) const = default;
    };

    // A folder (the default).
    JunkEntryKind() = default;

    static JunkEntryKind folder() { return JunkEntryKind(); }
    static JunkEntryKind file() { return JunkEntryKind(File{}); }
    static JunkEntryKind app(std::string bundleID, std::optional<std::string> appURL) {
        return JunkEntryKind(App{std::move(bundleID), std::move(appURL)});
    }
    static JunkEntryKind vendor(std::string name, std::vector<std::string> appURLs) {
        return JunkEntryKind(Vendor{std::move(name), std::move(appURLs)});
    }
    static JunkEntryKind system() { return JunkEntryKind(System{}); }
    static JunkEntryKind developerTools() { return JunkEntryKind(Tools{}); }

    Case kind() const { return static_cast<Case>(value_.index()); }
    // The payload of the case, or null for another case.
    const App* asApp() const { return std::get_if<App>(&value_); }
    const Vendor* asVendor() const { return std::get_if<Vendor>(&value_); }

    bool operator==(const JunkEntryKind&) const = default;

  private:
    struct Folder {
        bool operator==(const Folder&) const = default;
    };
    struct File {
        bool operator==(const File&) const = default;
    };
    struct System {
        bool operator==(const System&) const = default;
    };
    struct Tools {
        bool operator==(const Tools&) const = default;
    };

    template <typename T>
    explicit JunkEntryKind(T value) : value_(std::move(value)) {}

    std::variant<Folder, File, App, Vendor, System, Tools> value_;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::JunkEntryKind> {
    std::size_t operator()(const lumora::engine::JunkEntryKind& kind) const noexcept;
};
