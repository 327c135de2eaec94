// The displayable client of a permission row, and the resolver that makes one from the row's
// client string.
//
// An application named by bundle identifier is looked up through an application locator; when
// it is gone, a name the rules database knows may stand in (`knownName`). A program named by
// path is shown by its file name, with its icon from the application bundle that encloses it
// (the outermost one), else from the file itself. Values; safe to use from any thread, the
// locator and `knownName` included.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/privacy/AppLocating.h"
#include "engine/privacy/TCCEntry.h"

namespace lumora::engine {

struct PrivacyClient {
    enum class Kind { app, path };

    std::string id;  // the row's client string, unchanged
    Kind kind = Kind::app;
    std::string name;
    std::optional<std::string> iconURL;  // the file or bundle whose icon is shown
    bool isInstalled = false;            // the application was found, or the path exists

    // `id` for an application, none for a path.
    std::optional<std::string> bundleID() const;
    // Installed, or an application whose name came from the rules (differs from `id`).
    bool isNameKnown() const;
    // An application whose identifier is "com.apple" or begins "com.apple.", in any case.
    bool isApple() const;

    bool operator==(const PrivacyClient&) const = default;
};

class PrivacyClientResolver {
  public:
    using KnownName = std::function<std::optional<std::string>(const std::string& bundleID)>;

    PrivacyClientResolver(std::shared_ptr<const AppLocating> locator, KnownName knownName = {});

    // Never fails; may touch the file system and the locator, so run it off the GUI thread.
    PrivacyClient resolve(const std::string& client, TCCClientType type) const;

    // The bundle containing `path` (the outermost part ending in ".app", when it is not the
    // last part); none when there is none.
    static std::optional<std::string> enclosingApplication(const std::string& path);
    // The bundle's name as shown: its file name without ".app", else without its extension.
    static std::string displayName(const std::string& bundlePath);

    const std::shared_ptr<const AppLocating>& locator() const { return locator_; }
    const KnownName& knownName() const { return knownName_; }

  private:
    PrivacyClient resolveApp(const std::string& bundleID) const;
    static PrivacyClient resolvePath(const std::string& path);

    std::shared_ptr<const AppLocating> locator_;
    KnownName knownName_;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::PrivacyClient> {
    std::size_t operator()(const lumora::engine::PrivacyClient& client) const noexcept;
};
