// Leftovers: what applications that are no longer installed left in ten places of the home's
// Library, each searched one level deep.
//
// An item is judged under an owner text made from its name (a container's under the identifier
// in its metadata). It is never reported when it is excluded, Apple's, the program's own, or
// its owner is running. Items of Caches and Logs are reported when the owner resolver says their
// owner is a removed application. Items of the other places are reported when the rules name
// their application and nothing of it is present (installed by identifier, name or maker,
// running, or known to an installed launch job), or when their bundle-identifier-like name
// belongs to nothing installed (another version of an installed application is reported under
// that application). On top of that, nothing that installed applications carry inside their
// bundles, and nothing the owner resolver gives to an installed application or maker, is ever
// reported: removing it would break an installed application.
//
// Findings are grouped by owner text: one owner's single measurable item is its entry, several
// form a group. Items guessed from their name, and user data, are gray.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/apps/InstalledApp.h"
#include "engine/junk/JunkScanner.h"
#include "engine/rules/KnownApp.h"
#include "platform/CodeEntitlements.h"

namespace lumora::engine {

class LeftoversScanner final : public JunkScanner {
  public:
    // The searched folders of the home's Library, in search order.
    enum class Place {
        applicationSupport,
        containers,
        groupContainers,
        preferences,
        savedApplicationState,
        httpStorages,
        webKit,
        cookies,
        caches,
        logs,
    };
    static constexpr std::array<Place, 10> places = {Place::applicationSupport,
                                                     Place::containers,
                                                     Place::groupContainers,
                                                     Place::preferences,
                                                     Place::savedApplicationState,
                                                     Place::httpStorages,
                                                     Place::webKit,
                                                     Place::cookies,
                                                     Place::caches,
                                                     Place::logs};
    // "Application Support", "Containers", ... "Logs".
    static std::string_view folder(Place place);
    // The first three places hold the user's data.
    static bool holdsUserData(Place place);

    // One item judged to be a leftover.
    struct Found {
        std::string url;    // a direct child of a place
        std::string owner;  // the text it is grouped and titled under
        // Named by the rules, or a removed owner the resolver vouches for; not a guess.
        bool confirmed = false;
        bool isUserData = false;
        std::optional<KnownApp> app;  // the removed application, when it is known
        bool isCache = false;         // found in Caches or Logs
        std::optional<InstalledApp> olderVersionOf;

        bool operator==(const Found&) const = default;
    };

    using Sizes = std::unordered_map<std::string, std::int64_t>;

    explicit LeftoversScanner(
        JunkCategoryID category = JunkCategoryID::leftovers,
        const platform::CodeEntitlements& signatures = platform::CodeEntitlements::system())
        : category_(category), signatures_(&signatures) {}

    JunkCategoryID category() const override { return category_; }
    JunkCategory scan(const ScanEnvironment& env, std::stop_token stop,
                      const TaskContext& context) const override;

    // Blocking: the leftovers in place order, then each place's listing order. `stop` is looked
    // at before each place; the places already searched keep their findings.
    std::vector<Found> search(const ScanEnvironment& env, std::stop_token stop = {},
                              const TaskContext& context = {}) const;

    // The owner text of a child of the place; none (or empty) when the item has no owner text
    // there (a Preferences entry that is no ".plist", for example).
    static std::optional<std::string> ownerKey(const std::string& item, Place place,
                                               const TaskContext& context = {});

    // Lower-cased labels (or file names) of the installed launch agents and daemons whose
    // program is still there (judged below the scan's system root), their first three pieces,
    // and the names in the system's PrivilegedHelperTools.
    static std::unordered_set<std::string> launchJobIdentifiers(const ScanEnvironment& env,
                                                                const TaskContext& context = {});

    // One entry per owner text with at least one item measured at 1 byte or more, owners in
    // order of first appearance.
    static std::vector<JunkEntry> entries(const std::vector<Found>& found, const Sizes& sizes,
                                          const TaskContext& context = {});
    // The entry of one owner: its single measured item titled with the owner text, or a group
    // of its items (largest first) at the largest item's folder; none when nothing measured.
    static std::optional<JunkEntry> entry(const std::string& owner, const std::vector<Found>& found,
                                          const Sizes& sizes, const TaskContext& context = {});

  private:
    JunkCategoryID category_;
    const platform::CodeEntitlements* signatures_;
};

}  // namespace lumora::engine
