#include "helper/HelperService.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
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
using helper_protocol::RemovalFailure;
using helper_protocol::RemovalFailureKind;
using helper_protocol::AnchoredFiles::Failure;

// A failed system call as a removal's answer: its text, short, and the kind of its errno.
RemovalFailure failureOf(const Failure& failure) {
    return {helper_protocol::RemovalBatch::shortened(failure.errorDescription()),
            helper_protocol::removalFailureKindOf(failure.code())};
}

const RemovalFailure refusedPath{pathNotAllowed, RemovalFailureKind::protectedPath};

// The parent folder of a path, resolved once and opened for the caller within `budget`, or why
// it could not be: a folder missing, or no folder, is gone; a file system that no longer answers
// is unreachable; anyone else's link on the way, or a folder past the look-up's bounds (too
// many links, too long a path, the request's steps spent), is the path policy's refusal.
struct ParentLookup {
    std::optional<helper_protocol::ResolvedFolder> folder;
    RemovalFailure failure;  // when there is no folder
};

ParentLookup resolvedParent(const std::string& p, uid_t client,
                            helper_protocol::LookupBudget& budget) {
    try {
        return {helper_protocol::resolveFolder(path::parent(p), client, budget), {}};
    } catch (const helper_protocol::UntrustedLink&) {
        return {std::nullopt, refusedPath};
    } catch (const Failure& failure) {
        RemovalFailure answer = failureOf(failure);
        if (failure.code() == ENOTDIR) answer.kind = RemovalFailureKind::gone;
        if (answer.kind != RemovalFailureKind::gone &&
            answer.kind != RemovalFailureKind::unreachable)
            answer = refusedPath;
        return {std::nullopt, std::move(answer)};
    } catch (const std::exception&) {
        return {std::nullopt, refusedPath};
    }
}

ParentLookup resolvedParent(const std::string& p, uid_t client) {
    helper_protocol::LookupBudget budget;
    return resolvedParent(p, client, budget);
}

// Whether the entry `name` of `folder` is still the item `listed`. Nothing there, or nothing
// that can be examined, tells no change: the removal then answers for itself.
bool stillListed(const helper_protocol::ResolvedFolder& folder, const std::string& name,
                 const std::optional<platform::ItemIdentity>& listed) {
    struct stat st {};
    if (!listed || ::fstatat(folder.folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return true;
    return listed->describes(st);
}

const RemovalFailure changedAnswer{itemChanged, RemovalFailureKind::changed};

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

// A parent folder as found before the question: marked, or why it could not be.
struct FoundFolder {
    std::optional<FolderMark> mark;
    RemovalFailure failure = refusedPath;  // when there is no mark
};

FoundFolder foundParent(const std::string& p, uid_t client, helper_protocol::LookupBudget& budget) {
    ParentLookup parent = resolvedParent(p, client, budget);
    if (!parent.folder) return {std::nullopt, std::move(parent.failure)};
    if (std::optional<FolderMark> mark = FolderMark::of(std::move(*parent.folder)))
        return {std::move(mark), {}};
    return {std::nullopt, failureOf(Failure("stat " + path::parent(p), errno))};
}

// An item of a removal as the administrator is asked about it: the path sent, and the item it
// names in its parent folder as resolved before the question; the folder as found, so that the
// removal can tell it is the folder approved, and the item that was listed there, so that it can
// tell the item is the one the question was about.
struct PlannedItem {
    const std::string* sent;
    const FoundFolder* folder;
    const std::optional<platform::ItemIdentity>* listed;

    const FolderMark* mark() const { return folder->mark ? &*folder->mark : nullptr; }
    std::string_view name() const { return std::string_view(*sent).substr(sent->rfind('/') + 1); }
    AskedPath asked() const {
        if (!folder->mark) return {*sent, *sent};
        return {folder->mark->path, *sent, name()};
    }
};

// Each path's item, its parent folder resolved once for the paths that share it and held once
// for them all, within the request's `budget`. Once the caller has gone, nothing more is looked
// up.
class Plan {
  public:
    Plan(const std::vector<const std::string*>& paths,
         const std::vector<const std::optional<platform::ItemIdentity>*>& listed, uid_t client,
         helper_protocol::LookupBudget& budget) {
        items.reserve(paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const std::string& p = *paths[i];
            auto [at, added] = folders_.try_emplace(path::parent(p));
            if (added && !budget.givenUp()) at->second = foundParent(p, client, budget);
            items.push_back({&p, &at->second, listed[i]});
        }
    }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    std::vector<PlannedItem> items;

  private:
    std::map<std::string, FoundFolder> folders_;  // by the parent path sent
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
// `mounts`. With `listed`, only that item: anything else there is left, and answered as changed
// before anything else is judged of it; the removal compares it again where it opens the item.
// What the caller could not read is not moved to their Trash. None on success, else the
// failure: its text, short so that the answer always fits in one frame, and its kind.
std::optional<RemovalFailure> removeItem(const std::string& name,
                                         const helper_protocol::ResolvedFolder& parent,
                                         const std::optional<platform::ItemIdentity>& listed,
                                         bool toTrash, const std::optional<std::string>& home,
                                         uid_t client, const HelperEnvironment& environment,
                                         std::vector<platform::MountRecord> mounts) {
    if (!stillListed(parent, name, listed)) return changedAnswer;
    const platform::ItemIdentity* compared = listed ? &*listed : nullptr;
    try {
        if (!toTrash) {
            helper_protocol::AnchoredFiles::removeAt(name, parent.folder.get(), compared);
            return std::nullopt;
        }
        if (!home) return trashNotFound;
        std::optional<UserEntry> entry = environment.users(client);
        gid_t trashGroupID = entry ? entry->group : fallbackTrashGroup;
        helper_protocol::AnchoredFiles::ForCaller forCaller{
            std::move(mounts),
            {client, trashGroupID, entry ? entry->groups : std::vector<gid_t>{}}};
        if (!helper_protocol::CallerAccess::couldRead(parent.folder.get(), name, forCaller.caller))
            return RemovalFailure(notReadableByCaller, RemovalFailureKind::notReadable);
        platform::FileDescriptor homeFolder =
            helper_protocol::AnchoredFiles::openDirectory(realOrSame(*home));
        helper_protocol::AnchoredFiles::moveToTrashAt(
            name, parent.folder.get(), parent.path,
            helper_protocol::AnchoredFiles::HomeTrash{homeFolder.get(),
                                                      helper_protocol::AnchoredFiles::trashName},
            client, trashGroupID, &forCaller, compared);
        return std::nullopt;
    } catch (const helper_protocol::AnchoredFiles::NoTrash& failure) {
        return RemovalFailure(helper_protocol::RemovalBatch::shortened(failure.errorDescription()),
                              RemovalFailureKind::noTrash);
    } catch (const helper_protocol::AnchoredFiles::Changed&) {
        return changedAnswer;
    } catch (const Failure& failure) {
        return failureOf(failure);
    } catch (const std::exception& e) {
        return helper_protocol::RemovalBatch::shortened(e.what());
    }
}

}  // namespace

void HelperService::removeItems(
    const std::vector<std::string>& paths, const helper_protocol::ListedItems& listed, bool toTrash,
    helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) {
    remove(paths, listed, toTrash, Route::privileged, std::move(reply));
}

void HelperService::removeChosenItems(
    const std::vector<std::string>& paths, const helper_protocol::ListedItems& listed, bool toTrash,
    helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) {
    remove(paths, listed, toTrash, Route::chosen, std::move(reply));
}

void HelperService::remove(const std::vector<std::string>& requested,
                           const helper_protocol::ListedItems& requestedListed, bool toTrash,
                           Route route,
                           helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) {
    // A path the rules refuse on its form alone is refused before anyone is asked about it.
    static const std::optional<platform::ItemIdentity> unlisted;
    helper_protocol::RemovalFailures failures;
    std::vector<const std::string*> paths;
    std::vector<const std::optional<platform::ItemIdentity>*> listed;
    for (std::size_t i = 0; i < requested.size(); ++i) {
        const std::string& p = requested[i];
        if (helper_protocol::SafetyPolicy::isNormalized(p)) {
            paths.push_back(&p);
            listed.push_back(i < requestedListed.size() ? &requestedListed[i] : &unlisted);
        } else {
            failures[p] = refusedPath;
        }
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
    const Plan planned(paths, listed, clientUID_, lookup);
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
        for (const std::string* p : paths) failures[*p] = {*refused, RemovalFailureKind::notAllowed};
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
    const FoundFolder* resolvedFor = nullptr;
    ParentLookup parent;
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
        if (!item.mark()) {
            failures[p] = item.folder->failure;
            continue;
        }
        if (item.folder != resolvedFor) {
            parent = resolvedParent(p, clientUID_, lookupAgain);
            resolvedFor = item.folder;
        }
        if (!parent.folder) {
            failures[p] = parent.failure;
            continue;
        }
        if (!item.mark()->same(*parent.folder)) {
            failures[p] = {folderChanged, RemovalFailureKind::changed};
            continue;
        }
        const std::string& resolved = parent.folder->path;
        bool allowed = true;
        if (route == Route::privileged)
            allowed = helper_protocol::SafetyPolicy::privilegedRemovalAllowed(p, resolved, home);
        if (allowed && route == Route::chosen)
            allowed = home && helper_protocol::StorageRemovalPolicy::route(p, resolved, *home, own,
                                                                           *environment_->files);
        if (allowed) allowed = !helper_protocol::OwnFiles::isProtected(p, resolved, own);
        if (!allowed) {
            failures[p] = refusedPath;
            continue;
        }
        std::optional<RemovalFailure> failure =
            removeItem(path::lastComponent(p), *parent.folder, *item.listed, toTrash, home,
                       clientUID_, *environment_, mounts);
        if (failure) failures[p] = std::move(*failure);
    }
    reply(std::move(failures));
}

void HelperService::unloadLaunchDaemon(
    const std::string& label, const std::string& plistPath,
    const std::optional<platform::ItemIdentity>& listed, bool toTrash,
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
    const std::optional<helper_protocol::ResolvedFolder> parent =
        resolvedParent(plistPath, clientUID_).folder;
    // Another property list in the place of the one listed names no job of the caller's choosing.
    if (parent && !stillListed(*parent, path::lastComponent(plistPath), listed)) {
        reply(itemChanged);
        return;
    }
    helper_protocol::LaunchJobFacts facts = helper_protocol::LaunchJobFacts::read(plistPath);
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
    std::optional<RemovalFailure> failure = removeItem(
        path::lastComponent(plistPath), *parent, listed, toTrash, home, clientUID_, *environment_,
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
