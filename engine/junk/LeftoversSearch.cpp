// The leftovers search: which children of the ten Library places are remains of applications
// that are gone.
#include <algorithm>
#include <array>
#include <memory>

#include "engine/apps/OwnerResolver.h"
#include "engine/core/BundleID.h"
#include "engine/core/FileSystem.h"
#include "engine/junk/InstalledComponents.h"
#include "engine/junk/LeftoversScanner.h"
#include "engine/junk/OwnItems.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
namespace text = platform::text;
using Place = LeftoversScanner::Place;
using Found = LeftoversScanner::Found;
using Verdict = RuleVerdict::Kind;

// One child of a place, with what every judgement asks of it.
struct Item {
    std::string url;
    Place place;
    std::string folder;  // the place's folder
    std::string owner;   // its owner text
    // Built once from url, folder and home, because both the verdict and the matching rules are
    // asked with it.
    RuleSet::Subject subject;
};

// A maker counts like an application here. No owner, a removed one and a shared one all answer
// false.
bool isOwnedByInstalled(const std::optional<FolderOwner>& owner) {
    return owner &&
           (owner->kind() == FolderOwner::Kind::app || owner->kind() == FolderOwner::Kind::vendor);
}

// Holds what one search needs for all its places: the launch jobs, the owner resolver and the
// installed components are set up once in the constructor. It keeps references to the environment
// and the context, so it must not outlive them.
class Search {
  public:
    Search(const ScanEnvironment& env, const platform::CodeEntitlements& signatures,
           const TaskContext& context)
        : env_(env),
          context_(context),
          any_(env.rulesForAnyScope()),
          jobs_(LeftoversScanner::launchJobIdentifiers(env, context)),
          resolver_(env),
          components_(InstalledComponents::of(env.inventory, signatures, context)) {}

    void search(Place place, std::vector<Found>& out) const {
        std::string folder = path::appending(env_.userLibrary(), LeftoversScanner::folder(place));
        if (env_.isSkipped(folder)) return;
        const RuleSet& rules = *placeRules(place);
        for (const std::string& child : FileSystem::children(folder, false, context_))
            if (auto found = judge(child, place, folder, rules)) out.push_back(std::move(*found));
    }

  private:
    static bool isCacheOrLog(Place place) { return place == Place::caches || place == Place::logs; }

    // Only judgeCacheOrLog() reads the rules chosen here; judgeOther() asks any_ directly,
    // whatever was passed in.
    std::shared_ptr<const RuleSet> placeRules(Place place) const {
        if (place == Place::logs) return env_.rules(std::array{RuleScope::userLibrary});
        if (place == Place::caches)
            return env_.rules(std::array{RuleScope::userLibrary, RuleScope::systemLibrary});
        return any_;
    }

    std::optional<Found> judge(const std::string& url, Place place, const std::string& folder,
                               const RuleSet& rules) const {
        if (env_.isExcluded(url)) return std::nullopt;
        std::optional<std::string> owner = LeftoversScanner::ownerKey(url, place, context_);
        // Preferences and Cookies give no owner for names without their suffix, and such items end
        // here. The later steps can therefore rely on an owner text that is not empty.
        if (!owner || owner->empty() || BundleID::isApple(*owner)) return std::nullopt;
        std::string name = path::lastComponent(url);
        // The item's name is tested as well as the owner text, since the two can differ: a
        // container's owner comes from its metadata and a group container's prefix is stripped.
        if (text::lower(name).starts_with("com.apple.")) return std::nullopt;
        if (isOwnItem(*owner, env_) || isOwnItem(name, env_)) return std::nullopt;
        if (env_.runningBundleIDs.contains(*owner)) return std::nullopt;
        // Whatever an installed application carries is never its remains.
        if (components_.covers(*owner)) return std::nullopt;
        // From here on the item has passed the checks common to all places. What follows depends
        // on whether the resolver or the rules and the name have to show that the owner is gone.
        Item item{url, place, folder, *owner, RuleSet::Subject::of(url, folder, env_.home)};
        if (isCacheOrLog(place)) return judgeCacheOrLog(item, rules);
        return judgeOther(item);
    }

    // Caches and logs are the removed owner's, as the resolver knows owners.
    std::optional<Found> judgeCacheOrLog(const Item& item, const RuleSet& rules) const {
        // Folders whose contents are to be opened are refused too. For Logs, LibraryFolderScanner
        // opens them even when their owner is removed, so taking them here would list the same
        // data twice.
        Verdict verdict = rules.verdict(item.subject, env_.database.get()).kind;
        if (verdict == Verdict::keep || verdict == Verdict::system ||
            verdict == Verdict::contentsOnly || verdict == Verdict::expand)
            return std::nullopt;
        // Only a removed owner leads to a finding. An item with no known owner is left alone,
        // however old or unfamiliar its name.
        std::optional<FolderOwner> owner = resolver_.owner(item.url, item.folder, context_);
        const FolderOwner::Removed* removed = owner ? owner->asRemoved() : nullptr;
        if (!removed) return std::nullopt;
        // The values follow the field order of Found: url, owner, confirmed, isUserData, app,
        // isCache, olderVersionOf. A field added in the middle there shifts the meaning of each
        // such list here.
        Found found{item.url,     removed->name, removed->isConfirmed,   false,
                    std::nullopt, true,          removed->olderVersionOf};
        // An older version has an installed counterpart, so app stays empty for it, as it does for
        // an unconfirmed owner or one without an identifier.
        if (removed->isConfirmed && !removed->olderVersionOf && removed->bundleID)
            found.app = KnownApp{0, removed->name, *removed->bundleID};
        return found;
    }

    std::optional<Found> judgeOther(const Item& item) const {
        RuleVerdict verdict = any_->verdict(item.subject, env_.database.get());
        switch (verdict.kind) {
            case Verdict::keep:
            case Verdict::system:
            case Verdict::contentsOnly:
                return std::nullopt;
            case Verdict::appFile:
                return namedByRules(item, verdict.apps);
            // All other kinds go on to the name test, expand among them, which judgeCacheOrLog()
            // refuses.
            default:
                return namedLikeBundleID(item);
        }
    }

    // Something of the application is still on the machine.
    bool isPresent(const KnownApp& app) const {
        const AppInventory& inventory = env_.inventory;
        // Any single sign below is enough to count as present. The guard also matters for the job
        // test: every string starts with an empty one, so without it an application with no
        // identifier would match the first job.
        if (!app.bundleID.empty()) {
            if (inventory.isInstalledBundleID(app.bundleID)) return true;
            // Another installed application of the same maker is enough to keep the item, since
            // makers may share files between their applications.
            auto prefix = BundleID::vendorPrefix(app.bundleID);
            if (prefix && inventory.vendors().contains(*prefix)) return true;
            if (env_.runningBundleIDs.contains(app.bundleID)) return true;
            std::string lower = text::lower(app.bundleID);
            // A job com.foo.app.helper keeps com.foo.app present. The test runs one way only: a
            // job com.foo does not keep com.foo.app here.
            if (std::any_of(jobs_.begin(), jobs_.end(),
                            [&](const std::string& job) { return job.starts_with(lower); }))
                return true;
            if (components_.covers(app.bundleID)) return true;
        }
        return inventory.isInstalledNameLike(app.name);
    }

    bool holdsData(const Item& item) const {
        if (LeftoversScanner::holdsUserData(item.place)) return true;
        // Outside the first three places one matching rule with the data action is enough, even if
        // the verdict itself was decided by another rule.
        std::vector<Rule> matching = any_->matchingRules(item.subject);
        return std::any_of(matching.begin(), matching.end(),
                           [](const Rule& rule) { return rule.action == RuleAction::data; });
    }

    // The rules name the item's applications.
    std::optional<Found> namedByRules(const Item& item, const std::vector<KnownApp>& apps) const {
        // When the rules name several applications, one that is present keeps the item for all of
        // them.
        for (const KnownApp& app : apps)
            if (isPresent(app)) return std::nullopt;
        const AppInventory& inventory = env_.inventory;
        if (inventory.ownerMatch(path::lastComponent(item.url))) return std::nullopt;
        // The loop above passes an empty list without objection, so the check for empty apps is
        // what makes front() valid below.
        if (inventory.isInstalledNameLike(item.owner) || apps.empty()) return std::nullopt;
        // The resolver can still overrule the rules: an item it gives to an installed application
        // or maker is not reported.
        if (isOwnedByInstalled(resolver_.owner(item.url, item.folder, context_)))
            return std::nullopt;
        // The first named application becomes the owner text, so its items from different places
        // meet in one group.
        return Found{item.url, apps.front().name, true, holdsData(item), apps.front(),
                     false,    std::nullopt};
    }

    // Compares both ways, unlike isPresent(). Job com.foo.app covers owner com.foo.app.data, and
    // job com.foo.app.helper covers owner com.foo.app. A false match only means that an item is
    // not reported.
    bool isKnownToJobs(const std::string& owner) const {
        std::string lower = text::lower(owner);
        return std::any_of(jobs_.begin(), jobs_.end(), [&](const std::string& job) {
            return lower.starts_with(job) || job.starts_with(lower);
        });
    }

    // No application is named, so the owner text must identify one that is gone.
    std::optional<Found> namedLikeBundleID(const Item& item) const {
        const std::string& owner = item.owner;
        // Both tests are needed: a name of another form says too little about its owner, and an
        // installed identifier is no remains.
        if (!BundleID::looksLikeBundleID(owner) || env_.inventory.isInstalledBundleID(owner))
            return std::nullopt;
        std::optional<FolderOwner> resolved = resolver_.owner(item.url, item.folder, context_);
        if (resolved && resolved->kind() == FolderOwner::Kind::shared) return std::nullopt;
        if (isOwnedByInstalled(resolved)) return std::nullopt;
        bool userData = LeftoversScanner::holdsUserData(item.place);
        // This has to come before the maker check. Another version can share its maker with the
        // installed application, and that check would then drop the item instead of reporting it
        // under the installed name.
        if (auto installed = resolver_.otherVersion(owner))
            return Found{item.url,     installed->name, false,     userData,
                         std::nullopt, false,           *installed};
        auto prefix = BundleID::vendorPrefix(owner);
        if (prefix && env_.inventory.vendors().contains(*prefix)) return std::nullopt;
        if (isKnownToJobs(owner)) return std::nullopt;
        // Nothing confirms this guess, so confirmed stays false, and isGray() in the entries then
        // makes the item gray in any place judged here.
        return Found{item.url, owner, false, userData, std::nullopt, false, std::nullopt};
    }

    const ScanEnvironment& env_;
    const TaskContext& context_;
    // Owning the rule set keeps it alive for the whole search, as judgeOther() and holdsData()
    // read it for each item they judge.
    std::shared_ptr<const RuleSet> any_;
    std::unordered_set<std::string> jobs_;
    OwnerResolver resolver_;
    InstalledComponents components_;
};

}  // namespace

std::vector<LeftoversScanner::Found> LeftoversScanner::search(const ScanEnvironment& env,
                                                              std::stop_token stop,
                                                              const TaskContext& context) const {
    // One object serves all ten places, so the launch folders and the installed components are
    // read once per search.
    Search search(env, *signatures_, context);
    std::vector<Found> found;
    for (Place place : places) {
        // Search::search() takes no token, so a place that has begun is listed to its end.
        if (stop.stop_requested()) break;
        search.search(place, found);
    }
    return found;
}

}  // namespace lumora::engine
