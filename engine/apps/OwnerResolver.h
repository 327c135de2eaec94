// Who owns one child of a Library folder, judged by its name.
//
// One resolver per scan, shared by the scan's threads. It combines the installed applications,
// the rules' knowledge of which applications own which names, the system's application
// register (through the inventory), fixed tables of shared components, crash reporters,
// developer tools and system names, the programs the system's launch jobs run, and fuzzy
// comparisons of names. Nothing throws: whatever cannot be read counts as absent, and an item
// whose owner cannot be decided has none.
//
// The vendor cache and the launch-job programs are each guarded by `lock_`; neither is computed
// while the other is, so the plain lock cannot deadlock.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/apps/FolderOwner.h"
#include "engine/apps/ScanEnvironment.h"
#include "engine/core/TaskContext.h"
#include "engine/rules/RuleSet.h"
#include "platform/CodeSignatures.h"

namespace lumora::engine {

class OwnerResolver {
  public:
    // Copies the environment and builds the rule set of scope any (empty without a database).
    explicit OwnerResolver(ScanEnvironment env, const platform::CodeSignatures& signatures =
                                                    platform::CodeSignatures::system());
    OwnerResolver(const OwnerResolver&) = delete;
    OwnerResolver& operator=(const OwnerResolver&) = delete;

    // The owner of the item below `root` (the folder being scanned, such as ~/Library/Caches).
    // The context's probe records the files the system checks read.
    std::optional<FolderOwner> owner(const std::string& item, const std::string& root,
                                     const TaskContext& context = {}) const;
    // The installed application answering to the identifier: equal ignoring case, else the
    // longest identifier that the given one extends by dot pieces, else the outside finder.
    std::optional<InstalledApp> app(std::string_view bundleID) const;
    // The maker of the (lower-cased) prefix, computed once per prefix; none without applications.
    std::optional<Vendor> vendor(const std::string& prefix) const;
    // An installed application that is another version of the identifier; never the identifier
    // itself nor one it extends by a dot piece.
    std::optional<InstalledApp> otherVersion(std::string_view bundleID) const;

    // --- Name operations ---

    // Without one trailing ".plist", ".savedState", ".binarycookies", ".log", ".txt", each tried
    // once in this order (letter case counts).
    static std::string stem(std::string_view fileName);
    // Stricter than BundleID::looksLikeBundleID: three or more pieces, none empty, no space, a
    // first piece of 2 to 6 ASCII letters and a second piece with a letter.
    static bool looksLikeStrictBundleID(std::string_view name);
    // Lower-cased, only letters and numbers kept.
    static std::string fuzzyKey(std::string_view text);
    // Lower-cased, version digits after a letter at a piece's end gone (a following "mac"
    // stays), and a last numeric piece dropped when more than two pieces remain.
    static std::string strippingVersionDigits(std::string_view bundleID);
    // Split at spaces, "-" and "_"; empty pieces dropped.
    static std::vector<std::string> words(std::string_view text);
    // The company of a "Developer ID Application: " certificate, without its team identifier.
    static std::optional<std::string> signingVendor(const InstalledApp& app,
                                                    const platform::CodeSignatures& signatures);
    // The text most often given (empty texts ignored); the first met wins a tie.
    static std::optional<std::string> mostCommon(std::span<const std::string> texts);
    // The maker's name from signatures, else copyrights, else a shared first word of two or more
    // application names, else the prefix's last piece capitalised. `apps` in vendor order.
    static std::string vendorName(std::string_view prefix, std::span<const InstalledApp> apps,
                                  const platform::CodeSignatures& signatures);

    // --- Fixed tables ---

    struct SharedComponent {
        std::string_view prefix;
        std::string_view name;
    };
    // Library subfolder ("Caches", "Logs") -> child name -> the developer tool keeping it there.
    static const std::map<std::string, std::map<std::string, std::string, std::less<>>,
                          std::less<>>&
    developerToolFolders();
    // The developer tool owning a child of a "Caches" or "Logs" folder; both names exact.
    static std::optional<std::string> developerTool(std::string_view child,
                                                    std::string_view folder);
    static std::span<const SharedComponent> sharedComponentPrefixes();
    // Lower-cased folder name -> component.
    static const std::map<std::string, std::string, std::less<>>& crashReporterFolders();
    static const std::set<std::string, std::less<>>& appleOwnedNames();

  private:
    std::optional<FolderOwner> ownerOfBundleIDName(const std::string& name,
                                                   const std::vector<KnownApp>& known) const;
    std::optional<FolderOwner> ownerOfPlainName(
        const std::string& name, const std::string& lower, const std::vector<KnownApp>& known,
        const std::optional<AppInventory::OwnerMatch>& match, const TaskContext& context) const;
    std::vector<KnownApp> knownApps(const std::string& item, const std::string& root) const;
    bool isUnreadableBundle(const std::vector<KnownApp>& known) const;
    std::optional<InstalledApp> externalApp(std::string_view bundleID) const;
    std::optional<FolderOwner> owner(const std::vector<KnownApp>& known) const;
    std::optional<FolderOwner> ownerForVendor(const std::string& prefix) const;
    std::optional<FolderOwner> ownerByFirstWord(const std::string& lower) const;
    std::optional<InstalledApp> appForUpdater(std::string_view name) const;
    std::optional<InstalledApp> appMatchingName(std::string_view name) const;
    std::optional<InstalledApp> namesake(std::string_view name) const;
    bool isMacOSComponent(const std::string& name, const TaskContext& context) const;
    const std::set<std::string>& jobPrograms(const TaskContext& context) const;
    AppInventory::Avoiding skipped() const;

    ScanEnvironment env_;
    std::shared_ptr<const RuleSet> rules_;  // scope any
    std::vector<InstalledApp> apps_;        // the non-system applications, in inventory order
    // Beside apps_, worked out once: identifiers lower-cased and without version digits, fuzzy
    // keys of the names, vendor prefixes; and the distinct prefixes in plain order.
    std::vector<std::string> lowerIDs_;
    std::vector<std::string> baseIDs_;
    std::vector<std::string> nameKeys_;
    std::vector<std::optional<std::string>> prefixes_;
    std::vector<std::string> sortedPrefixes_;
    const platform::CodeSignatures& signatures_;
    mutable std::mutex lock_;
    mutable std::map<std::string, std::optional<Vendor>, std::less<>> vendorCache_;
    mutable std::optional<std::set<std::string>> jobPrograms_;
};

}  // namespace lumora::engine
