// An application's fingerprint from the rules, resolved to the items that really exist below the
// scan environment's home and system root, and the names its bundle declares for itself.
//
// A value made for one unit of work (a junk scan, one application's related-files lookup) and
// dropped afterwards; copies share its folder-listing and on-disk spelling caches, which guard
// themselves, so copies may be used from several threads at once. It never writes anything.
//
// A fingerprint file's pattern is a literal path or an ICU expression, anchored at the home
// ("~/..."), at the system root ("/..."; "/etc", "/tmp" and "/var" live below "private") or at
// the file's root; an expression is matched anchored at its first character, case-insensitively,
// by listing its literal leading folders directly and at most `maximumPatternDepth` levels below
// them. Literal paths are looked up ignoring letter case, as on the case-insensitive volume the
// rules are written for. Receipts are installer packages' ".bom" and ".plist" files in
// `receiptsFolder`. All paths are plain (one trailing "/" dropped).
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/apps/InstalledApp.h"
#include "engine/apps/ScanEnvironment.h"
#include "engine/core/OnDiskSpelling.h"
#include "engine/core/TaskContext.h"
#include "engine/rules/AppFingerprint.h"
#include "engine/uninstall/FoundFile.h"
#include "platform/CodeEntitlements.h"
#include "platform/PropertyList.h"

namespace lumora::engine {

class FootprintResolver {
  public:
    static constexpr int maximumPatternDepth = 3;
    static constexpr std::string_view receiptsFolder = "private/var/db/receipts";
    static constexpr std::string_view groupsEntitlement = "com.apple.security.application-groups";

    // Where an item lies: where a user keeps documents, and outside the home (so the helper
    // removes it).
    struct Placement {
        bool isLikely = false;
        bool needsPrivileges = false;
        bool operator==(const Placement&) const = default;
    };

    // The folder a pattern starts from and what remains of it to be matched below.
    struct Anchor {
        std::string base;
        std::string rest;
        bool operator==(const Anchor&) const = default;
    };

    struct WalkEntry {
        std::string url;
        std::string relativePath;
        bool operator==(const WalkEntry&) const = default;
    };

    // What a bundle declares for itself: its executable's name as written, the lower-cased
    // identifiers of the bundles and tools it carries (unique, ascending) and its lower-cased
    // application groups (in entitlement order).
    struct AppFiles {
        std::optional<std::string> executable;
        std::vector<std::string> embeddedIDs;
        std::vector<std::string> groups;
        bool operator==(const AppFiles&) const = default;
    };

    // New, empty caches. The context's probe records every path the resolver reads.
    explicit FootprintResolver(ScanEnvironment env, TaskContext context = {});

    const ScanEnvironment& env() const { return *env_; }

    // --- One fingerprint file ---

    // The existing items the file names; empty when nothing matches or the file cannot be read.
    std::vector<std::string> candidates(const AppFingerprint::File& file) const;
    // None for a receipt-less pattern that anchors nothing (a lone "~", "~name", a relative
    // pattern without a root).
    std::optional<Anchor> anchor(const AppFingerprint::File& file) const;
    // An expression split at its slashes that are neither escaped nor inside a class.
    static std::vector<std::string> pathComponents(std::string_view pattern);
    // The text a component stands for; none when it holds expression syntax.
    static std::optional<std::string> literal(std::string_view component);
    // The entries exactly `depth` levels below the folder (consent places left out when the
    // environment skips them).
    std::vector<WalkEntry> walk(const std::string& folder, int depth) const;

    // --- A whole fingerprint ---

    // The admitted items in order, each path once (a data file takes over a path another file
    // found first), data roles spread to the folders holding data. `app` may be null.
    std::vector<FoundFile> resolve(const std::vector<AppFingerprint::File>& files,
                                   const InstalledApp* app) const;
    // None when the item is excluded, inside `app` or any installed application, refused by the
    // path-safety policy, or a folder in Applications holding another application's bundle.
    std::optional<Placement> admit(const std::string& url, const InstalledApp* app) const;
    // None when the path-safety policy refuses the item: the user's rules inside the home, the
    // helper's (for no user's home) below the system root.
    static std::optional<Placement> placement(const std::string& url, const ScanEnvironment& env);
    // The path as seen from the system root ("/..."); none outside it.
    static std::optional<std::string> systemPath(const std::string& url,
                                                 const ScanEnvironment& env);
    // Folders holding a data item become data themselves; data inside data is dropped.
    static std::vector<FoundFile> spreadDataRole(std::vector<FoundFile> files);

    // --- A bundle's own names ---

    // Reads the bundle afresh; whatever cannot be read is absent.
    static AppFiles appFiles(
        const std::string& bundle,
        const platform::CodeEntitlements& signatures = platform::CodeEntitlements::system(),
        const TaskContext& context = {});
    // The bundle's entitlements dictionary; empty when there is none.
    static platform::PropertyList entitlements(const std::string& bundle,
                                               const platform::CodeEntitlements& signatures);

  private:
    // Folder listings, hidden entries included, each read once; a folder that cannot be listed
    // is an empty listing. The lock is held across a listing that misses the cache, so several
    // threads asking for one folder list it once.
    class Listings {
      public:
        std::vector<std::string> children(const std::string& folder, const TaskContext& context);

      private:
        std::mutex lock_;
        std::unordered_map<std::string, std::vector<std::string>> cache_;
    };

    std::vector<std::string> receiptCandidates(const AppFingerprint::File& file) const;
    std::vector<std::string> expressionCandidates(const Anchor& anchor) const;
    std::string baseOf(std::string_view root) const;
    std::optional<std::string> existing(const std::string& path) const;

    std::shared_ptr<const ScanEnvironment> env_;
    std::shared_ptr<Listings> listings_;
    std::shared_ptr<OnDiskSpelling> spelling_;
    TaskContext context_;
};

}  // namespace lumora::engine
