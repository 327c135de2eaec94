/*
 * Finds who an item belongs to from its name and the root it was found under: an installed
 * application, a maker, a shared component, a developer tool, the system or a removed application.
 * The constructor derives comparison keys from the applications once, and the lookups scan them.
 * owner() settles the direct cases first, then asks the rules and splits by the shape of the name,
 * with separate fallbacks for identifiers and plain names. An empty answer means that no owner
 * could be told. Makers and system job programs are worked out on first need and cached under one
 * lock.
 */
#include "engine/apps/OwnerResolver.h"

#include <algorithm>
#include <array>

#include "engine/core/BundleID.h"
#include "engine/core/FileSystem.h"
#include "engine/core/PropertyListFile.h"
#include "engine/records/LaunchPlist.h"
#include "platform/PathRules.h"
#include "platform/Text.h"
#include "platform/TextPattern.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
namespace text = platform::text;

// Takes the place of a missing last use when vendor() sorts, which puts applications without a
// date behind those with one.
constexpr double distantPast = -62135596800.0;

// True only at a piece boundary: "com.acme.editor.helper" extends "com.acme.editor", but
// "com.acme.editor2" does not, nor does an equal identifier. The size test comes first and keeps
// the index in range.
bool extendsByPiece(std::string_view longer, std::string_view shorter) {
    return longer.size() > shorter.size() && longer[shorter.size()] == '.' &&
           longer.substr(0, shorter.size()) == shorter;
}

// The length limits below are meant in user-visible characters. For ASCII the byte count serves,
// without the cost of segmenting the text.
std::size_t characters(std::string_view s) {
    return text::isASCII(s) ? s.size() : text::graphemeCount(s);
}

// `count` must not exceed the number of parts.
std::string joined(const std::vector<std::string>& parts, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += '.';
        out += parts[i];
    }
    return out;
}

// The vendor itself when it has two or more applications, its only application otherwise.
FolderOwner ownerOf(const Vendor& vendor) {
    if (vendor.apps.size() == 1) return FolderOwner::app(vendor.apps.front());
    return FolderOwner::vendor(vendor);
}

}  // namespace

// The parameter is moved into env_, so the rules are taken from the member; env_ has to stay
// declared ahead of rules_ for that to work. The system's own applications are left out of apps_
// and so out of every lookup over it.
OwnerResolver::OwnerResolver(ScanEnvironment env, const platform::CodeSignatures& signatures)
    : env_(std::move(env)), rules_(env_.rulesForAnyScope()), signatures_(signatures) {
    for (const InstalledApp& app : env_.inventory.apps())
        if (!app.isSystem) apps_.push_back(app);
    // These lists run parallel to apps_: index i means the same application in all of them. An
    // application without a vendor prefix still gets its empty entry in prefixes_, or the later
    // indexes would shift.
    for (const InstalledApp& app : apps_) {
        lowerIDs_.push_back(text::lower(app.bundleID));
        baseIDs_.push_back(strippingVersionDigits(app.bundleID));
        nameKeys_.push_back(fuzzyKey(app.name));
        prefixes_.push_back(BundleID::vendorPrefix(app.bundleID));
        if (prefixes_.back()) sortedPrefixes_.push_back(*prefixes_.back());
    }
    // Sorting brings equal prefixes together for the removal of duplicates, and gives
    // ownerByFirstWord a fixed order to try makers in.
    std::sort(sortedPrefixes_.begin(), sortedPrefixes_.end());
    sortedPrefixes_.erase(std::unique(sortedPrefixes_.begin(), sortedPrefixes_.end()),
                          sortedPrefixes_.end());
}

std::optional<FolderOwner> OwnerResolver::owner(const std::string& item, const std::string& root,
                                                const TaskContext& context) const {
    std::string name = stem(path::lastComponent(path::plain(item)));
    if (name.empty()) return std::nullopt;
    std::string lower = text::lower(name);
    if (BundleID::isApple(name)) return FolderOwner::macOS();

    auto match = env_.inventory.ownerMatch(name);
    // Only a match on an application itself settles the matter here. A match on the maker alone is
    // weaker and waits until ownerOfPlainName has tried the rules and the names.
    if (match && !match->isVendor && !match->app.isSystem) return FolderOwner::app(match->app);
    for (const SharedComponent& row : sharedComponentPrefixes())
        if (lower == row.prefix || extendsByPiece(lower, row.prefix))
            return FolderOwner::shared(std::string(row.name));
    if (auto found = crashReporterFolders().find(lower); found != crashReporterFolders().end())
        return FolderOwner::shared(found->second);
    if (auto tool = developerTool(name, path::lastComponent(path::plain(root))))
        return FolderOwner::developerTool(*tool);

    std::vector<KnownApp> known = knownApps(item, root);
    // Must come before both branches, since either could otherwise report the item as left by a
    // removed application.
    if (isUnreadableBundle(known)) return std::nullopt;
    if (looksLikeStrictBundleID(name)) return ownerOfBundleIDName(name, known);
    return ownerOfPlainName(name, lower, known, match, context);
}

// A bundle-identifier-shaped name always gets an owner: at worst an unconfirmed removed one.
std::optional<FolderOwner> OwnerResolver::ownerOfBundleIDName(
    const std::string& name, const std::vector<KnownApp>& known) const {
    if (auto found = externalApp(name)) {
        auto prefix = BundleID::vendorPrefix(found->bundleID);
        std::optional<Vendor> maker = prefix ? vendor(*prefix) : std::nullopt;
        // The maker is preferred only when it has at least two installed applications; otherwise
        // the application found is the more exact answer.
        if (maker && maker->apps.size() >= 2) return FolderOwner::vendor(*maker);
        return FolderOwner::app(*found);
    }
    if (auto old = otherVersion(name)) return FolderOwner::removed({old->name, name, *old, true});
    // Written with `this->` because the new variable `owner` already hides the method within its
    // own initialiser.
    if (auto owner = this->owner(known)) return owner;
    if (auto prefix = BundleID::vendorPrefix(name))
        if (auto owner = ownerForVendor(*prefix)) return owner;
    // Nothing installed fits, so the name serves as both name and identifier, and the closing
    // false marks the removal as unconfirmed.
    return FolderOwner::removed({name, name, std::nullopt, false});
}

// A plain name: the rules, updater folders, name prefixes, the maker the inventory matched, a
// maker named by the first word, and last the system's own components.
std::optional<FolderOwner> OwnerResolver::ownerOfPlainName(
    const std::string& name, const std::string& lower, const std::vector<KnownApp>& known,
    const std::optional<AppInventory::OwnerMatch>& match, const TaskContext& context) const {
    if (auto owner = this->owner(known)) return owner;
    if (auto app = appForUpdater(name)) return FolderOwner::app(*app);
    if (auto app = appMatchingName(name)) return FolderOwner::app(*app);
    if (match && match->isVendor)
        if (auto prefix = BundleID::vendorPrefix(match->app.bundleID))
            if (auto owner = ownerForVendor(*prefix)) return owner;
    if (auto owner = ownerByFirstWord(lower)) return owner;
    // Comes last because it may look on disk, and so that an installed application or maker that
    // fits the name goes first.
    if (isMacOSComponent(name, context)) return FolderOwner::macOS();
    return std::nullopt;
}

// The rules name an application that is not installed by identifier but whose bundle is there
// under its name, unreadable: the item is that application's, whose identity is unknown, and
// never the remains of a removed one.
bool OwnerResolver::isUnreadableBundle(const std::vector<KnownApp>& known) const {
    if (std::none_of(known.begin(), known.end(), [this](const KnownApp& k) {
            return env_.inventory.isUnreadableBundleNameLike(k.name);
        }))
        return false;
    // app() also accepts a parent identifier or an application found outside the inventory, so one
    // such hit among the known applications is enough to let the search go on.
    return std::none_of(known.begin(), known.end(),
                        [this](const KnownApp& k) { return app(k.bundleID).has_value(); });
}

// Any verdict other than an application's file gives an empty list, which owner(known) takes as no
// answer.
std::vector<KnownApp> OwnerResolver::knownApps(const std::string& item,
                                               const std::string& root) const {
    auto subject =
        RuleSet::Subject::of(path::plain(item), path::plain(root), path::plain(env_.home));
    RuleVerdict verdict = rules_->verdict(subject, env_.database.get());
    if (verdict.kind != RuleVerdict::Kind::appFile) return {};
    return verdict.apps;
}

// The function returned holds `this`, so it must not be kept longer than the resolver.
AppInventory::Avoiding OwnerResolver::skipped() const {
    return [this](const std::string& bundlePath) { return env_.isSkipped(bundlePath); };
}

// Shortens the identifier from the end: "com.acme.editor.helper" is asked whole, then as
// "com.acme.editor". It stops before two pieces, so "com.acme" alone is never asked. The longest
// identifier found wins.
std::optional<InstalledApp> OwnerResolver::externalApp(std::string_view bundleID) const {
    if (!env_.inventory.externalAppFunction()) return std::nullopt;
    std::vector<std::string> parts = text::pieces(bundleID, '.');
    for (std::size_t count = parts.size(); count > 2; --count)
        if (auto found = env_.inventory.externalApp(joined(parts, count), skipped())) return found;
    return std::nullopt;
}

// With "com.acme.editor4" installed, "com.acme.editor3" reduces to "com.acme.editor" and finds it,
// and so does "com.acme.editor3.helper". An identifier that stripping leaves unchanged carries no
// version, and the answer is none.
std::optional<InstalledApp> OwnerResolver::otherVersion(std::string_view bundleID) const {
    std::string base = strippingVersionDigits(bundleID);
    std::string id = text::lower(bundleID);
    if (base == id) return std::nullopt;
    for (std::size_t i = 0; i < apps_.size(); ++i) {
        const std::string& a = lowerIDs_[i];
        // The same application, or a component below its identifier, is not another version of it.
        if (a == id || extendsByPiece(id, a)) continue;
        if (baseIDs_[i] == base || extendsByPiece(base, baseIDs_[i])) return apps_[i];
    }
    return std::nullopt;
}

// The owner that the rules' known applications point to: installed, else (unless one of them is
// running) an older version or namesake, else their maker, else the first of them, removed.
std::optional<FolderOwner> OwnerResolver::owner(const std::vector<KnownApp>& known) const {
    if (known.empty()) return std::nullopt;
    // Each step goes through all known applications before the next begins, so an installed one
    // later in the list beats an older version of the first.
    for (const KnownApp& k : known)
        if (auto installed = app(k.bundleID)) return FolderOwner::app(*installed);
    // A running application is evidently present even though the lookup did not find it, so
    // nothing is said rather than calling it removed.
    for (const KnownApp& k : known)
        if (env_.runningBundleIDs.contains(k.bundleID)) return std::nullopt;
    for (const KnownApp& k : known) {
        auto old = otherVersion(k.bundleID);
        if (!old) old = namesake(k.name);
        if (old) return FolderOwner::removed({old->name, k.bundleID, *old, true});
    }
    for (const KnownApp& k : known)
        if (auto prefix = BundleID::vendorPrefix(k.bundleID))
            if (auto maker = vendor(*prefix)) return ownerOf(*maker);
    return FolderOwner::removed({known.front().name, known.front().bundleID, std::nullopt, true});
}

std::optional<FolderOwner> OwnerResolver::ownerForVendor(const std::string& prefix) const {
    auto maker = vendor(prefix);
    if (!maker) return std::nullopt;
    return ownerOf(*maker);
}

// A name of several words whose first word names a maker: the last piece of its prefix or its
// display name.
std::optional<FolderOwner> OwnerResolver::ownerByFirstWord(const std::string& lower) const {
    // For "acme editor cache" the word is "acme". A name of one word equals its own first word and
    // is refused below, as are first words of fewer than four characters.
    std::vector<std::string> split = words(lower);
    std::string word = split.empty() ? lower : split.front();
    if (characters(word) < 4 || word == lower) return std::nullopt;
    for (const std::string& prefix : sortedPrefixes_) {
        std::vector<std::string> parts = text::pieces(prefix, '.');
        bool named = !parts.empty() && parts.back() == word;
        if (!named) {
            // Asked only when the prefix does not fit, because working out a maker's display name
            // may read code signatures.
            auto maker = vendor(prefix);
            named = maker && text::lower(maker->name) == word;
        }
        if (!named) continue;
        if (auto maker = vendor(prefix)) return ownerOf(*maker);
    }
    return std::nullopt;
}

// An updater folder ("Acme Editor Updater", "acme-editor-updater") of an installed application.
std::optional<InstalledApp> OwnerResolver::appForUpdater(std::string_view name) const {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& updater = *new const platform::TextPattern("[-_ ]updater$");
    // The text before the ending becomes the key: "acme-editor-updater" gives "acmeeditor". An
    // application whose key merely begins it fits too, so "Acme Editor" also claims
    // "acme-editor-pro-updater". The first that fits is taken.
    auto before = updater.beforeFirstMatch(text::lower(name));
    if (!before) return std::nullopt;
    std::string key = fuzzyKey(*before);
    if (characters(key) < 4) return std::nullopt;
    for (std::size_t i = 0; i < apps_.size(); ++i) {
        const std::string& appKey = nameKeys_[i];
        if (characters(appKey) >= 4 && (appKey == key || text::hasPrefix(key, appKey)))
            return apps_[i];
    }
    return std::nullopt;
}

// The installed application whose name begins the item's name ("AcmeEditorHelper"); the
// longest name wins, and names of fewer than five characters claim nothing this way.
std::optional<InstalledApp> OwnerResolver::appMatchingName(std::string_view name) const {
    // "AcmeEditorHelper" has a key of 16 characters. An application keyed "acmeeditor" (10) fits,
    // while "acme" (4) is too short to claim it. A key as long as the item's own is passed over,
    // so equal names do not match here.
    std::string key = fuzzyKey(name);
    std::size_t keyLength = characters(key);
    const InstalledApp* best = nullptr;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < apps_.size(); ++i) {
        const std::string& appKey = nameKeys_[i];
        std::size_t length = characters(appKey);
        if (length < 5 || length >= keyLength || !text::hasPrefix(key, appKey)) continue;
        if (!best || length > bestLength) best = &apps_[i], bestLength = length;
    }
    if (!best) return std::nullopt;
    return *best;
}

// The first installed application whose name is the given one by fuzzy key: equal keys of
// four or more characters, or keys of six or more of which one begins the other.
std::optional<InstalledApp> OwnerResolver::namesake(std::string_view name) const {
    // Unlike appMatchingName, this works in both directions: "editorpro" finds "editor" and the
    // other way round. Shorter keys such as "edit" have to be equal.
    std::string key = fuzzyKey(name);
    std::size_t keyLength = characters(key);
    for (std::size_t i = 0; i < apps_.size(); ++i) {
        const std::string& appKey = nameKeys_[i];
        if (keyLength >= 4 && key == appKey) return apps_[i];
        if (keyLength >= 6 && characters(appKey) >= 6 &&
            (text::hasPrefix(key, appKey) || text::hasPrefix(appKey, key)))
            return apps_[i];
    }
    return std::nullopt;
}

// An equal identifier anywhere in the list goes before any parent identifier, hence the separate
// first loop. Among parents the longest wins: for "com.acme.editor.helper", "com.acme.editor"
// beats "com.acme". Only then is the inventory asked for an external application, with the
// identifier as it was given.
std::optional<InstalledApp> OwnerResolver::app(std::string_view bundleID) const {
    std::string id = text::lower(bundleID);
    for (std::size_t i = 0; i < apps_.size(); ++i)
        if (lowerIDs_[i] == id) return apps_[i];
    const InstalledApp* best = nullptr;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < apps_.size(); ++i) {
        if (!extendsByPiece(id, lowerIDs_[i])) continue;
        std::size_t length = characters(lowerIDs_[i]);
        if (!best || length > bestLength) best = &apps_[i], bestLength = length;
    }
    if (best) return *best;
    return env_.inventory.externalApp(std::string(bundleID), skipped());
}

// The lock is held while vendorName reads signatures, so concurrent callers do not work out the
// same maker twice. vendorName itself calls neither this method nor jobPrograms, which takes the
// same lock.
std::optional<Vendor> OwnerResolver::vendor(const std::string& prefix) const {
    std::lock_guard guard(lock_);
    if (auto cached = vendorCache_.find(prefix); cached != vendorCache_.end())
        return cached->second;
    std::vector<InstalledApp> members;
    for (std::size_t i = 0; i < apps_.size(); ++i)
        if (prefixes_[i] == prefix) members.push_back(apps_[i]);
    // Most recent first, because vendorName asks only the first few for signatures and settles
    // ties by order. The stable sort leaves applications with equal or missing dates in inventory
    // order.
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        return a.lastUsed.value_or(distantPast) > b.lastUsed.value_or(distantPast);
    });
    std::optional<Vendor> maker;
    if (!members.empty()) {
        // The name has to be worked out before the members are moved into the maker.
        std::string name = vendorName(prefix, members, signatures_);
        maker = Vendor{prefix, std::move(name), std::move(members)};
    }
    // A prefix without applications is cached as well, so it is not searched for again.
    vendorCache_.emplace(prefix, maker);
    return maker;
}

bool OwnerResolver::isMacOSComponent(const std::string& name, const TaskContext& context) const {
    if (appleOwnedNames().contains(name)) return true;
    // The name is put into paths below, and a slash in it would point them at other folders. Names
    // under four characters count only through the list above.
    if (characters(name) < 4 || name.find('/') != std::string::npos) return false;
    const std::array<std::string, 6> places = {
        "System/Library/Frameworks/" + name + ".framework",
        "System/Library/PrivateFrameworks/" + name + ".framework",
        "System/Library/CoreServices/" + name + ".app",
        "usr/libexec/" + name,
        "usr/sbin/" + name,
        "sbin/" + name,
    };
    for (const std::string& place : places)
        if (FileSystem::exists(path::appending(env_.systemRoot, place), context)) return true;
    // Left to the end because the first call reads every launch job of the system.
    return jobPrograms(context).contains(name);
}

// The file names of the programs the system's launch agents and daemons run, read once.
const std::set<std::string>& OwnerResolver::jobPrograms(const TaskContext& context) const {
    // The returned reference stays good after the lock is released, since the set is filled once
    // and not replaced afterwards. An empty set also counts as filled.
    std::lock_guard guard(lock_);
    if (jobPrograms_) return *jobPrograms_;
    std::set<std::string> programs;
    for (const char* folder : {"System/Library/LaunchAgents", "System/Library/LaunchDaemons"}) {
        for (const std::string& child :
             FileSystem::children(path::appending(env_.systemRoot, folder), false, context)) {
            // Other files in these folders are passed over, and a job that cannot be read or names
            // no program simply adds nothing.
            if (path::extension(child) != "plist") continue;
            auto job = PropertyListFile::dictionary(child, context);
            if (!job) continue;
            if (auto program = LaunchPlist::program(*job))
                programs.insert(path::lastComponent(*program));
        }
    }
    jobPrograms_ = std::move(programs);
    return *jobPrograms_;
}

}  // namespace lumora::engine
