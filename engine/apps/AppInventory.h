// All installed applications, with the lookup sets the scanners test names against.
//
// A bundle whose Info.plist cannot be read as an application's still counts as installed, under
// its folder's name: it is no application of `apps()`, but its name is in `names()` and the
// name lookups answer for it, so nothing is ever offered as its remains. An immutable value, cheap
// to copy and safe to share between threads (copies share one store). Every lookup ignores letter
// case. The optional outside functions answer for applications that lie outside the scanned
// folders; an inventory scanned without the system's application register has neither, and its
// outside lookups answer nothing.
//
// The scan asks each folder and bundle of the mount it leads to, bounded (MountResponsiveness),
// as a link may lead into a mount that stopped answering: what lies on such a mount is passed
// over and the mount named (`notAnswering`); a bundle passed over so still counts as installed
// under its folder's name, as one that cannot be read.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/apps/InstalledApp.h"
#include "engine/core/TaskContext.h"
#include "platform/ApplicationRegistry.h"

namespace lumora::engine {

// What an inventory scan asks of the machine; tests replace any of them.
struct InventorySources {
    BundleSources bundles;
    const platform::ApplicationRegistry& registry = platform::ApplicationRegistry::system();
};

class AppInventory {
  public:
    using ExternalLookup = std::function<bool(const std::string& bundleID)>;
    // Whether a bundle at the path is to be passed over.
    using Avoiding = std::function<bool(const std::string& bundlePath)>;
    using ExternalApp =
        std::function<std::optional<InstalledApp>(const std::string& bundleID, const Avoiding&)>;

    struct OwnerMatch {
        InstalledApp app;
        bool isVendor = false;  // only the maker matched, not the application itself
        bool operator==(const OwnerMatch&) const = default;
    };

    // No applications and no outside functions.
    AppInventory();
    // Builds the lookup sets. Without `externalLookup` but with `externalApp`, the lookup asks
    // `externalApp` with nothing avoided. `unreadableBundles` are the folder names (without
    // extension) of bundles that did not read as applications; `notAnswering` the mount points
    // that did not answer the scan.
    explicit AppInventory(std::vector<InstalledApp> apps, ExternalLookup externalLookup = {},
                          ExternalApp externalApp = {},
                          std::vector<std::string> unreadableBundles = {},
                          std::set<std::string> notAnswering = {});
    static const AppInventory& empty();

    // Blocking: reads the bundles of the five application and preference-pane folders of the
    // system root and the home folder, up to six folders deep, each bundle once (the first
    // folder wins), in the order met; a bundle that does not read as an application is kept by
    // its folder's name. With `useLaunchServices` the outside functions ask the system's
    // application register.
    static AppInventory scan(const std::string& home, const std::string& systemRoot,
                             bool useLaunchServices, const InventorySources& sources = {},
                             const TaskContext& context = {});
    // The ".app" and ".prefpane" bundles up to `depth` levels below the absolute folder, never
    // looking inside a bundle; hidden entries left out. Each folder is listed on the mount it
    // leads to, asked of `mounts`: one whose mount does not answer adds nothing, and that mount
    // point joins `notAnswering` when given.
    static std::vector<std::string> bundles(
        const std::string& folder, int depth, const TaskContext& context = {},
        platform::MountResponsiveness& mounts = platform::MountResponsiveness::shared(),
        std::set<std::string>* notAnswering = nullptr);
    // The outside functions over a register: a lookup true when some registered path lies
    // outside every Trash, and a finder of the first readable bundle that is not in a Trash,
    // not nested in another bundle and not avoided. The register (and the sources) must outlive
    // the functions; the system's own live for the whole run.
    static ExternalLookup registryLookup(const platform::ApplicationRegistry& registry);
    static ExternalApp registryApp(const platform::ApplicationRegistry& registry,
                                   const BundleSources& reading = {});

    const std::vector<InstalledApp>& apps() const { return store_->apps; }
    // Lower-cased identifiers, names and vendor prefixes (first two identifier pieces).
    const std::unordered_set<std::string>& bundleIDs() const { return store_->bundleIDs; }
    const std::unordered_set<std::string>& names() const { return store_->names; }
    const std::unordered_set<std::string>& vendors() const { return store_->vendors; }
    // Lower-cased folder names of the bundles that did not read as applications.
    const std::unordered_set<std::string>& unreadableBundles() const {
        return store_->unreadableBundles;
    }
    // The mount points that did not answer the scan, in code-point order: what lies there was
    // passed over.
    const std::set<std::string>& notAnswering() const { return store_->notAnswering; }
    const ExternalLookup& externalLookup() const { return store_->externalLookup; }
    const ExternalApp& externalAppFunction() const { return store_->externalApp; }

    // Installed by identifier: equal, or one extends the other by dot pieces; else the outside
    // lookup of the identifier as given.
    bool isInstalledBundleID(std::string_view bundleID) const;
    bool isInstalledName(std::string_view name) const;
    // Some name equals or begins with the text; texts under 3 characters must equal a name.
    bool isInstalledNameLike(std::string_view text) const;
    // The same test over the names of the bundles that did not read as applications alone.
    bool isUnreadableBundleNameLike(std::string_view text) const;
    // The identifier's vendor prefix belongs to an installed application.
    bool hasVendorOf(std::string_view bundleID) const;
    // The outside application for the identifier; none without an outside finder.
    std::optional<InstalledApp> externalApp(const std::string& bundleID,
                                            const Avoiding& avoiding) const;

    // The application a Library item's name belongs to: by identifier, by an identifier that
    // extends or is extended by the name (only for identifier-shaped names; the longest wins),
    // by name, and last by maker (the second identifier piece), which sets `isVendor`.
    std::optional<OwnerMatch> ownerMatch(std::string_view folderName) const;
    std::optional<InstalledApp> owner(std::string_view folderName) const;

  private:
    struct Store {
        std::vector<InstalledApp> apps;
        std::vector<std::string> lowerIDs;    // beside apps
        std::vector<std::string> lowerNames;  // beside apps
        std::vector<std::string> makers;      // beside apps: second identifier piece, or ""
        std::unordered_set<std::string> bundleIDs;
        std::unordered_set<std::string> names;
        std::unordered_set<std::string> vendors;
        std::unordered_set<std::string> unreadableBundles;
        std::set<std::string> notAnswering;
        ExternalLookup externalLookup;
        ExternalApp externalApp;
    };
    std::shared_ptr<const Store> store_;
};

}  // namespace lumora::engine
