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

// The folder, resolved once and opened for the caller; none when it cannot be.
std::optional<helper_protocol::ResolvedFolder> resolved(const std::string& folder, uid_t client) {
    try {
        return helper_protocol::resolveFolder(folder, client);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The parent folder of `p`, the same way.
std::optional<helper_protocol::ResolvedFolder> resolvedParent(const std::string& p, uid_t client) {
    return resolved(path::parent(p), client);
}

// A resolved folder as it was found: its real path and which folder it was.
struct FolderMark {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;

    static std::optional<FolderMark> of(const helper_protocol::ResolvedFolder& folder) {
        struct stat st {};
        if (::fstat(folder.folder.get(), &st) != 0) return std::nullopt;
        return FolderMark{folder.path, st.st_dev, st.st_ino};
    }
    // Whether `folder` is the folder marked, reached by the same path.
    bool same(const helper_protocol::ResolvedFolder& folder) const {
        std::optional<FolderMark> now = of(folder);
        return now && now->path == path && now->device == device && now->inode == inode;
    }
};

// An item of a removal as the administrator is asked about it: the path sent, and the item it
// names in its parent folder as resolved before the question; the folder marked, so that the
// removal can tell it is the folder approved.
struct PlannedItem {
    std::string sent;
    std::string target;  // the path sent where its folder could not be resolved
    std::optional<FolderMark> folder;
    bool nameFits = true;  // its name is no longer than the folder's file system takes
    // The caller could have removed it alone: reached by the path sent, in a folder the caller
    // may change, the caller's own and no folder. Only such an item may go unnamed.
    bool callersOwn = false;
};

// Each path's item, its parent folder resolved and looked at once for the paths that share it.
std::vector<PlannedItem> plannedItems(const std::vector<std::string>& paths,
                                      const helper_protocol::CallerAccess::Caller& caller) {
    std::vector<PlannedItem> planned;
    std::map<std::string, std::vector<std::size_t>> byFolder;
    helper_protocol::CallerAccess::Passable passable;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        planned.push_back({paths[i], paths[i], std::nullopt});
        byFolder[path::parent(paths[i])].push_back(i);
    }
    for (const auto& [folder, items] : byFolder) {
        std::optional<helper_protocol::ResolvedFolder> parent = resolved(folder, caller.uid);
        std::optional<FolderMark> mark = parent ? FolderMark::of(*parent) : std::nullopt;
        if (!mark) continue;
        const int fd = parent->folder.get();
        std::optional<bool> changeable;  // asked once, where an item needs it
        for (std::size_t i : items) {
            PlannedItem& item = planned[i];
            const std::string name = path::lastComponent(item.sent);
            item.folder = mark;
            item.target = path::appending(mark->path, name);
            // The file system itself says whether it could hold such a name (in bytes on most,
            // in characters on some).
            struct stat st;
            const bool found = ::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
            item.nameFits = found || errno != ENAMETOOLONG;
            if (!found || item.target != item.sent ||
                !helper_protocol::CallerAccess::ownsNonFolder(st, caller))
                continue;
            if (!changeable)
                changeable = helper_protocol::CallerAccess::couldChange(fd, caller, &passable);
            item.callersOwn = *changeable;
        }
    }
    return planned;
}

// The caller's rights: their uid with the groups of their passwd entry.
helper_protocol::CallerAccess::Caller callerOf(uid_t client, const HelperEnvironment& environment) {
    std::optional<UserEntry> entry = environment.users(client);
    return {client, entry ? entry->group : fallbackTrashGroup,
            entry ? entry->groups : std::vector<gid_t>{}};
}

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
        helper_protocol::AnchoredFiles::ForCaller forCaller{std::move(mounts),
                                                            callerOf(client, environment)};
        const gid_t trashGroupID = forCaller.caller.group;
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

bool HelperService::allowedAt(const std::string& p, const std::string& resolvedParent, Route route,
                              const std::optional<std::string>& home,
                              const std::vector<std::string>& own) const {
    bool allowed =
        route == Route::privileged
            ? helper_protocol::SafetyPolicy::privilegedRemovalAllowed(p, resolvedParent, home)
            : home && helper_protocol::StorageRemovalPolicy::route(p, resolvedParent, *home, own,
                                                                   *environment_->files);
    return allowed && !helper_protocol::OwnFiles::isProtected(p, resolvedParent, own);
}

void HelperService::remove(const std::vector<std::string>& requested, bool toTrash, Route route,
                           helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) {
    // A path the rules refuse on its form alone is refused before anyone is asked about it.
    helper_protocol::RemovalFailures failures;
    std::vector<std::string> paths;
    for (const std::string& p : requested) {
        if (helper_protocol::SafetyPolicy::isNormalized(p))
            paths.push_back(p);
        else
            failures[p] = {pathNotAllowed, helper_protocol::RemovalFailureKind::protectedPath};
    }
    std::optional<std::string> home = clientHome();
    std::vector<std::string> own = ownFiles();
    // What would be refused right after the question is refused before it: a folder that does
    // not resolve, a path the policy refuses where its folder resolves, a name its file system
    // could not hold.
    std::vector<PlannedItem> planned;
    for (PlannedItem& item : plannedItems(paths, callerOf(clientUID_, *environment_))) {
        if (!item.folder || !allowedAt(item.sent, item.folder->path, route, home, own))
            failures[item.sent] = {pathNotAllowed,
                                   helper_protocol::RemovalFailureKind::protectedPath};
        else if (!item.nameFits)
            failures[item.sent] = {nameTooLongThere,
                                   helper_protocol::RemovalFailureKind::nameTooLong};
        else
            planned.push_back(std::move(item));
    }
    // Nothing to do needs no one's approval.
    if (planned.empty()) {
        reply(std::move(failures));
        return;
    }
    // The administrator is asked about what would be removed: each item in its folder as
    // resolved now, the path sent beside it where a link on the way leads elsewhere. Every item
    // the caller could not have removed alone is named, before the caller's own; where those
    // are more than a question names, no one is asked, and the request is to come in parts.
    std::vector<AskedPath> asked;
    for (const PlannedItem& item : planned)
        if (!item.callersOwn) asked.push_back({item.target, item.sent});
    if (asked.size() > AuthorizationDetails::pathBudget) {
        for (const PlannedItem& item : planned)
            failures[item.sent] = {moreThanAQuestionNames,
                                   helper_protocol::RemovalFailureKind::tooManyToName};
        reply(std::move(failures));
        return;
    }
    for (const PlannedItem& item : planned)
        if (item.callersOwn) asked.push_back({item.target, item.sent});
    std::optional<std::string> refused =
        refusal(route == Route::privileged ? helper_protocol::HelperOperation::removeItems
                                           : helper_protocol::HelperOperation::removeChosenItems,
                AuthorizationDetails::of(toTrash ? "move to the Trash" : "remove for good",
                                         asked.size(), asked),
                reply.decision());
    if (refused) {
        for (const PlannedItem& item : planned)
            failures[item.sent] = {*refused, helper_protocol::RemovalFailureKind::notAllowed};
        reply(std::move(failures));
        return;
    }
    // Read once for the whole request: a Trash is chosen by file system, not by mount.
    const std::vector<platform::MountRecord> mounts =
        toTrash ? environment_->files->mounts() : std::vector<platform::MountRecord>{};
    bool awaited = true;
    for (const PlannedItem& item : planned) {
        const std::string& p = item.sent;
        // The approval may have taken long: whoever asked may be gone by now.
        if (awaited) awaited = reply.awaited();
        if (!awaited) {
            failures[p] = givenUp;
            continue;
        }
        std::optional<helper_protocol::ResolvedFolder> parent = resolvedParent(p, clientUID_);
        if (parent && !item.folder->same(*parent)) {
            failures[p] = {folderChanged, helper_protocol::RemovalFailureKind::notAllowed};
            continue;
        }
        // Judged again: the mounts the storage route reads may have changed meanwhile.
        if (!parent || !allowedAt(p, parent->path, route, home, own)) {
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
