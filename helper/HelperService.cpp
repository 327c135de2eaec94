#include "helper/HelperService.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <map>

#include "helper-protocol/AnchoredFiles.h"
#include "helper-protocol/CallerAccess.h"
#include "helper-protocol/HelperConstants.h"
#include "helper-protocol/LaunchJobFacts.h"
#include "helper-protocol/LaunchJobPlan.h"
#include "helper-protocol/LaunchJobPolicy.h"
#include "helper-protocol/LookupBudget.h"
#include "helper-protocol/OwnFiles.h"
#include "helper-protocol/RemovalBatch.h"
#include "helper-protocol/RemovalChecks.h"
#include "helper-protocol/ResolvedFolder.h"
#include "helper-protocol/SafetyPolicy.h"
#include "helper-protocol/StorageRemovalPolicy.h"
#include "helper-protocol/TCCResetPolicy.h"
#include "platform/PathRules.h"

namespace lumora::helper {
namespace {

namespace path = platform::path;
using helper_protocol::AnchoredFiles::Failure;

// The parent folder of `p`, resolved once and opened for the caller within `budget`; none when
// it cannot be.
std::optional<helper_protocol::ResolvedFolder> resolvedParent(
    const std::string& p, uid_t client, helper_protocol::LookupBudget& budget) {
    try {
        return helper_protocol::resolveFolder(path::parent(p), client, budget);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<helper_protocol::ResolvedFolder> resolvedParent(const std::string& p, uid_t client) {
    helper_protocol::LookupBudget budget;
    return resolvedParent(p, client, budget);
}

// A resolved folder as it was found: its real path and which folder it was.
struct FolderMark {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;

    static std::optional<FolderMark> of(helper_protocol::ResolvedFolder&& folder) {
        struct stat st {};
        if (::fstat(folder.folder.get(), &st) != 0) return std::nullopt;
        return FolderMark{std::move(folder.path), st.st_dev, st.st_ino};
    }
    // Whether `folder` is the folder marked, reached by the same path.
    bool same(const helper_protocol::ResolvedFolder& folder) const {
        struct stat st {};
        return ::fstat(folder.folder.get(), &st) == 0 && folder.path == path &&
               st.st_dev == device && st.st_ino == inode;
    }
};

// An item of a removal as the administrator is asked about it: the path sent, and the item it
// names in its parent folder as resolved before the question; the folder marked, so that the
// removal can tell it is the folder approved.
struct PlannedItem {
    const std::string* sent;
    const FolderMark* folder;  // none where it could not be resolved

    std::string_view name() const { return std::string_view(*sent).substr(sent->rfind('/') + 1); }
    AskedPath asked() const {
        if (!folder) return {*sent, *sent};
        return {folder->path, *sent, name()};
    }
};

// Each path's item, its parent folder resolved once for the paths that share it and held once
// for them all, within the request's `budget`. Once the caller has gone, nothing more is looked
// up.
class Plan {
  public:
    Plan(const std::vector<const std::string*>& paths, uid_t client,
         helper_protocol::LookupBudget& budget) {
        items.reserve(paths.size());
        for (const std::string* p : paths) {
            auto [at, added] = folders_.try_emplace(path::parent(*p));
            if (added && !budget.givenUp())
                if (std::optional<helper_protocol::ResolvedFolder> parent =
                        resolvedParent(*p, client, budget))
                    at->second = FolderMark::of(std::move(*parent));
            items.push_back({p, at->second ? &*at->second : nullptr});
        }
    }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    std::vector<PlannedItem> items;

  private:
    std::map<std::string, std::optional<FolderMark>> folders_;  // by the parent path sent
};

std::string realOrSame(const std::string& p) {
    char buffer[PATH_MAX];
    return ::realpath(p.c_str(), buffer) ? std::string(buffer) : p;
}

}  // namespace

std::optional<std::string> HelperEnvironment::bundleHolding(const std::string& executable) {
    std::size_t at = executable.rfind(".app/");
    if (at == std::string::npos) return std::nullopt;
    return executable.substr(0, at) + ".app";
}

HelperService::HelperService(const helper_protocol::PeerCheck::Peer& caller,
                             std::shared_ptr<const HelperEnvironment> environment)
    : caller_(caller), clientUID_(caller.uid), environment_(std::move(environment)) {}

HelperService::~HelperService() {
    std::lock_guard guard(tasksLock_);
    for (Task& t : tasks_) t.thread.join();
}

std::optional<std::string> HelperService::clientHome() const {
    std::optional<UserEntry> entry = environment_->users(clientUID_);
    // Only a real folder counts: an empty, relative or root home would make everything "home".
    if (!entry || entry->home.size() < 2 || entry->home.front() != '/') return std::nullopt;
    return entry->home;
}

std::optional<std::string> HelperService::refusal(helper_protocol::HelperOperation op,
                                                  const AuthorizationDetails& details,
                                                  helper_protocol::DecisionWait* wait) const {
    std::optional<std::string_view> action = actionFor(op);
    if (!action) return std::nullopt;
    // The socket outlived the process that connected (handed to a child): no one to ask for.
    if (helper_protocol::PeerCheck::processGone(caller_))
        return refusalText(AuthorizationAnswer::callerGone);
    if (!environment_->authorize) return refusalText(AuthorizationAnswer::unavailable);
    if (wait) wait->begin();
    AuthorizationAnswer answer =
        environment_->authorize(caller_, *action, details, authorizationTimeout(op), wait);
    if (wait && !wait->end()) answer = AuthorizationAnswer::withdrawn;
    if (answer == AuthorizationAnswer::authorized) return std::nullopt;
    return refusalText(answer);
}

std::vector<std::string> HelperService::ownFiles() const {
    std::vector<std::string> files = helper_protocol::OwnFiles::protectedPaths(
        environment_->ownApplicationBundlePath
            ? std::optional<std::string_view>(*environment_->ownApplicationBundlePath)
            : std::nullopt);
    // The same list the application protects.
    for (std::string& f : helper_protocol::OwnFiles::installedFiles())
        files.push_back(std::move(f));
    files.insert(files.end(), environment_->installedFiles.begin(),
                 environment_->installedFiles.end());
    return files;
}

namespace {

// The removal step: the item `name` of `parent` removed for good, or moved into the Trash of
// the caller whose home is `home`, where the helper may choose the Trash by the file systems of
// `mounts`. What the caller could not read is not moved to their Trash. None on success, else
// the failure: its text, short so that the answer always fits in one frame, and its kind.
std::optional<helper_protocol::RemovalFailure> removeItem(
    const std::string& name, const helper_protocol::ResolvedFolder& parent, bool toTrash,
    const std::optional<std::string>& home, uid_t client, const HelperEnvironment& environment,
    std::vector<platform::MountRecord> mounts) {
    try {
        if (!toTrash) {
            helper_protocol::AnchoredFiles::removeAt(name, parent.folder.get());
            return std::nullopt;
        }
        if (!home) return trashNotFound;
        std::optional<UserEntry> entry = environment.users(client);
        gid_t trashGroupID = entry ? entry->group : fallbackTrashGroup;
        helper_protocol::AnchoredFiles::ForCaller forCaller{
            std::move(mounts),
            {client, trashGroupID, entry ? entry->groups : std::vector<gid_t>{}}};
        if (!helper_protocol::CallerAccess::couldRead(parent.folder.get(), name, forCaller.caller))
            return helper_protocol::RemovalFailure(
                notReadableByCaller, helper_protocol::RemovalFailureKind::notReadable);
        platform::FileDescriptor homeFolder =
            helper_protocol::AnchoredFiles::openDirectory(realOrSame(*home));
        helper_protocol::AnchoredFiles::moveToTrashAt(
            name, parent.folder.get(), parent.path,
            helper_protocol::AnchoredFiles::HomeTrash{homeFolder.get(),
                                                      helper_protocol::AnchoredFiles::trashName},
            client, trashGroupID, &forCaller);
        return std::nullopt;
    } catch (const helper_protocol::AnchoredFiles::NoTrash& failure) {
        return helper_protocol::RemovalFailure(
            helper_protocol::RemovalBatch::shortened(failure.errorDescription()),
            helper_protocol::RemovalFailureKind::noTrash);
    } catch (const Failure& failure) {
        return helper_protocol::RemovalFailure(
            helper_protocol::RemovalBatch::shortened(failure.errorDescription()),
            helper_protocol::removalFailureKindOf(failure.code()));
    } catch (const std::exception& e) {
        return helper_protocol::RemovalBatch::shortened(e.what());
    }
}

}  // namespace

void HelperService::removeItems(
    const std::vector<std::string>& paths, bool toTrash,
    helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) {
    remove(paths, toTrash, Route::privileged, std::move(reply));
}

void HelperService::removeChosenItems(
    const std::vector<std::string>& paths, bool toTrash,
    helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) {
    remove(paths, toTrash, Route::chosen, std::move(reply));
}

void HelperService::remove(const std::vector<std::string>& requested, bool toTrash, Route route,
                           helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) {
    // A path the rules refuse on its form alone is refused before anyone is asked about it.
    helper_protocol::RemovalFailures failures;
    std::vector<const std::string*> paths;
    for (const std::string& p : requested) {
        if (helper_protocol::SafetyPolicy::isNormalized(p))
            paths.push_back(&p);
        else
            failures[p] = {pathNotAllowed, helper_protocol::RemovalFailureKind::protectedPath};
    }
    // Nothing to do needs no one's approval.
    if (paths.empty()) {
        reply(std::move(failures));
        return;
    }
    // The administrator is asked about what would be removed: each item in its folder as
    // resolved now, the path sent beside it where a link on the way leads elsewhere.
    helper_protocol::LookupBudget lookup(helper_protocol::LookupBudget::requestSteps,
                                         [&reply] { return reply.awaited(); });
    const Plan planned(paths, clientUID_, lookup);
    // Whoever asked hung up while it was looked up: no one is asked about it.
    if (lookup.givenUp()) {
        for (const std::string* p : paths) failures[*p] = givenUp;
        reply(std::move(failures));
        return;
    }
    std::vector<AskedPath> asked;
    asked.reserve(planned.items.size());
    for (const PlannedItem& item : planned.items) asked.push_back(item.asked());
    std::optional<std::string> refused =
        refusal(route == Route::privileged ? helper_protocol::HelperOperation::removeItems
                                           : helper_protocol::HelperOperation::removeChosenItems,
                AuthorizationDetails::of(toTrash ? "move to the Trash" : "remove for good",
                                         asked.size(), asked),
                reply.decision());
    if (refused) {
        for (const std::string* p : paths)
            failures[*p] = {*refused, helper_protocol::RemovalFailureKind::notAllowed};
        reply(std::move(failures));
        return;
    }
    std::optional<std::string> home = clientHome();
    std::vector<std::string> own = ownFiles();
    // Read once for the whole request: a Trash is chosen by file system, not by mount.
    const std::vector<platform::MountRecord> mounts =
        toTrash ? environment_->files->mounts() : std::vector<platform::MountRecord>{};
    // Each item's folder is resolved again, once for the items of one folder one after another,
    // within a budget of the same size.
    helper_protocol::LookupBudget lookupAgain(helper_protocol::LookupBudget::requestSteps,
                                              [&reply] { return reply.awaited(); });
    const FolderMark* resolvedFor = nullptr;
    std::optional<helper_protocol::ResolvedFolder> parent;
    bool awaited = true;
    for (const PlannedItem& item : planned.items) {
        const std::string& p = *item.sent;
        // The approval may have taken long: whoever asked may be gone by now.
        if (awaited) awaited = reply.awaited();
        if (!awaited) {
            failures[p] = givenUp;
            continue;
        }
        // What was not found before the question is not looked for again after it.
        if (!item.folder) {
            failures[p] = {pathNotAllowed, helper_protocol::RemovalFailureKind::protectedPath};
            continue;
        }
        if (item.folder != resolvedFor) {
            parent = resolvedParent(p, clientUID_, lookupAgain);
            resolvedFor = item.folder;
        }
        if (parent && !item.folder->same(*parent)) {
            failures[p] = {folderChanged, helper_protocol::RemovalFailureKind::notAllowed};
            continue;
        }
        bool allowed = parent.has_value();
        if (allowed && route == Route::privileged)
            allowed =
                helper_protocol::SafetyPolicy::privilegedRemovalAllowed(p, parent->path, home);
        if (allowed && route == Route::chosen)
            allowed = home && helper_protocol::StorageRemovalPolicy::route(
                                  p, parent->path, *home, own, *environment_->files);
        if (allowed) allowed = !helper_protocol::OwnFiles::isProtected(p, parent->path, own);
        if (!allowed) {
            failures[p] = {pathNotAllowed, helper_protocol::RemovalFailureKind::protectedPath};
            continue;
        }
        std::optional<helper_protocol::RemovalFailure> failure = removeItem(
            path::lastComponent(p), *parent, toTrash, home, clientUID_, *environment_, mounts);
        if (failure) failures[p] = std::move(*failure);
    }
    reply(std::move(failures));
}

void HelperService::unloadLaunchDaemon(
    const std::string& label, const std::string& plistPath, bool toTrash,
    helper_protocol::OneShotReply<helper_protocol::ErrorText> reply) {
    if (!helper_protocol::SafetyPolicy::isNormalized(plistPath)) {
        reply(launchJobNotAllowed);
        return;
    }
    if (std::optional<std::string> refused =
            refusal(helper_protocol::HelperOperation::unloadLaunchDaemon,
                    AuthorizationDetails::of("unload a launch daemon", 1, {&plistPath, 1}),
                    reply.decision())) {
        reply(*refused);
        return;
    }
    std::optional<std::string> home = clientHome();
    helper_protocol::LaunchJobFacts facts = helper_protocol::LaunchJobFacts::read(plistPath);
    std::optional<helper_protocol::ResolvedFolder> parent = resolvedParent(plistPath, clientUID_);
    std::optional<helper_protocol::PrivilegedLaunchFolder> folder;
    if (!parent || !helper_protocol::SafetyPolicy::privilegedLaunchJobUnloadAllowed(label, facts) ||
        !helper_protocol::SafetyPolicy::privilegedRemovalAllowed(plistPath, parent->path, home) ||
        helper_protocol::OwnFiles::isProtected(plistPath, parent->path, ownFiles()) ||
        !(folder = helper_protocol::SafetyPolicy::privilegedLaunchFolder(plistPath))) {
        reply(launchJobNotAllowed);
        return;
    }
    // Whether the job was loaded, or the boot-out worked, does not stop the removal.
    environment_->tools.runLaunchctl(
        {"bootout", helper_protocol::LaunchJobPlan::target(folder->domain(clientUID_), label)});
    std::optional<helper_protocol::RemovalFailure> failure = removeItem(
        path::lastComponent(plistPath), *parent, toTrash, home, clientUID_, *environment_,
        toTrash ? environment_->files->mounts() : std::vector<platform::MountRecord>{});
    reply(failure ? helper_protocol::ErrorText(std::move(failure->text)) : std::nullopt);
}

void HelperService::version(helper_protocol::OneShotReply<std::string> reply) {
    reply(std::string(helper_protocol::HelperConstants::version));
}

void HelperService::setMotionSensor(bool enabled, helper_protocol::OneShotReply<bool> reply) {
    // A repeated wish changes nothing and is not written again.
    if (enabled == motionOn_) {
        reply(true);
        return;
    }
    motionOn_ = enabled;
    reply(environment_->motion && environment_->motion->change(enabled));
}

void HelperService::connectionEnded() {
    if (!motionOn_) return;
    motionOn_ = false;
    if (environment_->motion) environment_->motion->change(false);
}

void HelperService::resetPrivacyPermission(
    const std::string& service, const std::string& bundleID,
    helper_protocol::OneShotReply<helper_protocol::ErrorText> reply) {
    if (std::optional<std::string> refused =
            refusal(helper_protocol::HelperOperation::resetPrivacyPermission,
                    AuthorizationDetails::of("reset a privacy permission", 1,
                                             std::span<const std::string>{}),
                    reply.decision())) {
        reply(*refused);
        return;
    }
    std::optional<std::vector<std::string>> arguments =
        helper_protocol::TCCResetPolicy::arguments(service, bundleID);
    if (!arguments) {
        reply(resetNotAllowed);
        return;
    }
    reply(environment_->tools.runTccutil(*arguments));
}

void HelperService::setLaunchJob(const std::string& label, const std::string& plistPath,
                                 bool enabled,
                                 helper_protocol::OneShotReply<helper_protocol::ErrorText> reply) {
    if (!helper_protocol::SafetyPolicy::isNormalized(plistPath)) {
        reply(launchJobNotAllowed);
        return;
    }
    if (std::optional<std::string> refused = refusal(
            helper_protocol::HelperOperation::setLaunchJob,
            AuthorizationDetails::of(enabled ? "switch a launch job on" : "switch a launch job off",
                                     1, {&plistPath, 1}),
            reply.decision())) {
        reply(*refused);
        return;
    }
    helper_protocol::LaunchJobFacts facts = helper_protocol::LaunchJobFacts::read(plistPath);
    std::optional<helper_protocol::PrivilegedLaunchFolder> folder =
        helper_protocol::SafetyPolicy::privilegedLaunchFolder(plistPath);
    if (!helper_protocol::SafetyPolicy::privilegedLaunchJobToggleAllowed(label, facts) || !folder) {
        reply(launchJobNotAllowed);
        return;
    }
    if (enabled && !helper_protocol::SafetyPolicy::privilegedLaunchJobEnableAllowed(label, facts,
                                                                                    clientUID_)) {
        reply(programReplaceable);
        return;
    }
    std::string domain = folder->domain(clientUID_);
    std::lock_guard guard(tasksLock_);
    std::erase_if(tasks_, [](Task& t) {
        if (!*t.done) return false;
        t.thread.join();
        return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread(
        [environment = environment_, domain, label, plistPath, enabled, reply, done] {
            reply(helper_protocol::LaunchJobPlan::apply(
                domain, label, plistPath, enabled,
                [&environment](const std::vector<std::string>& arguments) {
                    return environment->tools.runLaunchctl(arguments);
                }));
            *done = true;
        });
    tasks_.push_back({std::move(thread), std::move(done)});
}

}  // namespace lumora::helper
